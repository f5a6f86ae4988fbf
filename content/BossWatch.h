#pragma once
// Warns of a boss and follows it: a banner across the screen when one appears, and while one
// lives a health bar of its own at the top of the screen with its label. Enemies report a boss
// through Appear (EnemyFeel受击表现); the watch lives on the stage's canvas, on the bottom
// layer under every panel.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class EnemyController显示控制器;

class BossWatch首领提示 : public wl::Component {
 public:
  static constexpr float kBannerSeconds = 2.5f;

  wl::Ref<wl::GameObject> banner;
  wl::Ref<wl::GameObject> bar;
  wl::Ref<wl::Image> fill;
  wl::Ref<wl::Label> name;

  static void Appear(EnemyController显示控制器* boss);
  // Builds the banner (across the middle) and the bar (at the top) on a canvas layer, once.
  static BossWatch首领提示* Build(wl::GameObject* layer);

  void Awake() override;
  void Update() override;

 private:
  static inline std::vector<wl::Ref<EnemyController显示控制器>> live_;
  static inline int appeared_ = 0;
  int seen_ = 0;
  float bannerLeft_ = 0;
};
