/*
 * Each status effect is a coroutine behind a flag: the starting method refuses while the flag is
 * set or the object is inactive, and the flag falls when the effect ends. Timed moves and
 * attribute changes are delegated to shared routines, which get the speed or ratio and the
 * duration from here. buff死亡移除 resets all the flags together and puts the stun marker away.
 */
#include "enemies/BuffBase.h"

#include "combat/TipsMgr.h"
#include "core/MonoMgr.h"
#include "core/PoolMgr.h"
#include "enemies/FXbase.h"
#include "enemies/StatusRoutines.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

void BuffBase物体附加buff基类::isBUFF_中毒(float Damge) {
  if (!gameObject().activeInHierarchy() || isBUFF_中毒状态) return;
  isBUFF_中毒状态 = true;
  StartCoroutine(中毒携程(Damge));
}

wl::Routine BuffBase物体附加buff基类::中毒携程(float damage) {
  // With the default interval of 0.5 s the numbers show at about 0, 0.5 and 1 s, and the flag
  // falls at 1.5 s. A tick at zero HP shows nothing but still waits.
  for (int tick = 0; tick < 3; ++tick) {
    if (Addinfo && Addinfo->HP > 0)
      TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(damage, transform().position(), E_color::紫色, "毒");
    co_await 中毒间隔;
  }
  isBUFF_中毒状态 = false;
}

void BuffBase物体附加buff基类::StopMove停止移动且被眩晕(float timer销毁) {
  if (is眩晕状态 || !gameObject().activeInHierarchy()) return;
  is眩晕状态 = true;
  FXbase::挂上眩晕标记(str_Fx眩晕, transform(), fx眩晕特效);
  StartCoroutine(眩晕恢复携程(timer销毁));
}

wl::Routine BuffBase物体附加buff基类::眩晕恢复携程(float seconds) {
  co_await wl::WaitSeconds{seconds};
  // buff死亡移除 may have run during the wait; it has then already dealt with the marker.
  if (!is眩晕状态) co_return;
  if (wl::GameObject* fx = fx眩晕特效.get()) PoolMgr::GetInstance().PushObject(fx);
  is眩晕状态 = false;
  fx眩晕特效 = nullptr;
}

void BuffBase物体附加buff基类::isBUFF_击退() {
  if (!gameObject().activeInHierarchy() || is正在击退状态 || (Addinfo && Addinfo->HP <= 0)) return;
  StartCoroutine(击退携程());
}

wl::Routine BuffBase物体附加buff基类::击退携程() {
  is正在击退状态 = true;
  // The negative speed reverses the direction used by the black-hole pull, which passes a positive
  // one.
  co_await 定向位移携程(transform(), 目标位置, -2.5f * moveSpeed, 0.5f);
  is正在击退状态 = false;
}

void BuffBase物体附加buff基类::buffFX黑洞吸取(wl::GameObject* targetPos) {
  if (!gameObject().activeInHierarchy() || is被黑洞吸取状态) return;
  is被黑洞吸取状态 = true;
  StartCoroutine(黑洞吸取(targetPos));
}

wl::Routine BuffBase物体附加buff基类::黑洞吸取(wl::Ref<wl::GameObject> centre) {
  co_await 定向位移携程(transform(), centre, moveSpeed * 1.65f, 1.5f);
  // The roll comes first, so a random number is drawn even when no hook is set; calling an empty
  // std::function would throw.
  if (wl::Random::Value() < 0.3f && 触发死亡爆炸) 触发死亡爆炸(&gameObject());
  is被黑洞吸取状态 = false;
}

void BuffBase物体附加buff基类::Start属性变化(float EnemyInfo::*attribute, bool& flag, float ratio) {
  if (flag || !Addinfo || !gameObject().activeInHierarchy()) return;
  // Set before the routine starts, so a second call during the effect is turned away. The routine
  // gets the flag itself by reference.
  flag = true;
  StartCoroutine(属性变化携程(Addinfo, attribute, flag, ratio, 1.5f));
}

void BuffBase物体附加buff基类::buff虚弱减少攻击力() { Start属性变化(&EnemyInfo::GJL攻击力, isbuff虚弱减少攻击力, 1); }
void BuffBase物体附加buff基类::buff减少护甲() { Start属性变化(&EnemyInfo::HJ护甲, isbuff减少护甲, 5); }
void BuffBase物体附加buff基类::buff减少魔抗() { Start属性变化(&EnemyInfo::MK魔抗, isbuff减少魔抗, 5); }

void BuffBase物体附加buff基类::buff死亡移除() {
  is眩晕状态 = is正在击退状态 = isBUFF_中毒状态 = false;
  isbuff虚弱减少攻击力 = isbuff减少护甲 = isbuff减少魔抗 = is被黑洞吸取状态 = false;
  if (wl::GameObject* fx = fx眩晕特效.get(); fx && fx->activeInHierarchy()) PoolMgr::GetInstance().PushObject(fx);
  fx眩晕特效 = nullptr;
}

void BuffBase物体附加buff基类::StartTimer执行恢事件复协程(float seconds, std::function<void()> action) {
  // On the hub, so a lost object is noticed rather than silently ending the wait with it.
  MonoMgr::GetInstance().StartCoroutine开启协程(延时携程(&gameObject(), seconds, std::move(action)));
}

// Static and with parameters by value: the routine runs on the hub and can outlive both the caller
// and this component, so it must touch no members.
wl::Routine BuffBase物体附加buff基类::延时携程(wl::Ref<wl::GameObject> object, float seconds, std::function<void()> action) {
  co_await wl::WaitSeconds{seconds};
  if (object && object->activeInHierarchy()) {
    wl::Log::Info("触发事情执行:" + std::to_string(seconds));
    if (action) action();
  } else {
    wl::Log::Info("物体丢失死亡回收:" + std::to_string(seconds));
  }
}
