/*
 * Rolls random equipment records and finds, replaces or removes records in the player's bag. The
 * generators settle on a row of kKinds and hand it to Make, which draws a growth value and derives
 * grade, name and attributes from it. The bag methods match records by id_str, the random id given
 * in Make. The boundaries in CZ_f装备成长 serve the growth draw, the grade, the colour and the chance
 * of extra attributes, so a change there can shift several of them at once.
 */
#include "items/ItemMgr.h"

#include <algorithm>
#include <cmath>

#include "combat/TipsMgr.h"
#include "core/ResourcePaths.h"
#include "core/TimerManager.h"
#include "data/GameDateMgr.h"
#include "engine/Random.h"

namespace {

struct Kind {
  const char* name;
  int wearIndex;  // E_BagCell类型 slot
  int typeInt;
  int attackInt;  // E_ZB武器特效_类型; 0 for armour
  const char* attackStr;
};

// Weapons, then armour, each in the order generation picks them. The armour numbers continue
// from 1006, so the helmet shares 1006 with the hidden weapon; only weapons read their number.
constexpr Kind kKinds[] = {
    {"剑", 1001, 1001, 1001, "近战"}, {"刀", 1001, 1002, 1001, "近战"},   {"棍", 1001, 1003, 1001, "近战"},
    {"弓", 1001, 1004, 1002, "远程"}, {"法杖", 1001, 1005, 1003, "法术"}, {"暗器", 1001, 1006, 1002, "远程"},
    {"头盔", 1002, 1006, 0, ""},      {"衣服", 1003, 1007, 0, ""},        {"项链", 1004, 1008, 0, ""},
    {"腰带", 1005, 1009, 0, ""},      {"靴子", 1006, 1010, 0, ""},
};
// Must equal the number of weapon rows at the head of kKinds, or the split between weapons and
// armour is off.
constexpr int kWeaponKinds = 6;
constexpr int kKindCount = static_cast<int>(std::size(kKinds));
constexpr int kWeaponSlot = 1001;
// Attack kind written on armour by the full-set operation only.
constexpr int kFullSetArmourAttackInt = 100000;
constexpr const char* kFullSetArmourAttackStr = "[无攻击类型]";

// Upper ends of the growth bands as percentages of a draw from [0.001, 100.001].
constexpr std::array<float, 6> kBandTop{0.333f, 1, 2, 10, 20, 66};

// Level 10 with growth 1.15 gives 102.875 through HP, 32.875 through GJ and 12.875 through Plain.
float Main(float level, float cz, float base) { return base * level + 0.25f * cz * level; }
float HP(float l, float c) { return Main(l, c, 10); }
float GJ(float l, float c) { return Main(l, c, 3); }
float Plain(float l, float c) { return Main(l, c, 1); }

}  // namespace

std::shared_ptr<ZB装备信息info> ItemMgr::Addinfo添加装备信息设置物品等级和品质(float 怪物等级) {
  return Add生成装备信息forLv(static_cast<int>(怪物等级), wl::Random::Range(0, 2));
}

std::shared_ptr<ZB装备信息info> ItemMgr::Addinfo添加装备信息forLv(float 怪物等级, int is生成装备) {
  return Add生成装备信息forLv(static_cast<int>(怪物等级), is生成装备);
}

std::shared_ptr<ZB装备信息info> ItemMgr::Add生成装备信息forLv(int 装备等级, int is生成装备) {
  // A request for a weapon skips the coin toss. The integer draw excludes its upper bound, so
  // weapons take rows 0 to 5 and armour rows 6 to 10.
  const bool weapon = is生成装备 == 1 || wl::Random::Value() > 0.5f;
  const int kind = weapon ? wl::Random::Range(0, kWeaponKinds) : wl::Random::Range(kWeaponKinds, kKindCount);
  return Make(kind, 装备等级, false);
}

void ItemMgr::Add随机生成一套装备(int 装备等级) {
  auto& bag = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息;
  for (int kind = 0; kind < kKindCount; ++kind) bag.push_back(Make(kind, 装备等级, true));
}

