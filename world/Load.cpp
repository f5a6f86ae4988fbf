#include "world/Load.h"

#include <string>
#include <vector>

#include "combat/TipsMgr.h"
#include "data/GameDateMgr.h"
#include "data/Jninfo.h"
#include "data/JsonMgr.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/render/Font.h"
#include "items/ItemMgr.h"
#include "ui/UIManager.h"
#include "world/PanelDL.h"

namespace {
constexpr float kAutomaticPickup = 100;  // every drop flies to the player
}  // namespace

void Load启动加载游戏数据::Awake() {
  // Finding and reading the font takes ~10 ms: done while the stage builds, not in the frame of
  // the first tip.
  wl::Font::Default();
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  GameDateMgr玩家数据管理::Show存档失败提示 = [](const std::string& text) { TipsMgr::GetInstance().Get_OnekeyTips提示(text); };
  if (is测试模式) {
    data.RemoveP1ayerInfo删除玩家存档();
    JsonMgr::GetInstance().Delete存档文件<Dateinfo永久不删档信息>(E_Path存档地址类型::persistentDataPath玩家数据存档地址);
  }
  data.Init初始化数据方法();
  游戏开始加载游戏数据方法();
  UIManager::GetInstance().ShowPanel显示<PanelDL登录面板>(nullptr, E_UI显示层::Top高层);
}

void Load启动加载游戏数据::游戏开始加载游戏数据方法() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  Playerinfo& player = data.Playerinfo();
  player.issq拾取物概率加成 = kAutomaticPickup;
  TipsMgr::GetInstance().Get_OnekeyTips提示("开启自动拾取成功!");
  if (!player.is第一次加载游戏数据) return;

  player.is第一次加载游戏数据 = false;
  // A character record made anew beside a character's other files (its own file and backup
  // were lost or cannot be written): that character keeps its weapon and learned skills.
  const auto& owned = data.Get_Playerinfo玩家拥有的物品信息();
  if (!owned.listWJZBinfo玩家穿戴的装备.empty() || !owned.list_BagZBinfo背包装备信息.empty() ||
      !data.Get_PlayerJninfo玩家成长技能信息().list_info.empty()) {
    wl::Log::Warning("角色存档已存在，不再重新创建角色");
    data.SaveWJ保存玩家存档方法();
    return;
  }
  data.Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备.push_back(ItemMgr::GetInstance().Add生成装备信息forLv(1, 1));
  auto table = JsonMgr::GetInstance().LoadJosnData加载方法_to_info<Jninfo玩家成长技能信息s>(
      "Jninfo玩家成长技能信息", E_Path存档地址类型::JsonDate数据固定地址);
  if (table.Listinfo.empty()) wl::Log::Error(">>>>>>>>>" + std::to_string(table.Listinfo.size()));
  data.Get_PlayerJninfo玩家成长技能信息().list_info = std::move(table.Listinfo);
  player.HP_for_技能加成属性 += static_cast<float>(data.GetPlayerDateinfo永久不删档信息().SWnum玩家死亡次数);
  data.SaveWJ保存玩家存档方法();
}
