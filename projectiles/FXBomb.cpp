/*
 * Turns a throw into a list of path points and awaits the flight along it, so whatever follows the
 * await happens on arrival. The two bombs then leave an object at the end point and go back to the
 * pool; the bubble chains several arcs into one path and leaves nothing. What is left behind
 * inherits the skill of the bomb, so later hits are credited to the same source.
 */
#include "projectiles/FXBomb.h"

#include <vector>

#include "combat/SkillLedger.h"
#include "combat/SkillSource.h"
#include "core/PoolMgr.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/BulletMotion.h"

namespace {

// What a bomb leaves at its end point, marked for the bomb's skill.
wl::GameObject* Leave(const std::string& path, wl::GameObject& bomb, wl::Vec3 at) {
  wl::GameObject* left = nullptr;
  // The callback writes to a local that is read on the next line, so this relies on the pool
  // calling it before returning.
  PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&left](wl::GameObject* g) { left = g; });
  if (!left) return nullptr;
  left->transform().SetPosition(at);
  SkillSource技能来源::Mark(left, SkillLedger技能战绩::SourceOf(&bomb));
  return left;
}

std::vector<wl::Vec3> ArcTo(wl::Vec3 S, wl::Vec3 E) {
  std::vector<wl::Vec3> path;
  BulletMotion::AppendArc(path, S, E, 0.5f);
  return path;
}

}  // namespace

void FX炸弹::Init初始化导入数据(wl::Vec3 pos, float f) {
  AddJn技能伤害加成 = f;
  StartCoroutine(抛物线携程(transform().position(), pos));
}

wl::Routine FX炸弹::抛物线携程(wl::Vec3 S, wl::Vec3 E) {
  std::vector<wl::Vec3> path = ArcTo(S, E);
  co_await wl::NextFrame{};
  co_await BulletMotion::FollowPath(transform(), std::move(path), moveSpeed);
  // The blast is placed at the planned end E, not at the bomb's own position, and takes over the
  // bomb's bonus if it has a carrier.
  if (wl::GameObject* blast = Leave(str_FX, gameObject(), E))
    if (auto* carrier = blast->GetComponent<BulletDamge>()) carrier->Add技能伤害加成 = AddJn技能伤害加成;
  // Returned last, because Leave still reads the skill from this bomb.
  PoolMgr::GetInstance().PushObject(&gameObject());
}

void FX毒液炸弹::Init初始化导入数据(wl::Vec3 pos) { StartCoroutine(抛物线携程(transform().position(), pos)); }

wl::Routine FX毒液炸弹::抛物线携程(wl::Vec3 S, wl::Vec3 E) {
  std::vector<wl::Vec3> path = ArcTo(S, E);
  co_await wl::NextFrame{};
  co_await BulletMotion::FollowPath(transform(), std::move(path), moveSpeed);
  Leave(str_FX毒雾泥塘, gameObject(), E);
  PoolMgr::GetInstance().PushObject(&gameObject());
}

void FX泡泡Move小球弹跳::Get朝向目标方向弹跳绘制路径(wl::Vec3 dir) {
  std::vector<wl::Vec3> path;
  wl::Vec3 start = transform().position();
  float distance = 弹跳距离, height = heigh弹跳高度;
  for (int i = 0; i < 弹跳次数; ++i) {
    // Shrinks before use, so the first hop is already shorter: with the defaults and a unit
    // direction the hops are 4, 3.2 and 2.56 long, and 0.4, 0.32 and 0.256 high.
    distance *= 0.8f;
    height *= 0.8f;
    const wl::Vec3 end = start + dir * distance;
    BulletMotion::AppendArc(path, start, end, height);
    // The next hop starts where this one lands, which keeps the joined path unbroken.
    start = end;
  }
  StartCoroutine(路径携程(std::move(path)));
}

wl::Routine FX泡泡Move小球弹跳::路径携程(std::vector<wl::Vec3> path) {
  co_await BulletMotion::FollowPath(transform(), std::move(path), Speed);
  PoolMgr::GetInstance().PushObject(&gameObject());
}
