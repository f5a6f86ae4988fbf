/*
 * Checks the eight-slot toolbar by comparing three views of the same state: the cells on screen,
 * the registry's condition for each slot, and the slot code and state text stored on the books in
 * use. Open fills the save and builds the registry and then the toolbar, whose refresh places the
 * books; the tests then drag or click through pointer input and compare the views again. Input
 * takes effect only as frames run, so each press, move and release is followed by a Step.
 */
#include "skills/GJManger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoadingTemplates.h"
#include "content/ToolbarPrefab.h"
#include "engine/Resources.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"
#include "skills/BagCellDragManger.h"
#include "skills/CellDrag.h"
#include "skills/ItemTip.h"
#include "tests/skills/SkillFixture.h"
#include "ui/UIManager.h"

namespace skills_test {
namespace {

using BookPtr = std::shared_ptr<Jninfo玩家成长技能信息>;

class ToolbarTest : public SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    RegisterLoadingTemplates();
    RegisterToolbar();
    UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层);
  }
  // The registry, then the toolbar over these books in use, each with its slot code.
  GJManger工具栏管理器& Open(const std::vector<std::pair<std::string, int>>& books) {
    std::vector<std::string> names;
    for (const auto& [name, slot] : books) names.push_back(name);
    registry = &Start(names);
    auto& owned = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息();
    owned = {};
    for (const auto& [name, slot] : books) {
      // These books are separate from the ones Start put in the skill table and share only the
      // name. One pointer goes into both the bag and the in-use list, so a changed slot code shows
      // in both.
      BookPtr book = Book(name);
      book->int触发位置编码 = slot;
      book->is已经使用 = true;
      owned.List_Jn背包技能书信息.push_back(book);
      owned.list_Jn使用的技能信息.push_back(book);
    }
    wl::Resources::Instantiate(kToolbar预制体);
    Step();
    return *GJManger工具栏管理器::GetInstance();
  }
  // Stays in the order the books were given to Open, whatever slots they move to, so an index
  // names a book and not a slot.
  static std::vector<BookPtr>& InUse() {
    return GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_Jn使用的技能信息;
  }
  // Slot -> the name its registration fires ("SkillNULL" when empty).
  std::vector<std::string> Registered() const {
    // "-" marks a slot with no registration at all, which a comparison can tell apart from the
    // "SkillNULL" of an empty one.
    std::vector<std::string> names(8, "-");
    for (const auto& [slot, condition] : registry->Dic触发合集) names[static_cast<size_t>(slot)] = condition.Name触发名字;
    return names;
  }
  std::vector<std::string> Shown(const GJManger工具栏管理器& bar) const {
    std::vector<std::string> names;
    // An empty cell gives an empty string, so the result has one entry per cell and its index is
    // the slot.
    for (const auto& cell : bar.list技能显示格子) names.push_back(cell->Skill() ? cell->Skill()->name_str : "");
    return names;
  }
  static wl::Vec2 Centre(const CellDrag拖动格子& cell) {
    const wl::Rect r = cell.GetComponent<wl::UIRect>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // Press at `from`, move there in a few steps, release.
  static void Drag(wl::Vec2 from, wl::Vec2 to) {
    PointerDown(from);
    Step();
    for (int i = 1; i <= 6; ++i) {
      // Moves by sixths of the way, so the pointer already rests on the target, at i = 6, before
      // the release.
      PointerMove(from + (to - from) * (static_cast<float>(i) / 6));
      Step();
    }
    PointerUp(to);
    Step();
  }

  // Set by Open and null until then, so Registered() may be called only after it.
  Jnmgr玩家技能管理器* registry = nullptr;
};

TEST_F(ToolbarTest, SlotsTakeTheirTriggerStatesAndRunes) {
  GJManger工具栏管理器& bar = Open({});
  ASSERT_EQ(bar.list技能显示格子.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(bar.list技能显示格子[i]->int触发位置编码, i);
    EXPECT_EQ(bar.list技能显示格子[i]->E_技能触发状态, Jnmgr玩家技能管理器::k工具栏触发状态[i]);
    EXPECT_TRUE(bar.list技能显示格子[i]->FwIcon->gameObject().activeSelf());
  }
  EXPECT_EQ(Registered(), std::vector<std::string>(8, "SkillNULL"));
}

