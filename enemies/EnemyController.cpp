/*
 * Runs one enemy from its record to its return to the pool. Init初始化信息 resets the reused object and
 * starts the attack loop; it relies on OnEnable having found the collider and agent. Hits and
 * poison both lower health through 更新敌人血条方法, which either stores the new HP or starts death. Death
 * stops the running routines, pays the reward and then asks the crowd manager every frame to
 * remove the object. Stun, knockback and the black-hole pull switch crowd movement off while they
 * last, each behind its own flag.
 */
#include "enemies/EnemyController.h"

#include <cmath>

#include "combat/DamageFormula.h"
#include "combat/DamageInfo.h"
#include "combat/SkillLedger.h"
#include "combat/SkillTrigger.h"
#include "combat/SpriteBar.h"
#include "combat/TipsMgr.h"
#include "combat/ZDManger.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/ResMgr.h"
#include "data/EnemyInfo.h"
#include "data/GameDateMgr.h"
#include "enemies/Agent.h"
#include "enemies/EnemyAttackRange.h"
#include "enemies/FXbase.h"
#include "enemies/StatusRoutines.h"
#include "enemies/RVOManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "items/ItemDrop.h"

namespace {
constexpr float kTrailingBarSpeed = 0.5f;  // fill per second the trailing bar loses
constexpr float kHeadHeight = 0.9f;  // of the picture's height; the figure leaves a margin above
constexpr float kLabelAboveBar = 0.12f;
}  // namespace

EnemyController显示控制器::EnemyController显示控制器() : Add敌人数据伤害计算参数info(std::make_shared<伤害计算参数info>()) {}

void EnemyController显示控制器::OnEnable() {
  coll = GetComponent<wl::Collider2D>();
  Agent壁障物体 = GetComponent<::Agent壁障物体>();
  if (::Enemy攻击范围检测* reach = Enemy攻击范围检测.get()) {
    reach->owner = this;
    // The volume may have noted the player before it had an owner, so its state is copied once
    // here; later changes arrive through Note.
    playerInReach_ = reach->GetisOn玩家进入攻击范围();
  }
  if (auto* player = ZDManger玩家战斗数据控制器::GetInstance()) 目标位置 = &player->gameObject();
}

// Flags of effects cut off here stay set until the next Init初始化信息 clears them.
void EnemyController显示控制器::OnDisable() { StopAllCoroutines(); }

void EnemyController显示控制器::Update() {
  if (!trailing_) return;
  SpriteBar血条* trailing = midHptiao.get();
  SpriteBar血条* health = HPtiao.get();
  if (!trailing || !health || trailing->fillAmount() <= health->fillAmount()) {
    trailing_ = false;  // until one of the bars changes again
    return;
  }
  // With health at 0.4 and the trailing bar at 1, catching up takes 1.2 s. fmax stops the last
  // step at the health fill instead of letting it overshoot.
  trailing->SetFillAmount(std::fmax(health->fillAmount(), trailing->fillAmount() - kTrailingBarSpeed * wl::Time::deltaTime()));
}

void EnemyController显示控制器::Init初始化信息(std::shared_ptr<EnemyInfo> info) {
  Addinfo_ = std::move(info);
  // Goes up whenever HP is replaced or changed here: a new record, a loss survived, and death.
  ++healthChanges_;
  // Comes before the flags are cleared, or a routine from the previous life could go on moving the
  // enemy or changing flags under the new record.
  StopAllCoroutines();
  buff死亡移除();
  pos初始位置 = transform().position();
  is死亡状态 = false;
  // Death starts its routine only while this handle is empty, so a reused enemy needs it cleared.
  Coroutine死亡协程 = {};
  if (coll) coll->SetEnabled(true);
  // Without a record the enemy is reset but gets no attack loop.
  if (!Addinfo_) return;
  更新攻击半径(Addinfo_->GJ攻击范围);
  更新等级显示(Addinfo_->Lv_等级_int);
  if (Agent壁障物体) Agent壁障物体->Init导入初始化信息(Addinfo_->MoveSpeed移动速度);
  // The timer starts full, so the first attack comes one whole cooldown after this, even with the
  // player already in reach.
  attackCooldown = timer攻击冷却计时器 = Addinfo_->GJSD攻击速度;
  if (spr) spr->SetSprite(ResMgr::GetInstance().Load同步加载<wl::Texture>(Addinfo_->sprite_str));
  // Needs the sprite set just above, since the heights are taken from its size.
  摆放头顶显示();
  更新血条显示(Addinfo_->HP / Addinfo_->HPmax);
  // Both bars start at the same fill, so a fresh enemy shows no trailing loss.
  if (midHptiao) midHptiao->SetFillAmount(HPtiao ? HPtiao->fillAmount() : 1);
  trailing_ = true;
  StartCoroutine(Attack攻击协程());
}

