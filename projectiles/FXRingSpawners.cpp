/*
 * Builds a ring by taking members from the pool, spacing them by equal angles and letting the
 * subclass initialise each one. A recycle event lowers the count, returns the current members and
 * builds the ring anew, so the remaining ones are evenly spaced again. Subclasses set the count
 * and its maximum together, as the maximum is what a refill goes back to.
 */
#include "projectiles/FXRingSpawners.h"

#include <cmath>
#include <vector>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/PoolMgr.h"
#include "projectiles/FXOrbitBlade.h"
#include "projectiles/FXOrbiters.h"

void FX环生成器::Awake() {
  // Kept as a member so that OnDestroy can unregister the same listener that was added here.
  回收监听_ = Action<>(this, &FX环生成器::碰撞回收);
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::更新旋转武器碰撞回收, 回收监听_);
}

void FX环生成器::OnDestroy() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::更新旋转武器碰撞回收, 回收监听_);
}

wl::GameObject* FX环生成器::取环成员(const std::string& prefab, wl::Transform& parent, wl::Vec3 centre, int i, int count,
                                      float radius) {
  wl::GameObject* member = nullptr;
  // The callback fills a local that is read at once, so it has to run before this call returns.
  PoolMgr::GetInstance().GetObj_Load委托异步加载(prefab, [&member](wl::GameObject* g) { member = g; });
  if (!member) return nullptr;
  // For a count of 8, member 2 sits at 90 degrees, straight above the centre. The count must not
  // be zero.
  const float angle = 360.0f / static_cast<float>(count) * static_cast<float>(i) * wl::kDeg2Rad;
  member->transform().SetParent(&parent);
  member->transform().SetPosition(centre + wl::Vec3(std::cos(angle), std::sin(angle), 0) * radius);
  return member;
}

void FX环生成器::生成环() {
  for (int i = 0; i < number生成数量; ++i)
    if (wl::GameObject* member = 取环成员(Prefab预制体, transform(), transform().position(), i, number生成数量, dir间距))
      初始化成员(member, member->transform().position());
}

void FX环生成器::碰撞回收() {
  // From 8, six events bring the count down to 2; the seventh would make it 1 and restores 8
  // instead.
  if (--number生成数量 == 1) number生成数量 = maxNum最大数量;
  if (transform().childCount() > 1) {
    std::vector<wl::GameObject*> members;
    // Collected first, since returning members could change the child list while it is being
    // walked.
    for (int i = 0; i < transform().childCount(); ++i) members.push_back(&transform().GetChild(i)->gameObject());
    for (wl::GameObject* m : members) PoolMgr::GetInstance().PushObject(m);
  }
  生成环();
}

void FX转刀旋转_生成控制器::Init初始化导入信息(wl::Vec3 pos, int num) {
  // The spawner moves first because the ring is laid out round its position.
  transform().SetPosition(pos);
  number生成数量 = maxNum最大数量 = num;
  生成环();
}

void FX转刀旋转_生成控制器::初始化成员(wl::GameObject* member, wl::Vec3) {
  if (auto* blade = member->GetComponent<FX剑阵旋转>()) blade->Init初始化导入信息(&gameObject());
}

void FB生成管理器::Init初始化导入信息(int num) {
  number生成数量 = maxNum最大数量 = num;
  生成环();
}

void FB生成管理器::初始化成员(wl::GameObject* member, wl::Vec3 point) {
  if (auto* treasure = member->GetComponent<FB预制体>()) treasure->Init(point, &gameObject(), 0.75f);
}