std::shared_ptr<ZB装备信息info> ItemMgr::Make(int kindIndex, int 装备等级, bool fullSet) const {
  const Kind& kind = kKinds[kindIndex];
  auto info = std::make_shared<ZB装备信息info>();
  // The roll raises just the stored level, which drives the attributes; icon tier and name word go
  // by the level asked for.
  info->lv装备等级_int = 装备等级 + wl::Random::Range(0, 5);
  const bool weapon = kind.wearIndex == kWeaponSlot;
  info->E_穿戴索引 = kind.wearIndex;
  info->type物品类型_int = kind.typeInt;
  info->type物品类型_str = kind.name;
  if (weapon) {
    info->type_攻击类型_int = kind.attackInt;
    info->type_攻击类型_str = kind.attackStr;
  } else if (fullSet) {
    info->type_攻击类型_int = kFullSetArmourAttackInt;
    info->type_攻击类型_str = kFullSetArmourAttackStr;
  }
  info->sprite_str = ResourcePaths::EquipmentIcon(weapon ? ResourcePaths::kWeaponIcons : ResourcePaths::kArmourIcons,
                                                  kind.name, IconTier(装备等级));
  // Growth has to be set before the grade and 随机装备属性, which both depend on it.
  info->CZ成长加成 = 随机装备成长();
  const int q = Getitem品质Int(info->CZ成长加成);
  info->PZ_str = PzStr[q];
  info->id = 0;
  info->id_str = TimerManager::GetGuid随机ID();
  // Integer division picks the word: level 38 gives index 3, "冥王". The clamp also keeps negative
  // levels inside NameStr.
  const int word = std::clamp(装备等级 / 10, 0, static_cast<int>(NameStr.size()) - 1);
  info->name_str = PzStr[q] + LXname[q] + NameStr[word];
  随机装备属性(*info);
  return info;
}

int ItemMgr::IconTier(int 装备等级) {
  // Inclusive upper levels of the tiers: 10 is still tier 1, 38 is tier 3, and 101 falls through
  // to the last tier.
  constexpr std::array<int, ResourcePaths::kEquipmentTiers - 1> kTierTop{10, 30, 60, 70, 80, 90, 100};
  for (size_t i = 0; i < kTierTop.size(); ++i)
    if (装备等级 <= kTierTop[i]) return static_cast<int>(i) + 1;
  return ResourcePaths::kEquipmentTiers;
}

float ItemMgr::随机装备成长() const {
  const float r = wl::Random::Range(0.001f, 100.001f);
  // Rarer bands come first: a draw of 1.5 passes 0.333 and 1, stops at 2 and gives a growth
  // between 1.15 and 1.35. Draws above 66, about a third, end at exactly 0.55.
  for (size_t k = 0; k + 1 < kBandTop.size(); ++k)
    if (r <= kBandTop[k]) return wl::Random::Range(CZ_f装备成长[k + 1], CZ_f装备成长[k]);
  if (r <= kBandTop.back()) return wl::Random::Range(CZ_f装备成长[5] - 0.1f, CZ_f装备成长[5]);
  return CZ_f装备成长[6];
}

int ItemMgr::Getitem品质Int(float cz) const {
  // The first boundary reached from the top sets the grade: 1.2 stops at 1.15 with i = 3 and
  // returns 2, which reads "3★" and "优秀".
  for (int i = 0; i < 5; ++i)
    if (cz >= CZ_f装备成长[i]) return 5 - i;
  return 0;
}

E_color ItemMgr::Get品质颜色枚举(float cz) const {
  if (cz >= CZ_f装备成长[1]) return E_color::红色;
  if (cz >= CZ_f装备成长[2]) return E_color::橙色;
  if (cz >= CZ_f装备成长[3]) return E_color::紫色;
  if (cz >= CZ_f装备成长[4]) return E_color::蓝色;
  return E_color::绿色;
}

