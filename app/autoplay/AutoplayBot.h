#pragma once
// A simple player for autoplay. It steers with the move joystick's event and taps the jump and
// dash buttons' events, exactly what the battle HUD sends: it closes in until the nearest enemy
// is inside the attack range, circles it there, backs off when one comes too close, flees and
// dashes when it is crowded or hurt, wanders when nobody is about, keeps off the border, and
// jumps now and then. Every five minutes of play it walks onto the stage trigger and raises the
// monster level, and once a run it takes the portal to another stage. Its own choices come
// from its own seeded generator, so a run repeats.
#include <cstdint>
#include <string>

#include "app/autoplay/AutoplayBag.h"
#include "app/autoplay/AutoplayPanels.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"

class AutoplayBot {
 public:
  // walkHalf: half the size of the walkable ground, centred on the origin. standsStill: every
  // 30 s it stands for a few seconds, long enough for the stand trigger and to be hit.
  AutoplayBot(uint64_t seed, wl::Vec2 walkHalf, bool standsStill = false);

  // Once per frame, in the input step.
  void Feed();
  const AutoplayBag& bag() const { return bag_; }

 private:
  struct Surroundings {
    bool anyEnemy = false;
    wl::Vec2 nearest;  // the nearest enemy's position
    float nearestDistance = 0;
    wl::Vec2 away;     // away from everybody close, weighted by closeness
    int crowding = 0;  // enemies within arm's reach
  };
  // On a new stage: its walkable ground, and the hero to find again.
  void EnterStage();
  // The errand due now, if any, and its pad; false when nothing is to be done there.
  bool ErrandPad(wl::Vec2& pad);
  Surroundings Look(wl::Vec2 at) const;
  wl::Vec2 Choose(wl::Vec2 at, const Surroundings& s);
  wl::Vec2 KeepOffBorder(wl::Vec2 at) const;
  wl::Vec2 Unstick(wl::Vec2 at, wl::Vec2 want);
  float AttackReach() const;
  static float HealthFraction();

  static constexpr int kStandEveryFrames = 1800, kStandFrames = 200;
  static constexpr float kRaiseEverySeconds = 300;
  static constexpr float kSwitchAtSeconds = 450;
  static constexpr float kErrandPatience = 90;  // seconds of trying before it gives up for now

  // The hand on the HUD: the thumb on the move joystick follows `want` (zero lifts it); a tap
  // presses a HUD button now and lets go on the next frame.
  void Steer(wl::Vec2 want);
  void Tap(const char* button);

  wl::Rng rng_;
  bool standsStill_ = false;
  wl::Vec2 walkHalf_;
  std::string stage_;
  AutoplayPanels panels_;
  AutoplayBag bag_;
  AutoplayErrand errand_ = AutoplayErrand::None;
  float errandSince_ = 0;
  bool errandPanelSeen_ = false;
  float nextRaise_ = kRaiseEverySeconds;
  float nextSwitch_ = kSwitchAtSeconds;  // once taken, never again
  wl::Ref<wl::GameObject> player_;
  int frame_ = 0;
  bool steering_ = false;  // the thumb is on the joystick
  wl::Vec2 stickCentre_;   // where it went down, screen pixels
  bool tapHeld_ = false;
  wl::Vec2 tapAt_;
  wl::Vec2 waypoint_;
  float circleSign_ = 1;
  int nextCircleFlip_ = 0;
  int nextJump_ = 0;
  int lastDash_ = -1000;
  // Stuck against something: where we were a while ago, and a detour while it lasts.
  wl::Vec2 checkpoint_;
  int checkpointFrame_ = 0;
  wl::Vec2 detour_;
  int detourUntil_ = 0;
};
