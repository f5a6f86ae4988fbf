/*
 * Animates a drop from a single sine wave, which drives bob, halo and beam together. The drop's
 * data is read anew each frame, so a refilled drop changes its look without a call here.
 */
#include "content/DropFeel.h"

#include <cmath>

#include "content/GameFeel.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "items/ItemDrop.h"
#include "items/ItemMgr.h"

namespace {
const wl::Color kOrbHalo{0.55f, 1, 0.75f, 0.55f};
constexpr float kBeamAlpha = 0.75f;
}  // namespace

void DropFeel掉落表现::Awake() { drop_ = GetComponent<Item掉落管理器导入信息>(); }

// Restarts the wave each time the drop is enabled.
void DropFeel掉落表现::OnEnable() { age_ = 0; }

void DropFeel掉落表现::LateUpdate() {
  if (!drop_) return;
  const bool on = GameFeel::enabled;
  age_ += wl::Time::deltaTime();
  const float phase = std::sin(age_ * 2 * wl::kPi / kBobSeconds);
  // Adding 1 keeps the offset between 0 and 0.12, never below the resting place.
  if (bob) bob->transform().SetLocalPosition({0, on ? kBobHeight * (1 + phase) : 0, 0});

  const bool equipment = drop_->Addinfo奖励物品信息.lx物品类型 == "1004" && drop_->Add装备信息;
  const wl::Color tint = drop_->FX火 ? drop_->FX火->color : wl::Color::white;
  if (halo) {
    halo->SetEnabled(on);
    wl::Color c = equipment ? tint : kOrbHalo;
    // Scales alpha between 20% and 100%.
    c.a *= 0.6f + 0.4f * phase;
    halo->color = c;
  }
  if (beam) {
    const bool top = equipment && ItemMgr::GetInstance().Getitem品质Int(drop_->Add装备信息->CZ成长加成) >= kBeamFromGrade;
    beam->SetEnabled(on && top);
    beam->color = {tint.r, tint.g, tint.b, kBeamAlpha * (0.85f + 0.15f * phase)};
  }
}
