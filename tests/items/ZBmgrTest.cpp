/*
 * Checks how wearing an item moves it between the saved bag and the worn list, and what follows:
 * attribute totals, live combat values, the weapon hand, events and the save file. A test writes
 * the lists in the save singleton, calls the manager and reads the results back. Tests of drawing
 * or combat values build a player with MakePlayer() and step before they check; the others run
 * without one, which the manager has to cope with too.
 */
#include "items/ZBmgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/PlayerManger.h"
#include "combat/Player_.h"
#include "combat/ZDManger.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/game/GameTest.h"

namespace {

using Item = std::shared_ptr<ZB装备信息info>;

// Builds an item with only the fields a wear reads here. Slot 1001 is the weapon slot and takes
// its picture from the weapon folder; other slots use the armour folder. The kind serves as the
// name too.
Item MakeItem(const std::string& kind, int slot, float hp = 0, float gj = 0) {
  auto item = std::make_shared<ZB装备信息info>();
  item->type物品类型_str = kind;
  item->E_穿戴索引 = slot;
  item->sprite_str = slot == 1001 ? "美术资源/ZBicon/武器/" + kind + "/1" : "美术资源/ZBicon/装备/" + kind + "/1";
  item->name_str = kind;
  item->HP_ = hp;
  item->GJ_攻击 = gj;
  return item;
}

// Counts the publications of the no-argument events a wear raises.
class EventCount {
 public:
  // Keeps only a view of the name, so the text must outlive the counter. Listening starts here,
  // and earlier publications are not counted.
  explicit EventCount(std::string_view name) : name_(name) {
    EventCenter事件监听::GetInstance().AddEventListener<>(name_, action_);
  }
  // Removes the same action that was added, so the event centre keeps no listener from a finished
  // test.
  ~EventCount() { EventCenter事件监听::GetInstance().RemoveEventListener<>(name_, action_); }
  int count() const { return *count_; }

 private:
  std::string_view name_;
  // Shared with the action, so a copy of the action still raises the number that count() reads. It
  // must be declared before action_, which captures it when the members are initialised in order.
  std::shared_ptr<int> count_ = std::make_shared<int>(0);
  Action<> action_{[c = count_] { ++*c; }};
};

class ZBmgrTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto& save = GameDateMgr玩家数据管理::GetInstance();
    // The save is a singleton, so both records are reset or one test's items would show up in the
    // next.
    save.Playerinfo() = Playerinfo{};
    save.Get_Playerinfo玩家拥有的物品信息() = Playerinfo玩家拥有的物品信息{};
    zb = wl::GameObject::Create("ZBmgr")->AddComponent<ZBmgr装备管理器>();
  }

  // The player with both weapon hands, its combat data and its manager.
  void MakePlayer() {
    // The scope stays open for the whole build, so both hands are assigned to the display before
    // it closes.
    wl::ConstructionScope scope;
    wl::GameObject* root = wl::GameObject::Create("Player");
    root->SetTag("Player");
    display = root->AddComponent<Player_显示控制器>();
    left = wl::GameObject::Create("L", root)->AddComponent<wl::SpriteRenderer>();
    right = wl::GameObject::Create("R", root)->AddComponent<wl::SpriteRenderer>();
    display->L_WQ_spr左手武器 = left;
    display->R_WQ_spr右手武器 = right;
    combat = root->AddComponent<ZDManger玩家战斗数据控制器>();
    root->AddComponent<PlayerManger>();
  }

  static Playerinfo玩家拥有的物品信息& Items() { return GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息(); }
  // Call it only after MakePlayer(), because it reads through the combat controller's instance.
  static Item MainWeapon() { return ZDManger玩家战斗数据控制器::GetInstance()->GetPlayerDate玩家战斗数据()->Add主武器信息; }

  ZBmgr装备管理器* zb = nullptr;
  Player_显示控制器* display = nullptr;
  ZDManger玩家战斗数据控制器* combat = nullptr;
  wl::SpriteRenderer* left = nullptr;
  wl::SpriteRenderer* right = nullptr;
};

// The old helmet leaves the worn list and goes to the end of the bag, and the new one goes to the
// end of the worn list. So {old, boots} becomes {boots, new}, and {new, ring} becomes {ring, old}.
TEST_F(ZBmgrTest, WearingIntoAWornSlotSwapsTheOldItemToTheEndOfTheBag) {
  Item oldHelmet = MakeItem("头盔", 1002, 10), newHelmet = MakeItem("头盔", 1002, 30), boots = MakeItem("靴子", 1006, 5),
       ring = MakeItem("项链", 1004);
  Items().listWJZBinfo玩家穿戴的装备 = {oldHelmet, boots};
  Items().list_BagZBinfo背包装备信息 = {newHelmet, ring};
  zb->点击使用穿戴装备(newHelmet);
  EXPECT_EQ(zb->替换装备, oldHelmet);
  EXPECT_EQ(Items().listWJZBinfo玩家穿戴的装备, (std::vector<Item>{boots, newHelmet}));
  EXPECT_EQ(Items().list_BagZBinfo背包装备信息, (std::vector<Item>{ring, oldHelmet}));
  EXPECT_EQ(zb->Get当前穿带武器信息判断玩家是否装了同类型(1002), newHelmet);
}

