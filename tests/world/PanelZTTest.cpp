// The pause screen: Escape opens and closes it over running play, its sliders set the save at
// once by their mappings and closing saves them, the character goes only on the third press,
// and a pending advert holds the screen until the reset.
#include <gtest/gtest.h>

#include "data/Dateinfo.h"
#include "data/PlayerJninfo.h"
#include "data/Playerinfo.h"
#include "data/PlayerinfoItems.h"
#include "enemies/EnemyMgr.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "tests/world/StageFlowFixture.h"
#include "world/GameSettings.h"
#include "world/PanelZMB.h"
#include "world/PanelZT.h"

namespace {

class PanelZTTest : public world_test::StageFlowFixture {
 protected:
  // The key is down for exactly one frame and released before the wait, so a later Escape in the
  // same test counts as a new press. The result is null if the panel has not opened within the
  // wait.
  PanelZT游戏暂停面板* OpenWithEscape() {
    PressKey(wl::Key::Escape);
    Step();
    ReleaseKey(wl::Key::Escape);
    return WaitFor<PanelZT游戏暂停面板>();
  }
  // The panel must be open and the name must be one of its sliders, because the lookup is
  // dereferenced without a check.
  static wl::Slider& SliderOf(PanelZT游戏暂停面板* panel, const std::string& name) {
    return *panel->GetControlUIZJ组件<wl::Slider>(name);
  }
  // Reads the record back from disk, while Data().Playerinfo() is the live copy in memory.
  // Comparing the two tells a setting that is merely applied from one that is saved.
  static Playerinfo SavedPlayer() {
    return JsonMgr::GetInstance().LoadPlayerinfoDatas加载玩家存档<Playerinfo>(
        E_Path存档地址类型::persistentDataPath玩家数据存档地址);
  }
};

TEST_F(PanelZTTest, EscapeOpensItOverPlayAndClosesItSavingTheSettings) {
  auto* panel = OpenWithEscape();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 0);
  EXPECT_EQ(world_test::Crowd().getTimeStep(), 0);
  EXPECT_NEAR(SliderOf(panel, "游戏变速Slider").value(), 1 - 0.6666667f, 1e-5) << "speed 1 shows about a third";
  // SetValue notifies the panel as a drag would, so the live record changes while the file still
  // holds the old speed.
  SliderOf(panel, "游戏变速Slider").SetValue(1);
  EXPECT_FLOAT_EQ(Data().Playerinfo().is设置当前游戏速度, 2.5f) << "at once";
  EXPECT_NE(SavedPlayer().is设置当前游戏速度, 2.5f) << "saved on closing";

  PressKey(wl::Key::Escape);
  Step();
  ReleaseKey(wl::Key::Escape);
  // The extra frame after the release lets the close finish before the panel is looked up.
  Step();
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), nullptr);
  // Resuming takes the speed from the record, so the clock goes to 2.5 and not back to 1.
  EXPECT_FLOAT_EQ(wl::Time::timeScale(), 2.5f) << "play resumes at the chosen speed";
  EXPECT_FLOAT_EQ(SavedPlayer().is设置当前游戏速度, 2.5f);
}

TEST_F(PanelZTTest, TheHudsSettingsButtonAndTheControllersStartOpenIt) {
  auto* hud = WaitFor<PanelZMB>();
  ASSERT_NE(hud, nullptr);
  // Pressed rather than tapped: a new character's tutorial spotlight holds taps to its own control.
  hud->GetControlUIZJ组件<wl::Button>("Btn设置")->onClick.Invoke();
  ASSERT_NE(WaitFor<PanelZT游戏暂停面板>(), nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 0);
  // Press and release are fed to separate frames. Without the release the second Start below would
  // not be a new press, and the panel could not be seen to open again.
  FeedNextFrame([] { wl::Input::FeedPadButton(wl::PadButton::Start, true); });
  Step();
  FeedNextFrame([] { wl::Input::FeedPadButton(wl::PadButton::Start, false); });
  Step(2);
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), nullptr);
  EXPECT_EQ(wl::Time::timeScale(), 1);
  FeedNextFrame([] { wl::Input::FeedPadButton(wl::PadButton::Start, true); });
  Step();
  FeedNextFrame([] { wl::Input::FeedPadButton(wl::PadButton::Start, false); });
  EXPECT_NE(WaitFor<PanelZT游戏暂停面板>(), nullptr);
}

