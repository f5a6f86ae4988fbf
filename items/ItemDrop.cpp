/*
 * Runs a reward from its drop to its grant. Initialized初始化 stores what the enemy left, sets the
 * look and starts the hop; when the hop is over, the pickup component on the same object is
 * switched on. Get奖励物品给予玩家 then pays out and returns the object to the pool, so each new use must
 * begin with Initialized初始化, which replaces the state left by the last one.
 */
#include "items/ItemDrop.h"

#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "items/ItemMgr.h"
#include "items/ItemPickup.h"
#include "platform/MusicManger.h"

void Item掉落管理器导入信息::Awake() { Item拾取物品控制器 = GetComponent<::Item拾取物品控制器>(); }

// Ends a hop cut short by disabling, so it cannot go on when the object is used again.
void Item掉落管理器导入信息::OnDisable() { StopAllCoroutines(); }

void Item掉落管理器导入信息::Initialized初始化(掉落奖励物品的信息 add) {
  Addinfo奖励物品信息 = std::move(add);
  const auto& info = Addinfo奖励物品信息;
  wl::SpriteRenderer* icon = ItemIcon.get();
  wl::SpriteRenderer* glow = FX火.get();
  if (icon) icon->color = wl::Color::FromRGBA8(255, 255, 255, 137);
  if (glow) glow->color = wl::Color::white;
  if (info.lx物品类型 == "1001") {
    // Clears equipment left from an earlier use of the object.
    Add装备信息 = nullptr;
    if (icon) {
      icon->SetSprite(Path_经验球图片);
      icon->transform().SetLocalScale({0.18f, 0.18f, 0.18f});
    }
    if (glow) glow->color = info.lx敌人的类型 == "1002" ? wl::Color::red : wl::Color::white;
    if (ItemName) ItemName->SetText("");
  } else if (info.lx物品类型 == "1004") {
    // The cast drops the fraction, so level 3.9 makes an item of level 3.
    Add装备信息 = ItemMgr::GetInstance().Add生成装备信息forLv(static_cast<int>(info.lv敌人等级), 0);
    wl::Color quality = ItemMgr::GetInstance().Getcolor获得物品品质颜色(Add装备信息->CZ成长加成);
    if (icon) {
      icon->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
      icon->SetSprite(Add装备信息->sprite_str);
      icon->color = quality;
    }
    if (glow) glow->color = quality;
    if (ItemName) ItemName->SetText(Add装备信息->name_str + Add装备信息->type物品类型_str);
  }
  StopAllCoroutines();
  StartCoroutine(物品掉落抛出下落携程());
}

wl::Routine Item掉落管理器导入信息::物品掉落抛出下落携程() {
  float y0 = transform().position().y;
  // An even chance of drifting left or right, kept for the whole hop.
  float s = wl::Random::Value() < 0.5f ? -fipX : fipX;
  // Per frame, not scaled by frame time.
  while (transform().position().y <= y0 + 1) {
    // At 0.05 a frame, rising one unit takes about 20 frames and falling as many, with a sideways
    // drift of about 0.4 in all.
    transform().Translate({s, 0.05f, 0});
    co_await wl::NextFrame{};
  }
  while (transform().position().y >= y0) {
    transform().Translate({s, -0.05f, 0});
    co_await wl::NextFrame{};
  }
  co_await wl::WaitSeconds{0.5f};
  if (Item拾取物品控制器) Item拾取物品控制器->is开启是否可以被拾取();
}

float Item掉落管理器导入信息::Get经验值(const 掉落奖励物品的信息& info) {
  // A normal enemy of level 4 gives 4 x 1.5 x 5 = 30; an elite of that level gives 100.
  if (info.lx敌人的类型 == "1001") return info.lv敌人等级 * 1.5f * 5;
  if (info.lx敌人的类型 == "1002") return info.lv敌人等级 * 5 * 5;
  return 0;
}

void Item掉落管理器导入信息::Get奖励物品给予玩家() {
  const auto& info = Addinfo奖励物品信息;
  if (info.lx物品类型 == "1001") {
    if (info.lx敌人的类型 == "1001" || info.lx敌人的类型 == "1002")
      EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::ChangeJYZ, Get经验值(info));
  } else if (info.lx物品类型 == "1004" && Add装备信息) {
    GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.push_back(Add装备信息);
    Add装备信息 = nullptr;  // granted once
  }
  if (auto* music = MusicManger::GetInstance()) music->PlaySound播放音效随机高低音(E_MusicName::拾取音效);
  // Comes last and in every case, even when nothing was granted.
  PoolMgr::GetInstance().PushObject(&gameObject());
}
