#pragma once
// How an enemy answers a hit and a death, read from its controller each frame: a short white
// flash and a knock of its picture away from the hero when its health drops, an ink splash
// when it dies. While it has all its health its bar and label stay small and faint, so a crowd
// is not a carpet of labels. A boss is
// reported to the boss watch once per appearance.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class EnemyController显示控制器;
struct EnemyInfo;

class EnemyFeel受击表现 : public wl::Component {
  // What every late update reads comes first, together.
  EnemyController显示控制器* enemy_ = nullptr;
  uint32_t healthSeen_ = 0;  // the controller's count of health changes hp_ and full_ were read at
  float hp_ = 0;
  bool full_ = false;    // hp_ at the record's maximum
  float lastHp_ = -1;    // unknown until the first frame after (re)use
  float flash_ = 0;      // seconds of flash left
  float overlayK_ = -1;  // the flash strength last given to the picture; -1 before the first
  int calm_ = -1;        // -1 unknown, else the last Calm state
  bool boss_ = false;
  bool dead_ = false;
  bool announced_ = false;
  wl::Vec2 knocked_{};   // the offset last added to the picture's place, taken off again first
  std::shared_ptr<const EnemyInfo> kindOf_;  // the record boss_ and hp_ were read from, held so it stays itself

 public:
  static constexpr float kFlashSeconds = 0.12f;
  static constexpr float kKnock = 0.07f;  // world units the picture is knocked back

  wl::Ref<wl::GameObject> bar;    // the health bar, scaled down at full health
  std::vector<wl::Ref<wl::SpriteRenderer>> barSprites;
  wl::Ref<wl::TextMesh> label;
  wl::Color splashTint{0.1f, 0.09f, 0.1f, 0.8f};

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void Calm(bool full);  // bar and label faint and small at full health
  wl::Vec2 knockDir_{};
  wl::Vec3 barScale_{1, 1, 1};
  std::vector<float> barAlpha_;  // each bar sprite's own alpha (the trailing fill is paler)
};
