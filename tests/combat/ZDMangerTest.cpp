// The player's live attributes, health changes, death, revival, and both hit directions.
#include <string>

#include "combat/PZImageText.h"
#include "combat/Zb_Date.h"
#include "engine/Log.h"
#include "items/ZBmgr.h"
#include "tests/combat/CombatFixture.h"

namespace combat_test {
namespace {

// Exercises the combat manager: it builds the live attributes from the save and the worn
// equipment, applies health changes, and works out hits in both directions. Tests write the save
// before MakePlayer, which initialises combat, and afterwards change the live data directly or ask
// for a recomputation. Outcomes are read from the live data, from the recorded skill triggers and
// death panels, and from the text of floating numbers. Random results, critical hits and dodges,
// are measured over 4000 tries against a tolerance.
class ZDMangerTest : public CombatFixture {
 protected:
  // Texts of the floating numbers now on screen.
  static std::vector<std::string> Numbers() {
    std::vector<std::string> out;
    for (wl::GameObject* root : {PoolMgr::GetInstance().poolObj缓存池的父物体.get()}) {
      if (!root) continue;
      for (auto* pz : root->GetComponentsInChildren<PZ动态数字ImageText>()) out.push_back(pz->TipText->text());
    }
    return out;
  }
  // Callers include the closing tag in the fragment, so that a match pins down the end of the
  // number and not just some of its digits.
  static bool Shows(const std::string& fragment) {
    for (const auto& t : Numbers())
      if (t.find(fragment) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ZDMangerTest, AttributesComeFromTheSaveAndTheWornTotals) {
  Save().GJ_攻击for_技能加成属性 = 12;
  Save().HP_for_技能加成属性 = 40;
  Save().Fir_技能弹道数量for_技能加成属性 = 3;
  Save().Fir_技能发射角度_SZ玩家设置 = 7;
  auto helmet = std::make_shared<ZB装备信息info>();
  helmet->E_穿戴索引 = 1002;
  helmet->HP_ = 5;
  helmet->GJ_攻击 = 2;
  helmet->LL_灵力 = 3;
  helmet->FY_防御 = 4;
  helmet->MK_魔抗 = 6;
  helmet->GSCD_攻速CD = 0.5f;
  helmet->GJFW_攻击范围 = 100;
  helmet->SB闪避 = 9;
  // The helmet has to be worn before the player is made, because the totals are added up at that
  // point: 40 + 5 health and 12 + 2 attack give 45 and 14.
  GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备.push_back(helmet);
  wl::GameObject::Create("ZBmgr")->AddComponent<ZBmgr装备管理器>();
  MakePlayer();  // the player manager's start sets up the equipment, which initialises combat

  const Player_Date战斗数据信息& D = Live();
  EXPECT_TRUE(Combat().is完成数据初始化);
  EXPECT_FLOAT_EQ(D.HP_max, 45);
  EXPECT_FLOAT_EQ(D.HP_当前生命, 45);
  EXPECT_FLOAT_EQ(D.GJ_攻击, 14);
  EXPECT_FLOAT_EQ(D.LL_灵力, Save().LL_灵力for_技能加成属性 + 3);
  EXPECT_FLOAT_EQ(D.FY_防御, Save().FY_防御for_技能加成属性 + 4);
  EXPECT_FLOAT_EQ(D.MK_魔抗, Save().MK_魔抗for_技能加成属性 + 6);
  EXPECT_FLOAT_EQ(D.GS_攻速, 2.5f);
  EXPECT_FLOAT_EQ(D.FW_攻击范围, Save().Buff_FW_玩家攻击范围加成 + 100);
  EXPECT_FLOAT_EQ(D.sb闪避加成, Save().sb_闪避for_技能加成属性 + 9);
  EXPECT_FLOAT_EQ(D.moveSpeed, Save().SD_玩家移动速度加成);
  EXPECT_FLOAT_EQ(D.Fir_攻击目标数量, 3);
  EXPECT_FLOAT_EQ(D.Fir_发射角度, 7);
  ASSERT_TRUE(D.Add主武器信息);  // never missing, even before a weapon
}

TEST_F(ZDMangerTest, InitialisationRunsOnceAndRecomputationNeverRefills) {
  MakePlayer();
  auto& zd = Combat();
  ASSERT_FLOAT_EQ(Live().HP_max, 15);
  zd.Change玩家气血事件(-5);
  // Health is at 10 of 15 here, so a second initialisation that did its work again would show up
  // as a refill.
  zd.Init初始化更新玩家战斗属性();  // a second call does nothing
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 10);
  Save().HP_for_技能加成属性 = 30;
  zd.战斗中实时更新玩家战斗数据信息();
  // A higher maximum leaves current health at 10. The lower one below, 8, pulls it down to 8,
  // because recomputation caps health but does not add any.
  EXPECT_FLOAT_EQ(Live().HP_max, 30);
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 10);
  Save().HP_for_技能加成属性 = 8;
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::更新玩家战斗数据信息);
  EXPECT_FLOAT_EQ(Live().HP_max, 8);
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 8);
}

