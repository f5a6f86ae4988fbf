/*
 * Plays the hero through synthetic touches, deciding anew on each frame. Feed settles the stage
 * and the errand, lifts a held button, and gives the frame up if a panel was tapped or time stands
 * still. Otherwise the bag gets its turn and the hero is steered, to an errand's pad or by Look,
 * Choose and KeepOffBorder. Unstick may bend that direction before Steer turns it into a drag of
 * the joystick. frame_ is the clock for dashes, jumps, circling and detours, while errands go by
 * game time in seconds.
 */
#include "app/autoplay/AutoplayBot.h"

#include <cmath>
#include <limits>

#include "combat/MoveJoystick.h"
#include "combat/PlayerManger.h"
#include "combat/RangeAttack.h"
#include "combat/ZDManger.h"
#include "content/StageLayout.h"
#include "enemies/Agent.h"
#include "enemies/EnemyController.h"
#include "enemies/PanelStageSelect.h"
#include "enemies/RVOManager.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "ui/UIManager.h"
#include "world/PanelMapSwitch.h"
#include "world/PanelZMB.h"

namespace {
constexpr float kFeelRadius = 5;      // enemies nearer than this push the bot away
constexpr float kCrowdRadius = 1.4f;  // ... and nearer than this crowd it
constexpr int kCrowdedAt = 5;
constexpr float kFleeHealth = 0.35f;   // below this share of health it only flees
constexpr float kBorderMargin = 2.5f;  // starts turning back this far from the border
constexpr int kDashGapFrames = 75;
constexpr int kStuckCheckFrames = 30;
constexpr float kStuckDistance = 0.15f;
constexpr int kDetourFrames = 45;
constexpr float kFallbackReach = 1.5f;
constexpr float kPadReach = 0.35f;
constexpr int kStickFinger = 0, kTapFinger = 1;  // the panels and the bag tap with a third and fourth
constexpr float kStickReach = 80;                // how far the thumb pushes, reference pixels

// A quarter turn: {1, 0} becomes {0, 1}.
wl::Vec2 Perpendicular(wl::Vec2 v) { return {-v.y, v.x}; }
}  // namespace

AutoplayBot::AutoplayBot(uint64_t seed, wl::Vec2 walkHalf, bool standsStill)
    : rng_(seed), standsStill_(standsStill), walkHalf_(walkHalf) {
  nextJump_ = rng_.Range(120, 360);
}

void AutoplayBot::Feed() {
  ++frame_;
  if (stage_ != wl::SceneManager::ActiveSceneName()) EnterStage();
  wl::Vec2 pad;
  // Must run before panels_.Feed, which is handed the errand_ that this call may just have started
  // or ended.
  const bool onErrand = ErrandPad(pad);
  // Lifted ahead of the early returns below, so a button is not held down while a panel is up or
  // time is stopped.
  if (tapHeld_) {
    wl::Input::FeedTouch(kTapFinger, wl::TouchPhase::Ended, tapAt_);
    tapHeld_ = false;
  }
  if (panels_.Feed(errand_) || wl::Time::timeScale() == 0) return;
  bag_.Feed();  // taps the bag, the hero fights on meanwhile
  if (!player_) player_ = wl::GameObject::FindWithTag("Player");
  if (!player_) return;
  // Walking to a pad skips the border push, the dashes and the jumps.
  if (onErrand) {
    const wl::Vec2 at = player_->transform().position().xy();
    // Close enough: stand still on the pad while its bar fills.
    const wl::Vec2 want = wl::Vec2::Distance(at, pad) < kPadReach ? wl::Vec2{} : Unstick(at, (pad - at).Normalized());
    Steer(want);
    return;
  }
  // With 1800 and 200, it stands on frames 1600 to 1799 of each cycle.
  if (standsStill_ && frame_ % kStandEveryFrames >= kStandEveryFrames - kStandFrames) {
    Steer({});
    return;
  }
  const wl::Vec2 at = player_->transform().position().xy();
  const Surroundings s = Look(at);
  wl::Vec2 want = Unstick(at, (Choose(at, s) + KeepOffBorder(at)).Normalized());

  Steer(want);
  const bool crowded =
      s.crowding >= kCrowdedAt || (s.anyEnemy && HealthFraction() < kFleeHealth && s.nearestDistance < kCrowdRadius);
  if (crowded && frame_ - lastDash_ >= kDashGapFrames) {
    Tap("Dash");
    lastDash_ = frame_;
  }
  // Dash and jump share one finger, so a dash on this frame puts a due jump off to a later one.
  if (frame_ >= nextJump_ && !tapHeld_) {
    Tap("Jump");
    nextJump_ = frame_ + rng_.Range(180, 420);
  }
}

