/*
 * Shows the player's equipment or skill books as pooled cells, and sorts or sells the equipment. A
 * redraw recycles the old cells and starts one routine, kept in 刷新_, that builds new ones over
 * several frames. Start hooks up the controls before 默认设置 loads the saved selling limit and draws
 * the bag. While the panel is enabled, the 刷新背包显示 event also triggers a redraw. Sorting and
 * selling change the player's own list, so a redraw follows each.
 */
#include "items/PanelBag.h"

#include <algorithm>
#include <cmath>

#include "combat/TipsMgr.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "items/ItemCell.h"
#include "items/ItemMgr.h"
#include "items/PanelWJ.h"
#include "ui/UIManager.h"

namespace {
// Adding and removing both build the listener here, so OnDisable names the same object and method
// that OnEnable registered.
Action<> RedrawListener(PanelBag玩家背包面板* panel) { return {panel, &PanelBag玩家背包面板::刷新背包显示}; }

Playerinfo玩家拥有的物品信息& Items() { return GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息(); }
float Threshold(const PanelBag玩家背包面板::回收选项& option) {
  return ItemMgr::GetInstance().GetCZ_f装备成长()[static_cast<size_t>(option.成长表索引)];
}
}  // namespace

// lv must be at least 1, since a negative base with this fractional exponent gives NaN. Level 1
// sells for 15 and level 11 for about 187.
float PanelBag玩家背包面板::Get物品出售价格(float lv) { return 2 * std::pow(lv - 1, 1.935f) + 15; }

void PanelBag玩家背包面板::Start() {
  for (const auto& option : k回收选项)
    if (auto* toggle = GetControlUIZJ组件<wl::Toggle>(option.toggle))
      toggle->onValueChanged.AddListener([this](bool on) { 回收选择标签被选中(on); });
  if (auto* tab = GetControlUIZJ组件<wl::Toggle>("Tog装备背包"))
    tab->onValueChanged.AddListener([this](bool) { 背包装备整理排序(); });
  if (auto* tab = GetControlUIZJ组件<wl::Toggle>("Tog物品背包"))
    tab->onValueChanged.AddListener([this](bool) { 显示技能书(); });
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮")) exit->onClick.AddListener([this] { 关闭(true); });
  if (auto* exit = GetControlUIZJ组件<wl::Button>("Exit退出按钮1")) exit->onClick.AddListener([this] { 关闭(false); });
  if (auto* flip = GetControlUIZJ组件<wl::Button>("btn自动回收切换"))
    flip->onClick.AddListener([this] { UIManager::GetInstance().Change_SetActive控制物体显示隐藏(一键回收选择标签.get()); });
  if (auto* recycle = GetControlUIZJ组件<wl::Button>("btn一键回收")) recycle->onClick.AddListener([this] { 自动回收(); });

  UIManager::GetInstance().ShowPanel显示<PanelWJ玩家装备面板>([](PanelWJ玩家装备面板* panel) {
    panel->gameObject().SetActive(true);
  });
  UIManager::GetInstance().Change_SetActive控制物体显示隐藏(一键回收选择标签.get());
  默认设置();
}

void PanelBag玩家背包面板::OnEnable() {
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::刷新背包显示, RedrawListener(this));
}

void PanelBag玩家背包面板::OnDisable() {
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::刷新背包显示, RedrawListener(this));
}

void PanelBag玩家背包面板::默认设置() {
  回收品质成长 = GameDateMgr玩家数据管理::GetInstance().Playerinfo().sz自动回收设置成长数值;
  更新回收标签显示(回收品质成长);
  刷新背包显示();
}

void PanelBag玩家背包面板::更新回收标签显示(float 成长) {
  for (const auto& option : k回收选项) {
    // An exact match works because 回收选择标签被选中 copies the setting from the same table; a value not
    // in it leaves label and toggles as they are.
    if (Threshold(option) != 成长) continue;
    if (Text自动回收切换) Text自动回收切换->text = option.label;
    // Setting it silently keeps 回收选择标签被选中 from running and saving again.
    if (auto* toggle = GetControlUIZJ组件<wl::Toggle>(option.toggle)) toggle->SetIsOnWithoutNotify(true);
    return;
  }
}

void PanelBag玩家背包面板::回收选择标签被选中(bool) {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  // The argument doesn't matter: the options are searched from the last, and the first one found
  // on sets the limit.
  for (auto it = std::rbegin(k回收选项); it != std::rend(k回收选项); ++it) {
    auto* toggle = GetControlUIZJ组件<wl::Toggle>(it->toggle);
    if (!toggle || !toggle->isOn()) continue;
    回收品质成长 = Threshold(*it);
    data.Playerinfo().sz自动回收设置成长数值 = 回收品质成长;
    更新回收标签显示(回收品质成长);
    if (一键回收选择标签) 一键回收选择标签->SetActive(false);
    break;
  }
  data.SaveWJ保存玩家存档方法();
}

