#include "content/BossWatch.h"

#include <algorithm>

#include "content/GameFeel.h"
#include "content/kit/Palette.h"
#include "content/kit/UiKit.h"
#include "core/ResourcePaths.h"
#include "data/EnemyInfo.h"
#include "enemies/EnemyController.h"
#include "engine/Time.h"

void BossWatch首领提示::Appear(EnemyController显示控制器* boss) {
  live_.push_back(boss);
  ++appeared_;
}

void BossWatch首领提示::Awake() {
  seen_ = appeared_;  // bosses of an earlier stage are not announced again
  if (banner) banner->SetActive(false);
  if (bar) bar->SetActive(false);
}

void BossWatch首领提示::Update() {
  std::erase_if(live_, [](const wl::Ref<EnemyController显示控制器>& r) {
    EnemyController显示控制器* e = r.get();
    return !e || !e->gameObject().activeInHierarchy() || e->is死亡状态 || !e->GetAddinfo();
  });
  if (seen_ != appeared_) {
    seen_ = appeared_;
    bannerLeft_ = kBannerSeconds;
  }
  bannerLeft_ = std::max(0.0f, bannerLeft_ - wl::Time::deltaTime());
  const bool on = GameFeel::enabled;
  if (banner && banner->activeSelf() != (on && bannerLeft_ > 0)) banner->SetActive(on && bannerLeft_ > 0);
  EnemyController显示控制器* boss = live_.empty() ? nullptr : live_.front().get();
  if (bar && bar->activeSelf() != (on && boss != nullptr)) bar->SetActive(on && boss != nullptr);
  if (!on || !boss) return;
  const EnemyInfo& info = *boss->GetAddinfo();
  if (fill) fill->SetFillAmount(info.HPmax > 0 ? info.HP / info.HPmax : 0);
  if (name && boss->LvText) name->text = boss->LvText->text();
}

BossWatch首领提示* BossWatch首领提示::Build(wl::GameObject* layer) {
  if (!layer) return nullptr;
  // The canvas outlives scene loads, and so does the watch built on it.
  if (wl::Transform* built = layer->transform().Find("BossWatch"))
    return built->gameObject().GetComponent<BossWatch首领提示>();
  wl::GameObject* root = &kit::Node("BossWatch", layer)->gameObject();
  root->GetComponent<wl::UIRect>()->StretchToParent();
  auto* watch = root->AddComponent<BossWatch首领提示>();

  wl::GameObject* banner = &kit::Node("Banner", root, {0, 200}, {1100, 150})->gameObject();
  kit::Paint(banner, ResourcePaths::kPanel提示底, {0.1f, 0.03f, 0.03f, 0.85f})->raycastTarget = false;
  auto* words = kit::Text("Text", banner, {0, 0}, {1100, 150}, "首领来袭！", 84, wl::Color::FromHex("#FFD46B"));
  words->wrap = false;
  watch->banner = banner;

  // Below the wave bar and stage label at the top centre of the HUD.
  wl::GameObject* bar = &kit::Node("Bar", root, {0, 380}, {860, 70})->gameObject();
  // The name sits on a shade so it reads over snow as well as over sand.
  kit::Picture("NameBack", bar, {0, 18}, {420, 38}, ResourcePaths::kPanel提示底, {0.1f, 0.03f, 0.03f, 0.6f})
      ->raycastTarget = false;
  watch->fill = kit::Bar("Fill", bar, {0, -14}, {820, 26}, ResourcePaths::kBar血条, {0.8f, 0.1f, 0.1f, 1}, 1);
  watch->name = kit::Text("Name", bar, {0, 18}, {820, 36}, "", 30, kit::palette::kPaper);
  watch->bar = bar;
  return watch;
}
