#include "items/ItemCell.h"

#include <gtest/gtest.h>

#include "core/EventCenter.h"
#include "items/ItemTip.h"
#include "items/PanelWJ.h"
#include "tests/items/BagFixture.h"

namespace items_test {
namespace {

class ItemCellTest : public BagFixture {
 protected:
  // The quality frame shows round the select button; its strip along the bottom takes the tap.
  void TapFrame(const ItemCell& cell) {
    const wl::Rect r = cell.GetComponent<wl::UIRect>()->screenRect();
    const wl::Vec2 at{r.x + r.w / 2, r.y + 12};
    PointerDown(at);
    Step();
    PointerUp(at);
    Step();
  }
  ItemCell* CellShowing(const PanelBag玩家背包面板& bag, const Item& item) {
    for (ItemCell* cell : Cells(bag))
      if (cell->Addinfo.ZB装备信息info == item) return cell;
    return nullptr;
  }
};

TEST_F(ItemCellTest, WearingFromACellSwapsTheOldPieceIntoThatCell) {
  Item old = MakeItem(1002, 1.0f), fresh = MakeItem(1002, 1.4f), other = MakeItem(1003, 0.6f);
  Owned().listWJZBinfo玩家穿戴的装备 = {old};
  Owned().list_BagZBinfo背包装备信息 = {fresh, other};
  PanelBag玩家背包面板* bag = OpenBag();
  ItemCell* cell = CellShowing(*bag, fresh);
  ASSERT_NE(cell, nullptr);
  Tap(*cell->btn选择->GetComponent<wl::Button>());
  EXPECT_EQ(cell->Addinfo.ZB装备信息info, old);
  EXPECT_EQ(cell->E_BagCell类型, E_BagCell类型::BagCellZB装备格子);
  EXPECT_EQ(Owned().listWJZBinfo玩家穿戴的装备, std::vector<Item>{fresh});
  EXPECT_EQ(Owned().list_BagZBinfo背包装备信息, (std::vector<Item>{other, old}));
  // The equipment panel shows the new piece in its slot.
  auto* panel = UIManager::GetInstance().GetPanel得到面板<PanelWJ玩家装备面板>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->listCell[1]->Addinfo.ZB装备信息info, fresh);
}

TEST_F(ItemCellTest, WearingIntoAnEmptySlotTakesTheCellAway) {
  Item helmet = MakeItem(1002, 1.0f);
  Owned().list_BagZBinfo背包装备信息 = {helmet};
  PanelBag玩家背包面板* bag = OpenBag();
  ItemCell* cell = CellShowing(*bag, helmet);
  ASSERT_NE(cell, nullptr);
  Tap(*cell->btn选择->GetComponent<wl::Button>());
  EXPECT_TRUE(Owned().list_BagZBinfo背包装备信息.empty());
  EXPECT_EQ(Owned().listWJZBinfo玩家穿戴的装备, std::vector<Item>{helmet});
  EXPECT_TRUE(Cells(*bag).empty());
  bag->刷新背包显示();  // the destroyed cell is not handed back to the pool
  Step(1);
  EXPECT_TRUE(Cells(*bag).empty());
}

TEST_F(ItemCellTest, ANinthSkillBookIsRefusedWithTheTip) {
  for (int i = 0; i < 8; ++i) Owned().list_Jn使用的技能信息.push_back(MakeBook("u" + std::to_string(i)));
  Book ninth = MakeBook("n");
  Owned().List_Jn背包技能书信息 = {ninth};
  int refreshes = 0;
  Action<> count{[&refreshes] { ++refreshes; }};
  EventCenter事件监听::GetInstance().AddEventListener<>(EventName::刷新工具栏显示, count);
  PanelBag玩家背包面板* bag = OpenBag();
  TapControl(*bag, "Tog物品背包");
  Step(1);
  ASSERT_EQ(Cells(*bag).size(), 1u);
  Tap(*Cells(*bag)[0]->btn选择->GetComponent<wl::Button>());
  EXPECT_EQ(Tips(), std::vector<std::string>{"技能满了,不可使用"});
  EXPECT_FALSE(ninth->is已经使用);
  EXPECT_EQ(Owned().list_Jn使用的技能信息.size(), 8u);
  EXPECT_EQ(refreshes, 0);

  // One taken off: the book goes in use, the toolbar is asked to refresh, the cell goes.
  Owned().list_Jn使用的技能信息.pop_back();
  Tap(*Cells(*bag)[0]->btn选择->GetComponent<wl::Button>());
  EXPECT_TRUE(ninth->is已经使用);
  EXPECT_EQ(Owned().list_Jn使用的技能信息.back(), ninth);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(Cells(*bag).empty());
  EventCenter事件监听::GetInstance().RemoveEventListener<>(EventName::刷新工具栏显示, count);
}

TEST_F(ItemCellTest, QualityFrameComparesWithTheWornPieceOnly) {
  Item worn = MakeItem(1001, 1.0f, 10, 50), weaker = MakeItem(1001, 0.6f, 10, 30), helmet = MakeItem(1002, 0.6f);
  worn->HP_ = 20;
  weaker->GSCD_攻速CD = 0.525f;
  Owned().listWJZBinfo玩家穿戴的装备 = {worn};
  Owned().list_BagZBinfo背包装备信息 = {weaker, helmet};
  PanelBag玩家背包面板* bag = OpenBag();
  TapFrame(*CellShowing(*bag, helmet));
  Step(3);
  EXPECT_EQ(UIManager::GetInstance().GetPanel得到面板<ItemTip背包物品提示面板>(), nullptr);

  TapFrame(*CellShowing(*bag, weaker));
  Step(3);  // the tooltip loads
  auto* tip = UIManager::GetInstance().GetPanel得到面板<ItemTip背包物品提示面板>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Addinfo对比的装备信息, worn);
  EXPECT_TRUE(tip->装备对比面板->activeSelf());
  // Its own attack is lower; the worn piece's health has no line on it; speed shows × 100.
  EXPECT_EQ(tip->GetControlUIZJ组件<wl::TextGraphic>("ItemTips")->text,
            "攻击:30<color=green>[↓]</color>\n攻速:52<color=red>[↑]</color>\n");
  EXPECT_EQ(tip->GetControlUIZJ组件<wl::TextGraphic>("ItemTips_1")->text, "气血:20\n攻击:50\n");
  // The tooltip's wear button wears it without a cell and the bag redraws.
  TapControl(*tip, "btn1");
  Step(1);
  EXPECT_EQ(Owned().listWJZBinfo玩家穿戴的装备, std::vector<Item>{weaker});
  EXPECT_FALSE(tip->gameObject().activeSelf());
  EXPECT_EQ(Cells(*bag).size(), 2u);
}

}  // namespace
}  // namespace items_test