void AutoplayBot::Steer(wl::Vec2 want) {
  if (want == wl::Vec2{}) {
    if (steering_) wl::Input::FeedTouch(kStickFinger, wl::TouchPhase::Ended, stickCentre_);
    steering_ = false;
    return;
  }
  if (!steering_) {
    auto* hud = UIManager::GetInstance().GetPanel得到面板<PanelZMB>();
    auto* stick = hud ? hud->gameObject().GetComponentInChildren<摇杆控制移动方向>() : nullptr;
    auto* ring = stick && stick->YGbk摇杆外圆 ? stick->YGbk摇杆外圆->GetComponent<wl::UIRect>() : nullptr;
    // steering_ stays false without a joystick on screen, so the next call with a direction looks
    // for it again.
    if (!ring) return;
    const wl::Rect r = ring->screenRect();
    stickCentre_ = {r.x + r.w / 2, r.y + r.h / 2};
    wl::Input::FeedTouch(kStickFinger, wl::TouchPhase::Began, stickCentre_);
    steering_ = true;
    return;  // the drag starts on the next frame, as a thumb's does
  }
  // Scaled by screen height: 80 pixels at 1080, about 53 at 720.
  const float reach = kStickReach * static_cast<float>(wl::Screen::height()) / 1080;
  wl::Input::FeedTouch(kStickFinger, wl::TouchPhase::Moved, stickCentre_ + want * reach);
}

void AutoplayBot::Tap(const char* button) {
  auto* hud = UIManager::GetInstance().GetPanel得到面板<PanelZMB>();
  auto* b = hud ? hud->GetControlUIZJ组件<wl::Button>(button) : nullptr;
  auto* rect = b ? b->GetComponent<wl::UIRect>() : nullptr;
  // Nothing goes down without the button, yet Feed still counts the attempt towards the next dash
  // or jump.
  if (!rect) return;
  const wl::Rect r = rect->screenRect();
  tapAt_ = {r.x + r.w / 2, r.y + r.h / 2};
  wl::Input::FeedTouch(kTapFinger, wl::TouchPhase::Began, tapAt_);
  tapHeld_ = true;
}

void AutoplayBot::EnterStage() {
  stage_ = wl::SceneManager::ActiveSceneName();
  // A stage without a layout keeps the previous walkable size.
  if (const StageLayout* layout = FindStageLayout(stage_)) walkHalf_ = layout->WalkHalf();
  player_ = nullptr;
  waypoint_ = {};
}

bool AutoplayBot::ErrandPad(wl::Vec2& pad) {
  const float now = wl::Time::time();
  if (errand_ == AutoplayErrand::None) {
    if (now >= nextRaise_) {
      errand_ = AutoplayErrand::RaiseLevel;
      // Advances from the due time, not from now, so raises fall due at 300, 600, 900 however long
      // each one took. A map switch that falls due during a raise waits until that errand ends.
      nextRaise_ += kRaiseEverySeconds;
    } else if (now >= nextSwitch_) {
      errand_ = AutoplayErrand::SwitchMap;
    } else {
      return false;
    }
    errandSince_ = now;
    errandPanelSeen_ = false;
  }
  auto& ui = UIManager::GetInstance();
  const bool raising = errand_ == AutoplayErrand::RaiseLevel;
  BaseUI基类* panel = raising ? static_cast<BaseUI基类*>(ui.GetPanel得到面板<Panel关卡选择面板>())
                              : static_cast<BaseUI基类*>(ui.GetPanel得到面板<Panel地图切换面板>());
  if (panel) {
    errandPanelSeen_ = true;
    return false;  // the panel is up: the hand takes over
  }
  // A panel that was seen and has gone means the errand is done. A map switch is then never due
  // again; one given up after 90 seconds is retried 90 seconds later.
  if (errandPanelSeen_ || now - errandSince_ > kErrandPatience) {  // done, or given up for now
    if (errand_ == AutoplayErrand::SwitchMap)
      nextSwitch_ = errandPanelSeen_ ? std::numeric_limits<float>::infinity() : now + kErrandPatience;
    errand_ = AutoplayErrand::None;
    return false;
  }
  wl::GameObject* target = wl::GameObject::Find(raising ? "StageTrigger" : "Portal");
  // Without a pad in this stage the hero fights on, while the patience clock keeps running.
  if (!target) return false;
  pad = target->transform().position().xy();
  return true;
}

