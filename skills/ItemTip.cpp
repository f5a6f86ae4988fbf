/*
 * Shows one skill record in a tooltip panel and lets its button take a toolbar skill off. Show
 * asks the UI manager for the panel and fills it in a callback; the record and cell type stored
 * then are what the button handler later acts on. Taking a skill off changes the player's item
 * data first, then raises the toolbar refresh, hides the panel and saves.
 */
#include "skills/ItemTip.h"

#include <algorithm>
#include <string>

#include "core/EventCenter.h"
#include "core/ResourcePaths.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "items/ItemToolTip.h"
#include "skills/SkillCellView.h"
#include "ui/UIManager.h"

void ItemTip背包物品技能书提示面板::Show(std::shared_ptr<Jninfo玩家成长技能信息> info, ::E_BagCell类型 type) {
  if (!info) return;
  // The callback holds its own copies of the record pointer and the type, so it does not depend on
  // this call's stack.
  UIManager::GetInstance().ShowPanel显示<ItemTip背包物品技能书提示面板>([=](ItemTip背包物品技能书提示面板* tip) {
    tip->gameObject().SetActive(true);
    if (tip->ItemToolTip) tip->ItemToolTip->pos重新更新位置();
    tip->Init初始化数据(info, type);
  });
}

void ItemTip背包物品技能书提示面板::Awake() {
  BaseUI基类::Awake();
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮")) exit->onClick.AddListener([this] { 关闭(); });
  if (auto* act = GetControlUIZJ组件<wl::Button>("btn1")) act->onClick.AddListener([this] { 点击按钮(); });
}

void ItemTip背包物品技能书提示面板::Init初始化数据(std::shared_ptr<Jninfo玩家成长技能信息> info,
                                                   ::E_BagCell类型 _E_BagCell类型) {
  E_BagCell类型 = _E_BagCell类型;
  Addinfo = std::move(info);
  if (!Addinfo) return;
  auto text = [this](const char* name, const std::string& value) {
    if (auto* label = GetControlUIZJ组件<wl::TextGraphic>(name)) label->text = value;
  };
  // The last argument is the fallback icon, here the rune of the skill's trigger state.
  SkillCellView技能格子显示::Set图标(*this, "ItemIcon", Addinfo->sprite_str,
                                 ResourcePaths::TriggerRune(Addinfo->触发状态string));
  text("ItemName", Addinfo->name_str + "\n");
  text("ItemTips", Addinfo->tips_str + "\n" + "当前状态:" + Addinfo->触发状态string + "\n等级:" +
                       std::to_string(Addinfo->Lv_int));
  text("btn1Text", E_BagCell类型 == ::E_BagCell类型::BagCell工具箱格子 ? "卸下" : "使用");
}

void ItemTip背包物品技能书提示面板::点击按钮() {
  if (E_BagCell类型 != ::E_BagCell类型::BagCell工具箱格子 || !Addinfo) return;
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  auto& items = data.Get_Playerinfo玩家拥有的物品信息();
  // The list in use is matched by pointer, the bag below by id, so a separate bag object of the
  // same skill is reset too.
  std::erase(items.list_Jn使用的技能信息, Addinfo);
  for (auto& book : items.List_Jn背包技能书信息)
    if (book && book->id_str == Addinfo->id_str) {
      book->int触发位置编码 = -1;
      book->is已经使用 = false;
      break;
    }
  Addinfo->int触发位置编码 = -1;
  Addinfo->is已经使用 = false;
  // Raised only after the data has changed, because the toolbar deals itself anew from the list in
  // use.
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::刷新工具栏显示);
  UIManager::GetInstance().HidePanel销毁面板(TypeName<ItemTip背包物品技能书提示面板>(), false);
  data.SaveWJ保存玩家存档方法();
}

void ItemTip背包物品技能书提示面板::关闭() {
  UIManager::GetInstance().HidePanel销毁面板(TypeName<ItemTip背包物品技能书提示面板>(), false);
}
