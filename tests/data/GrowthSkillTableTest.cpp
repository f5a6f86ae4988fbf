/*
 * Checks the growth-skill table that ships with the game against what the code and the player rely
 * on. The fixture reads the stored text, passes it through the JSON manager and parses it into
 * rows before each test. The maps above the fixture give the expected ids, names, attribute
 * wording and special cooldowns. The tests compare rows with them, then check starting state,
 * level limits and the numbers quoted in descriptions. A change to the table's data may therefore
 * need a matching change in these maps.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/Jninfo.h"
#include "data/JsonMgr.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "tests/support/game/GameTest.h"

namespace {

// The growth-skill ids and names of the level-up choice's E学习技能枚举.
const std::map<int, std::string> kSkillNames = {
    {1001, "强身健体"}, {1002, "神机百炼"}, {1003, "灵能激发"}, {1004, "罗汉金身"}, {1005, "拘灵遣将"},
    {1006, "九阳神功"}, {1007, "凌波微步"}, {1008, "大罗洞观"}, {1009, "斗转星移"}, {1010, "化功大法"},
    {1011, "疾风之弓"}, {1012, "死亡射线"}, {1013, "疾风之刃"}, {1014, "泡泡攻击"}, {1015, "死亡爆炸"},
    {1016, "冥道残月"}, {1017, "毒雾泥塘"}, {1018, "生命恢复"}, {1019, "转刀旋转"}, {1020, "大河剑意"},
    {1021, "剑荡四方"}, {1022, "吸血"},     {1023, "飓风"},     {1024, "无双乱舞"}, {1025, "眩晕"},
    {1026, "击退"},     {1027, "奔雷咒"},   {1028, "弓箭连发"}, {1029, "暗星"},
};

// How a description names the attribute that a reward code raises.
const std::map<int, std::string> kAttributeWords = {
    {1001, "气血上限+"}, {1002, "攻击+"},         {1003, "灵力+"},     {1004, "防御+"},     {1005, "魔抗+"},
    {1006, "暴击加成+"}, {1007, "移动速度加成+"}, {1008, "弹道数量+"}, {1009, "发射角度+"}, {1010, "技能范围系数+"},
};

// Cooldowns that the skill objects keep after every firing, whatever the table says.
const std::map<std::string, float> kFixedCooldowns = {{"疾风之弓", 5.85f}, {"生命恢复", 4.56f}};

// Default stream formatting drops trailing zeros, so 5.0 becomes "5" and 0.5 stays "0.5", the way
// the descriptions write their numbers.
std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

class GrowthSkillTableTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::string stored;
    ASSERT_TRUE(wl::Resources::ReadFile("Dates/ExcelDate/JsonDate/Jninfo玩家成长技能信息.txt", stored))
        << "the table is built into " << wl::Resources::AssetRoot();
    // The stored text goes through the JSON manager first, because the parser needs plain JSON.
    ASSERT_TRUE(wl::FromJsonText(JsonMgr::GetInstance().Json加密判断(stored), table));
  }
  Jninfo玩家成长技能信息s table;
};

}  // namespace

TEST_F(GrowthSkillTableTest, OneRowPerGrowthSkillIdInIdOrder) {
  // Has to stop the test on a mismatch: the loop below moves through the map in step with the rows
  // and would run past its end if there were more rows.
  ASSERT_EQ(table.Listinfo.size(), kSkillNames.size());
  std::set<std::string> ids;
  auto expected = kSkillNames.begin();
  for (const auto& row : table.Listinfo) {
    // The map is sorted by id, so walking both together checks the order of the rows as well as
    // their content.
    EXPECT_EQ(row->id, expected->first);
    EXPECT_EQ(row->name_str, expected->second);
    EXPECT_TRUE(ids.insert(row->id_str).second) << "id_str " << row->id_str << " twice";
    ++expected;
  }
}

TEST_F(GrowthSkillTableTest, TalentsRaiseEachAttributeOnceAndBooksFireTheirSkill) {
  std::set<int> talentCodes;
  for (const auto& row : table.Listinfo) {
    SCOPED_TRACE(row->name_str);
    // Ids up to 1010 are talents and name no skill to trigger; later ids are books, whose trigger
    // is "Skill" followed by the row's name, such as "Skill飓风".
    if (row->id <= 1010) {
      EXPECT_NE(row->Lx技能类型_str, "1002");
      EXPECT_TRUE(row->id_str技能触发id.empty());
      talentCodes.insert(row->E_加成枚举_int);
    } else {
      EXPECT_EQ(row->Lx技能类型_str, "1002");
      EXPECT_EQ(row->id_str技能触发id, "Skill" + row->name_str);
    }
    EXPECT_EQ(row->int触发位置编码, -1);
    EXPECT_TRUE(kAttributeWords.contains(row->E_加成枚举_int)) << "reward code " << row->E_加成枚举_int;
  }
  // Ten talents giving ten different codes leave no room for two talents that raise the same
  // attribute.
  EXPECT_EQ(talentCodes.size(), 10u) << "every attribute code has its talent";
}

TEST_F(GrowthSkillTableTest, RowsStartUnlearnedWithSoundLevelsAndContent) {
  for (const auto& row : table.Listinfo) {
    SCOPED_TRACE(row->name_str);
    EXPECT_EQ(row->Lv_int, 0);
    EXPECT_FALSE(row->isMax);
    EXPECT_FALSE(row->is锁定技能);
    EXPECT_FALSE(row->is已经使用);
    EXPECT_TRUE(row->触发状态string.empty());
    // A book is marked at its cap only one level after it was first appended to the bag.
    EXPECT_GE(row->LvMax, 2);
    EXPECT_LE(row->LvMax, 20);
    EXPECT_GT(row->jcNum加成, 0);
    // The full gain must be the gain per level times the level cap: 5 levels of 2 make 10. The
    // tolerance covers float rounding.
    EXPECT_NEAR(row->MaxNum, row->LvMax * row->jcNum加成, 1e-4f);
    EXPECT_FALSE(row->sprite_str.empty());
    EXPECT_FALSE(row->type_str.empty());
    EXPECT_GE(row->cdtemr冷却时间, 0);
    EXPECT_GE(row->cxtime持续时间, 0);
  }
}

TEST_F(GrowthSkillTableTest, DescriptionsNameTheRealGainAndCooldown) {
  for (const auto& row : table.Listinfo) {
    SCOPED_TRACE(row->name_str);
    const auto word = kAttributeWords.find(row->E_加成枚举_int);
    ASSERT_NE(word, kAttributeWords.end());
    // Looks for the attribute's wording directly followed by the gain, so code 1002 with a gain of
    // 5 needs "攻击+5" in the text.
    EXPECT_NE(row->tips_str.find(word->second + Number(row->jcNum加成)), std::string::npos) << row->tips_str;
    const size_t cd = row->tips_str.find("冷却");
    // The two skills listed with a fixed cooldown must show that value both in the row and in the
    // description; for the others the description must not mention a cooldown at all.
    if (const auto fixed = kFixedCooldowns.find(row->name_str); fixed != kFixedCooldowns.end()) {
      EXPECT_FLOAT_EQ(row->cdtemr冷却时间, fixed->second);
      ASSERT_NE(cd, std::string::npos) << "a long cooldown is told";
      // Parsing starts right after the word. Both the found position and size() count bytes, so
      // they add up correctly for multi-byte characters, and strtof stops at whatever text follows
      // the number.
      EXPECT_FLOAT_EQ(std::strtof(row->tips_str.c_str() + cd + std::string("冷却").size(), nullptr), fixed->second);
    } else {
      EXPECT_EQ(cd, std::string::npos) << "only the two long cooldowns are told";
    }
  }
}
