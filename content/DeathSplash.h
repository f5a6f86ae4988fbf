#pragma once
// The ink splash a dying enemy leaves: it spreads and fades in under half a second, then goes
// back to the pool.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/SpriteRenderer.h"

class DeathSplash墨迹 : public wl::Component {
 public:
  static constexpr const char* kPath = "Prefabs预制体/FX特效/死亡墨迹";
  static constexpr float kSeconds = 0.4f;

  wl::Ref<wl::SpriteRenderer> splash;

  // Starts the splash at a size (the enemy's scale) and tint.
  void Play(float size, wl::Color tint);
  // Takes a splash from the pool and plays it at a point.
  static void SpawnAt(wl::Vec3 at, float size, wl::Color tint);

 private:
  wl::Routine Spread();
};
