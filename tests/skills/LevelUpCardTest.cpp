// One card of the level-up choice: what it shows, buying, re-drawing and locking.
#include <algorithm>
#include <cmath>
#include <string>

#include "combat/TipsMgr.h"
#include "data/JsonMgr.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "tests/skills/LevelUpFixture.h"
#include "tests/support/game/GameTest.h"

namespace {
using namespace skills_test;

class LevelUpCardTest : public LevelUpFixture {
 protected:
  // The choice opened on this table, with its only card.
  Cell随机成长技能* OpenWithOneCard(const Skill& skill) {
    SetTable({skill});
    PanelWJ随机成长技能面板* panel = Open();
    if (!panel || panel->ListCell.size() != 1) return nullptr;
    return Cards(*panel)[0];
  }
};

TEST_F(LevelUpCardTest, ACardShowsNameWithLevelTypeDescriptionAndPrice) {
  struct Case {
    int lv;
    const char* price;
  };
  // Price 1.5 x (lv - 1)^1.5 + 15, shown cut to a whole number; level 0 costs what level 1 costs.
  const Case cases[] = {{0, "15"}, {1, "15"}, {5, "27"}, {10, "55"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    Skill s = MakeSkill("1001", "1001", 1001, 1, 20, c.lv);
    s->name_str = "强身健体";
    s->tips_str = "锤炼筋骨";
    s->type_str = "天赋·气血";
    Cell随机成长技能* card = OpenWithOneCard(s);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(*card, "ItemName"), "强身健体*" + std::to_string(c.lv) + "级");
    // At level 10 the price is 1.5 x 27 + 15 = 55.5, and the card shows 55.
    EXPECT_EQ(Text(*card, "TipsText"), std::string("锤炼筋骨\n需要功勋:") + c.price + "\n");
    EXPECT_EQ(Text(*card, "Item类型"), "天赋·气血");
    // Each case closes its panel and runs a frame, so that the next one opens a new choice on its
    // own table.
    UIManager::GetInstance().HidePanel销毁面板("PanelWJ随机成长技能面板", true);
    Step();
  }
}

TEST_F(LevelUpCardTest, SkillBooksWearTheGoldFrameAndTalentsNone) {
  struct Case {
    const char* kind;
    float alpha, scale;
  };
  const Case cases[] = {{"1002", 1, 1.1f}, {"1001", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Cell随机成长技能* card = OpenWithOneCard(MakeSkill("s", c.kind));
    ASSERT_NE(card, nullptr);
    const wl::Color frame = card->GetControlUIZJ组件<wl::Image>("btn选择")->color;
    // The colour is compared with alpha forced to 1, because both kinds carry the same gold; a
    // talent hides the frame through alpha 0, not through another colour.
    EXPECT_EQ(frame.WithAlpha(1), wl::Color::FromRGBA8(255, 210, 0));
    EXPECT_FLOAT_EQ(frame.a, c.alpha);
    EXPECT_FLOAT_EQ(Control(*card, "btn选择").transform().localScale().x, c.scale);
    UIManager::GetInstance().HidePanel销毁面板("PanelWJ随机成长技能面板", true);
    Step();
  }
}

TEST_F(LevelUpCardTest, BuyingNeedsAtLeastThePriceInMerit) {
  const float price = Cell随机成长技能::Get技能价格(5);  // 27.0...: not a whole number of merit
  struct Case {
    float merit;
    bool bought;
  };
  // The rows sit on both sides of the limit: exactly the price buys, while nextafter gives the
  // largest float below it, which must be refused.
  const Case cases[] = {{price, true}, {price + 40, true}, {std::nextafter(price, 0.0f), false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.merit);
    Restart();
    // A refused purchase leaves its panel open, so all panels are destroyed before the next case
    // opens its own.
    UIManager::GetInstance().OnDestroy清空面板销毁所有面板();
    Skill s = MakeSkill("1002", "1001", 1002, 3, 20, 5);
    SetMerit(c.merit);
    // Read before the purchase, so the check below measures the gain of 3 and does not depend on
    // the starting value.
    const float attack = data.Playerinfo().GJ_攻击for_技能加成属性;
    Cell随机成长技能* card = OpenWithOneCard(s);
    ASSERT_NE(card, nullptr);
    Tap(Control(*card, "btn选择"));
    Step();
    if (c.bought) {
      EXPECT_EQ(s->Lv_int, 6);
      EXPECT_FLOAT_EQ(data.Playerinfo().GJ_攻击for_技能加成属性, attack + 3);
      // The tolerance allows for float rounding in the subtraction.
      EXPECT_NEAR(Merit(), c.merit - price, 1e-3f);
      EXPECT_EQ(Panel(), nullptr);
      EXPECT_FALSE(TipShown("功勋不够!!"));
    } else {
      EXPECT_EQ(s->Lv_int, 5);
      EXPECT_FLOAT_EQ(data.Playerinfo().GJ_攻击for_技能加成属性, attack);
      EXPECT_FLOAT_EQ(Merit(), c.merit);
      EXPECT_NE(Panel(), nullptr);
      // A refusal must leave the game paused, because the player still has to choose.
      EXPECT_EQ(wl::Time::timeScale(), 0);
      EXPECT_TRUE(TipShown("功勋不够!!"));
    }
  }
}

TEST_F(LevelUpCardTest, ACardIsReDrawnOnlyOnceFromAllButTheLastTableEntry) {
  // Four entries, of which the last is barred from the re-draw and one is maxed. The panel's own
  // draw skips maxed skills, so a maxed one can reach the card only through the re-draw.
  SetTable({MakeSkill("a"), Maxed(MakeSkill("m")), MakeSkill("b"), MakeSkill("last")});
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  bool sawMaxed = false;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    wl::Random::Seed(seed);
    // Drawing the whole choice again gives each seed a card that has its re-draw available.
    panel->随机刷新格子刷新显示格子信息();
    Cell随机成长技能* card = Cards(*panel)[0];
    EXPECT_FALSE(card->is已经再次随机);
    Control(*card, "btn切换").onClick.Invoke();
    const Skill shown = card->Addinfo;
    EXPECT_TRUE(card->is已经再次随机);
    EXPECT_NE(shown->id_str, "last");
    EXPECT_EQ(Text(*card, "ItemName"), shown->name_str + "*0级");
    sawMaxed |= shown->isMax;
    // Three more clicks are sent straight to the event instead of through Tap; the card has to
    // keep its skill even so.
    for (int again = 0; again < 3; ++again) Control(*card, "btn切换").onClick.Invoke();
    EXPECT_EQ(card->Addinfo, shown);
    EXPECT_FALSE(Control(*card, "btn切换").interactable());
  }
  EXPECT_TRUE(sawMaxed);  // the whole table is drawn from, maxed skills included
}

TEST_F(LevelUpCardTest, LockingMarksTheTableRecordAndTheNextChoiceOffersItFirst) {
  // Six unlocked skills give three cards; a lock adds a fourth, which is the count checked after
  // reopening.
  for (int i = 0; i < 6; ++i) Table().push_back(MakeSkill(std::to_string(i)));
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  Cell随机成长技能* card = Cards(*panel)[1];
  // Held as the table's own record, so the lock can be followed after the card and its panel are
  // gone.
  const Skill chosen = card->Addinfo;
  Tap(Control(*card, "btn锁定"));
  Step();
  EXPECT_TRUE(chosen->is锁定技能);
  EXPECT_EQ(card->GetControlUIZJ组件<wl::Image>("btn锁定")->color, TipsMgr::GetColor(E_color::紫色));
  EXPECT_EQ(Text(*card, "Text锁定"), "已锁定");
  EXPECT_EQ(TipCount("已锁定当前技能!!下次随机必然会出现,可以多个锁定但只会出现第一个!!"), 1);

  Tap(Control(*panel, "BtnOne"));
  // Closing saved the lock with the table.
  const auto saved = JsonMgr::GetInstance().LoadPlayerinfoDatas加载玩家存档<PlayerJninfo玩家成长技能信息>(
      E_Path存档地址类型::persistentDataPath玩家数据存档地址);
  // Searched by id because loading creates new records, whose pointers never equal those of the
  // live table.
  const auto savedChosen = std::find_if(saved.list_info.begin(), saved.list_info.end(),
                                        [&](const Skill& s) { return s->id_str == chosen->id_str; });
  ASSERT_NE(savedChosen, saved.list_info.end());
  EXPECT_TRUE((*savedChosen)->is锁定技能);
  panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->listinfo当前生成的多个技能信息.size(), 4u);
  // Here the pointers are compared: the reopened choice must offer the very record that was
  // locked, and in first place.
  EXPECT_EQ(panel->listinfo当前生成的多个技能信息[0], chosen);

