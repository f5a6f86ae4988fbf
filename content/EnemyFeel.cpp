/*
 * Compares an enemy's health with the last frame's and turns a drop into a flash and a knock, and
 * a death into a splash. OnEnable clears the hit and death state, so a reused enemy starts afresh.
 * LateUpdate refreshes its cached health first, then looks for a boss, a hit or a death, and
 * touches the body picture last, because that step draws from the flash timer the earlier ones
 * set.
 */
#include "content/EnemyFeel.h"

#include <cmath>

#include "content/BossWatch.h"
#include "content/DeathSplash.h"
#include "content/GameFeel.h"
#include "data/EnemyInfo.h"
#include "enemies/EnemyController.h"
#include "engine/Time.h"

namespace {
constexpr float kFlashStrength = 0.85f;
constexpr float kCalmAlpha = 0.35f, kCalmLabelAlpha = 0.55f, kCalmScale = 0.7f;
}  // namespace

void EnemyFeel受击表现::Awake() {
  enemy_ = GetComponent<EnemyController显示控制器>();
  if (bar) barScale_ = bar->transform().localScale();
  // An empty reference still gets an entry, so an index means the same sprite in both lists.
  for (auto& ref : barSprites) barAlpha_.push_back(ref ? ref->color.a : 1);
}

void EnemyFeel受击表现::OnEnable() {
  lastHp_ = -1;
  flash_ = 0;
  dead_ = false;
  announced_ = false;
  calm_ = -1;
  knocked_ = {};
  overlayK_ = -1;
  if (enemy_ && enemy_->spr) enemy_->spr->overlay = wl::Color::clear;
}

void EnemyFeel受击表现::Calm(bool full) {
  if (calm_ == static_cast<int>(full)) return;
  calm_ = full;
  for (size_t i = 0; i < barSprites.size() && i < barAlpha_.size(); ++i)
    if (wl::SpriteRenderer* s = barSprites[i].get()) s->color.a = barAlpha_[i] * (full ? kCalmAlpha : 1);
  if (label) label->color.a = full ? kCalmLabelAlpha : 1;
  const float k = full ? kCalmScale : 1;
  if (bar) bar->transform().SetLocalScale({barScale_.x * k, barScale_.y * k, 1});
  if (label) label->transform().SetLocalScale({k, k, 1});
}

void EnemyFeel受击表现::LateUpdate() {
  if (!enemy_ || !enemy_->GetAddinfo()) return;
  // A record's kind never changes, its health only through the controller, which counts the
  // changes: the record, far from the rest of the enemy in memory, is read only after one.
  if (const std::shared_ptr<EnemyInfo>& record = enemy_->GetAddinfo();
      kindOf_ != record || healthSeen_ != enemy_->healthChanges()) {
    if (kindOf_ != record) {
      kindOf_ = record;
      boss_ = record->type_类型str == "1003";
    }
    healthSeen_ = enemy_->healthChanges();
    hp_ = record->HP;
    full_ = record->HP >= record->HPmax;
  }
  if (!GameFeel::enabled) {
    // Health is still followed while the effects are off, so switching them on does not flash for
    // old damage.
    lastHp_ = hp_;
    return;
  }
  if (!announced_ && boss_ && !enemy_->is死亡状态) {
    announced_ = true;
    BossWatch首领提示::Appear(enemy_);
  }
  if (lastHp_ >= 0 && hp_ < lastHp_) {
    flash_ = kFlashSeconds;
    wl::Vec2 away = transform().position().xy();
    if (wl::GameObject* hero = enemy_->目标位置.get()) away = away - hero->transform().position().xy();
    const float len = std::sqrt(away.x * away.x + away.y * away.y);
    // An enemy standing right on the hero has no direction away from him: it flashes without a
    // knock, and nothing is divided by zero.
    knockDir_ = len > 1e-4f ? away * (1 / len) : wl::Vec2{0, 0};
  }
  lastHp_ = hp_;
  Calm(full_ && !enemy_->is死亡状态);

  if (enemy_->is死亡状态 && !dead_) {
    dead_ = true;
    // Cancels the flash the killing blow has just started above.
    flash_ = 0;
    DeathSplash墨迹::SpawnAt(transform().position(), transform().lossyScale().x, splashTint);
  }
  if (flash_ > 0) flash_ = std::fmax(0.0f, flash_ - wl::Time::deltaTime());
  // With 0.06 s left k is 0.5: the overlay's alpha is 0.425 and the knock 0.035 units.
  const float k = flash_ / kFlashSeconds;
  const bool knocking = k > 0 || knocked_.x != 0 || knocked_.y != 0;
  // Most enemies are neither flashing nor knocked: their pictures are not even looked at.
  if (k == overlayK_ && !knocking) return;
  wl::SpriteRenderer* body = enemy_->spr.get();
  if (!body) return;
  body->overlay = wl::Color{1, 1, 1, kFlashStrength * k};
  overlayK_ = k;
  if (knocking) {
    const wl::Vec2 o = knockDir_ * (kKnock * k);
    wl::Transform& t = body->transform();
    const wl::Vec3 p = t.localPosition();
    // The last offset comes off before the new one goes on, so knocks do not pile up; at k = 0
    // this takes off what was left.
    t.SetLocalPosition({p.x - knocked_.x + o.x, p.y - knocked_.y + o.y, p.z});
    knocked_ = o;
  }
}