TEST_F(ZDMangerTest, RecomputationBeforeInitialisationLeavesHealthAlone) {
  // The manager stands alone, with no player to initialise it. Attack is recomputed from the save
  // while both health values stay at zero.
  wl::GameObject* go = wl::GameObject::Create("bare");
  auto* zd = go->AddComponent<ZDManger玩家战斗数据控制器>();
  Save().GJ_攻击for_技能加成属性 = 33;
  zd->战斗中实时更新玩家战斗数据信息();
  EXPECT_FLOAT_EQ(zd->GetPlayerDate玩家战斗数据()->HP_max, 0);
  EXPECT_FLOAT_EQ(zd->GetPlayerDate玩家战斗数据()->HP_当前生命, 0);
  EXPECT_FLOAT_EQ(zd->GetPlayerDate玩家战斗数据()->GJ_攻击, 33);
}

TEST_F(ZDMangerTest, SpreadAngleFollowsTheSettingOnItsEvent) {
  MakePlayer();
  Save().Fir_技能发射角度_SZ玩家设置 = 22;
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::更新Fir_发射角度);
  EXPECT_FLOAT_EQ(Live().Fir_发射角度, 22);
}

TEST_F(ZDMangerTest, RecomputationPublishesRangeAndSpeed) {
  MakePlayer();
  auto bow = std::make_shared<ZB装备信息info>();
  bow->type_攻击类型_int = 1002;
  bow->GSCD_攻速CD = 0.3f;
  // The weapon goes straight into the live data, without passing through the equipment manager.
  Live().Add主武器信息 = bow;
  Save().SD_玩家移动速度加成 = 4;
  // Neither starting value matches what is expected, so the checks below fail if the event is not
  // published.
  int kind = 0;
  float range = -1;
  EventCenter事件监听::GetInstance().AddEventListener<int, float>(EventName::更新攻击范围, [&](int k, float f) {
    kind = k;
    range = f;
  });
  Combat().战斗中实时更新玩家战斗数据信息();
  EXPECT_EQ(kind, 1002);
  EXPECT_FLOAT_EQ(range, Save().Buff_FW_玩家攻击范围加成);
  // A speed of 4 lies inside the display's limits of 1.5 and 10, so it arrives unchanged.
  EXPECT_FLOAT_EQ(Display().moveSpeed, 4);
  // The interval comes from the weapon's own bonus.
  EXPECT_FLOAT_EQ(Attack().CD玩家攻击冷却, 1.25f);
}

TEST_F(ZDMangerTest, DamageShowsAtLeastOneAndRaisesTheHurtTrigger) {
  MakePlayer();
  struct Case {
    float amount;
    const char* shown;
  };
  // Health loses the exact amount, while the number shown is cut to a whole and is at least 1:
  // -0.4 shows 1 and -2.7 shows 2. The four hits add up to 7.1, so the player survives them.
  const Case cases[] = {{-0.4f, ">1</color>"}, {-1, ">1</color>"}, {-2.7f, ">2</color>"}, {-3, ">3</color>"}};
  float hp = Live().HP_当前生命;
  for (const auto& c : cases) {
    PoolMgr::GetInstance().ClearAll清空缓存池();
    raised.clear();
    Combat().Change玩家气血事件(c.amount);
    hp += c.amount;
    EXPECT_FLOAT_EQ(Live().HP_当前生命, hp);
    EXPECT_TRUE(Shows(c.shown)) << c.amount;
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].state, E_技能触发状态::玩家受伤触发);
    EXPECT_EQ(raised[0].target, player);
  }
}