// Pictures grow with the level: stand the picture on the enemy's feet (its position) and keep
// the bar and the label just over its head.
void EnemyController显示控制器::摆放头顶显示() {
  wl::SpriteRenderer* body = spr.get();
  if (!body || !body->sprite) return;
  // A picture 2 units high with pivot 0.5 is raised by 1, which puts its lower edge at the enemy's
  // position; the bar then sits at 1.8 and the label at 1.92.
  const float height = body->sprite->worldSize().y * body->transform().localScale().y;
  body->transform().SetLocalPosition({0, height * body->sprite->pivot.y, 0});
  const float head = height * kHeadHeight;
  if (SpriteBar血条* bar = HPtiao.get()) bar->transform().SetLocalPosition({0, head, 0});
  if (wl::TextMesh* label = LvText.get()) label->transform().SetLocalPosition({0, head + kLabelAboveBar, 0});
}

// --- attack ---

wl::Routine EnemyController显示控制器::Attack攻击协程() {
  for (;;) {
    // Counts down whether or not the player is in reach, then rests at or just below zero, so a
    // player who steps in after a long absence is attacked in that same frame.
    if (timer攻击冷却计时器 > 0) timer攻击冷却计时器 -= wl::Time::deltaTime();
    if (timer攻击冷却计时器 <= 0 && playerInReach_) {
      攻击玩家伤害传入参数();
      timer攻击冷却计时器 = attackCooldown;
    }
    co_await wl::NextFrame{};
  }
}

// The one parameter object is refilled before each attack, so a weakened attack value or a new
// level counts from the next blow. The critical roll is passed in and not drawn here.
void EnemyController显示控制器::填写攻击参数(int 暴击随机数) {
  伤害计算参数info& p = *Add敌人数据伤害计算参数info;
  p.strName伤害物体的名字 = gameObject().name();
  p.GJ攻击方攻击力 = Addinfo_ ? Addinfo_->GJL攻击力 : 0;
  p.LV攻击方等级 = Addinfo_ ? static_cast<float>(Addinfo_->Lv_等级_int) : 0;
  p.E_Damge伤害类型 = E_Damge伤害类型::物理伤害;
  DamageFormula伤害公式::Set暴击(p, 暴击随机数, DamageFormula伤害公式::k敌人暴击阈值);
}

void EnemyController显示控制器::攻击玩家伤害传入参数() {
  填写攻击参数(DamageFormula伤害公式::Roll暴击骰子());
  if (auto* player = ZDManger玩家战斗数据控制器::GetInstance())
    player->Get_EVP_敌人对玩家伤害计算(*Add敌人数据伤害计算参数info);
}

// --- health ---

void EnemyController显示控制器::Get敌人受到伤害计算公式(const 伤害计算参数info& info) {
  if (!Addinfo_) return;
  const float F = DamageFormula伤害公式::敌人受到伤害(*Addinfo_, info);
  // Booked before the health change, because a killing blow sets is死亡状态 and would then be left
  // out. The full damage is booked, even beyond the HP that was left. Hits on a dead enemy are not
  // booked, though their number still shows.
  if (!is死亡状态) SkillLedger技能战绩::BookDamage(F);
  更新敌人血条方法(-F);
  DamageFormula伤害公式::显示敌人受伤数字(F, info, transform().position());
}

