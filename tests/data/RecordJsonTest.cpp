/*
 * Checks how records turn into JSON text and back: the keys they write and their order, the values
 * that return, and the texts that are refused. A parameterized test compares the keys of
 * default-constructed records with the lists in record_keys. The plain tests go through
 * wl::ToJsonText and wl::FromJsonText with filled, partial and wrong input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/Dateinfo.h"
#include "data/EnemyInfo.h"
#include "data/Iteminfo.h"
#include "data/Jninfo.h"
#include "data/PlayerJninfo.h"
#include "data/Playerinfo.h"
#include "data/PlayerinfoItems.h"
#include "data/ZBinfo.h"
#include "engine/Json.h"
#include "tests/data/RecordKeys.h"

namespace {

// Collects the top-level keys only. The check on order relies on wl::Json iterating in the order
// of the text.
std::vector<std::string> Keys(const std::string& jsonText) {
  const wl::Json j = wl::Json::parse(jsonText);
  std::vector<std::string> keys;
  for (auto& [key, value] : j.items()) keys.push_back(key);
  return keys;
}

struct RecordCase {
  const char* name;
  // A function rather than finished text, so the record is built when its test runs and not while
  // globals are being initialized.
  std::function<std::string()> json;
  // A reference, so the list has to outlive the case; those in record_keys are used for the whole
  // run.
  const std::vector<std::string>& keys;
};

template <class T>
std::function<std::string()> JsonOf() {
  return [] { return wl::ToJsonText(T{}); };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

const std::vector<RecordCase> kRecords = {
    {"EnemyInfo", JsonOf<EnemyInfo>(), record_keys::kEnemyInfo},
    {"EnemyInfos", JsonOf<EnemyInfos>(), record_keys::kListWrapper},
    {"ZBinfo", JsonOf<ZB装备信息info>(), record_keys::kZB装备信息info},
    {"ZBinfos", JsonOf<ZB装备信息infos>(), record_keys::kListWrapper},
    {"Jninfo", JsonOf<Jninfo玩家成长技能信息>(), record_keys::kJninfo},
    {"Jninfos", JsonOf<Jninfo玩家成长技能信息s>(), record_keys::kListWrapper},
    {"Iteminfo", JsonOf<Iteminfo>(), record_keys::kIteminfo},
    {"Iteminfos", JsonOf<Iteminfos>(), record_keys::kListWrapper},
    {"Playerinfo", JsonOf<Playerinfo>(), record_keys::kPlayerinfo},
    {"PlayerinfoItems", JsonOf<Playerinfo玩家拥有的物品信息>(), record_keys::kPlayerinfo玩家拥有的物品信息},
    {"PlayerJninfo", JsonOf<PlayerJninfo玩家成长技能信息>(), record_keys::kPlayerJninfo},
    {"Dateinfo", JsonOf<Dateinfo永久不删档信息>(), record_keys::kDateinfo},
};

class RecordKeysTest : public ::testing::TestWithParam<RecordCase> {};

}  // namespace

TEST_P(RecordKeysTest, KeysAreTheFieldNamesInDeclarationOrder) { EXPECT_EQ(Keys(GetParam().json()), GetParam().keys); }

// GoogleTest accepts only unique names of ASCII letters, digits and underscores here, hence the
// short labels instead of the type names.
INSTANTIATE_TEST_SUITE_P(Records, RecordKeysTest, ::testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordJson, EveryFieldReadsBack) {
  auto item = std::make_shared<ZB装备信息info>();
  item->id_str = "6f1c2a4e-0000-4000-8000-000000000001";
  item->name_str = "3★优秀暗星";
  item->CZ成长加成 = 1.2345f;
  item->GSCD_攻速CD = 0.436f;
  item->is加锁 = 1;
  auto book = std::make_shared<Jninfo玩家成长技能信息>();
  book->name_str = "疾风之弓";
  book->int触发位置编码 = -1;
  book->isMax = true;
  book->cdtemr冷却时间 = 5.85f;
  Playerinfo玩家拥有的物品信息 items;
  // The same object goes in twice. JSON cannot express sharing, so it is written out twice and
  // must return as two entries.
  items.list_BagZBinfo背包装备信息 = {item, item};
  items.List_Jn背包技能书信息 = {book};

  const std::string text = wl::ToJsonText(items);
  Playerinfo玩家拥有的物品信息 back;
  ASSERT_TRUE(wl::FromJsonText(text, back));
  // Comparing the texts covers all written fields, including those left at their start values; the
  // checks below name a few directly.
  EXPECT_EQ(wl::ToJsonText(back), text);
  ASSERT_EQ(back.list_BagZBinfo背包装备信息.size(), 2u);
  EXPECT_EQ(back.list_BagZBinfo背包装备信息[0]->name_str, "3★优秀暗星");
  EXPECT_FLOAT_EQ(back.list_BagZBinfo背包装备信息[0]->CZ成长加成, 1.2345f);
  EXPECT_EQ(back.List_Jn背包技能书信息[0]->int触发位置编码, -1);
}

TEST(RecordJson, MissingFieldsKeepTheirStartValuesAndUnknownKeysAreIgnored) {
  Playerinfo player;
  ASSERT_TRUE(wl::FromJsonText("{\"Lv_\":7,\"从未有过的字段\":1}", player));
  EXPECT_EQ(player.Lv_, 7);
  // These keys are absent from the text, so the values are those the record was constructed with.
  EXPECT_EQ(player.HP_for_技能加成属性, 15);
  EXPECT_EQ(player.gx杀敌功勋点0, 100);
  EXPECT_EQ(player.id_, "ID10001");
  EXPECT_TRUE(player.is第一次加载游戏数据);
  EXPECT_EQ(player.WQZB玩家装备的武器, nullptr);
}

TEST(RecordJson, EmptyRecordsAreNullAndNullEntriesLeaveLists) {
  EXPECT_EQ(wl::Json::parse(wl::ToJsonText(Playerinfo{}))["WQZB玩家装备的武器"], nullptr);
  ZB装备信息infos bag;
  // The nulls stand on both sides of the real entry, so it moves to index 0 once they are dropped.
  ASSERT_TRUE(wl::FromJsonText("{\"Listinfo\":[null,{\"name_str\":\"剑\"},null]}", bag));
  ASSERT_EQ(bag.Listinfo.size(), 1u);
  EXPECT_EQ(bag.Listinfo[0]->name_str, "剑");
}

TEST(RecordJson, AFieldOfTheWrongKindIsRefused) {
  // In turn: text in a number field, an array instead of a record, text cut short, and a number
  // where a nested record belongs.
  for (const char* bad : {"{\"Lv_\":\"high\"}", "[1,2]", "{\"Lv_\":", "{\"WQZB玩家装备的武器\":3}"}) {
    Playerinfo player;
    EXPECT_FALSE(wl::FromJsonText(bad, player)) << bad;
  }
  // The list field must be an array, and its entries must be records.
  for (const char* bad : {"{\"list_info\":{}}", "{\"list_info\":[1]}"}) {
    PlayerJninfo玩家成长技能信息 skills;
    EXPECT_FALSE(wl::FromJsonText(bad, skills)) << bad;
  }
}
