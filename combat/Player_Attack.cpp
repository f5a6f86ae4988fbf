/*
 * Runs the automatic attack as a repeating coroutine: wait out the cooldown, choose the attack by
 * weapon type, strike or launch, then start the cooldown again. Melee applies damage directly
 * through the combat data controller, while the other weapons take projectiles from the pool and
 * give them their flight data. Targets come from the range component's enemy list. Animation,
 * speed-up and invulnerability run as coroutines of their own beside the main loop.
 */
#include "combat/Player_Attack.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/IShot.h"
#include "combat/Player_.h"
#include "combat/PlayerManger.h"
#include "combat/SkillTrigger.h"
#include "combat/ZDManger.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {
// Null when there is no controller or it holds no data; the attack routines then end without
// launching anything.
Player_Date战斗数据信息* LiveDate() {
  auto* zd = ZDManger玩家战斗数据控制器::GetInstance();
  return zd ? zd->GetPlayerDate玩家战斗数据().get() : nullptr;
}
Player_显示控制器* Display() {
  auto* pm = PlayerManger::GetInstance();
  return pm ? pm->Player_显示控制器.get() : nullptr;
}
void Hit(wl::GameObject* enemy) {
  if (auto* zd = ZDManger玩家战斗数据控制器::GetInstance())
    zd->Get_PVE_玩家对敌伤害计算(enemy, E_Damge伤害类型::物理伤害, 1);
}
}  // namespace

void Player_Attack战斗管理器::Start() { init初始化设置(); }

void Player_Attack战斗管理器::init初始化设置() {
  StopAllCoroutines();
  isAttack正在攻击中 = false;
  // Starting with a full timer puts the first attack one cooldown after the start.
  timer_Attack玩家攻击计时器 = CD玩家攻击冷却;
  StartCoroutine(Attack玩家攻击计时携程());
}

void Player_Attack战斗管理器::更新装备攻击速度加成(float gl) {
  // A bonus of 0.3 gives 1.25 s; from 1.1 upwards the cooldown stays at 0.45 s, and a negative
  // bonus can't lengthen it past 1.55 s.
  const float raw = 1.55f - gl;
  wl::Log::Info(std::to_string(raw));
  CD玩家攻击冷却 = std::clamp(raw, 0.45f, 1.55f);
}

wl::Vec3 Player_Attack战斗管理器::FirposPosition() const {
  auto* pm = PlayerManger::GetInstance();
  if (pm && pm->Firpos) return pm->Firpos->transform().position();
  return transform().position();
}

wl::Routine Player_Attack战斗管理器::Attack玩家攻击计时携程() {
  for (;;) {
    // Leaving here ends the loop for good; init初始化设置 starts a new one.
    if (!gameObject().activeInHierarchy()) co_return;
    if (timer_Attack玩家攻击计时器 > 0) timer_Attack玩家攻击计时器 -= wl::Time::deltaTime();
    if (!isAttack正在攻击中 && timer_Attack玩家攻击计时器 <= 0) {
      isAttack正在攻击中 = true;
      // Waiting here holds the timer still, so the cooldown runs from the end of a volley. An
      // attack that found no target also pays the full cooldown before the next search.
      co_await 执行攻击();
      isAttack正在攻击中 = false;
      timer_Attack玩家攻击计时器 = CD玩家攻击冷却;
    }
    co_await wl::NextFrame{};
  }
}

wl::Routine Player_Attack战斗管理器::执行攻击() {
  Player_Date战斗数据信息* D = LiveDate();
  if (!D || !D->Add主武器信息 || !Range攻击范围) co_return;
  const std::string kind = D->Add主武器信息->type物品类型_str;
  if (kind == "剑" || kind == "刀" || kind == "棍") {
    wl::GameObject* target = Range攻击范围->Get玩家攻击范围内最近的目标();
    if (!target) co_return;
    // The skill trigger and the turn come before the hit, since the hit may kill the target.
    SkillTrigger技能触发::Get触发技能(target, E_技能触发状态::玩家攻击触发);
    更新玩家朝向和攻击指示器朝向目标(target->transform().position());
    // Started without waiting, so the damage falls at the beginning of the swing.
    StartCoroutine(等待攻击动画播放完成("isAttck"));
    Hit(target);
  } else if (kind == "弓") {
    if (!Range攻击范围->Get玩家攻击范围内最近的目标()) co_return;
    StartCoroutine(等待攻击动画播放完成("isBow"));
    co_await FIR弓箭攻击特效();
  } else if (kind == "法杖" || kind == "暗器") {
    if (Range攻击范围->ListEnemy.empty()) co_return;
    const bool staff = kind == "法杖";
    StartCoroutine(等待攻击动画播放完成(staff ? "isMagic" : "isAttck"));
    co_await Fri散射弹道发射协程(staff ? Path_Fir火球 : Path_Bullet暗器飞刀);
  }
}

