/*
 * Shows one skill record as a card and acts on its three buttons. InitDate导入信息 fills the card and
 * is used again when the card is re-drawn, so frame and lock display are refreshed from there.
 * Buying takes the merit, announces the skill through the event centre and returns the card to the
 * pool; locking changes the record and writes it to the player's table.
 */
#include "skills/CellSJ.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "engine/Random.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "skills/PanelWJ.h"
#include "skills/SkillCellView.h"

namespace {
constexpr wl::Color kSkillBookFrame = wl::Color::FromRGBA8(255, 210, 0, 255);
constexpr float kSkillBookScale = 1.1f;
using View = SkillCellView技能格子显示;
}  // namespace

// An unlearned skill (level 0) costs what a level-1 skill costs, not a NaN power.
float Cell随机成长技能::Get技能价格(float lv) { return 1.5f * std::pow(std::max(lv - 1, 0.0f), 1.5f) + 15; }

// The listeners are bound here and not in OnEnable, which runs again on reuse and would add them a
// second time.
void Cell随机成长技能::Awake() {
  BaseUI基类::Awake();
  if (auto* buy = GetControlUIZJ组件<wl::Button>("btn选择")) buy->onClick.AddListener({this, &Cell随机成长技能::点击购买技能方法});
  if (auto* redraw = GetControlUIZJ组件<wl::Button>("btn切换")) redraw->onClick.AddListener({this, &Cell随机成长技能::点击再次随机方法});
  if (auto* lock = GetControlUIZJ组件<wl::Button>("btn锁定")) lock->onClick.AddListener({this, &Cell随机成长技能::点击锁定技能方法});
}

// A card taken from the pool is a new card: it may be re-drawn once again.
void Cell随机成长技能::OnEnable() {
  is已经再次随机 = false;
  if (auto* redraw = GetControlUIZJ组件<wl::Button>("btn切换")) redraw->SetInteractable(true);
}

void Cell随机成长技能::InitDate导入信息(const std::shared_ptr<Jninfo玩家成长技能信息>& info) {
  Addinfo = info;
  // A null record leaves the old texts standing, but buying and locking then return early.
  if (!Addinfo) return;
  View::Set图标(*this, "ItemIcon", Addinfo->sprite_str, 默认图标);
  View::Set文字(*this, "ItemName", Addinfo->name_str + "*" + std::to_string(Addinfo->Lv_int) + "级");
  // The text cuts off the fraction while buying charges the full price: level 3 costs 1.5 x 2.83 +
  // 15, about 19.24, and shows 19; level 5 costs exactly 27.
  View::Set文字(*this, "TipsText",
          Addinfo->tips_str + "\n需要功勋:" + std::to_string(static_cast<int>(Get技能价格(Addinfo->Lv_int))) + "\n");
  chang切换选择框显示();
  View::Set文字(*this, "Item类型", Addinfo->type_str);
  刷新锁定显示();
}

void Cell随机成长技能::点击购买技能方法() {
  if (!Addinfo) return;
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  const float price = Get技能价格(Addinfo->Lv_int);
  // The two merit counters count together towards the price.
  const float merit = data.Playerinfo().gx杀敌功勋点0 + data.Playerinfo().gx杀敌功勋点1;
  if (merit - price >= 0) {
    data.GetChangegx杀敌功勋点方法(-price);
    // The card does not change the skill itself; it hands the record to the listeners of this
    // event.
    EventCenter事件监听::GetInstance().EventTrigger事件触发<std::shared_ptr<Jninfo玩家成长技能信息>>(
        EventName::点击学习技能方法, Addinfo);
    PoolMgr::GetInstance().PushObject(&gameObject());
  } else {
    TipsMgr::GetInstance().Get_OnekeyTips提示("功勋不够!!");
  }
  chang切换选择框显示();
}

void Cell随机成长技能::点击再次随机方法() {
  if (is已经再次随机) return;
  const auto& table = GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info;
  // Checked before the flag is set, so an empty table does not use up the card's one re-draw.
  if (table.empty()) return;
  is已经再次随机 = true;
  if (auto* redraw = GetControlUIZJ组件<wl::Button>("btn切换")) redraw->SetInteractable(false);
  // The whole table, maxed skills included; the last entry is never drawn.
  const auto info = table[wl::Random::Range(0, static_cast<int>(table.size()) - 1)];
  // Only the card changes: the panel's offer list (which the advert raises) stays as drawn.
  InitDate导入信息(info);
}

void Cell随机成长技能::点击锁定技能方法() {
  if (!Addinfo) return;
  Addinfo->is锁定技能 = !Addinfo->is锁定技能;
  // Saved at once, because the card's record may be a separate copy of the table entry.
  更新保存技能信息();
  刷新锁定显示();
  if (Addinfo->is锁定技能)
    TipsMgr::GetInstance().Get_OnekeyTips提示("已锁定当前技能!!下次随机必然会出现,可以多个锁定但只会出现第一个!!");
}

void Cell随机成长技能::更新保存技能信息() {
  if (!Addinfo) return;
  for (auto& entry : GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info) {
    // Matched by id, not by pointer, so a card holding its own copy still finds its entry. Null
    // entries are skipped, and the first match ends the search.
    if (!entry || entry->id_str != Addinfo->id_str) continue;
    // Copied, not re-pointed, so lists that share the table's record keep sharing it.
    if (entry != Addinfo) *entry = *Addinfo;
    return;
  }
}

void Cell随机成长技能::chang切换选择框显示() {
  auto* buy = GetControlUIZJ组件<wl::Button>("btn选择");
  if (!buy || !Addinfo) return;
  // Type "1001" is the one without a frame; any other value counts as a skill book.
  const bool skillBook = Addinfo->Lx技能类型_str != "1001";
  if (auto* frame = GetControlUIZJ组件<wl::Image>("btn选择"))
    frame->color = skillBook ? kSkillBookFrame : kSkillBookFrame.WithAlpha(0);
  // Scale and colour are set in both cases, since a re-draw can turn a skill book card into a
  // talent card and the larger gold frame would otherwise stay.
  const float scale = skillBook ? kSkillBookScale : 1;
  buy->transform().SetLocalScale({scale, scale, scale});
}

void Cell随机成长技能::刷新锁定显示() {
  if (!Addinfo) return;
  // Read from the record, so a skill locked earlier shows as locked as soon as it appears on a
  // card.
  const bool locked = Addinfo->is锁定技能;
  if (auto* lock = GetControlUIZJ组件<wl::Image>("btn锁定"))
    lock->color = TipsMgr::GetColor(locked ? E_color::紫色 : E_color::黑灰);
  View::Set文字(*this, "Text锁定", locked ? "已锁定" : "锁定");
}
