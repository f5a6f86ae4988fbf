/*
 * Checks the bag panel against the saved item lists: sale prices, recycling by growth, tab
 * sorting, gradual cell creation and the filter for books. Tests that need the panel fill Owned()
 * first, then open it and work it through taps or direct calls. Results are read from the save,
 * from the cells on screen or from both, so the two have to agree.
 */
#include "items/PanelBag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Toggle.h"
#include "items/ItemMgr.h"
#include "tests/items/BagFixture.h"

namespace items_test {
namespace {

class PanelBagTest : public BagFixture {};

// The price is 2 * (level - 1)^1.935 + 15. Level 1 leaves only the 15, and level 10 gives 2 *
// 70.22 + 15 = 155.44, which a cast to int cuts to 155.
TEST_F(PanelBagTest, SalePriceFollowsTheLevelCurve) {
  EXPECT_FLOAT_EQ(PanelBag玩家背包面板::Get物品出售价格(1), 15);
  EXPECT_NEAR(PanelBag玩家背包面板::Get物品出售价格(10), 155.44f, 0.01f);
  EXPECT_EQ(static_cast<int>(PanelBag玩家背包面板::Get物品出售价格(10)), 155);
  EXPECT_NEAR(PanelBag玩家背包面板::Get物品出售价格(50), 2 * std::pow(49.0f, 1.935f) + 15, 0.01f);
}

// Threshold + 0.01 above the growth recycles; everything else stays, in order.
TEST_F(PanelBagTest, RecyclingRemovesExactlyTheItemsBelowTheGradeForTheirSaleValue) {
  // Each row places growths on both sides of its bound. With Tog3, 1.3599 goes and 1.36 stays, so
  // an item exactly on the bound is kept. Tog5 takes even 1.75 and leaves the bag empty.
  const struct {
    const char* toggle;
    float growths[5];
    bool recycled[5];
  } cases[] = {
      {"Tog1", {0.955f, 0.96f, 0.55f, 1.2f, 0.9f}, {true, false, true, false, true}},
      {"Tog3", {1.36f, 1.3599f, 1.4f, 0.55f, 1.75f}, {false, true, false, true, false}},
      {"Tog5", {1.75f, 0.55f, 1.6f, 1.75f, 1.0f}, {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    RestartScene();
    FreshSave();
    std::vector<Item> kept;
    float expected = 0;
    for (int i = 0; i < 5; ++i) {
      // The levels run 1, 5, 9, 13, 17, so every item has its own price and the experience gained
      // shows which ones were sold.
      Item item = MakeItem(1002, c.growths[i], 1 + 4 * i);
      Owned().list_BagZBinfo背包装备信息.push_back(item);
      if (c.recycled[i]) expected += PanelBag玩家背包面板::Get物品出售价格(static_cast<float>(item->lv装备等级_int));
      else kept.push_back(item);
    }
    PanelBag玩家背包面板* bag = OpenBag();
    ASSERT_NE(bag, nullptr);
    TapControl(*bag, "btn自动回收切换");  // the grade choice shows
    TapControl(*bag, c.toggle);
    // The choice has to reach both the save and the open panel.
    EXPECT_EQ(data().Playerinfo().sz自动回收设置成长数值, bag->回收品质成长) << c.toggle;
    TapControl(*bag, "btn一键回收");
    EXPECT_EQ(Owned().list_BagZBinfo背包装备信息, kept) << c.toggle;
    EXPECT_NEAR(Experience(), expected, 1e-3f) << c.toggle;
    EXPECT_EQ(Tips().size(), 5 - kept.size()) << c.toggle;
    EXPECT_EQ(Cells(*bag).size(), kept.size()) << c.toggle;
  }
}

TEST_F(PanelBagTest, TheDefaultThresholdShowsNoGradeAndRecyclesBelow1_02) {
  Owned().list_BagZBinfo背包装备信息 = {MakeItem(1002, 1.015f), MakeItem(1002, 1.03f)};
  PanelBag玩家背包面板* bag = OpenBag();
  EXPECT_EQ(bag->Text自动回收切换->text, "回收品质");
  // The default matches none of the offered grades, so no toggle may appear selected.
  for (const auto& option : PanelBag玩家背包面板::k回收选项)
    EXPECT_FALSE(bag->GetControlUIZJ组件<wl::Toggle>(option.toggle)->isOn()) << option.toggle;
  bag->自动回收();
  ASSERT_EQ(Owned().list_BagZBinfo背包装备信息.size(), 1u);
  EXPECT_FLOAT_EQ(Owned().list_BagZBinfo背包装备信息[0]->CZ成长加成, 1.03f);
}

TEST_F(PanelBagTest, EquipmentTabCyclesKindLevelGrowth) {
  Item a = MakeItem(1002, 1.0f, 5, 0, 1009), b = MakeItem(1002, 1.5f, 30, 0, 1006), c = MakeItem(1002, 0.6f, 12, 0, 1007);
  Owned().list_BagZBinfo背包装备信息 = {a, b, c};
  PanelBag玩家背包面板* bag = OpenBag();
  // Kind sorts upward (1006, 1007, 1009), level downward (30, 12, 5) and growth downward (1.5,
  // 1.0, 0.6). Kind and level give the same order for these items.
  const std::vector<Item> byKind{b, c, a}, byLevel{b, c, a}, byGrowth{b, a, c};
  // The fourth tap wraps round to the first order. The saved list itself is reordered, not only
  // the cells.
  for (const auto& expected : {byKind, byLevel, byGrowth, byKind}) {
    TapControl(*bag, "Tog装备背包");
    EXPECT_EQ(Owned().list_BagZBinfo背包装备信息, expected);
    std::vector<Item> shown;
    for (ItemCell* cell : Cells(*bag)) shown.push_back(cell->Addinfo.ZB装备信息info);
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(PanelBagTest, TwentyCellsAtOnceThenOnePerFrame) {
  for (int i = 0; i < 25; ++i) Owned().list_BagZBinfo背包装备信息.push_back(MakeItem(1002, 0.55f));
  UIManager::GetInstance().ShowPanel显示<PanelBag玩家背包面板>();
  PanelBag玩家背包面板* bag = nullptr;
  // Stepping one frame at a time stops on the frame that brings the first cells. A longer step
  // would let further cells in before the count of 20 is read.
  for (int frame = 0; frame < 5 && (!bag || bag->Listcell.empty()); ++frame) {
    Step(1);
    bag = UIManager::GetInstance().GetPanel得到面板<PanelBag玩家背包面板>();
  }
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->Listcell.size(), 20u);
  for (size_t more = 1; more <= 5; ++more) {
    Step(1);
    EXPECT_EQ(bag->Listcell.size(), 20 + more);
  }
}

TEST_F(PanelBagTest, BookTabShowsOnlyBooksNotInUse) {
  Book a = MakeBook("a"), b = MakeBook("b"), c = MakeBook("c");
  b->is已经使用 = true;
  Owned().List_Jn背包技能书信息 = {a, b, c};
  PanelBag玩家背包面板* bag = OpenBag();
  TapControl(*bag, "Tog物品背包");
  Step(1);
  std::vector<Book> shown;
  for (ItemCell* cell : Cells(*bag)) {
    EXPECT_EQ(cell->E_BagCell类型, E_BagCell类型::BagCellJNS技能书格子);
    shown.push_back(cell->Addinfo.Jninfo玩家成长技能信息);
  }
  EXPECT_EQ(shown, (std::vector<Book>{a, c}));
}

}  // namespace
}  // namespace items_test