  Cell随机成长技能* lead = Cards(*panel)[0];
  Tap(Control(*lead, "btn锁定"));  // unlocking: no tip
  Step();
  EXPECT_FALSE(chosen->is锁定技能);
  EXPECT_EQ(lead->GetControlUIZJ组件<wl::Image>("btn锁定")->color, TipsMgr::GetColor(E_color::黑灰));
  // The count covers both taps, so it stays at 1 only if unlocking adds no tip.
  EXPECT_EQ(TipCount("已锁定当前技能!!下次随机必然会出现,可以多个锁定但只会出现第一个!!"), 1);
}

TEST_F(LevelUpCardTest, ACardBackFromThePoolMayBeReDrawnAgain) {
  for (int i = 0; i < 6; ++i) Table().push_back(MakeSkill(std::to_string(i)));
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Uses up the re-draw of every card, so whichever of them the pool hands back has a spent flag
  // to clear.
  for (Cell随机成长技能* card : Cards(*panel)) Control(*card, "btn切换").onClick.Invoke();
  panel->随机刷新格子刷新显示格子信息();
  for (Cell随机成长技能* card : Cards(*panel)) {
    EXPECT_FALSE(card->is已经再次随机);
    // The flag and the button state are separate, and both must be reset when a card is shown
    // again.
    EXPECT_TRUE(Control(*card, "btn切换").interactable());
  }
}
}  // namespace
