/*
 * Fills one pooled cell with a piece of equipment or a skill book and answers its clicks. Awake
 * finds the controls and connects the clicks, OnEnable puts the cell back into a neutral state,
 * and InitDate导入信息 then stores the record and type and draws them. It has to come after the cell
 * is enabled, or OnEnable would hide the select button again. The stored type later decides what a
 * click does: wear, learn or show a tooltip.
 */
#include "items/ItemCell.h"

#include <string>

#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/ResourcePaths.h"
#include "data/GameDateMgr.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "items/ItemMgr.h"
#include "items/ItemTip.h"
#include "items/ZBmgr.h"
#include "ui/UIManager.h"

namespace {
void SetText(const BaseUI基类& cell, const std::string& name, const std::string& text) {
  // A cell without a control of that name is passed over, so layouts may leave texts out.
  if (auto* label = cell.GetControlUIZJ组件<wl::TextGraphic>(name)) label->text = text;
}
}  // namespace

void ItemCell::Awake() {
  BaseUI基类::Awake();
  if (auto* select = GetControlUIZJ组件<wl::Button>("btn选择")) {
    btn选择 = &select->gameObject();
    // Connected here and not in OnEnable, because a pooled cell is enabled many times and would
    // gain another listener each time, running one click repeatedly.
    select->onClick.AddListener([this] { 点击选择(); });
  }
  if (auto* frame = GetControlUIZJ组件<wl::Button>("PZbk")) frame->onClick.AddListener([this] { 点击品质框(); });
  if (auto* arrow = GetControlUIZJ组件<wl::Image>("Icon替换提示箭头")) Icon替换提示箭头 = &arrow->gameObject();
}

void ItemCell::OnEnable() {
  if (btn选择) {
    btn选择->SetActive(false);
    btn选择->transform().SetLocalScale({1, 1, 1});
  }
  if (Icon替换提示箭头) Icon替换提示箭头->SetActive(false);
}

void ItemCell::InitDate导入信息(ItemCellInfo导入格子信息 info, ::E_BagCell类型 e_BagCell) {
  Addinfo = std::move(info);
  E_BagCell类型 = e_BagCell;
  if (btn选择) btn选择->SetActive(true);
  if (Icon替换提示箭头) Icon替换提示箭头->SetActive(false);
  // Any type other than the skill-book cell is drawn as equipment, worn slots included.
  if (E_BagCell类型 == ::E_BagCell类型::BagCellJNS技能书格子) 显示技能书();
  else 显示装备();
}

void ItemCell::显示装备() {
  const auto& item = Addinfo.ZB装备信息info;
  if (!item) return;
  if (auto* icon = GetControlUIZJ组件<wl::Image>("ItemIcon")) {
    icon->SetSprite(item->sprite_str);
    icon->color = wl::Color::white;
  }
  SetText(*this, "ItemName", std::to_string(item->lv装备等级_int) + "级");
  SetText(*this, "PZNum", item->PZ_str);
  if (auto* grade = GetControlUIZJ组件<wl::Image>("PZicon"))
    grade->color = ItemMgr::GetInstance().Getcolor获得物品品质颜色(item->CZ成长加成);
}

void ItemCell::显示技能书() {
  const auto& book = Addinfo.Jninfo玩家成长技能信息;
  if (!book) return;
  // A book without its own picture shows the rune of the attack slots.
  if (auto* icon = GetControlUIZJ组件<wl::Image>("ItemIcon")) {
    // An empty path skips the load, and a path that fails to load gives null too, so both end at
    // the rune below.
    auto picture = book->sprite_str.empty() ? nullptr : wl::Resources::TryLoad<wl::Texture>(book->sprite_str);
    icon->SetSprite(picture ? picture : wl::Resources::TryLoad<wl::Texture>(ResourcePaths::TriggerRune("玩家攻击触发")));
    icon->color = wl::Color::white;
  }
  SetText(*this, "ItemName", book->name_str);
  SetText(*this, "PZNum", std::to_string(book->Lv_int) + "级");
  if (auto* grade = GetControlUIZJ组件<wl::Image>("PZicon")) grade->color = TipsMgr::GetColor(E_color::黑灰);
}

void ItemCell::点击选择() {
  using T = ::E_BagCell类型;
  switch (E_BagCell类型) {
    case T::BagCellZB装备格子:
      if (auto* zb = ZBmgr装备管理器::GetInstance(); zb && Addinfo.ZB装备信息info) {
        zb->点击使用穿戴装备(Addinfo.ZB装备信息info, this);
        // Saved after the wear call, so the save holds its result.
        GameDateMgr玩家数据管理::GetInstance().SaveWJ保存玩家存档方法();
      }
      break;
    case T::BagCellJNS技能书格子: 使用技能书(); break;
    case T::wq武器_装备栏格子:
    case T::tk头盔_装备栏格子:
    case T::yf衣服_装备栏格子:
    case T::xl项链_装备栏格子:
    case T::yd腰带_装备栏格子:
    // Passes null as the second piece because a worn item has nothing to be compared with; 点击品质框
    // passes the worn one there.
    case T::xz靴子_装备栏格子: ItemTip背包物品提示面板::Show(Addinfo.ZB装备信息info, nullptr, E_BagCell类型); break;
    default: break;
  }
}

void ItemCell::点击品质框() {
  if (E_BagCell类型 != ::E_BagCell类型::BagCellZB装备格子 || !Addinfo.ZB装备信息info) return;
  auto* zb = ZBmgr装备管理器::GetInstance();
  auto worn = zb ? zb->Get当前穿带武器信息判断玩家是否装了同类型(Addinfo.ZB装备信息info->E_穿戴索引) : nullptr;
  if (worn) ItemTip背包物品提示面板::Show(Addinfo.ZB装备信息info, worn, E_BagCell类型);
}

void ItemCell::使用技能书() {
  // A copy of the shared pointer, so the record outlives any change to Addinfo while the event and
  // the pool call run.
  const auto book = Addinfo.Jninfo玩家成长技能信息;
  if (!book) return;
  auto& items = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息();
  // Checked before anything is marked: with seven in use the eighth is accepted, with eight the
  // book stays untouched.
  if (items.list_Jn使用的技能信息.size() >= k最多使用技能) {
    TipsMgr::GetInstance().Get_OnekeyTips提示(std::string(kTip技能满了));
    return;
  }
  // Marks each bag entry with this id, duplicates too; the cell's own record is marked separately
  // in case it is not one of them.
  for (auto& entry : items.List_Jn背包技能书信息)
    if (entry && entry->id_str == book->id_str) entry->is已经使用 = true;
  book->is已经使用 = true;
  items.list_Jn使用的技能信息.push_back(book);
  // Sent after the book has joined the list, so listeners that read the list find it there.
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::刷新工具栏显示);
  PoolMgr::GetInstance().PushObject(&gameObject());
}
