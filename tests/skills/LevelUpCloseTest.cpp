// Closing the level-up choice (passing, buying, the advert) and the companion skill list.
#include <algorithm>
#include <map>
#include <string>

#include "combat/ZDManger.h"
#include "data/JsonMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "skills/CellTF.h"
#include "skills/PanelJn.h"
#include "tests/skills/LevelUpFixture.h"
#include "tests/support/game/GameTest.h"

namespace {
using namespace skills_test;

class LevelUpCloseTest : public LevelUpFixture {
 protected:
  // Appends to the table, so a test that loops has to clear it first. All entries are talents with
  // a cap of 10, which leaves room for several raises.
  void FillTable(int count) {
    for (int i = 0; i < count; ++i) Table().push_back(MakeSkill(std::to_string(1001 + i), "1001", 1001, 1, 10));
  }
  // What the choice looked like when it asked for the live attributes to be recomputed.
  struct AtRecompute {
    int calls = 0;
    bool waiting = false, open = false;
    // A scale of -1 cannot be mistaken for the paused 0, so a listener that was not called does
    // not look like one that saw a pause.
    float timeScale = -1;
  };
  void WatchRecompute() {
    // The state is copied inside the event, because after the tap the flag, the panel and the time
    // scale have already changed and the order could no longer be seen.
    EventCenter事件监听::GetInstance().AddEventListener<>(EventName::更新玩家战斗数据信息, [this] {
      ++seen.calls;
      seen.waiting = data.is等待玩完成家天赋选取;
      seen.open = Panel() != nullptr;
      seen.timeScale = wl::Time::timeScale();
    });
  }
  std::string SavedPlayerinfo() {
    return wl::ToJsonText(JsonMgr::GetInstance().LoadPlayerinfoDatas加载玩家存档<Playerinfo>(
        E_Path存档地址类型::persistentDataPath玩家数据存档地址));
  }
  // Keyed by the shared pointer, so each record counts by identity. The levels are copied, so the
  // map stays as it was when the table changes later.
  static std::map<Skill, int> Levels(const std::vector<Skill>& table) {
    std::map<Skill, int> out;
    for (const Skill& s : table) out[s] = s->Lv_int;
    return out;
  }