void EnemyController显示控制器::更新敌人血条方法(float 真实伤害) {
  if (is死亡状态 || !Addinfo_) return;
  // The argument is a signed change, negative for a loss. With 30 HP, -29 leaves 1 and fires the
  // hurt trigger, while -30 gives 0 and goes to death without that trigger.
  if (Addinfo_->HP + 真实伤害 > 0) {
    Addinfo_->HP += 真实伤害;
    ++healthChanges_;
    更新血条显示(Addinfo_->HP / Addinfo_->HPmax);
    SkillTrigger技能触发::Get触发技能(&gameObject(), E_技能触发状态::敌人受伤触发);
    return;
  }
  OnDestroy单位死亡后执行方法();
}

void EnemyController显示控制器::更新攻击半径(float add半径) {
  if (攻击半径spr) 攻击半径spr->transform().SetLocalScale({add半径, add半径, 1});
}

void EnemyController显示控制器::更新等级显示(int lv) {
  if (!LvText || !Addinfo_) return;
  // A type other than these three leaves the label with its previous text.
  const std::string& type = Addinfo_->type_类型str;
  const std::string level = std::to_string(lv);
  if (type == "1001") LvText->SetText("lv:" + level);
  else if (type == "1002") LvText->SetText("[精英]lv:" + level);
  else if (type == "1003") LvText->SetText("[BOSS]lv:" + level);
}

void EnemyController显示控制器::更新血条显示(float f) {
  if (HPtiao) HPtiao->SetFillAmount(f);
  // Wakes Update, which does nothing once the trailing bar has caught up.
  trailing_ = true;
}

// --- death and reward ---

// Once dead, a second call would stop the running death routine and hand out the reward again.
void EnemyController显示控制器::OnDestroy单位死亡后执行方法() {
  if (is死亡状态) return;
  // Must precede the start of the death routine, which it would otherwise stop as well. A fatal
  // poison tick gets here from inside its own coroutine.
  StopAllCoroutines();
  is死亡状态 = true;
  if (auto* crowd = RVO动态避障测试Manager::GetInstance()) crowd->NoteDeath(*this);
  if (coll) coll->SetEnabled(false);
  // The fatal change was never stored: 5 HP hit for 8 still reads 5 until this line.
  if (Addinfo_) Addinfo_->HP = 0;
  ++healthChanges_;
  更新血条显示(0);
  if (!Coroutine死亡协程) Coroutine死亡协程 = StartCoroutine(SW死亡删除协程());
}

wl::Routine EnemyController显示控制器::SW死亡删除协程() {
  SkillTrigger技能触发::Get触发技能(&gameObject(), E_技能触发状态::敌人死亡触发);
  co_await 掉落奖励物品方法();
  // An effect that had switched the agent off was stopped by the death and cannot switch it on
  // again. This also sends the current position to the simulator, and the removal below is given a
  // position, not an agent.
  切换壁障移动(true);
  // Returned to the pool by the crowd manager, which deactivates this object and ends the loop.
  while (gameObject().activeInHierarchy()) {
    // Asked again each frame until the object is inactive, so one request without result does not
    // leave the body standing.
    if (auto* crowd = RVO动态避障测试Manager::GetInstance()) crowd->DeleteAgent删除物体(transform().position().xy());
    co_await wl::NextFrame{};
  }
}