AutoplayBot::Surroundings AutoplayBot::Look(wl::Vec2 at) const {
  Surroundings s;
  auto* crowd = RVO动态避障测试Manager::GetInstance();
  if (!crowd) return s;
  float best = std::numeric_limits<float>::max();
  for (const auto& [id, agent] : crowd->Dic_Map壁障物体字典) {
    if (!agent || !agent->gameObject().activeInHierarchy()) continue;
    auto* enemy = agent->enemy();
    // Only an agent known to be dead is skipped; one without an enemy object still counts.
    if (enemy && enemy->is死亡状态) continue;
    const wl::Vec2 e = agent->transform().position().xy();
    const wl::Vec2 off = at - e;
    const float d = off.Magnitude();
    if (d < best) {
      best = d;
      s.nearest = e;
      s.anyEnemy = true;
    }
    // Closer enemies weigh more: 2 at distance 0.5, 0.25 at distance 4. The floor of 0.3 caps the
    // weight at about 3.3 and avoids dividing by zero.
    if (d < kFeelRadius) s.away += off.Normalized() * (1 / std::max(d, 0.3f));
    if (d < kCrowdRadius) ++s.crowding;
  }
  // With nobody found this is the largest float, so callers have to look at anyEnemy first.
  s.nearestDistance = best;
  return s;
}

wl::Vec2 AutoplayBot::Choose(wl::Vec2 at, const Surroundings& s) {
  if (!s.anyEnemy) {
    // A new goal is drawn within 1 unit of the old one, from the inner 70 percent of the ground:
    // for a half width of 20, between -14 and 14.
    if (wl::Vec2::Distance(at, waypoint_) < 1)
      waypoint_ = {rng_.Range(-walkHalf_.x, walkHalf_.x) * 0.7f, rng_.Range(-walkHalf_.y, walkHalf_.y) * 0.7f};
    return (waypoint_ - at).Normalized();
  }
  const wl::Vec2 away = s.away.Normalized();
  // Fleeing is decided before the attack range is considered, so it overrides closing in and
  // circling.
  if (s.crowding >= kCrowdedAt || HealthFraction() < kFleeHealth) return away;
  const float reach = AttackReach();
  const wl::Vec2 toward = (s.nearest - at).Normalized();
  // With a reach of 1.5 it closes in beyond 1.35, backs away under 0.675 and circles in between.
  if (s.nearestDistance > reach * 0.9f) return toward + away * 0.3f;
  if (s.nearestDistance < reach * 0.45f) return away;
  if (frame_ >= nextCircleFlip_) {
    circleSign_ = rng_.Value() < 0.5f ? -1.0f : 1.0f;
    nextCircleFlip_ = frame_ + rng_.Range(90, 240);
  }
  return Perpendicular(toward) * circleSign_ + away * 0.5f;
}

// Grows from nothing at kBorderMargin from the border to a firm push at the border.
wl::Vec2 AutoplayBot::KeepOffBorder(wl::Vec2 at) const {
  auto push = [](float p, float half) {
    const float room = half - std::fabs(p);
    if (room >= kBorderMargin) return 0.0f;
    // For a half width of 20, the push is 1 at 18.75 and 2 at 20, and stays 2 beyond. Choose
    // returns at most a length of 1.5, so the border wins there.
    return (p > 0 ? -1.0f : 1.0f) * (1 - std::max(room, 0.0f) / kBorderMargin) * 2;
  };
  return {push(at.x, walkHalf_.x), push(at.y, walkHalf_.y)};
}

// Wanting to go somewhere and hardly moving means a rock or a wall is in the way: slide
// along it for a while, to one side picked by the generator.
wl::Vec2 AutoplayBot::Unstick(wl::Vec2 at, wl::Vec2 want) {
  if (frame_ < detourUntil_) return (detour_ + want * 0.3f).Normalized();
  // The first call after a 45-frame detour is already past the 30-frame gap, so it checks at once
  // against the spot where the detour began and may start another.
  if (frame_ - checkpointFrame_ >= kStuckCheckFrames) {
    const bool stuck = want.SqrMagnitude() > 0 && wl::Vec2::Distance(at, checkpoint_) < kStuckDistance;
    checkpoint_ = at;
    checkpointFrame_ = frame_;
    if (stuck) {
      detour_ = Perpendicular(want) * (rng_.Value() < 0.5f ? -1.0f : 1.0f);
      detourUntil_ = frame_ + kDetourFrames;
      return detour_;
    }
  }
  return want;
}

// The radius of the player's attack-range trigger, which grows with the range bonus.
float AutoplayBot::AttackReach() const {
  auto* player = PlayerManger::GetInstance();
  auto* range = player ? player->Range攻击范围.get() : nullptr;
  auto* trigger = range ? range->GetComponent<wl::CircleCollider2D>() : nullptr;
  if (!trigger) return kFallbackReach;
  // The absolute value keeps the reach positive when the object is mirrored: radius 1.5 at scale
  // -2 gives 3.
  return trigger->radius * std::fabs(range->transform().lossyScale().x);
}

float AutoplayBot::HealthFraction() {
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  // Counts as full health, so missing combat data does not make the bot flee.
  if (!combat) return 1;
  const auto& d = *combat->GetPlayerDate玩家战斗数据();
  return d.HP_max > 0 ? d.HP_当前生命 / d.HP_max : 1;
}