// The name is taken by value because the routine still needs it after the wait, when a caller's
// string could be gone.
wl::Routine Player_Attack战斗管理器::等待攻击动画播放完成(std::string name) {
  Player_显示控制器* display = Display();
  wl::Ref<wl::Animator> animator = display ? display->animator : nullptr;
  if (animator) animator->SetBool(name, true);
  const E_MusicName sound = name == "isBow" ? E_MusicName::弓箭音效
                            : name == "isMagic" ? E_MusicName::施法音效
                                                : E_MusicName::武器音效;
  if (Play攻击音效) Play攻击音效(sound);
  co_await 动画等待_;
  if (animator) animator->SetBool(name, false);
}

wl::Routine Player_Attack战斗管理器::FIR弓箭攻击特效() {
  if (!Range攻击范围 || Range攻击范围->ListEnemy.empty()) co_return;
  if (wl::GameObject* nearest = Range攻击范围->Get玩家攻击范围内最近的目标()) {
    SkillTrigger技能触发::Get触发技能(nearest, E_技能触发状态::玩家攻击触发);
    更新玩家朝向和攻击指示器朝向目标(nearest->transform().position());
  }
  // Fires one arrow per frame and fetches the data and list size afresh each time, since enemies
  // can enter, leave or die between arrows. A volley size of 2.7 allows indices 0, 1 and 2, so
  // three arrows if enough enemies are in range.
  for (size_t i = 0;; ++i) {
    Player_Date战斗数据信息* D = LiveDate();
    // Up to the integer part of the volley size plus one arrow, in order of entry.
    if (!D || !Range攻击范围 || i >= Range攻击范围->ListEnemy.size() ||
        static_cast<int>(i) > static_cast<int>(D->Fir_攻击目标数量))
      break;
    if (wl::GameObject* enemy = Range攻击范围->ListEnemy[i].get()) 发射弓箭(enemy);
    co_await wl::NextFrame{};
  }
}

// Kept out of the routine: no closure lives in a routine's frame.
void Player_Attack战斗管理器::发射弓箭(wl::GameObject* enemy) {
  const wl::Vec3 at = FirposPosition();
  PoolMgr::GetInstance().GetObj_Load委托异步加载(Path_Bullet弓箭, [&](wl::GameObject* arrow) {
    arrow->transform().SetPosition(at);
    arrow->transform().SetRotation({});
    if (auto* fly = arrow->GetComponent<IShot发射物>()) fly->Init初始化导入数据(enemy, {}, 0);
  });
}

void Player_Attack战斗管理器::Fri散射弹道(const std::string& Path, int /*is是否攻击朝向指示器方向: no effect*/) {
  StartCoroutine(Fri散射弹道发射协程(Path));
}

wl::Routine Player_Attack战斗管理器::Fri散射弹道发射协程(std::string path) {
  wl::GameObject* enemy = Range攻击范围 ? Range攻击范围->Get玩家攻击范围内最近的目标() : nullptr;
  Player_Date战斗数据信息* D = LiveDate();
  if (enemy && enemy->activeInHierarchy() && D) {
    wl::Log::Info("111>>>>>" + enemy->name());
    // The direction is measured from the player, not the firing point, and flattened so that depth
    // doesn't shorten it in the plane.
    wl::Vec3 d = enemy->transform().position() - transform().position();
    d.z = 0;
    d = d.Normalized();
    // The fraction is dropped: 2.9 launches two shots, and anything below 1 launches none.
    const int N = static_cast<int>(D->Fir_攻击目标数量);
    const float A = D->Fir_发射角度;
    SkillTrigger技能触发::Get触发技能(enemy, E_技能触发状态::玩家攻击触发);
    更新玩家朝向和攻击指示器朝向目标(enemy->transform().position());
    生成弹道子弹(N, A, d, path);
  }
  co_await wl::NextFrame{};
}