wl::Routine EnemyController显示控制器::掉落奖励物品方法() {
  co_await wl::NextFrame{};
  if (!Addinfo_) co_return;
  // Refers into the record, so it is taken after the wait; nothing below suspends while it is in
  // use.
  const std::string& type = Addinfo_->type_类型str;
  const float lv = static_cast<float>(Addinfo_->Lv_等级_int);
  auto& save = GameDateMgr玩家数据管理::GetInstance();
  const wl::Vec3 at = transform().position();
  if (type == "1001") {
    // At level 10 this type gives 0.15 merit, type 1002 gives 0.35 and type 1003 gives 0.75. Only
    // this type lowers the enemy count.
    save.GetChangegx杀敌功勋点方法(lv * 0.15f * 0.1f);
    放置掉落物品(at, "1001");
    // Counted down even when no drop could be made, or the spawner's count would stay full.
    EventCenter事件监听::GetInstance().EventTrigger事件触发<int>(EventName::Change更新敌人数量统计, -1);
  } else if (type == "1002") {
    save.GetChangegx杀敌功勋点方法(lv * 0.35f * 0.1f);
    放置掉落物品(at, "1001");
  } else if (type == "1003") {
    save.GetChangegx杀敌功勋点方法(lv * 0.75f * 0.1f);
    // The drop lands in a random direction, 1.5 to 3 units from where the enemy died.
    const float angle = wl::Random::Range(0.0f, 2 * wl::kPi);
    const float distance = wl::Random::Range(1.5f, 3.0f);
    放置掉落物品(at + wl::Vec3{std::cos(angle), std::sin(angle), 0} * distance, "1004");
    if (GameDateMgr玩家数据管理::Show成长技能面板) GameDateMgr玩家数据管理::Show成长技能面板();
  }
}

void EnemyController显示控制器::放置掉落物品(wl::Vec3 at, const std::string& 物品类型) {
  掉落奖励物品的信息 drop{static_cast<float>(Addinfo_->Lv_等级_int), Addinfo_->type_类型str, 物品类型};
  PoolMgr::GetInstance().GetObj_Load委托异步加载(Item掉落管理器导入信息::Path_掉落物品, [&](wl::GameObject* obj) {
    obj->transform().SetPosition(at);
    if (auto* item = obj->GetComponent<Item掉落管理器导入信息>()) item->Initialized初始化(drop);
  });
}

// --- status effects ---

void EnemyController显示控制器::切换壁障移动(bool on) {
  // Switching on also sends the enemy's current position to the simulator; without that, the next
  // late update would pull it back to where the agent stood before a knockback or pull.
  if (Agent壁障物体) Agent壁障物体->ChangeAgntMove切换开启移动(on ? 1 : 0);
}

void EnemyController显示控制器::isBUFF_中毒(float Damge) {
  if (!gameObject().activeInHierarchy() || isBUFF_中毒状态 || !Addinfo_) return;
  isBUFF_中毒状态 = true;
  StartCoroutine(isBUFF_中毒携程(Damge));
}

wl::Routine EnemyController显示控制器::isBUFF_中毒携程(float damage) {
  for (int tick = 0; tick < 3; ++tick) {
    // The loss goes straight to the health method, past the damage formula and BookDamage. Damage
    // 10 therefore costs 30 HP over the three ticks if the enemy survives them.
    if (Addinfo_->HP > 0) {
      更新敌人血条方法(-damage);
      TipsMgr::GetInstance().PZ_ImgeNumber图片数字飘血伤害显示(damage, transform().position(), E_color::紫色, "毒");
    }
    co_await 中毒间隔;
  }
  isBUFF_中毒状态 = false;
}

// A routine cannot start on an inactive enemy, so the stun would never end there.
void EnemyController显示控制器::StopMove停止移动且被眩晕(float timer销毁) {
  if (is眩晕状态 || !gameObject().activeInHierarchy()) return;
  is眩晕状态 = true;
  切换壁障移动(false);
  FXbase::挂上眩晕标记(str_Fx眩晕, transform(), fx眩晕特效);
  // Recovers even when the effect picture is missing, or the enemy would stand still for good.
  StartCoroutine(眩晕恢复携程(timer销毁));
}

wl::Routine EnemyController显示控制器::眩晕恢复携程(float seconds) {
  co_await wl::WaitSeconds{seconds};
  // A cleared flag means buff死亡移除 has already put the marker away, so there is nothing left to
  // undo.
  if (!is眩晕状态) co_return;
  切换壁障移动(true);
  if (wl::GameObject* fx = fx眩晕特效.get()) PoolMgr::GetInstance().PushObject(fx);
  is眩晕状态 = false;
  fx眩晕特效 = nullptr;
}

void EnemyController显示控制器::isBUFF_击退() {
  if (!gameObject().activeInHierarchy() || is正在击退状态 || !Addinfo_ || Addinfo_->HP <= 0) return;
  StartCoroutine(击退携程());
}

