#pragma once
// How a drop on the ground draws the eye: it bobs, its halo breathes, and equipment of the two
// top grades sends up a beam of its grade's colour. The picture and glow the drop sets up sit
// under a holder drawn larger, so an orb reads at phone size.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class Item掉落管理器导入信息;

class DropFeel掉落表现 : public wl::Component {
 public:
  static constexpr float kBobHeight = 0.06f;  // world units
  static constexpr float kBobSeconds = 1.1f;
  static constexpr int kBeamFromGrade = 4;    // 极品 and 神器 (grades 0..5)

  wl::Ref<wl::GameObject> bob;           // holds glow and icon
  wl::Ref<wl::SpriteRenderer> halo;      // breathes behind the icon
  wl::Ref<wl::SpriteRenderer> beam;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Item掉落管理器导入信息* drop_ = nullptr;
  float age_ = 0;
};