TEST_F(ZBmgrTest, WearingIntoAnEmptySlotMovesTheItemFromTheBag) {
  Item boots = MakeItem("靴子", 1006), belt = MakeItem("腰带", 1005);
  Items().list_BagZBinfo背包装备信息 = {boots, belt};
  // A leftover from an earlier swap is planted here, so the null check below proves that the wear
  // cleared it.
  zb->替换装备 = MakeItem("头盔", 1002);
  zb->点击使用穿戴装备(belt);
  EXPECT_EQ(zb->替换装备, nullptr);
  EXPECT_EQ(Items().listWJZBinfo玩家穿戴的装备, std::vector<Item>{belt});
  EXPECT_EQ(Items().list_BagZBinfo背包装备信息, std::vector<Item>{boots});
}

TEST_F(ZBmgrTest, TheSlotLookupFindsTheFirstWornItemOfThatIndexOrNone) {
  Item sword = MakeItem("剑", 1001), helmet = MakeItem("头盔", 1002), helmet2 = MakeItem("头盔", 1002);
  Items().listWJZBinfo玩家穿戴的装备 = {sword, helmet, helmet2};
  // Slot 1002 is worn twice and must give the first helmet; slots with nothing worn give null.
  const std::map<int, Item> expected = {{1001, sword}, {1002, helmet}, {1003, nullptr}, {1006, nullptr}, {1007, nullptr}};
  for (const auto& [slot, item] : expected) EXPECT_EQ(zb->Get当前穿带武器信息判断玩家是否装了同类型(slot), item) << slot;
}

TEST_F(ZBmgrTest, WeaponsPickTheHandAndTheMainWeaponArmourDoesNeither) {
  MakePlayer();
  // The player's first frame passes before the counter exists, so events raised during set-up stay
  // out of the counts.
  Step();
  EventCount toolbar(EventName::更新工具栏装备显示);
  struct Wear {
    Item item;
    bool leftShown;  // after the wear
    int toolbarEvents;
  };
  Item bow = MakeItem("弓", 1001), sword = MakeItem("剑", 1001), helmet = MakeItem("头盔", 1002);
  // The bow shows in the right hand and the sword in the left. Event counts are running totals: a
  // helmet adds nothing and leaves the hand as the last weapon set it.
  const Wear wears[] = {{bow, false, 1}, {helmet, false, 1}, {sword, true, 2}, {helmet, true, 2}, {bow, false, 3}};
  Item weapon;
  for (const Wear& w : wears) {
    Items().list_BagZBinfo背包装备信息.push_back(w.item);
    zb->点击使用穿戴装备(w.item);
    // Only the weapon slot changes the expected main weapon, so the helmet rows still expect the
    // one before.
    if (w.item->E_穿戴索引 == 1001) weapon = w.item;
    SCOPED_TRACE(w.item->type物品类型_str);
    EXPECT_EQ(MainWeapon(), weapon);
    EXPECT_EQ(left->enabled(), w.leftShown);
    EXPECT_EQ(right->enabled(), !w.leftShown);
    EXPECT_EQ(toolbar.count(), w.toolbarEvents);
  }
}

