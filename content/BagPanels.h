#pragma once
// Templates of the bag (PanelBag玩家背包面板 and its cell), the equipment panel
// (PanelWJ玩家装备面板) and the equipment tooltip (ItemTip背包物品提示面板), and the scenes that show
// them over a stage for looking at them: "bag" (equipment tab), "bag-books" (skill-book tab),
// "bag-empty" and "bag-tip" (a comparison tooltip).
void RegisterBagPanels();
