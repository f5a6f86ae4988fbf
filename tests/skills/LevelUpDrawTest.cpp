// Which growth skills the level-up choice offers.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "tests/skills/LevelUpFixture.h"

namespace {
using namespace skills_test;

// The tests change the table, draw under many seeds and examine the offer list, so a rule is
// checked over a range of random results and not on one lucky draw.
class LevelUpDrawTest : public LevelUpFixture {
 protected:
  // Draws again under each seed and hands the offers over.
  template <class Check>
  void ForSeeds(PanelWJ随机成长技能面板& panel, int seeds, Check check) {
    // Each pass seeds first and draws second, so a failing seed from the trace reproduces its
    // offers. An ASSERT inside the check ends only that call, and the remaining seeds still run.
    for (int seed = 1; seed <= seeds; ++seed) {
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      wl::Random::Seed(seed);
      panel.随机刷新格子刷新显示格子信息();
      check(panel.listinfo当前生成的多个技能信息);
    }
  }
  static bool Has(const std::vector<Skill>& offers, const Skill& s) {
    // Compares shared pointers, so another record with the same id would not count as present.
    return std::find(offers.begin(), offers.end(), s) != offers.end();
  }
};

TEST_F(LevelUpDrawTest, OpeningPausesAndShowsOneCardPerOffer) {
  for (int i = 0; i < 8; ++i) Table().push_back(MakeSkill(std::to_string(1001 + i), "1001", 1001, 1, 5, i));
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 0);
  const auto cards = Cards(*panel);
  ASSERT_EQ(cards.size(), 3u);
  ASSERT_EQ(panel->listinfo当前生成的多个技能信息.size(), 3u);
  for (size_t i = 0; i < cards.size(); ++i) {
    // Cards and offers run in the same order, so index i means the same skill in both lists.
    EXPECT_EQ(cards[i]->Addinfo, panel->listinfo当前生成的多个技能信息[i]);
    EXPECT_TRUE(cards[i]->transform().IsChildOf(panel->content背包格子容器->transform()));
    EXPECT_EQ(cards[i]->transform().localScale().x, 1);
    EXPECT_EQ(Text(*cards[i], "ItemName"), cards[i]->Addinfo->name_str + "*" + std::to_string(cards[i]->Addinfo->Lv_int) + "级");
  }
}

TEST_F(LevelUpDrawTest, OnlyTheFirstLockedUnmaxedSkillIsTheExtraCard) {
  struct Case {
    const char* name;
    std::vector<Skill> table;
    int lead;  // table index of the skill that must come first; -1: none
  };
  auto plain = [](int i) { return MakeSkill(std::to_string(i)); };
  const std::vector<Case> cases = {
      {"two locked", {plain(0), Locked(plain(1)), plain(2), Locked(plain(3)), plain(4), plain(5), plain(6)}, 1},
      {"a maxed lock does not block the next",
       {Maxed(Locked(plain(0))), plain(1), plain(2), Locked(plain(3)), plain(4), plain(5), plain(6)}, 3},
      {"only a maxed lock", {plain(0), Maxed(Locked(plain(1))), plain(2), plain(3), plain(4), plain(5)}, -1},
  };
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The panel stays open while its table is replaced; the next draw has to work from the new
    // one.
    Table() = c.table;
    ForSeeds(*panel, 40, [&](const std::vector<Skill>& offers) {
      // A lead card comes on top of the usual three, hence four offers with a usable lock and
      // three without. In the first case entry 1 leads, and the lock on entry 3 earns no second
      // extra card.
      ASSERT_EQ(offers.size(), c.lead >= 0 ? 4u : 3u);
      if (c.lead >= 0) {
        EXPECT_EQ(offers[0], c.table[c.lead]);
      }
      // Holds for the lead too: a maxed skill is kept out even when it is locked.
      for (const Skill& s : offers) EXPECT_FALSE(s->isMax);
    });
  }
}