TEST_F(PanelZTTest, EscapeDoesNotOpenItOverAnotherScreenThatPaused) {
  // Stops the clock with no pause panel involved, so the stopped clock is the only thing that
  // tells the pause key another screen is up.
  Data().ZT_Game_开始or暂停游戏方法(0);  // as the level-up choice does
  PressKey(wl::Key::Escape);
  Step(5);
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), nullptr);
}

// Another screen's close on Escape resumes play in the same frame the pause key sees it.
class ResumesOnEscape : public wl::Component {
 public:
  void Update() override {
    // Argument 1 resumes play, as 0 pauses it. Running before the pause key's own check, this
    // makes the game look unpaused while Escape still reads as just pressed.
    if (wl::Input::GetKeyDown(wl::Key::Escape)) GameDateMgr玩家数据管理::GetInstance().ZT_Game_开始or暂停游戏方法(1);
  }
};

TEST_F(PanelZTTest, EscapeThatClosesAnotherScreenDoesNotOpenThePauseScreen) {
  // Made before the stage, so it runs ahead of the pause key in every frame.
  wl::GameObject* other = wl::GameObject::Create("OtherScreen");
  other->AddComponent<ResumesOnEscape>();
  // The object has to outlive the scene load on the next line, otherwise nothing would resume play
  // on Escape.
  other->MarkSurviveSceneLoad();
  ASSERT_TRUE(wl::SceneManager::LoadScene("S1003"));
  Step(3);
  Data().ZT_Game_开始or暂停游戏方法(0);
  Step(2);
  PressKey(wl::Key::Escape);
  Step(5);
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), nullptr);
  // Shows that the helper really resumed play. Without this check the missing panel could simply
  // mean that the game had stayed paused.
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

TEST_F(PanelZTTest, SlidersSetTheSaveByTheirMappings) {
  // The pointer to member names the field of the record that a slider drives, so one loop can
  // check sliders that write to different fields.
  struct Case {
    const char* slider;
    float value;
    float Playerinfo::*field;
    float expected;
  };
  // The speed rows fit 1 + 1.5 × value: 0 gives 1 and 1 gives 2.5. The view rows fit 12.5 × value
  // with a floor of 4.5, and the angle rows 37.5 × value with a floor of 5, so 0.01 gives 5 and
  // not 0.375. Both volumes are stored as they are.
  const Case cases[] = {
      {"游戏变速Slider", 0, &Playerinfo::is设置当前游戏速度, 1},
      {"游戏变速Slider", 1, &Playerinfo::is设置当前游戏速度, 2.5f},
      {"视角范围Slider滑动条", 0, &Playerinfo::SZ相机视角缩放, 4.5f},
      {"视角范围Slider滑动条", 1, &Playerinfo::SZ相机视角缩放, 12.5f},
      {"Fri发射角度Slider滑动条", 0.01f, &Playerinfo::Fir_技能发射角度_SZ玩家设置, 5},
      {"Fri发射角度Slider滑动条", 1, &Playerinfo::Fir_技能发射角度_SZ玩家设置, 37.5f},
      {"Slider怪物气血加成", 0.5f, &Playerinfo::JC敌人气血加成, 2.5f},
      {"Slider怪物攻击加成", 1, &Playerinfo::JC敌人攻击加成, 4},
      {"背景音量Slider滑动条", 0.7f, &Playerinfo::SZ背景音量, 0.7f},
      {"音效Slider滑动条", 0.3f, &Playerinfo::SZ音效音量, 0.3f},
  };
  auto* panel = OpenWithEscape();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    wl::Slider& s = SliderOf(panel, c.slider);
    // For a target of 0 the slider is first put at 1, and for any other target at 0, silently, so
    // that only the SetValue below reaches the panel.
    s.SetValueWithoutNotify(c.value == 0 ? 1 : 0);  // so the value below is a change
    s.SetValue(c.value);
    EXPECT_NEAR(Data().Playerinfo().*c.field, c.expected, 1e-4) << c.slider << " at " << c.value;
  }
  // 12.5 × 0.6 = 7.5, which lies above the floor. A straight line from 4.5 to 12.5 would give 9.3
  // instead, so this value tells the two mappings apart.
  SliderOf(panel, "视角范围Slider滑动条").SetValue(0.6f);
  EXPECT_NEAR(wl::Camera::main()->orthographicSize, 7.5f, 1e-4) << "the camera takes the view at once";
  // The middle of the range gives 1 + 1.5 × 0.5 = 1.75, the number shown in the tip.
  SliderOf(panel, "游戏变速Slider").SetValue(0.5f);
  EXPECT_TRUE(TipShown("开启游戏加速:x1.75"));
  SliderOf(panel, "Slider滑动条键盘控制").SetValue(1);
  EXPECT_TRUE(Data().Playerinfo().is键盘控制);
  EXPECT_TRUE(TipShown("开启键盘控制"));
}