TEST_F(ZDMangerTest, DamageToExactlyZeroKillsOnceAndThenNothingChanges) {
  MakePlayer();
  const float before = Live().HP_当前生命;
  wl::LogCapture log;
  Combat().Change玩家气血事件(-before);
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 0);
  EXPECT_TRUE(Save().is玩家死亡_状态);
  EXPECT_EQ(deathPanels, 1);
  ASSERT_EQ(Count(E_技能触发状态::玩家死亡触发), 1);
  EXPECT_FLOAT_EQ(raised.back().hp, before);  // the death skills see the health before the hit
  // The killing blow raises the death trigger in place of the hurt trigger, and it shows no
  // number.
  EXPECT_EQ(Count(E_技能触发状态::玩家受伤触发), 0);
  EXPECT_TRUE(Numbers().empty());
  EXPECT_TRUE(log.Contains(">>>10001"));
  EXPECT_TRUE(wl::Device::FileExists(wl::Device::PersistentDataPath() + "/Playerinfo.txt"));

  Combat().Change玩家气血事件(-5);
  // Healing does not bring a dead player back; that takes the revival call.
  Combat().Change玩家气血事件(50);
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 0);
  EXPECT_EQ(deathPanels, 1);
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(ZDMangerTest, HealingGoesAboveTheMaximumUntilTheNextRecomputation) {
  Save().HP_for_技能加成属性 = 100;
  MakePlayer();
  // At full health healing does nothing, so one point has to go first: 99 + 50 gives 149, above
  // the maximum of 100.
  Combat().Change玩家气血事件(-1);
  PoolMgr::GetInstance().ClearAll清空缓存池();
  Combat().Change玩家气血事件(50);
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 149);
  EXPECT_TRUE(Shows("<color=#12FF00>50</color>"));
  Combat().战斗中实时更新玩家战斗数据信息();
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 100);

  PoolMgr::GetInstance().ClearAll清空缓存池();
  Combat().Change玩家气血事件(10);  // at full health: nothing, not even a number
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 100);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(ZDMangerTest, HealthBarFillIsClampedToATenthAndOne) {
  Save().HP_for_技能加成属性 = 100;
  MakePlayer();
  float published = -1;
  EventCenter事件监听::GetInstance().AddEventListener<float>(EventName::更新血条显示, [&](float f) { published = f; });
  // Health goes 100, 60, 5, 0. At 5 the plain share would be 0.05, but the bar stays at 0.1, and
  // it does so at death too.
  const std::pair<float, float> cases[] = {{-40, 0.6f}, {-55, 0.1f}, {-5, 0.1f}};
  for (auto [change, fill] : cases) {
    Combat().Change玩家气血事件(change);
    EXPECT_NEAR(published, fill, 1e-5f) << change;
    EXPECT_NEAR(Display().HPtiao->fillAmount(), fill, 1e-5f) << change;
  }
}

TEST_F(ZDMangerTest, RevivalRestoresThreeQuartersAndGrantsRealTimeGrace) {
  Save().HP_for_技能加成属性 = 80;
  MakePlayer();
  Combat().Change玩家气血事件(-80);
  wl::Time::SetTimeScale(0);  // the death panel pauses; the grace still runs out
  Combat().FH复活玩家();
  // Three quarters of the maximum of 80.
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 60);
  EXPECT_TRUE(Attack().is无敌状态);
  // The grace must last beyond 1.4 s and be over by 1.6 s, counted while the time scale is zero.
  Step(static_cast<int>(1.4f / kDt));
  EXPECT_TRUE(Attack().is无敌状态);
  Step(static_cast<int>(0.2f / kDt));
  EXPECT_FALSE(Attack().is无敌状态);
}

// Unlike death by damage, this stops time and raises no death trigger, though the death panel
// still opens.
TEST_F(ZDMangerTest, InstantDeathPausesWithoutTheDeathTrigger) {
  MakePlayer();
  Combat().Kill杀死玩家();
  EXPECT_FLOAT_EQ(wl::Time::timeScale(), 0);
  EXPECT_FLOAT_EQ(Live().HP_当前生命, 0);
  EXPECT_TRUE(Save().is玩家死亡_状态);
  EXPECT_EQ(deathPanels, 1);
  EXPECT_EQ(Count(E_技能触发状态::玩家死亡触发), 0);
}

TEST_F(ZDMangerTest, PlacingThePlayer) {
  MakePlayer();
  Combat().更新玩家坐标(3.5f, -2);
  EXPECT_EQ(player->transform().position(), (wl::Vec3{3.5f, -2, 0}));
}

