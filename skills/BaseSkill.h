#pragma once
// A skill object: found by its class name, fired at a target, then cooling down on the skill
// manager's 0.5 s tick. The effect of each skill is its TODO触发事件; the helpers below place
// what the effects spawn relative to the player and the target.
#include <memory>
#include <string>

#include "data/Jninfo.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

enum class lx技能类型 : int { Null = 0, Skill攻击技能 = 1, buff = 2, debuff = 3 };

class BaseSkill技能基类 : public std::enable_shared_from_this<BaseSkill技能基类> {
 public:
  // Effect paths for the pool.
  std::string str_Fx虚弱, str_Fx再生, str_Fx破甲, str_Fx破魔, str_Fx穿刺, str_Fx暴击, str_Fx减速, str_Fx吸血, str_Fx冰冻;
  std::string str_Fx眩晕 = "Prefabs预制体/FX特效/VFXbuff特效/FX眩晕特效/FX眩晕特效";
  std::string str_Fx击退 = "Prefabs预制体/FX特效/VFXbuff特效/FX击退/FX击退";
  std::string str_Fx剑荡四方 = "Prefabs预制体/FX特效/AFX弹道特效/FX剑荡四方/FX剑荡四方";
  std::string str_Fx大河剑意 = "Prefabs预制体/FX特效/AFX弹道特效/FX大河剑意/FX大河剑意";
  std::string str_Fir死亡射线抛物线 = "Prefabs预制体/FX特效/AFX弹道特效/Fir抛物线/Fir抛物线";
  std::string str_FX毒雾泥塘 = "Prefabs预制体/FX特效/VFXbuff特效/FX毒雾泥塘/FX毒雾泥塘";
  std::string str_FX转刀旋转控制器 = "Prefabs预制体/FX特效/AFX弹道特效/FX武器旋转/FX转刀旋转控制器/FX转刀旋转生成控制器";
  std::string str_FX黑洞 = "Prefabs预制体/FX特效/VFXbuff特效/FX黑洞/FX黑洞";
  std::string str_FX死亡爆炸 = "Prefabs预制体/FX特效/VFXbuff特效/FX爆炸/FX爆炸";
  std::string str_FX泡泡攻击 = "Prefabs预制体/FX特效/VFXbuff特效/FX泡泡/FX泡泡";
  std::string str_FX急速弓箭 = "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/Bullet/Bullet弓箭/Bullet急速弓箭";
  std::string str_FX飓风特效 = "Prefabs预制体/FX特效/VFXbuff特效/JF飓风特效/JF飓风特效";
  std::string str_Fx飓风1001 = "Prefabs预制体/FX特效/VFXbuff特效/FX飓风1001/FX飓风1001";
  std::string Path_FX炫彩电弧线 = "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/闪电电弧/FX炫彩电弧线";
  std::string Path_Fir火球 = "Prefabs预制体/FX特效/AFX弹道特效/FX火球/Fir火球";
  std::string Path_Bullet暗器飞刀 = "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/Bullet/Bullet暗器/Bullet暗器飞刀";
  std::string Path_Bullet弓箭 = "Prefabs预制体/FX特效/AFX弹道特效/ButtetFir/BulletPrefab/Bullet弓箭";
  std::string Path_JF飓风特效 = "Prefabs预制体/FX特效/VFXbuff特效/JF飓风特效/JF飓风特效";

  // Firing and cooldown.
  wl::Ref<wl::GameObject> Target作用目标;
  bool is进入技能冷却完成 = false;
  bool is完成初始化 = false;
  ::lx技能类型 lx技能类型 = ::lx技能类型::Null;
  int id_int = 0;
  std::string id_str技能触发id;
  std::string sprite_str;
  float gl触发概率 = 0;
  float timer冷却计时器 = 0;
  float CdTime冷却时间 = 0;
  float CXtime持续时间 = 0;
  int DJnum叠加层数 = 1;
  float fw技能范围 = 1.0f;
  int JnbuffNum_技能buff叠加层 = 0;

  virtual ~BaseSkill技能基类() = default;

  float AddJn技能伤害加成() const { return _AddJn技能伤害加成; }

  // The first call initialises (from the record, when given); every later one fires at NewTarget
  // (the player when none).
  virtual void Init初始化导入信息(wl::GameObject* NewTarget, const std::shared_ptr<Jninfo玩家成长技能信息>& Addinfo);
  // Runs the effect when ready, else logs that it is cooling and drops the firing.
  virtual void Add触发技能();
  // The effect; the base logs the target.
  virtual void TODO触发事件();
  virtual void 更新技能buff叠加层(int num) { JnbuffNum_技能buff叠加层 += num; }
  virtual void ShowBuffUI显示() {}
  virtual void ShowAnimtior显示动画特效() {}
  // Advances the cooldown by f seconds.
  virtual void Update冷却计时(float f);

  // N: the player's live volley size, fraction cut off.
  int Get技能生成的数量() const;
  // The target's position, or the firing point's without a target.
  wl::Vec3 GetPostion获得位置信息() const;
  // Unit vector from the firing point to the target, or to the attack indicator without one.
  wl::Vec3 GetFirdir方向向量() const;
  // A random point between the two radii (either order) around pos.
  static wl::Vec3 Get圆形范围随机取点(wl::Vec3 pos, float 外半径, float 内半径);
  // A fan of bulletNum projectiles bulletAngle degrees apart, centred on the direction.
  void FIR生成散射弹道(wl::Vec3 startPos, int bulletNum, float bulletAngle, wl::Vec3 direction方向向量,
                       const std::string& _Path);

 protected:
  BaseSkill技能基类() = default;
  // An object of the path from the pool, marked as this skill's; nullptr when the path is missing.
  wl::GameObject* 取特效(const std::string& path) const;
  // Sets the bonus of the object's hit carrier.
  void 设置弹道加成(wl::GameObject* fx) const;
  // Heals the player and books the heal to this skill.
  void 治疗玩家(float amount) const;
  // The player's anchors; nullptr without a player.
  static wl::GameObject* PosPlayer();
  static wl::GameObject* Firpos();
  static wl::GameObject* FIR攻击指示器();
  static wl::Vec3 位置(const wl::GameObject* g) { return g ? g->transform().position() : wl::Vec3{}; }
  float _AddJn技能伤害加成 = 0;
};