TEST_F(PanelZTTest, TheEnemyCountBonusFollowsTheSliderInsteadOfPilingUp) {
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  const int before = spawner->范围生成普通怪物数量Num;
  auto* panel = OpenWithEscape();
  wl::Slider& s = SliderOf(panel, "Slider怪物数量加成");
  // Ten notifications, from 0.05 up to 0.5. The bonus is 100 × the last value, here 50. If each
  // notification added its own share on top of the earlier ones, the total would be 5 + 10 + ... +
  // 50 = 275.
  for (int step = 1; step <= 10; ++step) s.SetValue(step / 20.0f);  // a drag to one half
  EXPECT_EQ(spawner->范围生成普通怪物数量Num, before + 50);
  // Back at zero the whole bonus has to come off again, leaving the spawner's own number.
  s.SetValue(0);
  EXPECT_EQ(spawner->范围生成普通怪物数量Num, before);
}

TEST_F(PanelZTTest, TheCharacterGoesOnlyOnTheThirdPress) {
  // A saved level 9 guarantees a file to delete and makes the new character's level 1
  // recognisable.
  Data().Playerinfo().Lv_ = 9;
  Data().SaveWJ保存玩家存档方法();
  auto* panel = OpenWithEscape();
  auto* del = panel->GetControlUIZJ组件<wl::Button>("Btn删除游戏");
  // The number at the end of the tip counts the presses made before this one, so the three presses
  // show X0, X1 and X2, and the files go on the one that shows X2.
  del->onClick.Invoke();
  del->onClick.Invoke();
  EXPECT_TRUE(TipShown("重新开始会销毁存档,确定请再次点击!!X0"));
  EXPECT_TRUE(TipShown("重新开始会销毁存档,确定请再次点击!!X1"));
  EXPECT_TRUE(SaveFileExists<Playerinfo>());
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), panel);
  del->onClick.Invoke();
  EXPECT_TRUE(TipShown("重新开始会销毁存档,确定请再次点击!!X2"));
  // Checked before any frame is stepped, since the stage loaded next creates a new character and
  // its files.
  EXPECT_FALSE(SaveFileExists<Playerinfo>());
  EXPECT_FALSE(SaveFileExists<Playerinfo玩家拥有的物品信息>());
  EXPECT_FALSE(SaveFileExists<PlayerJninfo玩家成长技能信息>());
  EXPECT_TRUE(SaveFileExists<Dateinfo永久不删档信息>());
  Step(5);
  EXPECT_EQ(wl::SceneManager::ActiveSceneName(), "S1003");
  EXPECT_EQ(Data().Playerinfo().Lv_, 1);
  Enter();
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