  AtRecompute seen;
};

TEST_F(LevelUpCloseTest, PassingRecomputesThenClearsTheFlagClosesResumesAndSaves) {
  FillTable(6);
  // A speed other than 1 shows that closing goes back to the player's setting and not to a fixed
  // normal speed.
  data.Playerinfo().is设置当前游戏速度 = 1.5f;
  WatchRecompute();
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  const auto before = Levels(Table());
  const float merit = Merit();
  Tap(Control(*panel, "BtnOne"));
  EXPECT_EQ(seen.calls, 1);
  EXPECT_TRUE(seen.waiting);  // recomputed first, while the choice was still open and paused
  EXPECT_TRUE(seen.open);
  EXPECT_EQ(seen.timeScale, 0);
  EXPECT_FALSE(data.is等待玩完成家天赋选取);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FLOAT_EQ(wl::Time::timeScale(), 1.5f);
  // Passing costs nothing and teaches nothing: levels and merit are as they were.
  EXPECT_EQ(Levels(Table()), before);
  EXPECT_FLOAT_EQ(Merit(), merit);
  EXPECT_EQ(SavedPlayerinfo(), wl::ToJsonText(data.Playerinfo()));
}

TEST_F(LevelUpCloseTest, BuyingClosesTheSameWayAndTheLiveAttributesFollow) {
  // Both skills raise attack by the same amount, so the check holds whichever one the first card
  // shows.
  SetTable({MakeSkill("1002", "1001", 1002, 7, 10), MakeSkill("1003", "1001", 1002, 7, 10)});
  auto* combat = wl::GameObject::Create("Player")->AddComponent<ZDManger玩家战斗数据控制器>();
  // Fills the live attributes once, to give the baseline that the purchase must exceed.
  combat->Init初始化更新玩家战斗属性();
  const float attack = combat->PlayerDate初始化数据信息->GJ_攻击;
  WatchRecompute();
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  Tap(Control(*Cards(*panel)[0], "btn选择"));
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(data.is等待玩完成家天赋选取);
  EXPECT_EQ(wl::Time::timeScale(), 1);
  EXPECT_GT(combat->PlayerDate初始化数据信息->GJ_攻击, attack);
  const float live = combat->PlayerDate初始化数据信息->GJ_攻击;
  // A further recompute must find the purchase already counted, and must not add it a second time.
  combat->战斗中实时更新玩家战斗数据信息();
  EXPECT_FLOAT_EQ(combat->PlayerDate初始化数据信息->GJ_攻击, live);  // nothing left to pick up
  EXPECT_EQ(SavedPlayerinfo(), wl::ToJsonText(data.Playerinfo()));
}

TEST_F(LevelUpCloseTest, TheAdvertRaisesEveryOfferedSkillTheLockedOneIncludedForNoMerit) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Restart();
    UIManager::GetInstance().OnDestroy清空面板销毁所有面板();
    // FillTable appends, so without clearing, the table would grow by five with each seed.
    Table().clear();
    FillTable(5);
    // One locked skill and four others give a lead card plus three more offers.
    Table()[3]->is锁定技能 = true;
    // The last click is set back to the earliest time, so the tap of the previous seed does not
    // count as recent.
    ads.上次点击的时间 = AdMgr广告加载管理器::Clock::time_point::min();
    wl::Random::Seed(seed);
    PanelWJ随机成长技能面板* panel = Open();
    ASSERT_NE(panel, nullptr);
    std::map<Skill, int> expected = Levels(Table());
    // Counted per offer, not per skill: for offers D, A, B, A the expected gain is 1 for D and B
    // and 2 for A.
    for (const Skill& s : panel->listinfo当前生成的多个技能信息) expected[s] += 1;  // twice if offered twice
    ASSERT_EQ(panel->listinfo当前生成的多个技能信息[0], Table()[3]);
    const float merit = Merit();
    const auto before = Levels(Table());
    video->loaded = true;
    Tap(Control(*panel, "BtnAll"));
    // The counter runs on through the loop, one showing per pass, so it equals the seed.
    ASSERT_EQ(video->shows, seed);
    EXPECT_EQ(Levels(Table()), before);
    EXPECT_NE(Panel(), nullptr);  // nothing happens before the video ends
    video->End(true);
    EXPECT_EQ(Levels(Table()), expected);
    EXPECT_FLOAT_EQ(Merit(), merit);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_FALSE(data.is等待玩完成家天赋选取);
    EXPECT_EQ(wl::Time::timeScale(), 1);
  }
}

TEST_F(LevelUpCloseTest, AnAdvertEndingAfterTheChoiceClosedChangesNothing) {
  FillTable(5);
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  Tap(Control(*panel, "BtnAll"));  // nothing cached: the reward waits
  Tap(Control(*panel, "BtnOne"));
  // Taken after the choice has closed, so any later difference can come only from the waiting
  // reward.
  const auto before = Levels(Table());
  // The video ends with success although its panel is gone; the late callback must not raise the
  // skills once offered.
  video->End(true);
  EXPECT_EQ(Levels(Table()), before);
}

TEST_F(LevelUpCloseTest, TheAdvertRaisesTheOfferedSkillsNotARedrawnCardsNewOne) {
  FillTable(6);
  PanelWJ随机成长技能面板* panel = Open();
  ASSERT_NE(panel, nullptr);
  // A draw whose third card turns into another skill.
  Skill redrawn;
  for (int seed = 1;; ++seed) {
    // Bounds the search: if no seed below 100 gives a suitable draw, the test fails instead of
    // looping forever.
    ASSERT_LT(seed, 100);
    wl::Random::Seed(seed);
    panel->随机刷新格子刷新显示格子信息();
    Cell随机成长技能* card = Cards(*panel)[2];
    const Skill offered = card->Addinfo;
    Control(*card, "btn切换").onClick.Invoke();
    // The new skill must differ from the offered one and also be absent from the other offers, or
    // the advert would raise it anyway and the test would prove nothing.
    if (card->Addinfo != offered && std::count(panel->listinfo当前生成的多个技能信息.begin(),
                                               panel->listinfo当前生成的多个技能信息.end(), card->Addinfo) == 0) {
      redrawn = card->Addinfo;
      break;
    }
  }
  // The offer list is what the advert raises; a re-draw only changes what the card shows.
  std::map<Skill, int> expected = Levels(Table());
  for (const Skill& s : panel->listinfo当前生成的多个技能信息) expected[s] += 1;
  // Confirms that the expectation leaves the re-drawn skill at its present level.
  EXPECT_EQ(expected[redrawn], Levels(Table())[redrawn]);
  video->loaded = true;
  Tap(Control(*panel, "BtnAll"));
  video->End(true);
  EXPECT_EQ(Levels(Table()), expected);
}

