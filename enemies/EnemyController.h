#pragma once
// One enemy on the stage: its attributes, its attack on a timer while the player is in reach,
// taking damage, health bar and level label, death with its reward, and the timed status
// effects (poison, stun, knockback, black-hole pull, attribute changes). Walking is the crowd
// agent's (Agent壁障物体); this component only switches it off while an effect moves the enemy.
#include <cstdint>
#include <memory>
#include <string>

#include "combat/IDamageTarget.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

struct EnemyInfo;
class Agent壁障物体;
class Enemy攻击范围检测;
class SpriteBar血条;

class EnemyController显示控制器 : public wl::Component, public IDamageTarget受击目标 {
 public:
  static constexpr const char* kFx眩晕 = "Prefabs预制体/FX特效/VFXbuff特效/FX眩晕特效/FX眩晕特效";

  // What the update, the attack routine, the hit feel and the hero's outline read of every
  // enemy every frame comes first, together.
  std::shared_ptr<EnemyInfo> Addinfo_;
  float attackCooldown = 1.5f;
  float timer攻击冷却计时器 = 0;
  bool is死亡状态 = false;

 private:
  uint32_t healthChanges_ = 0;
  bool playerInReach_ = false;  // as the attack volume last told
  bool trailing_ = false;  // the trailing bar may be above the health bar; only this class sets either

 public:
  wl::Ref<wl::Collider2D> coll;  // the body collider, tagged "Enemy"

  // Set by the template.
  wl::Ref<wl::SpriteRenderer> spr;  // the enemy picture ("BodySpr")
  wl::Ref<SpriteBar血条> HPtiao;
  wl::Ref<SpriteBar血条> midHptiao;  // trails HPtiao down
  wl::Ref<wl::GameObject> 攻击半径spr;  // its scale shows the attack radius
  wl::Ref<::Enemy攻击范围检测> Enemy攻击范围检测;
  wl::Ref<wl::TextMesh> LvText;

  float moveSpeed = 1;  // speed unit of knockback and pull, not the walking speed
  wl::Ref<wl::GameObject> 目标位置;  // the player
  wl::Ref<::Agent壁障物体> Agent壁障物体;
  wl::Vec3 pos初始位置;
  wl::RoutineHandle Coroutine死亡协程;
  std::shared_ptr<伤害计算参数info> Add敌人数据伤害计算参数info;

  // Status-effect flags: each refuses a second start of its own effect while it runs.
  bool isbuff虚弱减少攻击力 = false;
  bool isbuff减少护甲 = false;
  bool isbuff减少魔抗 = false;
  bool is被黑洞吸取状态 = false;
  bool isBUFF_中毒状态 = false;
  wl::WaitSeconds 中毒间隔{0.5f};
  std::string str_Fx眩晕 = kFx眩晕;  // the stun picture's template
  bool is眩晕状态 = false;
  wl::Ref<wl::GameObject> fx眩晕特效;
  bool is正在击退状态 = false;

  EnemyController显示控制器();

  // (Re)starts this enemy with its own attribute record; the crowd manager calls it when it
  // places a pooled enemy.
  void Init初始化信息(std::shared_ptr<EnemyInfo> info);
  const std::shared_ptr<EnemyInfo>& GetAddinfo() const { return Addinfo_; }
  // The record's health changes only through this controller (hits, poison, death, a new
  // record), which counts them: whoever watches the health need not read the record each frame.
  uint32_t healthChanges() const { return healthChanges_; }

  // A player hit (called by the player-side damage formula).
  void Get敌人受到伤害计算公式(const 伤害计算参数info& info) override;
  // Health change, negative for damage; reaching 0 kills. Ignored once dead.
  void 更新敌人血条方法(float 真实伤害);
  void OnDestroy单位死亡后执行方法();

  void 更新攻击半径(float add半径);
  void 更新等级显示(int lv);
  void 更新血条显示(float f);

  // Fills this enemy's hit parameters with a fresh critical roll and hits the player.
  void 攻击玩家伤害传入参数();
  // Fills the hit parameters for a critical roll of 0..99 (4 or less is critical).
  void 填写攻击参数(int 暴击随机数);

  // Status effects.
  void isBUFF_中毒(float Damge) override;
  void StopMove停止移动且被眩晕(float timer销毁);
  void isBUFF_击退();
  void buffFX黑洞吸取(wl::GameObject* targetPos, float 伤害加成);
  void buff虚弱减少攻击力();
  void buff减少护甲();
  void buff减少魔抗();
  void buff死亡移除();

  // The attack volume's news: whether the player stands in reach.
  void NotePlayerInReach(bool in) { playerInReach_ = in; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  wl::Routine Attack攻击协程();
  wl::Routine SW死亡删除协程();
  wl::Routine 掉落奖励物品方法();
  wl::Routine isBUFF_中毒携程(float damage);
  wl::Routine 眩晕恢复携程(float seconds);
  wl::Routine 击退携程();
  wl::Routine 黑洞吸取(wl::Ref<wl::GameObject> centre, float bonus, std::string skill);  // skill: the hole's, for the ledger
  void Start属性变化(float EnemyInfo::*attribute, bool EnemyController显示控制器::*flag, float ratio);
  void 切换壁障移动(bool on);
  void 摆放头顶显示();
  void 放置掉落物品(wl::Vec3 at, const std::string& 物品类型);
};