wl::Routine EnemyController显示控制器::击退携程() {
  is正在击退状态 = true;
  切换壁障移动(false);
  const float jituiTimer击退时间计时器 = 0.5f;
  // The target is the player found in OnEnable. The negative speed drives the enemy the opposite
  // way to the black-hole pull, for half a second.
  co_await 定向位移携程(transform(), 目标位置, -2.5f * moveSpeed, jituiTimer击退时间计时器);
  is正在击退状态 = false;
  切换壁障移动(true);
}

void EnemyController显示控制器::buffFX黑洞吸取(wl::GameObject* targetPos, float 伤害加成) {
  if (!gameObject().activeInHierarchy() || is被黑洞吸取状态 || !Addinfo_) return;
  is被黑洞吸取状态 = true;
  // The skill's name is looked up now, because the centre object may be gone when the pull ends.
  StartCoroutine(黑洞吸取(targetPos, 伤害加成, SkillLedger技能战绩::SourceOf(targetPos)));
}

wl::Routine EnemyController显示控制器::黑洞吸取(wl::Ref<wl::GameObject> centre, float bonus, std::string skill) {
  切换壁障移动(false);
  const float 移动时间 = 1.5f;
  const float 远离中心加速度 = 1.65f;
  co_await 定向位移携程(transform(), centre, moveSpeed * 远离中心加速度, 移动时间);
  // Opened after the wait so that it covers only this blow; opened earlier, it would stay in force
  // across frames in which other skills deal damage.
  SkillLedger技能战绩::Scope scope(skill);
  // One pull in ten ends in a spell hit, worked out by the player's own damage method.
  if (wl::Random::Value() < 0.1f)
    if (auto* player = ZDManger玩家战斗数据控制器::GetInstance())
      player->Get_PVE_玩家对敌伤害计算(&gameObject(), E_Damge伤害类型::法术伤害, bonus);
  切换壁障移动(true);
  is被黑洞吸取状态 = false;
}

void EnemyController显示控制器::buff虚弱减少攻击力() {
  if (isbuff虚弱减少攻击力 || !gameObject().activeInHierarchy() || !Addinfo_) return;
  Start属性变化(&EnemyInfo::GJL攻击力, &EnemyController显示控制器::isbuff虚弱减少攻击力, 1);
}

void EnemyController显示控制器::buff减少护甲() {
  if (isbuff减少护甲 || !gameObject().activeInHierarchy() || !Addinfo_) return;
  Start属性变化(&EnemyInfo::HJ护甲, &EnemyController显示控制器::isbuff减少护甲, 5);
}

void EnemyController显示控制器::buff减少魔抗() {
  if (isbuff减少魔抗 || !gameObject().activeInHierarchy() || !Addinfo_) return;
  Start属性变化(&EnemyInfo::MK魔抗, &EnemyController显示控制器::isbuff减少魔抗, 5);
}

// Pointers to members let one method serve all three effects. It tests nothing itself: callers
// must already have checked the flag, the record and that the object is active.
void EnemyController显示控制器::Start属性变化(float EnemyInfo::*attribute, bool EnemyController显示控制器::*flag,
                                               float ratio) {
  this->*flag = true;
  StartCoroutine(属性变化携程(Addinfo_, attribute, this->*flag, ratio, 1.5f));
}

// Stops no routine and leaves crowd movement as it is. Init初始化信息 therefore stops the routines
// before calling this, and switches movement on afterwards through the agent.
void EnemyController显示控制器::buff死亡移除() {
  is眩晕状态 = false;
  is正在击退状态 = false;
  isBUFF_中毒状态 = false;
  isbuff虚弱减少攻击力 = false;
  isbuff减少护甲 = false;
  isbuff减少魔抗 = false;
  is被黑洞吸取状态 = false;
  // An inactive marker is skipped, so one that is already put away is not pushed again.
  if (wl::GameObject* fx = fx眩晕特效.get())
    if (fx->activeSelf()) PoolMgr::GetInstance().PushObject(fx);
  fx眩晕特效 = nullptr;
}
