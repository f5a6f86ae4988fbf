#pragma once
// The reward a dead enemy leaves: an experience orb or a piece of equipment that hops out,
// waits, flies to the player (Item拾取物品控制器) and is granted on arrival.
#include <memory>
#include <string>

#include "core/ResourcePaths.h"
#include "data/ZBinfo.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

class Item拾取物品控制器;

// What the dying enemy hands to its drop.
struct 掉落奖励物品的信息 {
  float lv敌人等级 = 0;
  std::string lx敌人的类型;  // "1001" normal, "1002" elite, "1003" boss
  std::string lx物品类型;    // "1001" experience orb, "1004" equipment
};

class Item掉落管理器导入信息 : public wl::Component {
 public:
  static constexpr const char* Path_掉落物品 = "Prefabs预制体/Item掉落管理器/Item掉落物品";
  static constexpr const char* Path_经验球图片 = ResourcePaths::kItemDD1;

  ::Item拾取物品控制器* Item拾取物品控制器 = nullptr;  // on the same object
  wl::Ref<wl::SpriteRenderer> ItemIcon;
  wl::Ref<wl::SpriteRenderer> FX火;  // the glow behind the icon
  wl::Ref<wl::TextMesh> ItemName;
  float fipX = 0.01f;  // sideways drift per frame of the hop
  掉落奖励物品的信息 Addinfo奖励物品信息;
  std::shared_ptr<ZB装备信息info> Add装备信息;

  void Awake() override;
  void OnDisable() override;

  void Initialized初始化(掉落奖励物品的信息 add);
  // Experience through "ChangeJYZ" or the equipment into the bag; back to the pool.
  void Get奖励物品给予玩家();
  // The experience an orb grants: level x 7.5 from a normal enemy, x 25 from an elite, else 0.
  static float Get经验值(const 掉落奖励物品的信息& info);

 private:
  wl::Routine 物品掉落抛出下落携程();
};