// Spreads N shots A degrees apart around d. With A = 10, three shots sit at -10, 0 and 10, and
// four at -15, -5, 5 and 15. The spread is in the rotation alone: each launched shot receives the
// same d.
void Player_Attack战斗管理器::生成弹道子弹(int N, float A, wl::Vec3 d, const std::string& path) {
  // A prefab from another path is placed and turned, but gets no flight data.
  const bool launched = path == Path_Fir火球 || path == Path_Bullet暗器飞刀 || path == Path_JF飓风特效;
  const float base = std::atan2(d.y, d.x) * wl::kRad2Deg;
  const int m = N / 2;
  for (int i = 0; i < N; ++i) {
    // Symmetric about d: odd counts put one on d, even counts straddle it.
    const float angle = N % 2 == 1 ? A * static_cast<float>(i - m) : A * static_cast<float>(i - m) + A / 2;
    const wl::Vec3 at = FirposPosition();
    PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&](wl::GameObject* shot) {
      shot->transform().SetPosition(at);
      shot->transform().SetRotation(wl::Quat::AngleZ(base + angle));
      if (!launched) return;
      if (auto* bullet = shot->GetComponent<IShot发射物>()) bullet->Init初始化导入数据(nullptr, d, k弹道速度);
    });
  }
}

void Player_Attack战斗管理器::更新玩家朝向和攻击指示器朝向目标(wl::Vec3 p) {
  Player_显示控制器* display = Display();
  if (!display) return;
  const wl::Vec3 v = p - FirposPosition();
  display->攻击指示器方向控制(v);
  display->LookAt玩家朝向目标(v.xy());
}

// gl is a chance in percent: 25 succeeds about a quarter of the time, 0 or less never does, and
// values above 100.01 always do.
bool Player_Attack战斗管理器::概率命中(float gl) { return gl > wl::Random::Range(0.01f, 100.01f); }

void Player_Attack战斗管理器::更新攻击速度(float gl) {
  // The flag keeps speed-ups from stacking; otherwise a second one would remember the already
  // shortened cooldown and restore that.
  if (!概率命中(gl) || is触发攻击加速效果) return;
  is触发攻击加速效果 = true;
  const float remembered = CD玩家攻击冷却;
  // A cooldown of 1 s becomes 0.98 s until the routine puts the remembered value back.
  CD玩家攻击冷却 *= 0.98f;
  StartCoroutine(攻击加速携程(remembered));
}

wl::Routine Player_Attack战斗管理器::攻击加速携程(float remembered) {
  co_await wl::WaitSeconds{1.56f};
  CD玩家攻击冷却 = remembered;
  is触发攻击加速效果 = false;
}

void Player_Attack战斗管理器::Get触发分裂攻击(float gl) {
  if (!概率命中(gl) || !Range攻击范围) return;
  // A copy: a kill disables the enemy's collider, whose leave notice edits the list.
  const std::vector<wl::Ref<wl::GameObject>> enemies = Range攻击范围->ListEnemy;
  for (const auto& enemy : enemies) Hit(enemy.get());
}

// Returns whether the roll succeeded, not a multiplier.
bool Player_Attack战斗管理器::Get暴击技能_伤害倍率(float gl) { return 概率命中(gl); }

void Player_Attack战斗管理器::死亡容错() {
  // Calls during the invulnerable time are ignored and don't extend it.
  if (is无敌状态) return;
  is无敌状态 = true;
  StartCoroutine(无敌携程());
}

wl::Routine Player_Attack战斗管理器::无敌携程() {
  // Real time, so the protection runs out even while game time is paused or slowed.
  co_await wl::WaitRealSeconds{1.5f};
  is无敌状态 = false;
  wl::Log::Info("false");
}