TEST_F(ZDMangerTest, PlayerHitOnAnEnemyCriticalOneTimeInSevenAndAHalf) {
  MakePlayer();  // attack 10, level 1
  auto* enemy = MakeEnemy({30, 0});
  int hits = 0, critical = 0;
  for (int i = 0; i < 4000; ++i) {
    // Refilled before each hit, so the enemy never dies and the loss can be read as a difference
    // from 1000.
    enemy->GetAddinfo()->HP = 1000;
    Combat().Get_PVE_玩家对敌伤害计算(&enemy->gameObject(), E_Damge伤害类型::物理伤害, 1);
    const float taken = 1000 - enemy->GetAddinfo()->HP;
    ++hits;
    // A critical hit does one and a half times the normal 9.9, which is 14.85. Anything else has
    // to be a normal hit.
    if (std::abs(taken - 14.85f) < 0.01f) ++critical;
    else ASSERT_NEAR(taken, 9.9f, 0.01f);
  }
  // Over 4000 hits a share near 0.15 scatters by about 0.006, so the tolerance of 0.02 seldom
  // fails by chance.
  EXPECT_NEAR(critical / static_cast<float>(hits), 0.15f, 0.02f);
}

TEST_F(ZDMangerTest, PlayerHitShowsItsNumberByKind) {
  MakePlayer();
  auto* enemy = MakeEnemy({30, 0});
  const float before = enemy->GetAddinfo()->HP;
  Combat().Get_PVE_玩家对敌伤害计算(&enemy->gameObject(), E_Damge伤害类型::Null, 0);
  EXPECT_LT(enemy->GetAddinfo()->HP, before);  // damaged ...
  EXPECT_TRUE(Numbers().empty());                  // ... without a number
  Combat().Get_PVE_玩家对敌伤害计算(&enemy->gameObject(), E_Damge伤害类型::弓箭伤害, 0);
  // Whether the hit is critical is random, so either text is accepted: 9.9 cut to 9, or 14.85 cut
  // to 14 behind the BJ prefix.
  EXPECT_TRUE(Shows("<color=#D800FF>9</color>") || Shows("BJ</color><color=#D800FF>14</color>"));
}

TEST_F(ZDMangerTest, PoisonIgnoresFormulaAndStartsTheEnemyPoison) {
  Save().GJ_攻击for_技能加成属性 = 200;
  MakePlayer();
  // The resistances are far too large for a normal hit to get through, so the loss must come from
  // the poison itself.
  auto* enemy = MakeEnemy({30, 0}, 1000, 1e9f, 1e9f);
  Combat().Get_PVE_玩家对敌伤害计算(&enemy->gameObject(), E_Damge伤害类型::中毒伤害, 50);
  EXPECT_TRUE(enemy->isBUFF_中毒状态);
  Step(static_cast<int>(2 / kDt));
  // Three ticks of attack / 100 + 1, whatever the resistances and the bonus.
  EXPECT_NEAR(enemy->GetAddinfo()->HP, 1000 - 3 * 3, 1e-3f);
}

TEST_F(ZDMangerTest, HitsOnMissingOrInactiveEnemiesAreIgnored) {
  MakePlayer();
  auto* enemy = MakeEnemy({30, 0});
  enemy->gameObject().SetActive(false);
  Combat().Get_PVE_玩家对敌伤害计算(&enemy->gameObject(), E_Damge伤害类型::物理伤害, 1);
  Combat().Get_PVE_玩家对敌伤害计算(nullptr, E_Damge伤害类型::物理伤害, 1);
  EXPECT_FLOAT_EQ(enemy->GetAddinfo()->HP, 1000);
}

TEST_F(ZDMangerTest, EnemyHitsAreDodgedAtTheRatedChance) {
  Save().HP_for_技能加成属性 = 100;
  Save().sb_闪避for_技能加成属性 = 500;  // the cap: 25 %
  MakePlayer();
  伤害计算参数info hit;
  hit.E_Damge伤害类型 = E_Damge伤害类型::物理伤害;
  hit.GJ攻击方攻击力 = 40.54f;
  hit.LV攻击方等级 = 10;
  // Set after MakePlayer, because initialisation fills this value from the save and would
  // overwrite it.
  Live().MK_魔抗 = 20;
  int dodged = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    // Restored before each hit, so that losses of about 22.49 never add up to a death, after which
    // hits would do nothing.
    Live().HP_当前生命 = 100;
    Combat().Get_EVP_敌人对玩家伤害计算(hit);
    const float lost = 100 - Live().HP_当前生命;
    // A dodge costs no health at all, so an exact comparison with zero tells it from a hit.
    if (lost == 0) ++dodged;
    else ASSERT_NEAR(lost, 22.49f, 0.05f);  // the level-10 example
  }
  EXPECT_NEAR(dodged / static_cast<float>(n), 0.25f, 0.03f);
  EXPECT_EQ(Count(E_技能触发状态::玩家受伤触发), n - dodged);  // a dodge raises nothing
  // A dodge still shows a number: 0 behind the dodge prefix.
  EXPECT_TRUE(Shows("闪避</color><color=#FFF000>0</color>"));
}

}  // namespace
}  // namespace combat_test
