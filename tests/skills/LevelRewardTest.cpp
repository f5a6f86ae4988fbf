// The level reward of a growth skill: the attribute its reward code names, the skill-book list
// of the bag, and the cap.
#include <string>

#include "engine/Json.h"
#include "tests/skills/LevelUpFixture.h"

namespace {
using namespace skills_test;

// Tests apply levels straight to the reward function, with no panel open and no merit spent.
class LevelRewardTest : public LevelUpFixture {
 protected:
  // One level of the skill, as buying applies it.
  static void Learn(const Skill& s) {
    // The level goes up before the reward is applied, so the cap is judged on the new level: a
    // record at 2 of 3 becomes 3 and is marked.
    s->Lv_int += 1;
    PanelWJ随机成长技能面板::技能升级属性奖励(s, static_cast<float>(s->Lv_int));
  }
};

TEST_F(LevelRewardTest, EachRewardCodeRaisesOnlyItsOwnSaveField) {
  struct Case {
    int code;
    // A pointer to member lets one loop address a different save field in each row.
    float Playerinfo::*field;  // none: nothing may change
  };
  const Case cases[] = {
      {1001, &Playerinfo::HP_for_技能加成属性},
      {1002, &Playerinfo::GJ_攻击for_技能加成属性},
      {1003, &Playerinfo::LL_灵力for_技能加成属性},
      {1004, &Playerinfo::FY_防御for_技能加成属性},
      {1005, &Playerinfo::MK_魔抗for_技能加成属性},
      {1006, &Playerinfo::BJ_暴击for_技能加成属性},
      {1007, &Playerinfo::SD_玩家移动速度加成},
      {1008, &Playerinfo::Fir_技能弹道数量for_技能加成属性},
      {1009, &Playerinfo::Fir_技能发射角度_SZ玩家设置},
      {1010, &Playerinfo::Fir_技能范围系数for_技能加成属性},
      {0, nullptr},
      {1011, nullptr},
  };
  for (const Case& c : cases) {
    // Kind 1001 is a talent and 1002 a skill book; the code has to move the same field for both.
    for (const char* kind : {"1001", "1002"}) {
      SCOPED_TRACE(testing::Message() << c.code << " kind " << kind);
      // Save and bag start afresh for each pass, so amounts from earlier codes cannot add up.
      data.Playerinfo() = Playerinfo{};
      Bag().clear();
      Skill s = MakeSkill("s", kind, c.code, 2.5f, 5, 1);
      SetTable({s});
      Playerinfo expected;
      if (c.field) expected.*c.field += 2.5f;
      Learn(s);
      // Comparing the whole save as text also catches a change to a field that the row does not
      // name. For code 1001 only the first listed field may differ from a new save, by 2.5.
      EXPECT_EQ(wl::ToJsonText(data.Playerinfo()), wl::ToJsonText(expected));
      EXPECT_EQ(s->Lv_int, 2);  // recorded even when no attribute moves
    }
  }
}

TEST_F(LevelRewardTest, ASkillBookGoesIntoTheBagOnceAndIsMarkedAtItsCap) {
  Skill book = MakeSkill("1011", "1002", 1002, 1, 3);
  Skill other = MakeSkill("1012", "1002", 1002, 1, 3);
  // The other book stands first, so the learnt one is not simply the first entry of the table.
  SetTable({other, book});
  Learn(book);
  ASSERT_EQ(Bag().size(), 1u);
  EXPECT_EQ(Bag()[0], book);  // the table's record itself
  Learn(book);
  EXPECT_EQ(Bag().size(), 1u);
  EXPECT_FALSE(book->isMax);
  // Third level of three: the first call added the book, the second only raised it, and this one
  // reaches the cap.
  Learn(book);
  EXPECT_EQ(Bag().size(), 1u);
  EXPECT_TRUE(book->isMax);
  Learn(other);
  EXPECT_EQ(Bag().size(), 2u);
  EXPECT_FALSE(other->isMax);
}

TEST_F(LevelRewardTest, AppendingDoesNotCheckTheCapSoALevelOneBookIsMarkedAtItsNextLevel) {
  Skill book = MakeSkill("1029", "1002", 1008, 1, 1);
  SetTable({book});
  Learn(book);
  EXPECT_EQ(Bag().size(), 1u);
  EXPECT_FALSE(book->isMax);
  // The level is now 2 with a cap of 1, so the mark has to be set for a level past the cap as well
  // as one equal to it.
  Learn(book);
  EXPECT_TRUE(book->isMax);
}

TEST_F(LevelRewardTest, ATalentIsMarkedInTheTableWhenItReachesItsCap) {
  struct Case {
    int lvMax, lvBefore;
    bool maxed;
  };
  // The level before learning is listed: 1 of 3 becomes 2 and stays open, 2 becomes 3 and is
  // marked, and 5 becomes 6, which is past the cap and still marked.
  const Case cases[] = {{3, 1, false}, {3, 2, true}, {3, 5, true}, {1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lvBefore << " of " << c.lvMax);
    Skill talent = MakeSkill("1001", "1001", 1001, 1, c.lvMax, c.lvBefore);
    SetTable({MakeSkill("1002"), talent});
    Learn(talent);
    EXPECT_EQ(talent->isMax, c.maxed);
    EXPECT_TRUE(Bag().empty());
  }
}

TEST_F(LevelRewardTest, ABagCopyReadBackFromASaveStaysOneEntryAndTheTableRecordIsMarked) {
  Skill book = MakeSkill("1011", "1002", 1002, 1, 2, 1);
  SetTable({book});
  // The copy has the same id but is a separate object. A bag search by pointer would miss it and
  // add a second entry.
  auto copy = std::make_shared<Jninfo玩家成长技能信息>(*book);  // what loading the two files gives
  Bag() = {copy};
  Learn(book);
  EXPECT_EQ(Bag().size(), 1u);
  // The level goes from 1 to 2, the cap, and the mark must reach both objects, since table and bag
  // no longer share one record.
  EXPECT_TRUE(book->isMax);
  EXPECT_TRUE(copy->isMax);
}
}  // namespace