TEST_F(ToolbarTest, RefreshPlacesUnplacedBooksInTheFirstFreeSlotAndOnlyTheFirstEight) {
  GJManger工具栏管理器& bar =
      Open({{"疾风之刃", -1}, {"死亡射线", 3}, {"泡泡攻击", -1}, {"飓风", 3}, {"眩晕", 7}, {"击退", -1},
            {"奔雷咒", -1}, {"吸血", -1}, {"大河剑意", -1}});
  // 飓风 takes slot 3 from 死亡射线, which keeps its code; the ninth book is not placed.
  EXPECT_EQ(Shown(bar), (std::vector<std::string>{"疾风之刃", "泡泡攻击", "击退", "飓风", "奔雷咒", "吸血", "", "眩晕"}));
  EXPECT_EQ(Registered(), (std::vector<std::string>{"Skill疾风之刃", "Skill泡泡攻击", "Skill击退", "Skill飓风",
                                                    "Skill奔雷咒", "Skill吸血", "SkillNULL", "Skill眩晕"}));
  // The codes -1 are filled in list order: 疾风之刃 gets 0, 泡泡攻击 1, 击退 2, and 奔雷咒 skips the taken 3
  // and gets 4, 吸血 5. Slot 6 stays empty because only the first eight books are handled. Entry 7
  // below is 吸血, in slot 5.
  EXPECT_EQ(InUse()[0]->int触发位置编码, 0);
  EXPECT_EQ(InUse()[0]->触发状态string, "玩家站立触发");
  EXPECT_EQ(InUse()[7]->触发状态string, "敌人死亡触发");
  EXPECT_EQ(InUse()[8]->int触发位置编码, -1);
  EXPECT_TRUE(InUse()[8]->触发状态string.empty());
}

TEST_F(ToolbarTest, DraggingMovesSwapsOrChangesNothing) {
  GJManger工具栏管理器& bar = Open({{"疾风之刃", 1}, {"死亡射线", 2}});
  const auto& cells = bar.list技能显示格子;
  // A copy of the names, while cells refers to the live list, so later states can be compared with
  // this one.
  const auto before = Shown(bar);
  // Onto empty space, and back onto the slot it started from.
  Drag(Centre(*cells[1]), Centre(*cells[1]) + wl::Vec2{0, 400});
  EXPECT_EQ(Shown(bar), before);
  // A shift of 8 is small enough to end on the same slot, unlike the 400 above, which ends clear
  // of the bar.
  Drag(Centre(*cells[1]), Centre(*cells[1]) + wl::Vec2{0, 8});
  EXPECT_EQ(Shown(bar), before);
  // The picture that follows the pointer must be gone after a drag that changed nothing, too.
  EXPECT_EQ(BagCellDragManger背包格子拖动管理器::GetInstance()->DragImage拖动图片, nullptr);

  // Onto an empty slot: it moves and now fires when the player is hurt.
  Drag(Centre(*cells[1]), Centre(*cells[4]));
  EXPECT_EQ(Shown(bar), (std::vector<std::string>{"", "", "死亡射线", "", "疾风之刃", "", "", ""}));
  EXPECT_EQ(InUse()[0]->int触发位置编码, 4);
  EXPECT_EQ(InUse()[0]->触发状态string, "玩家受伤触发");
  // The slot left behind must be emptied in the registry as well, or the skill would fire from
  // both slots.
  EXPECT_EQ(Registered()[1], "SkillNULL");
  EXPECT_EQ(Registered()[4], "Skill疾风之刃");

  // Onto a taken slot: the two swap.
  Drag(Centre(*cells[4]), Centre(*cells[2]));
  EXPECT_EQ(Shown(bar), (std::vector<std::string>{"", "", "疾风之刃", "", "死亡射线", "", "", ""}));
  // 死亡射线, the second book in use, took slot 4 in the swap and with it that slot's trigger state.
  EXPECT_EQ(InUse()[1]->触发状态string, "玩家受伤触发");
}

TEST_F(ToolbarTest, TakingASkillOffFreesItsSlotForTheNextBook) {
  GJManger工具栏管理器& bar = Open({{"疾风之刃", -1}, {"死亡射线", -1}});
  // Press and release at one point count as a click, not a drag, and bring up the tooltip for the
  // book in slot 0.
  PointerDown(Centre(*bar.list技能显示格子[0]));
  Step();
  PointerUp(Centre(*bar.list技能显示格子[0]));
  Step(3);  // the tooltip loads
  auto* tip = UIManager::GetInstance().GetPanel得到面板<ItemTip背包物品技能书提示面板>();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->GetControlUIZJ组件<wl::TextGraphic>("btn1Text")->text, "卸下");
  EXPECT_NE(tip->GetControlUIZJ组件<wl::TextGraphic>("ItemTips")->text.find("当前状态:玩家站立触发\n等级:1"),
            std::string::npos);
  // Holds on to the book before the button removes it from the list; afterwards InUse()[0] is the
  // other book.
  BookPtr off = InUse()[0];
  tip->点击按钮();
  EXPECT_EQ(InUse().size(), 1u);
  EXPECT_EQ(off->int触发位置编码, -1);
  EXPECT_FALSE(off->is已经使用);
  // The remaining book keeps slot 1 and does not move up into the freed slot 0.
  EXPECT_EQ(Shown(bar), (std::vector<std::string>{"", "死亡射线", "", "", "", "", "", ""}));
  EXPECT_FALSE(tip->gameObject().activeSelf());
}

}  // namespace
}  // namespace skills_test