TEST_F(PanelZTTest, APendingAdvertHoldsTheScreenUntilTheReset) {
  video->loaded = false;  // no video yet: the reward waits
  auto* panel = OpenWithEscape();
  TapIn(panel, "btn功勋奖励");
  // While this is 1 the panel refuses to close, both from its continue button and from Escape.
  EXPECT_EQ(panel->is广告等待中不可以关闭, 1);
  TapIn(panel, "Btn继续游戏");
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), panel);
  EXPECT_EQ(TipCount("请等待广告加载完成!!如果长时间未成功!!请点击复位设置!!按钮退出设置界面"), 1);
  PressKey(wl::Key::Escape);
  Step();
  ReleaseKey(wl::Key::Escape);
  // One more frame after the press: a tip raised on every frame instead of once per press would
  // push the count past 2.
  Step();
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), panel);
  EXPECT_EQ(TipCount("请等待广告加载完成!!如果长时间未成功!!请点击复位设置!!按钮退出设置界面"), 2) << "one tip per press";
  // Moves the hero off the origin so that the reset visibly brings him back.
  Fighter().更新玩家坐标(5, 5);
  TapIn(panel, "Btn复位设置");
  EXPECT_EQ(Open<PanelZT游戏暂停面板>(), nullptr);
  EXPECT_EQ(Fighter().transform().position().x, 0);
  EXPECT_EQ(Fighter().transform().position().y, 0);
  EXPECT_EQ(wl::Time::timeScale(), 1);
}

TEST_F(PanelZTTest, TheMeritAdvertPaysAHundredOnceWatched) {
  auto* panel = OpenWithEscape();
  const Playerinfo& p = Data().Playerinfo();
  // Merit is held in two fields, so the test compares their sum and does not depend on which part
  // the reward lands in. The reference p follows the live record, so each later read sees the
  // current values.
  const float before = p.gx杀敌功勋点0 + p.gx杀敌功勋点1;
  TapIn(panel, "btn功勋奖励");
  EXPECT_FLOAT_EQ(p.gx杀敌功勋点0 + p.gx杀敌功勋点1, before);
  video->End(true);
  Step();
  EXPECT_FLOAT_EQ(p.gx杀敌功勋点0 + p.gx杀敌功勋点1, before + 100);
  // The end of the video also lifts the hold that keeps the panel from closing.
  EXPECT_EQ(panel->is广告等待中不可以关闭, 0);
  EXPECT_TRUE(TipShown("获得功勋点:100当前功勋:" + std::to_string(static_cast<int>(before + 100))));
}

TEST_F(PanelZTTest, TheLinksGoThroughTheDeviceAndTheGroupNumberToTheClipboard) {
  auto* panel = OpenWithEscape();
  // Casting to a reference throws if the engine runs on another backend, so a wrong set-up fails
  // here and not at the checks below.
  auto& device = dynamic_cast<wl::HeadlessBackend&>(wl::Engine::Get().backend());
  // One tap does both: it copies the number and opens the group's link. The forum tap below then
  // replaces lastUrl.
  TapIn(panel, "btn复制QQ");
  EXPECT_EQ(device.clipboard, GameSettings设置项::QQ群号);
  EXPECT_EQ(device.lastUrl, GameSettings设置项::QQ群链接);
  EXPECT_TRUE(TipShown("已复制玩家群号：" + GameSettings设置项::QQ群号 + "，快去加入吧！"));
  TapIn(panel, "btn游戏论坛");
  EXPECT_EQ(device.lastUrl, GameSettings设置项::论坛链接);
  EXPECT_TRUE(TipShown("进入游戏论坛主页!"));
}

TEST_F(PanelZTTest, ThePickupAdvertAddsTwentyFivePoints) {
  auto* panel = OpenWithEscape();
  const float before = Data().Playerinfo().issq拾取物概率加成;
  TapIn(panel, "btn自动拾取");
  video->End(true);
  Step();
  // The reward is added to whatever chance the record already holds, hence the comparison with the
  // earlier value.
  EXPECT_FLOAT_EQ(Data().Playerinfo().issq拾取物概率加成, before + 25);
  EXPECT_TRUE(TipShown("开启自动拾取成功!"));
}

}  // namespace
