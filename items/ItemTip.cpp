/*
 * Fills a reusable tooltip panel from equipment records and runs its buttons. Show stores the
 * pointer position and passes the records to Init初始化数据, which fills the item's half and, if a
 * comparison was given, the second half, and sizes the box. Both halves go through 填充, where a
 * name suffix picks the controls. The wear and lock buttons act on addinfo当前装备, so Init初始化数据 has
 * to set it first.
 */
#include "items/ItemTip.h"

#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "items/ItemMgr.h"
#include "items/ItemToolTip.h"
#include "items/ZBmgr.h"
#include "ui/UIManager.h"

namespace {
std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }
}  // namespace

void ItemTip背包物品提示面板::Show(std::shared_ptr<ZB装备信息info> info, std::shared_ptr<ZB装备信息info> 对比,
                                   ::E_BagCell类型 Cell类型) {
  if (!info) return;
  // The capture copies the shared pointers, so the records stay alive until the panel is ready for
  // them.
  UIManager::GetInstance().ShowPanel显示<ItemTip背包物品提示面板>([=](ItemTip背包物品提示面板* tip) {
    tip->gameObject().SetActive(true);
    if (tip->ItemToolTip) tip->ItemToolTip->pos重新更新位置();
    tip->Init初始化数据(info, 对比, Cell类型);
  });
}

void ItemTip背包物品提示面板::Awake() {
  BaseUI基类::Awake();
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮")) exit->onClick.AddListener([this] { 关闭(); });
  if (auto* wear = GetControlUIZJ组件<wl::Button>("btn1")) wear->onClick.AddListener([this] { 点击穿戴(); });
  if (auto* lock = GetControlUIZJ组件<wl::Button>("btn装备加锁")) lock->onClick.AddListener([this] { 点击加锁(); });
}

void ItemTip背包物品提示面板::Init初始化数据(std::shared_ptr<ZB装备信息info> info,
                                             std::shared_ptr<ZB装备信息info> Addinfo对比装备信息,
                                             ::E_BagCell类型 Cell类型) {
  // A reused panel may still show the last comparison, so that half is hidden before anything
  // else, even for a null item.
  if (装备对比面板) 装备对比面板->SetActive(false);
  E_BagCell类型 = Cell类型;
  addinfo当前装备 = std::move(info);
  if (!addinfo当前装备) return;
  刷新加锁颜色();
  if (Addinfo对比装备信息) {
    Addinfo对比的装备信息 = std::move(Addinfo对比装备信息);
    填充(*addinfo当前装备, *Addinfo对比的装备信息, "");
    填充(*Addinfo对比的装备信息, *Addinfo对比的装备信息, "_1");
    if (装备对比面板) 装备对比面板->SetActive(true);
    排列(true);
  } else {
    排列(false);
    Addinfo对比的装备信息 = std::make_shared<ZB装备信息info>();
    // This id tells 获得对比属性显示 to leave out the arrows; without it each line would be compared with
    // a blank record.
    Addinfo对比的装备信息->id_str = k无对比;
    填充(*addinfo当前装备, *Addinfo对比的装备信息, "");
  }
}

// The tooltip box holds what shows, so its placement measures the right width.
void ItemTip背包物品提示面板::排列(bool 有对比) {
  if (!ItemToolTip || !ItemToolTip->自身 || !装备面板) return;
  const wl::Vec2 half = 装备面板->sizeDelta();
  // With halves 300 wide the box becomes 620 and the halves sit at -160 and 160, leaving a gap of
  // 20.
  ItemToolTip->自身->SetSizeDelta({有对比 ? 2 * half.x + 20 : half.x, half.y});
  装备面板->SetAnchoredPosition({有对比 ? -(half.x + 20) / 2 : 0, 0});
  if (auto* other = 装备对比面板 ? 装备对比面板->GetComponent<wl::UIRect>() : nullptr)
    other->SetAnchoredPosition({(half.x + 20) / 2, 0});
}