TEST_F(LevelUpDrawTest, WithExactlyFourUnmaxedSkillsTheFourthIsNeverDrawn) {
  // Maxed entries stand between the others, so a position among the unmaxed skills is not a
  // position in the table.
  SetTable({Maxed(MakeSkill("m1")), MakeSkill("u1"), MakeSkill("u2"), Maxed(MakeSkill("m2")), MakeSkill("u3"),
            MakeSkill("u4"), Maxed(MakeSkill("m3"))});
  const Skill u4 = Table()[5];
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  std::set<std::string> seen;
  bool repeated = false;
  ForSeeds(*panel, 200, [&](const std::vector<Skill>& offers) {
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_FALSE(Has(offers, u4));
    for (const Skill& s : offers) seen.insert(s->id_str);
    // A set drops duplicates, so it is smaller than the list exactly when a skill was offered
    // twice.
    repeated |= std::set<Skill>(offers.begin(), offers.end()).size() < offers.size();
  });
  // Over 200 seeds each of the first three must turn up, which shows that only the fourth is
  // excluded.
  EXPECT_EQ(seen, (std::set<std::string>{"u1", "u2", "u3"}));
  EXPECT_TRUE(repeated);  // draws are independent: one skill may be offered twice
}

TEST_F(LevelUpDrawTest, WithThreeOrFewerLeftEachIsOfferedOnceWithoutADraw) {
  struct Case {
    const char* name;
    std::vector<Skill> table;
    std::vector<std::string> offers;
  };
  // The lock is taken out before the rest are counted. With four left and b locked, three remain
  // and follow in table order: b, a, c, d. Four unlocked skills would be drawn at random instead.
  const std::vector<Case> cases = {
      {"three left", {MakeSkill("a"), Maxed(MakeSkill("m")), MakeSkill("b"), MakeSkill("c")}, {"a", "b", "c"}},
      {"three left, one locked", {MakeSkill("a"), MakeSkill("b"), Locked(MakeSkill("c"))}, {"c", "a", "b"}},
      {"four left, one locked", {MakeSkill("a"), Locked(MakeSkill("b")), MakeSkill("c"), MakeSkill("d")},
       {"b", "a", "c", "d"}},
      {"one left", {Maxed(MakeSkill("m")), MakeSkill("a")}, {"a"}},
      {"all maxed", {Maxed(MakeSkill("m")), Maxed(MakeSkill("n"))}, {}},
  };
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table() = c.table;
    ForSeeds(*panel, 10, [&](const std::vector<Skill>& offers) {
      std::vector<std::string> ids;
      for (const Skill& s : offers) ids.push_back(s->id_str);
      // The ids are compared in order and under ten seeds, so a result that depended on the random
      // draw would fail.
      EXPECT_EQ(ids, c.offers);
      EXPECT_EQ(panel->ListCell.size(), offers.size());
    });
  }
}

TEST_F(LevelUpDrawTest, DrawingAgainReturnsTheOldCardsToThePool) {
  for (int i = 0; i < 6; ++i) Table().push_back(MakeSkill(std::to_string(i)));
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  // A copy of the list, because the next draw refills ListCell.
  const auto first = panel->ListCell;
  panel->随机刷新格子刷新显示格子信息();
  int shown = 0;
  // Only active children are counted, as a card returned to the pool may stay under the container
  // while inactive; each true adds 1.
  for (const auto& child : panel->content背包格子容器->children()) shown += child->activeSelf();
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(panel->ListCell.size(), 3u);
  // Pooled cards come back: the second draw reuses the first draw's objects.
  for (const auto& card : panel->ListCell) EXPECT_NE(std::find(first.begin(), first.end(), card), first.end());
}

TEST_F(LevelUpDrawTest, AnEmptyTableIsLoggedShowsNoCardAndCanBeClosed) {
  // Capture begins before the choice opens, because the error is logged during the draw.
  wl::LogCapture log;
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(log.Contains("数据异常", wl::LogLevel::Error));
  EXPECT_TRUE(panel->ListCell.empty());
  // Even with no card to pick, the pass button must clear the waiting flag and restore the time
  // scale, or the game would stay paused.
  Tap(Control(*panel, "BtnOne"));
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(data.is等待玩完成家天赋选取);
  EXPECT_EQ(wl::Time::timeScale(), 1);
}
}  // namespace