TEST_F(ZBmgrTest, TotalsSumEveryWornAttributeAndFeedTheLiveAttributes) {
  MakePlayer();
  Step();
  // The two items share some attributes and differ in others, so the totals cover both cases:
  // health 5 + 20 = 25 and dodge 1.5 + 2 = 3.5, while defence comes from the helmet alone.
  Item weapon = MakeItem("剑", 1001, 5, 12), helmet = MakeItem("头盔", 1002, 20, 3);
  weapon->GSCD_攻速CD = 0.5f;
  weapon->LL_灵力 = 4;
  weapon->SB闪避 = 1.5f;
  helmet->FY_防御 = 7;
  helmet->MK_魔抗 = 6;
  helmet->GJFW_攻击范围 = 0.25f;
  helmet->SB闪避 = 2;
  Items().list_BagZBinfo背包装备信息 = {weapon, helmet};
  zb->点击使用穿戴装备(weapon);
  zb->点击使用穿戴装备(helmet);
  const Zb_Date角色装备加成_合计信息& z = zb->Get_Zb_Date角色装备加成_合计信息();
  // Both arrays list the attributes in the same order, and a failure prints the index into them.
  const float got[] = {z.HP_, z.GJ_攻击, z.LL_灵力, z.FY_防御, z.MK_魔抗, z.GSCD_攻速CD, z.GJFW_攻击范围, z.sb闪避加成};
  const float want[] = {25, 15, 4, 7, 6, 0.5f, 0.25f, 3.5f};
  for (size_t i = 0; i < std::size(want); ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << i;
  const Playerinfo& p = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  // The live value is the saved base plus the worn total.
  EXPECT_FLOAT_EQ(combat->GetPlayerDate玩家战斗数据()->GJ_攻击, p.GJ_攻击for_技能加成属性 + 15);
  EXPECT_FLOAT_EQ(combat->GetPlayerDate玩家战斗数据()->HP_max, p.HP_for_技能加成属性 + 25);
  // Here the worn value is subtracted: 3 - 0.5 = 2.5.
  EXPECT_FLOAT_EQ(combat->GetPlayerDate玩家战斗数据()->GS_攻速, 3 - 0.5f);
}

// With nothing worn the update returns without touching the totals. They start at 0, become 8 with
// the helmet, and are still 8 after the list is cleared.
TEST_F(ZBmgrTest, AnEmptyWornSetLeavesTheTotalsAsTheyWere) {
  zb->更新_装备属性_合计统计属性();
  EXPECT_EQ(zb->Get_Zb_Date角色装备加成_合计信息().HP_, 0);
  Items().listWJZBinfo玩家穿戴的装备 = {MakeItem("头盔", 1002, 8)};
  zb->更新_装备属性_合计统计属性();
  Items().listWJZBinfo玩家穿戴的装备.clear();
  zb->更新_装备属性_合计统计属性();
  EXPECT_EQ(zb->Get_Zb_Date角色装备加成_合计信息().HP_, 8);
}

TEST_F(ZBmgrTest, AWearRedrawsTheIconsAndThePanelAndSaves) {
  EventCount mini(EventName::更新小图标显示MiniCell), panel(EventName::更新玩家装备面板显示);
  Item boots = MakeItem("靴子", 1006);
  Items().list_BagZBinfo背包装备信息 = {boots};
  // The file must be absent beforehand, or finding it later would not prove that the wear saved.
  ASSERT_FALSE(DataFolder().Has("Playerinfo玩家拥有的物品信息.txt"));
  zb->点击使用穿戴装备(boots);
  EXPECT_EQ(mini.count(), 1);
  EXPECT_EQ(panel.count(), 1);
  EXPECT_TRUE(DataFolder().Has("Playerinfo玩家拥有的物品信息.txt"));
}

// The worn list changes even with no player in the scene, but the toolbar event is not raised.
TEST_F(ZBmgrTest, WithoutAPlayerAWeaponIsStillWornButNotDrawn) {
  Item bow = MakeItem("弓", 1001);
  Items().list_BagZBinfo背包装备信息 = {bow};
  EventCount toolbar(EventName::更新工具栏装备显示);
  zb->点击使用穿戴装备(bow);
  EXPECT_EQ(Items().listWJZBinfo玩家穿戴的装备, std::vector<Item>{bow});
  EXPECT_EQ(toolbar.count(), 0);
}

TEST_F(ZBmgrTest, TheStartOfBattleDrawsTheSavedWeaponAndInitialisesTheCombatAttributes) {
  Item sword = MakeItem("刀", 1001, 7), boots = MakeItem("靴子", 1006, 3);
  // The list is filled before the player exists, so the set-up finds it. The weapon comes second,
  // so it has to be found by its slot and not by its position.
  Items().listWJZBinfo玩家穿戴的装备 = {boots, sword};
  MakePlayer();
  Step(2);  // the player manager's start runs the set-up
  EXPECT_EQ(MainWeapon(), sword);
  EXPECT_TRUE(left->enabled());
  EXPECT_FALSE(right->enabled());
  EXPECT_FLOAT_EQ(zb->Get_Zb_Date角色装备加成_合计信息().HP_, 10);
  const float hpMax = GameDateMgr玩家数据管理::GetInstance().Playerinfo().HP_for_技能加成属性 + 10;
  EXPECT_FLOAT_EQ(combat->GetPlayerDate玩家战斗数据()->HP_max, hpMax);
  // Current health starts full, at the saved base plus the worn 7 + 3.
  EXPECT_FLOAT_EQ(combat->GetPlayerDate玩家战斗数据()->HP_当前生命, hpMax);
}

// A null item is ignored: nothing leaves the bag and nothing is worn.
TEST_F(ZBmgrTest, WearingNothingChangesNothing) {
  Item boots = MakeItem("靴子", 1006);
  Items().list_BagZBinfo背包装备信息 = {boots};
  zb->点击使用穿戴装备(nullptr);
  EXPECT_EQ(Items().list_BagZBinfo背包装备信息, std::vector<Item>{boots});
  EXPECT_TRUE(Items().listWJZBinfo玩家穿戴的装备.empty());
}

}  // namespace
