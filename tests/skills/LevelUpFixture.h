/*
 * Puts the save, the merit event and the adverts into a known state, then gives tests short ways
 * to act on the level-up panel. A test fills the skill table and the merit, calls Open, and reads
 * cards, buttons and texts off the panel that comes back. The save and advert managers are
 * singletons that outlast a test, so SetUp overwrites their records instead of counting on new
 * instances.
 */
#pragma once
// The level-up choice on a fresh save: a skill table made by the test, merit spent through the
// save manager's listener, the advert service driven by the test, and the panel opened the way
// the level-up routine opens it.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/LevelUpPanels.h"
#include "data/GameDateMgr.h"
#include "platform/AdMgr.h"
#include "platform/StandInRewardedVideo.h"
#include "skills/CellSJ.h"
#include "skills/PanelWJ.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/platform/ScriptedVideo.h"

namespace skills_test {

using Skill = std::shared_ptr<Jninfo玩家成长技能信息>;

// kind "1001": a talent; "1002": a skill book.
inline Skill MakeSkill(const std::string& id, const std::string& kind = "1001", int code = 1001, float gain = 1,
                       int lvMax = 5, int lv = 0) {
  auto s = std::make_shared<Jninfo玩家成长技能信息>();
  s->id_str = id;
  s->name_str = "技能" + id;
  s->tips_str = "说明" + id;
  s->type_str = kind == "1002" ? "技能书" : "天赋";
  s->Lx技能类型_str = kind;
  s->E_加成枚举_int = code;
  s->jcNum加成 = gain;
  s->LvMax = lvMax;
  s->Lv_int = lv;
  s->int触发位置编码 = -1;
  return s;
}

// The pointer is passed by value but the skill is shared, so the flag also lands on the caller's
// object; returning it lets the call sit directly inside a SetTable list.
inline Skill Maxed(Skill s) {
  s->isMax = true;
  return s;
}
inline Skill Locked(Skill s) {
  s->is锁定技能 = true;
  return s;
}

class LevelUpFixture : public platform_test::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    RegisterLevelUpPanels();
    data.Playerinfo() = Playerinfo{};
    data.Get_Playerinfo玩家拥有的物品信息() = Playerinfo玩家拥有的物品信息{};
    data.Get_PlayerJninfo玩家成长技能信息() = PlayerJninfo玩家成长技能信息{};
    data.is等待玩完成家天赋选取 = false;
    EventCenter事件监听::GetInstance().AddEventListener<float>(
        EventName::Changegx杀敌功勋点, {&data, &GameDateMgr玩家数据管理::Changegx杀敌功勋点});
    auto service = std::make_unique<platform_test::ScriptedVideo>();
    // The raw pointer is taken before the move, because afterwards the local unique_ptr is empty
    // and the advert manager holds the service.
    video = service.get();
    ads.SetService(std::move(service));
    ads.Addaction添加触发事件 = Action<>{};
    ads.上次点击的时间 = AdMgr广告加载管理器::Clock::time_point::min();
    wl::Time::SetTimeScale(1);
  }
  void TearDown() override {
    // The advert manager lives on after this test, so the scripted service is replaced rather than
    // left in it for whatever runs next.
    ads.SetService(std::make_unique<StandInRewardedVideo替身激励视频服务>());
    PlatformFixture::TearDown();
  }

  // A reference into the live save: changes made through it are what the panel and the managers
  // see.
  std::vector<Skill>& Table() { return data.Get_PlayerJninfo玩家成长技能信息().list_info; }
  void SetTable(std::initializer_list<Skill> skills) { Table() = skills; }
  std::vector<Skill>& Bag() { return data.Get_Playerinfo玩家拥有的物品信息().List_Jn背包技能书信息; }
  float Merit() { return data.Playerinfo().gx杀敌功勋点0 + data.Playerinfo().gx杀敌功勋点1; }
  // Merit is the sum of two fields. Putting the whole amount in the first and zero in the second
  // makes Merit() return exactly what was set.
  void SetMerit(float merit) {
    data.Playerinfo().gx杀敌功勋点0 = merit;
    data.Playerinfo().gx杀敌功勋点1 = 0;
  }

  static PanelWJ随机成长技能面板* Panel() { return UIManager::GetInstance().GetPanel得到面板<PanelWJ随机成长技能面板>(); }
  // Shows the choice as the level-up routine does and runs until its set-up has run.
  PanelWJ随机成长技能面板* Open() {
    data.is等待玩完成家天赋选取 = true;
    UIManager::GetInstance().ShowPanel显示<PanelWJ随机成长技能面板>();
    // Waits at most five frames for the panel to appear. If it never does, the result is null, so
    // callers check it before use.
    for (int i = 0; i < 5 && !Panel(); ++i) Step();
    Step();
    return Panel();
  }
  static std::vector<Cell随机成长技能*> Cards(const PanelWJ随机成长技能面板& panel) {
    std::vector<Cell随机成长技能*> out;
    // Empty list entries are skipped, so a position in the result can differ from the position in
    // ListCell.
    for (const auto& card : panel.ListCell)
      if (card) out.push_back(card->GetComponent<Cell随机成长技能>());
    return out;
  }
  static wl::Button& Control(const BaseUI基类& ui, const std::string& name) {
    auto* button = ui.GetControlUIZJ组件<wl::Button>(name);
    EXPECT_NE(button, nullptr) << name;
    return *button;
  }
  // A missing label gives a marker such as "<no TipsText>", so a text comparison fails with the
  // control's name in its message.
  static std::string Text(const BaseUI基类& ui, const std::string& name) {
    auto* label = ui.GetControlUIZJ组件<wl::TextGraphic>(name);
    return label ? label->text : "<no " + name + ">";
  }

  GameDateMgr玩家数据管理& data = GameDateMgr玩家数据管理::GetInstance();
  AdMgr广告加载管理器& ads = AdMgr广告加载管理器::GetInstance();
  platform_test::ScriptedVideo* video = nullptr;
};

}  // namespace skills_test