wl::Color ItemMgr::Getcolor获得物品品质颜色(float cz) const { return TipsMgr::GetColor(Get品质颜色枚举(cz)); }

// A level 20 sword gets 0.21. The helmet's number is 1006 too, so the caller must test the slot
// first, as 随机装备属性 does.
float ItemMgr::设置装备速度加成(int type物品类型_int, int 等级) const {
  switch (type物品类型_int) {
    case 1001: return 等级 * 0.0105f;
    case 1002: return 等级 * 0.008f;
    case 1003: return 等级 * 0.007f;
    case 1004: return 等级 * 0.0109f;
    case 1005: return 等级 * 0.01f;
    case 1006: return 等级 * 0.0099f;
    default: return 1.55f;
  }
}

void ItemMgr::随机装备属性(ZB装备信息info& info) const {
  const float L = static_cast<float>(info.lv装备等级_int);
  const float C = info.CZ成长加成;
  // Zeroing comes first because the extra roll below takes 0 to mean not yet set.
  info.HP_ = info.GJ_攻击 = info.LL_灵力 = info.FY_防御 = info.MK_魔抗 = info.SB闪避 = info.GJFW_攻击范围 = 0;
  info.GSCD_攻速CD = info.E_穿戴索引 == kWeaponSlot ? 设置装备速度加成(info.type物品类型_int, info.lv装备等级_int) : 0;

  struct Attribute {
    float ZB装备信息info::*field;
    float (*value)(float, float);
  };
  const Attribute hp{&ZB装备信息info::HP_, HP}, gj{&ZB装备信息info::GJ_攻击, GJ}, ll{&ZB装备信息info::LL_灵力, Plain},
      fy{&ZB装备信息info::FY_防御, Plain}, mk{&ZB装备信息info::MK_魔抗, Plain},
      fw{&ZB装备信息info::GJFW_攻击范围, Plain}, sb{&ZB装备信息info::SB闪避, Plain};

  // The main attribute of the slot.
  const Attribute* main = nullptr;
  switch (info.E_穿戴索引) {
    case 1001: main = &gj; break;
    case 1002: main = &mk; break;
    case 1003: main = &fy; break;
    case 1004: main = &ll; break;
    case 1005: main = &hp; break;
    case 1006: main = &sb; break;
    default: break;
  }
  if (main) info.*(main->field) = main->value(L, C);

  // Extra attributes: each one still at 0 gets its value with chance C - 0.75, kept in [5 %, 95 %].
  const float chance = std::clamp(C - CZ_f装备成长[0] + 1, 0.05f, 0.95f);
  // Each candidate has its own draw: growth 1.15 gives a chance of 0.4, while 0.55 would give -0.2
  // and is raised to 0.05.
  for (const Attribute* extra : {&hp, &gj, &ll, &fy, &mk, &fw, &sb})
    if (info.*(extra->field) == 0 && wl::Random::Value() < chance) info.*(extra->field) = extra->value(L, C);
}

// A null record, or an id that isn't in the bag, changes nothing.
void ItemMgr::GetChangeIteminfo_更新物品信息(const std::shared_ptr<ZB装备信息info>& info) {
  if (!info) return;
  for (auto& entry :
       GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息)
    if (entry && entry->id_str == info->id_str) entry = info;
}

// An unknown id yields a new blank record, not null. It isn't in the bag, so changes made to it
// don't reach the player's data.
std::shared_ptr<ZB装备信息info> ItemMgr::Getinfo找到玩家的装备信息(const std::string& name) {
  for (auto& entry :
       GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息)
    if (entry && entry->id_str == name) return entry;
  return std::make_shared<ZB装备信息info>();
}

void ItemMgr::Removeinfo移除装备信息(const std::string& id) {
  auto& bag = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息;
  auto it = std::find_if(bag.begin(), bag.end(), [&](const auto& entry) { return entry && entry->id_str == id; });
  if (it != bag.end()) bag.erase(it);
}
