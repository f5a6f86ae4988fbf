/*
 * Shows a line and casts a ray in step with physics, both starting at the player's current
 * position. Enabling hides the line and starts a fade; drawing replaces that fade with two
 * coroutines, one that updates and hits, one that returns the laser to the pool after its
 * lifetime.
 */
#include "projectiles/FXLaser.h"

#include "combat/PlayerManger.h"
#include "combat/SkillLedger.h"
#include "core/PoolMgr.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"

void FX激光射线::Awake() {
  line_ = GetComponent<wl::LineRenderer>();
  // Remembered here so that each reuse can start from the authored alpha after a fade has lowered
  // it.
  if (line_) alpha = line_->startColor.a;
}

void FX激光射线::OnEnable() {
  if (!line_) return;
  line_->SetEnabled(false);
  line_->startColor.a = alpha;
  StartCoroutine(Fade渐隐携程());
}

void FX激光射线::DrawLine绘制射线(wl::Vec3 POS, wl::Vec2 direction, float f) {
  // Also ends the fade begun by OnEnable, so the drawn beam stops losing alpha.
  StopAllCoroutines();
  Add技能伤害加成 = f;
  StartCoroutine(Beam射线携程(POS, direction));
  StartCoroutine(Remove回收携程());
}

wl::Routine FX激光射线::Fade渐隐携程() {
  while (line_ && line_->startColor.a > 0) {
    co_await wl::WaitFixedStep{};
    line_->startColor.a -= fadespeed;
  }
}

wl::Routine FX激光射线::Beam射线携程(wl::Vec3 POS, wl::Vec2 direction) {
  if (line_) {
    if (enabled()) line_->SetEnabled(true);
    line_->SetPositionCount(2);
  }
  rayLength_ = k初始射线长度;
  while (gameObject().activeInHierarchy()) {
    co_await wl::WaitFixedStep{};
    // Grows before the cast, so the first ray is 0.6 long and the second 1.1. The length also
    // grows on steps without a player.
    rayLength_ += k每步增长;
    PlayerManger* player = PlayerManger::GetInstance();
    if (!player) continue;
    wl::Vec3 from = player->gameObject().transform().position();
    if (line_) {
      line_->SetPosition(0, from);
      // The line reaches POS at once; only the ray that hurts has to grow.
      line_->SetPosition(1, POS);
    }
    wl::RaycastHit2D hit = wl::Physics2D::Raycast(from.xy(), direction, rayLength_, EnemyLayer);
    if (!hit) continue;
    // Runs on every step with a hit, so an enemy that stays first on the ray is hit repeatedly.
    SkillLedger技能战绩::HitFrom(&gameObject(), &hit.collider->gameObject(), E_Damge伤害类型::法术伤害, Add技能伤害加成);
  }
}

wl::Routine FX激光射线::Remove回收携程() {
  co_await wl::WaitSeconds{LifeTime};
  PoolMgr::GetInstance().PushObject(&gameObject());
}