void PanelBag玩家背包面板::自动回收() {
  auto& bag = Items().list_BagZBinfo背包装备信息;
  if (bag.empty()) return;
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  for (auto it = bag.begin(); it != bag.end();) {
    // The extra 0.01 takes in items right at the limit: with 0.75, growth 0.55 and 0.75 are sold
    // and 0.77 stays.
    if (!*it || !(回收品质成长 + 0.01f > (*it)->CZ成长加成)) {
      ++it;
      continue;
    }
    const float x = Get物品出售价格(static_cast<float>((*it)->lv装备等级_int));
    data.GetChangeJYZ奖励玩家经验值(x);
    TipsMgr::GetInstance().Get_OnekeyTips提示("出售物品!获得经验值:" + std::to_string(static_cast<int>(x)));
    it = bag.erase(it);
  }
  data.SaveWJ保存玩家存档方法();
  刷新背包显示();
}

void PanelBag玩家背包面板::背包装备整理排序() {
  auto& bag = Items().list_BagZBinfo背包装备信息;
  if (bag.empty()) return;
  // Successive calls sort by type, by level from high to low, then by growth from high to low, and
  // start over. An empty bag doesn't advance the count.
  const int c = 整理次数++;
  auto sortBy = [&bag](auto key) {
    std::sort(bag.begin(), bag.end(), [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
  };
  if (c == 0) sortBy([](const ZB装备信息info& i) { return i.type物品类型_int; });
  else if (c == 1) sortBy([](const ZB装备信息info& i) { return -i.lv装备等级_int; });
  else {
    sortBy([](const ZB装备信息info& i) { return -i.CZ成长加成; });
    整理次数 = 0;
  }
  刷新背包显示();
}

void PanelBag玩家背包面板::清空格子() {
  // A cell that used its skill book or was worn away is already back in the pool or gone;
  // pushing it again would hand it out twice.
  for (const auto& cell : Listcell)
    if (cell && cell->activeSelf()) PoolMgr::GetInstance().PushObject(cell.get());
  Listcell.clear();
  // Stops a build still under way, which would otherwise add its cells to the new list.
  StopCoroutine(刷新_);
}

void PanelBag玩家背包面板::刷新背包显示() {
  清空格子();
  刷新_ = StartCoroutine(刷新背包协程());
}

void PanelBag玩家背包面板::显示技能书() {
  清空格子();
  刷新_ = StartCoroutine(刷新背包技能书显示());
}

// info holds either equipment or a skill book, the other pointer being null, and type tells the
// cell which.
void PanelBag玩家背包面板::生成格子(const ItemCellInfo导入格子信息& info, E_BagCell类型 type) {
  PoolMgr::GetInstance().GetObj_Load委托异步加载(Item预制体, [&](wl::GameObject* cell) {
    cell->transform().SetParent(content背包格子容器 ? &content背包格子容器->transform() : nullptr, false);
    cell->transform().SetLocalScale({1, 1, 1});
    if (auto* item = cell->GetComponent<ItemCell>()) item->InitDate导入信息(info, type);
    Listcell.emplace_back(cell);
  });
}

wl::Routine PanelBag玩家背包面板::刷新背包协程() {
  // A copy: wearing from a cell reorders the bag while the cells are still being made.
  const auto bag = Items().list_BagZBinfo背包装备信息;
  if (bag.empty()) {
    wl::Log::Info("背包为空");
    co_return;
  }
  for (size_t i = 0; i < bag.size(); ++i) {
    // The first k一次生成格子 cells are made without waiting, then one per frame, which spreads the cost
    // of a full bag.
    if (i >= k一次生成格子) co_await wl::NextFrame{};
    生成格子({bag[i], nullptr}, E_BagCell类型::BagCellZB装备格子);
  }
  co_await wl::NextFrame{};
}

wl::Routine PanelBag玩家背包面板::刷新背包技能书显示() {
  const auto books = Items().List_Jn背包技能书信息;
  if (books.empty()) {
    wl::Log::Info("技能书为空");
    co_return;
  }
  for (size_t i = 0; i < books.size(); ++i) {
    if (!books[i] || books[i]->is已经使用) continue;
    // i counts list positions, so used books that were skipped count toward the first batch too.
    if (i >= k一次生成格子) co_await wl::NextFrame{};
    生成格子({nullptr, books[i]}, E_BagCell类型::BagCellJNS技能书格子);
  }
  co_await wl::NextFrame{};
}

void PanelBag玩家背包面板::关闭(bool 连同装备面板) {
  // Ends any cell building before the save and before the panel is hidden.
  StopAllCoroutines();
  auto& ui = UIManager::GetInstance();
  if (连同装备面板) ui.HidePanel销毁面板(TypeName<PanelWJ玩家装备面板>(), false);
  GameDateMgr玩家数据管理::GetInstance().SaveWJ保存玩家存档方法();
  ui.HidePanel销毁面板(TypeName<PanelBag玩家背包面板>(), true);
}
