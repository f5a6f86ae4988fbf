#include "skills/BaseSkill.h"

#include <cmath>

#include "combat/PlayerManger.h"
#include "combat/SkillLedger.h"
#include "combat/SkillSource.h"
#include "combat/ZDManger.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "projectiles/BulletDamge.h"
#include "projectiles/BulletMotion.h"
#include "projectiles/FixedModeBullet.h"

namespace {
// Taking a pointer to member lets the three anchor getters share one check for a missing player.
wl::GameObject* PlayerAnchor(wl::Ref<wl::GameObject> PlayerManger::*anchor) {
  PlayerManger* player = PlayerManger::GetInstance();
  return player ? (player->*anchor).get() : nullptr;
}
}  // namespace

wl::GameObject* BaseSkill技能基类::PosPlayer() { return PlayerAnchor(&PlayerManger::PosPlayer); }
wl::GameObject* BaseSkill技能基类::Firpos() { return PlayerAnchor(&PlayerManger::Firpos); }
wl::GameObject* BaseSkill技能基类::FIR攻击指示器() { return PlayerAnchor(&PlayerManger::FIR攻击指示器); }

void BaseSkill技能基类::Init初始化导入信息(wl::GameObject* NewTarget, const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo) {
  if (is完成初始化) {
    // Target and cooldown are replaced before readiness is checked, so even a firing that is
    // dropped for cooling changes them.
    Target作用目标 = NewTarget ? NewTarget : PosPlayer();
    CdTime冷却时间 = 0.5f;
    Add触发技能();
    return;
  }
  if (Addinfo) {
    gl触发概率 = 10;
    id_str技能触发id = Addinfo->id_str技能触发id;
    CdTime冷却时间 = Addinfo->cdtemr冷却时间;
    DJnum叠加层数 = 1;
    fw技能范围 = 1.0f;
    CXtime持续时间 = Addinfo->cxtime持续时间;
    // The bonus grows by 0.035 per level: level 4 gives 0.14, level 10 gives 0.35.
    _AddJn技能伤害加成 = static_cast<float>(Addinfo->Lv_int) * 0.035f;
  } else {
    wl::Log::Error("NULL数据不能为空");
  }
  timer冷却计时器 = 0;
  is进入技能冷却完成 = true;
  is完成初始化 = true;
}

void BaseSkill技能基类::Add触发技能() {
  if (!is完成初始化) return;
  if (!is进入技能冷却完成) {
    wl::Log::Info(":" + id_str技能触发id + "正在冷却");
    return;
  }
  // Cleared before the effect runs, so an effect that fires its own skill again is turned away
  // instead of recursing.
  is进入技能冷却完成 = false;
  SkillLedger技能战绩::BookFire(id_str技能触发id);
  TODO触发事件();
}

void BaseSkill技能基类::TODO触发事件() {
  wl::GameObject* target = Target作用目标.get();
  wl::Log::Info("Target作用目标:" + (target ? target->name() : std::string("null")));
}

void BaseSkill技能基类::Update冷却计时(float f) {
  if (is进入技能冷却完成) return;
  timer冷却计时器 += f;
  // Time past the end is dropped, not carried over: with 0.5 s steps a cooldown of 1.2 s ends on
  // the third step, at 1.5 s.
  if (CdTime冷却时间 <= timer冷却计时器) {
    timer冷却计时器 = 0;
    is进入技能冷却完成 = true;
    wl::Log::Warning("技能冷却完成:" + id_str技能触发id);
  }
}

int BaseSkill技能基类::Get技能生成的数量() const {
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  // Without combat data the count is 0, so a fan of this size spawns nothing.
  if (!combat || !combat->GetPlayerDate玩家战斗数据()) return 0;
  return static_cast<int>(combat->GetPlayerDate玩家战斗数据()->Fir_攻击目标数量);
}

wl::Vec3 BaseSkill技能基类::GetPostion获得位置信息() const {
  if (const wl::GameObject* target = Target作用目标.get()) return target->transform().position();
  return 位置(Firpos());
}

wl::Vec3 BaseSkill技能基类::GetFirdir方向向量() const {
  const wl::Vec3 from = 位置(Firpos());
  const wl::GameObject* target = Target作用目标.get();
  const wl::Vec3 to = target ? target->transform().position() : 位置(FIR攻击指示器());
  return (to - from).Normalized();
}

wl::Vec3 BaseSkill技能基类::Get圆形范围随机取点(wl::Vec3 pos, float 外半径, float 内半径) {
  const float angle = wl::Random::Range(0.0f, 6.2831855f);
  // The radius is drawn, not the area, so points lie denser towards the inner circle.
  const float radius = wl::Random::Range(std::min(内半径, 外半径), std::max(内半径, 外半径));
  return pos + wl::Vec3(radius * std::cos(angle), radius * std::sin(angle), 0);
}

void BaseSkill技能基类::FIR生成散射弹道(wl::Vec3 startPos, int bulletNum, float bulletAngle, wl::Vec3 direction方向向量,
                                         const std::string& _Path) {
  const float heading = std::atan2(direction方向向量.y, direction方向向量.x) * BulletMotion::kRad2Deg;
  for (int i = 0; i < bulletNum; ++i) {
    const int mid中间数 = bulletNum / 2;
    wl::GameObject* bullet = 取特效(_Path);
    if (!bullet) continue;
    bullet->transform().SetPosition(startPos);
    // An odd fan has a shot on the centre line, an even one is shifted by half a step to stay
    // symmetric. At 10 degrees, 3 shots get -10, 0 and 10; 4 shots get -20, -10, 0 and 10 plus 5,
    // that is -15, -5, 5 and 15.
    float offset = bulletAngle * static_cast<float>(i - mid中间数);
    if (bulletNum % 2 == 0) offset += bulletAngle * 0.5f;
    BulletMotion::SetAngleZ(bullet->transform(), heading + offset);
    BaseBullet_基类* kind = nullptr;
    if (_Path == Path_Fir火球) kind = bullet->GetComponent<BulletFir火球>();
    else if (_Path == Path_Bullet暗器飞刀) kind = bullet->GetComponent<BulletFir暗器飞刀>();
    else if (_Path == Path_JF飓风特效) kind = bullet->GetComponent<BulletFir飓风特效>();
    else if (_Path == str_FX急速弓箭) kind = bullet->GetComponent<Bullet急速弓箭>();
    if (!kind) continue;
    // Every shot is handed the same central direction; the spread lies in the facing set above,
    // which the fan kinds fly along, so the angle has to be set before this call.
    kind->Init初始化导入数据(nullptr, direction方向向量, 6);
    设置弹道加成(bullet);
  }
}

wl::GameObject* BaseSkill技能基类::取特效(const std::string& path) const {
  wl::GameObject* fx = nullptr;
  // The callback writes to a local by reference and the result is used right below, so it has to
  // run before this call returns.
  PoolMgr::GetInstance().GetObj_Load委托异步加载(path, [&fx](wl::GameObject* g) { fx = g; });
  SkillSource技能来源::Mark(fx, id_str技能触发id);
  return fx;
}

void BaseSkill技能基类::设置弹道加成(wl::GameObject* fx) const {
  if (auto* carrier = fx ? fx->GetComponent<BulletDamge>() : nullptr) carrier->Add技能伤害加成 = _AddJn技能伤害加成;
}

void BaseSkill技能基类::治疗玩家(float amount) const {
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  if (!combat) return;
  combat->Change玩家气血事件(amount);
  // Books the amount asked for, and is reached only when there is combat data to heal.
  SkillLedger技能战绩::BookHeal(id_str技能触发id, amount);
}
