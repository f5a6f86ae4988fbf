/*
 * Checks the item generator by drawing many items and comparing them with tables of expected
 * kinds, values and chances. The kind and attribute tables at the top are shared: a test draws an
 * item, finds its row by kind name and works out what its level and growth should give. Chances
 * are tested by counting over large samples with a tolerance, which the fixed seed in the fixture
 * keeps repeatable. The last tests turn to the player's bag, a list in the save singleton that the
 * fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "combat/TipsMgr.h"
#include "data/GameDateMgr.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "items/ItemMgr.h"
#include "tests/support/game/GameTest.h"

namespace {

// What an item of one kind must carry when it is drawn singly. A full set gives armour other
// attack values, so that test does not use the armour rows' attack fields.
struct KindCase {
  std::string name;
  int wearIndex, typeInt, attackInt;
  std::string attackStr;
  // A pointer to member, so one loop can read a different attribute for each kind.
  float ZB装备信息info::*main;  // the attribute the slot always has
};

const KindCase kWeapons[] = {
    {"剑", 1001, 1001, 1001, "近战", &ZB装备信息info::GJ_攻击},
    {"刀", 1001, 1002, 1001, "近战", &ZB装备信息info::GJ_攻击},
    {"棍", 1001, 1003, 1001, "近战", &ZB装备信息info::GJ_攻击},
    {"弓", 1001, 1004, 1002, "远程", &ZB装备信息info::GJ_攻击},
    {"法杖", 1001, 1005, 1003, "法术", &ZB装备信息info::GJ_攻击},
    {"暗器", 1001, 1006, 1002, "远程", &ZB装备信息info::GJ_攻击},
};
// Armour has attack kind 0 and an empty attack text. The helmet's type number, 1006, is also that
// of the last weapon, so the number alone does not identify a kind.
const KindCase kArmour[] = {
    {"头盔", 1002, 1006, 0, "", &ZB装备信息info::MK_魔抗}, {"衣服", 1003, 1007, 0, "", &ZB装备信息info::FY_防御},
    {"项链", 1004, 1008, 0, "", &ZB装备信息info::LL_灵力}, {"腰带", 1005, 1009, 0, "", &ZB装备信息info::HP_},
    {"靴子", 1006, 1010, 0, "", &ZB装备信息info::SB闪避},
};

// Searches by name because names are unique across both tables. The pointer refers to a static row
// and stays valid; an unknown name gives null, which callers assert against.
const KindCase* FindKind(const std::string& name) {
  for (const auto& k : kWeapons)
    if (k.name == name) return &k;
  for (const auto& k : kArmour)
    if (k.name == name) return &k;
  return nullptr;
}

// Each attribute's value for item level L and growth C, and its base factor.
struct AttributeCase {
  const char* name;
  float ZB装备信息info::*field;
  float base;
};
// Attack speed is left out because it follows its own formula and does not depend on growth.
const AttributeCase kAttributes[] = {
    {"HP_", &ZB装备信息info::HP_, 10},        {"GJ_攻击", &ZB装备信息info::GJ_攻击, 3},
    {"LL_灵力", &ZB装备信息info::LL_灵力, 1}, {"FY_防御", &ZB装备信息info::FY_防御, 1},
    {"MK_魔抗", &ZB装备信息info::MK_魔抗, 1}, {"GJFW_攻击范围", &ZB装备信息info::GJFW_攻击范围, 1},
    {"SB闪避", &ZB装备信息info::SB闪避, 1},
};
// Uses the item's own rolled level, not the one asked for. HP at level 40 with growth 0.55 is 10 *
// 40 + 0.25 * 0.55 * 40 = 405.5.
float Expected(const AttributeCase& a, const ZB装备信息info& info) {
  const float L = static_cast<float>(info.lv装备等级_int);
  return a.base * L + 0.25f * info.CZ成长加成 * L;
}

class ItemMgrTest : public wl::test::GameTest {
 protected:
  // A new seed would give other samples, so the tolerances below would have to hold for those too.
  void SetUp() override {
    GameTest::SetUp();
    wl::Random::Seed(20261223);
    bag().clear();
  }
  static std::vector<std::shared_ptr<ZB装备信息info>>& bag() {
    return GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息;
  }
  ItemMgr& items = ItemMgr::GetInstance();
};

}  // namespace

TEST_F(ItemMgrTest, GrowthFallsIntoItsBandsWithTheirChances) {
  struct Band {
    float low, high, share;
  };
  // Listed from the highest band down. The shares add up to about 0.66, and the remaining 0.34 is
  // the single value 0.55, counted apart in slot 6.
  const Band bands[] = {{1.55f, 1.75f, 0.00332f}, {1.35f, 1.55f, 0.00667f}, {1.15f, 1.35f, 0.01f},
                        {0.95f, 1.15f, 0.08f},    {0.75f, 0.95f, 0.10f},    {0.65f, 0.75f, 0.46f}};
  constexpr int kItems = 200000;
  std::array<int, 7> counts{};
  for (int i = 0; i < kItems; ++i) {
    // The weapon flag alternates, so the bands are measured over both ways of asking for an item.
    const float cz = items.Add生成装备信息forLv(20, i % 2)->CZ成长加成;
    int band = 6;
    // An exact comparison works because 0.55 is a fixed result and not drawn from a range.
    if (cz != 0.55f) {
      band = -1;
      // Both ends count as inside, and the search stops at the first match, so a value on a shared
      // edge such as 1.35 goes to the higher band.
      for (int b = 0; b < 6 && band < 0; ++b)
        if (cz >= bands[b].low && cz <= bands[b].high) band = b;
      ASSERT_GE(band, 0) << "growth " << cz << " lies in no band";
    }
    ++counts[band];
  }
  for (int b = 0; b < 6; ++b) {
    const double expected = bands[b].share * kItems;
    // The added 20 gives the rare bands room: the smallest expects 664 items and may be off by
    // about 120.
    EXPECT_NEAR(counts[b], expected, expected * 0.15 + 20) << "band from " << bands[b].low;
  }
  EXPECT_NEAR(counts[6], 0.34 * kItems, 0.34 * kItems * 0.05) << "exactly 0.55";
}

TEST_F(ItemMgrTest, GradeAndColourFollowTheGrowthBoundaries) {
  // Each pair sits just below and exactly on a boundary, which shows that the lower bound belongs
  // to the higher grade. Grades 4 and 5 share red, so the colour cannot be turned back into a
  // grade.
  const struct {
    float cz;
    int grade;
    E_color colour;
  } cases[] = {
      {0.55f, 0, E_color::绿色}, {0.9499f, 0, E_color::绿色}, {0.95f, 1, E_color::蓝色}, {1.1499f, 1, E_color::蓝色},
      {1.15f, 2, E_color::紫色}, {1.3499f, 2, E_color::紫色}, {1.35f, 3, E_color::橙色}, {1.5499f, 3, E_color::橙色},
      {1.55f, 4, E_color::红色}, {1.7499f, 4, E_color::红色}, {1.75f, 5, E_color::红色}, {2.5f, 5, E_color::红色},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(items.Getitem品质Int(c.cz), c.grade) << c.cz;
    EXPECT_EQ(items.Get品质颜色枚举(c.cz), c.colour) << c.cz;
    EXPECT_EQ(items.Getcolor获得物品品质颜色(c.cz), TipsMgr::GetColor(c.colour)) << c.cz;
  }
}

TEST_F(ItemMgrTest, NamesJoinStarGradeAndTheWordOfTheLevel) {
  // The word changes every ten levels, so 45 picks entry 4, and the last word holds from 140
  // upwards. It goes by the level asked for: a request for 9 can yield an item of level 13 that is
  // still named with the first word.
  const struct {
    int level;
    std::string word;
  } cases[] = {{0, "卓越"},   {9, "卓越"},   {10, "不朽"},  {45, "暗星"}, {99, "裁决"},
               {100, "圣光"}, {149, "嗜血"}, {150, "嗜血"}, {900, "嗜血"}};
  for (const auto& c : cases) {
    // Repeated because the star and grade words depend on the random growth, while the level word
    // must stay the same.
    for (int i = 0; i < 50; ++i) {
      const auto info = items.Add生成装备信息forLv(c.level, 0);
      const int q = items.Getitem品质Int(info->CZ成长加成);
      EXPECT_EQ(info->PZ_str, items.PzStr[q]);
      EXPECT_EQ(info->name_str, items.PzStr[q] + items.LXname[q] + c.word) << "level " << c.level;
    }
  }
  EXPECT_EQ(items.PzStr[2] + items.LXname[2] + items.NameStr[4], "3★优秀暗星");
  EXPECT_EQ(items.LXname[5], "神器");
  EXPECT_EQ(items.PzStr[5], "6★");
}

TEST_F(ItemMgrTest, IconsComeFromTheKindFolderAndTheTierOfTheLevel) {
  const struct {
    // The steps are uneven: tier 2 covers 11 to 30 and tier 3 covers 31 to 60, then each tier
    // spans ten levels until 8 takes everything above 100. As with names, the requested level
    // decides, not the rolled one.
    int level, tier;
  } cases[] = {{1, 1},  {10, 1}, {11, 2}, {30, 2}, {31, 3}, {45, 3},  {60, 3},  {61, 4}, {70, 4},
               {71, 5}, {80, 5}, {81, 6}, {90, 6}, {91, 7}, {100, 7}, {101, 8}, {500, 8}};
  for (const auto& c : cases) {
    for (int i = 0; i < 20; ++i) {
      const auto info = items.Add生成装备信息forLv(c.level, 0);
      const std::string folder = info->E_穿戴索引 == 1001 ? "美术资源/ZBicon/武器/" : "美术资源/ZBicon/装备/";
      EXPECT_EQ(info->sprite_str, folder + info->type物品类型_str + "/" + std::to_string(c.tier))
          << "level " << c.level;
    }
  }
}

TEST_F(ItemMgrTest, KindsCarryTheirSlotNumberAndAttackKind) {
  // Collects the kind names met, so that the test also fails if some kind never comes up.
  std::set<std::string> weaponsSeen, armourSeen;
  for (int i = 0; i < 2000; ++i) {
    const auto info = items.Add生成装备信息forLv(15, i % 2);
    const KindCase* kind = FindKind(info->type物品类型_str);
    ASSERT_NE(kind, nullptr) << info->type物品类型_str;
    EXPECT_EQ(info->E_穿戴索引, kind->wearIndex) << kind->name;
    EXPECT_EQ(info->type物品类型_int, kind->typeInt) << kind->name;
    EXPECT_EQ(info->type_攻击类型_int, kind->attackInt) << kind->name;
    EXPECT_EQ(info->type_攻击类型_str, kind->attackStr) << kind->name;
    EXPECT_EQ(info->id, 0);
    EXPECT_TRUE(info->is是否唯一穿戴str.empty() && info->type_icon_str.empty());
    EXPECT_EQ(info->is加锁, 0);
    (kind->wearIndex == 1001 ? weaponsSeen : armourSeen).insert(kind->name);
  }
  EXPECT_EQ(weaponsSeen.size(), std::size(kWeapons));
  EXPECT_EQ(armourSeen.size(), std::size(kArmour));
}

TEST_F(ItemMgrTest, TheWeaponFlagAndTheWeaponShares) {
  // Level 1 with the flag: always a weapon of item level 1-5 (the new character's weapon).
  std::set<int> levels;
  // Enough draws for all five levels to appear, since the set below must match exactly and not
  // merely stay in range.
  for (int i = 0; i < 500; ++i) {
    const auto info = items.Add生成装备信息forLv(1, 1);
    EXPECT_EQ(info->E_穿戴索引, 1001);
    levels.insert(info->lv装备等级_int);
    EXPECT_NE(info->name_str.find("卓越"), std::string::npos);
  }
  EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));

  // Flag 0 leaves the choice of weapon or armour to chance, unlike flag 1 above. The two calls
  // given 30.9 must produce levels 30 to 34, as if given 30.
  const struct {
    const char* how;
    std::function<std::shared_ptr<ZB装备信息info>()> make;
    double weaponShare;
  } cases[] = {
      {"drop", [&] { return items.Add生成装备信息forLv(30, 0); }, 0.5},
      {"drop with a float level", [&] { return items.Addinfo添加装备信息forLv(30.9f, 0); }, 0.5},
      {"advert reward", [&] { return items.Addinfo添加装备信息设置物品等级和品质(30.9f); }, 0.75},
  };
  for (const auto& c : cases) {
    constexpr int kItems = 20000;
    int weapons = 0;
    for (int i = 0; i < kItems; ++i) {
      const auto info = c.make();
      weapons += info->E_穿戴索引 == 1001;
      EXPECT_GE(info->lv装备等级_int, 30);
      EXPECT_LE(info->lv装备等级_int, 34) << c.how << ": the level is cut to a whole number first";
    }
    // The margin is 400 items, so a share of 0.5 must land between 9600 and 10400, well clear of
    // 0.75.
    EXPECT_NEAR(weapons, c.weaponShare * kItems, kItems * 0.02) << c.how;
  }
}

TEST_F(ItemMgrTest, AttributesFollowLevelAndGrowth) {
  int extraCandidates = 0, extras = 0;
  double expectedExtras = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto info = items.Add生成装备信息forLv(40, i % 2);
    const KindCase* kind = FindKind(info->type物品类型_str);
    ASSERT_NE(kind, nullptr);
    // The chance of each extra attribute is growth less 0.75, kept between 0.05 and 0.95: growth
    // 0.55 gives 0.05, 1.35 gives 0.6, and from 1.7 upwards it stays at 0.95.
    const float chance = std::clamp(info->CZ成长加成 - 0.75f, 0.05f, 0.95f);
    for (const auto& a : kAttributes) {
      // shared_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
      const float value = info.get()->*a.field;
      // The main attribute is always present, so counting it among the chances would spoil the
      // statistics.
      if (a.field == kind->main) {
        EXPECT_FLOAT_EQ(value, Expected(a, *info)) << kind->name << " always has " << a.name;
        continue;
      }
      ++extraCandidates;
      expectedExtras += chance;
      // Zero means the attribute was not rolled; at level 40 or more a rolled one is always well
      // above zero.
      if (value != 0) {
        ++extras;
        EXPECT_FLOAT_EQ(value, Expected(a, *info)) << kind->name << " " << a.name;
      }
    }
    if (kind->wearIndex == 1001)
      EXPECT_FLOAT_EQ(info->GSCD_攻速CD, items.设置装备速度加成(info->type物品类型_int, info->lv装备等级_int));
    else
      EXPECT_EQ(info->GSCD_攻速CD, 0) << "armour has no speed bonus";
  }
  // The chance differs from item to item, so the total is compared with the sum of the single
  // chances and not with one fixed rate.
  EXPECT_NEAR(extras, expectedExtras, expectedExtras * 0.05) << "of " << extraCandidates << " chances";
}

TEST_F(ItemMgrTest, LowGrowthRollsFewExtraAttributes) {
  int items055 = 0, extras = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto info = items.Add生成装备信息forLv(12, 0);
    // Only items with the lowest growth are kept, as they share one chance, the 0.05 floor.
    if (info->CZ成长加成 != 0.55f) continue;
    ++items055;
    for (const auto& a : kAttributes) extras += info.get()->*a.field != 0;
    --extras;  // the main attribute
  }
  // About 34% of 20000, or 6800, should qualify; this guards the division below against a sample
  // too small to mean anything.
  ASSERT_GT(items055, 5000);
  // Each item has seven attributes and one is the main one, which leaves six chances.
  EXPECT_NEAR(extras / (6.0 * items055), 0.05, 0.01);
}

TEST_F(ItemMgrTest, WeaponSpeedBonusGrowsWithTheItemLevel) {
  const struct {
    int type, level;
    float bonus;
  } cases[] = {{1001, 10, 0.105f}, {1002, 10, 0.08f}, {1003, 10, 0.07f}, {1004, 40, 0.436f}, {1005, 10, 0.1f},
               {1006, 10, 0.099f}, {1006, 0, 0},      {1007, 10, 1.55f}, {0, 50, 1.55f}};
  // The bonus is a rate per level for each weapon type, so 1004 at level 40 gives 40 * 0.0109 =
  // 0.436 and level 0 gives 0. Types outside 1001 to 1006 get 1.55 whatever the level.
  for (const auto& c : cases) EXPECT_NEAR(items.设置装备速度加成(c.type, c.level), c.bonus, 1e-5f) << c.type;
}

TEST_F(ItemMgrTest, AFullSetIsOneOfEachKindAppendedToTheBag) {
  auto& ours = bag();
  // An entry already in the bag proves that the set is added behind it and replaces nothing: 1 + 6
  // weapons + 5 armour pieces = 12.
  ours.push_back(std::make_shared<ZB装备信息info>());
  items.Add随机生成一套装备(25);
  ASSERT_EQ(ours.size(), 12u);
  // Starts after that first entry. The loops rely on the set being made in table order, weapons
  // first.
  size_t i = 1;
  for (const auto& k : kWeapons) {
    EXPECT_EQ(ours[i]->type物品类型_str, k.name);
    EXPECT_EQ(ours[i]->type_攻击类型_int, k.attackInt);
    EXPECT_EQ(ours[i]->type_攻击类型_str, k.attackStr);
    ++i;
  }
  for (const auto& k : kArmour) {
    EXPECT_EQ(ours[i]->type物品类型_str, k.name);
    EXPECT_EQ(ours[i]->E_穿戴索引, k.wearIndex);
    // Armour made as part of a set carries this number and text, where a single draw gives 0 and
    // an empty string.
    EXPECT_EQ(ours[i]->type_攻击类型_int, 100000);
    EXPECT_EQ(ours[i]->type_攻击类型_str, "[无攻击类型]");
    EXPECT_GT((*ours[i]).*k.main, 0);
    ++i;
  }
  for (size_t k = 1; k < ours.size(); ++k) {
    EXPECT_GE(ours[k]->lv装备等级_int, 25);
    EXPECT_LE(ours[k]->lv装备等级_int, 29);
  }
}

TEST_F(ItemMgrTest, EveryItemHasItsOwnId) {
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) {
    const auto info = items.Add生成装备信息forLv(5, 0);
    EXPECT_EQ(info->id_str.size(), 36u);
    // insert reports false for a value already present, so a repeated id fails at once.
    EXPECT_TRUE(ids.insert(info->id_str).second);
  }
}

TEST_F(ItemMgrTest, BagLookupsGoByTheId) {
  auto sword = items.Add生成装备信息forLv(3, 1);
  auto helmet = items.Add生成装备信息forLv(3, 0);
  // A separate object with the same id, so the update below has two entries to match.
  auto copy = std::make_shared<ZB装备信息info>(*sword);
  bag() = {sword, helmet, copy};

  EXPECT_EQ(items.Getinfo找到玩家的装备信息(helmet->id_str), helmet);
  const auto missing = items.Getinfo找到玩家的装备信息("no-such-id");
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->id_str.empty()) << "a new, empty record";
  // Looking up an unknown id must not put the empty record into the bag.
  EXPECT_EQ(bag().size(), 3u);

  auto changed = std::make_shared<ZB装备信息info>(*sword);
  changed->is加锁 = 1;
  items.GetChangeIteminfo_更新物品信息(changed);
  // The entries are replaced by the new object itself, so both matches now point to one record,
  // and the helmet between them is untouched.
  EXPECT_EQ(bag()[0], changed);
  EXPECT_EQ(bag()[1], helmet);
  EXPECT_EQ(bag()[2], changed) << "every entry with the id";

  items.Removeinfo移除装备信息(helmet->id_str);
  ASSERT_EQ(bag().size(), 2u);
  EXPECT_EQ(bag()[0], changed);
  // Removing an unknown id leaves the bag as it was.
  items.Removeinfo移除装备信息("no-such-id");
  EXPECT_EQ(bag().size(), 2u);
}