TEST_F(LevelUpCloseTest, ExperienceForTwoLevelsOpensTheChoiceTwiceOneAfterTheOther) {
  FillTable(6);
  // Enough experience for levels 1 and 2 arrives in one call, so both level-ups are due at once.
  data.ChangeJYZ(GameDateMgr玩家数据管理::Get升级所需经验值(1) + GameDateMgr玩家数据管理::Get升级所需经验值(2));
  Step(3);
  PanelWJ随机成长技能面板* first = Panel();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(data.Playerinfo().Lv_, 2);  // the second level waits for this choice
  EXPECT_EQ(wl::Time::timeScale(), 0);
  Tap(Control(*first, "BtnOne"));
  Step(3);
  PanelWJ随机成长技能面板* second = Panel();
  ASSERT_NE(second, nullptr);
  // Only the addresses are compared; the first panel is not read after it has closed.
  EXPECT_NE(second, first);
  EXPECT_FLOAT_EQ(data.Playerinfo().Lv_, 3);
  EXPECT_TRUE(data.is等待玩完成家天赋选取);
  Tap(Control(*second, "BtnOne"));
  Step(3);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_FALSE(data.is等待玩完成家天赋选取);
  EXPECT_FLOAT_EQ(data.Playerinfo().Lv_, 3);
}

TEST_F(LevelUpCloseTest, TheSkillListShowsEverySkillWithItsLevelInStars) {
  FillTable(4);
  // One level differs from the rest, so rows that showed a fixed star count would fail.
  Table()[2]->Lv_int = 3;
  PanelWJ随机成长技能面板* choice = Open();
  ASSERT_NE(choice, nullptr);
  Tap(Control(*choice, "Btn技能总览"));
  Step(3);
  auto* list = UIManager::GetInstance().GetPanel得到面板<PanelJn玩家天赋技能成长>();
  ASSERT_NE(list, nullptr);
  const auto rows = list->content背包格子容器->GetComponentsInChildren<Cell天赋技能>();
  ASSERT_EQ(rows.size(), Table().size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows follow the order of the table and refer to its own records, not to copies.
    EXPECT_EQ(rows[i]->Addinfo, Table()[i]);
    EXPECT_EQ(Text(*rows[i], "ItemName"), Table()[i]->name_str);
    EXPECT_EQ(Text(*rows[i], "TipsText"), Table()[i]->tips_str);
    EXPECT_EQ(Text(*rows[i], "LvText"), std::to_string(Table()[i]->Lv_int) + "★");
  }
  Tap(Control(*list, "Exit退出按钮"));
  Step();
  EXPECT_EQ(UIManager::GetInstance().GetPanel得到面板<PanelJn玩家天赋技能成长>(), nullptr);
  EXPECT_NE(Panel(), nullptr);  // the choice is still waiting under it
}

TEST_F(LevelUpCloseTest, TheSkillListOfAnEmptyTableIsLoggedAndEmpty) {
  // The capture has to exist before the panel is shown, since the error is logged while it opens.
  wl::LogCapture log;
  UIManager::GetInstance().ShowPanel显示<PanelJn玩家天赋技能成长>();
  Step(3);
  auto* list = UIManager::GetInstance().GetPanel得到面板<PanelJn玩家天赋技能成长>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(log.Contains("数据异常", wl::LogLevel::Error));
  EXPECT_TRUE(list->content背包格子容器->GetComponentsInChildren<Cell天赋技能>().empty());
}
}  // namespace