void ItemTip背包物品提示面板::填充(const ZB装备信息info& info, const ZB装备信息info& 对比, const std::string& suffix) {
  const wl::Color grade = ItemMgr::GetInstance().Getcolor获得物品品质颜色(info.CZ成长加成);
  auto text = [&](const std::string& name, const std::string& value) {
    if (auto* label = GetControlUIZJ组件<wl::TextGraphic>(name + suffix)) label->text = value;
  };
  if (auto* icon = GetControlUIZJ组件<wl::Image>("ItemIcon" + suffix)) icon->SetSprite(info.sprite_str);
  text("ItemName", info.name_str + info.type物品类型_str + "\n等级:" + std::to_string(info.lv装备等级_int) + "\n");
  text("Item类型", "装备:" + info.type物品类型_str);
  for (const char* name : {"PZicon", "Item图像Bk"})
    if (auto* image = GetControlUIZJ组件<wl::Image>(name + suffix)) image->color = grade;
  text("PZText", info.PZ_str);
  text("ItemTips", Get显示属性(info, 对比));
}

std::string ItemTip背包物品提示面板::Get显示属性(const ZB装备信息info& info, const ZB装备信息info& 对比) {
  const struct {
    const char* label;
    float ZB装备信息info::*field;
    float shown;  // the number shown is the value times this
  } rows[] = {
      {"气血:", &ZB装备信息info::HP_, 1},          {"攻击:", &ZB装备信息info::GJ_攻击, 1},
      {"灵力:", &ZB装备信息info::LL_灵力, 1},      {"防御:", &ZB装备信息info::FY_防御, 1},
      {"魔抗:", &ZB装备信息info::MK_魔抗, 1},      {"攻速:", &ZB装备信息info::GSCD_攻速CD, 100},
      {"范围:", &ZB装备信息info::GJFW_攻击范围, 1}, {"闪避:", &ZB装备信息info::SB闪避, 1},
  };
  std::string lines;
  for (const auto& row : rows) {
    const float value = info.*row.field;
    // Attributes at 0 get no line, so one that just the compared piece has isn't listed here.
    if (value <= 0) continue;
    // The cast in Whole drops decimals: an attack speed of 0.105 is shown as 10. The arrow uses
    // the unscaled values.
    lines += row.label + Whole(value * row.shown) + 获得对比属性显示(对比.*row.field, value, 对比) + "\n";
  }
  return lines;
}

std::string ItemTip背包物品提示面板::获得对比属性显示(float a, float b, const ZB装备信息info& 对比) {
  if (对比.id_str == k无对比) return "";
  // Equal values get no arrow, which is why the comparison half, compared with itself, shows none.
  if (a < b) return "<color=red>[↑]</color>";
  if (b < a) return "<color=green>[↓]</color>";
  return "";
}

void ItemTip背包物品提示面板::点击穿戴() {
  // The member hides the enum of the same name, so the enum needs the leading ::. For cells of
  // another type the button just closes the tooltip.
  if (E_BagCell类型 == ::E_BagCell类型::BagCellZB装备格子 && addinfo当前装备) {
    if (auto* zb = ZBmgr装备管理器::GetInstance()) zb->点击使用穿戴装备(addinfo当前装备, nullptr);
    UIManager::GetInstance().HidePanel销毁面板(TypeName<ItemTip背包物品提示面板>(), false);
    // Sent after the wearing, so the redraw picks up what that changed in the bag.
    EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::刷新背包显示);
    return;
  }
  UIManager::GetInstance().HidePanel销毁面板(TypeName<ItemTip背包物品提示面板>(), false);
}

void ItemTip背包物品提示面板::点击加锁() {
  if (!addinfo当前装备) return;
  if (addinfo当前装备->is加锁 == 1) {
    addinfo当前装备->is加锁 = 0;
    刷新加锁颜色();
    return;
  }
  addinfo当前装备->is加锁 = 1;
  刷新加锁颜色();
  // A bag entry with the same id is pointed at this record, so the bag has the lock even if it
  // held a separate copy.
  ItemMgr::GetInstance().GetChangeIteminfo_更新物品信息(addinfo当前装备);
}

void ItemTip背包物品提示面板::关闭() {
  UIManager::GetInstance().HidePanel销毁面板(TypeName<ItemTip背包物品提示面板>(), false);
  GameDateMgr玩家数据管理::GetInstance().SaveWJ保存玩家存档方法();
}

void ItemTip背包物品提示面板::刷新加锁颜色() {
  // A missing item is drawn as unlocked.
  if (auto* lock = GetControlUIZJ组件<wl::Image>("btn装备加锁"))
    lock->color = TipsMgr::GetColor(addinfo当前装备 && addinfo当前装备->is加锁 == 1 ? E_color::紫色 : E_color::黑灰);
}
