/*
 * Offers growth skills while the game is paused and turns the chosen ones into levels and
 * attribute bonuses. Start stops play and draws the cards. A card press arrives as an event and
 * the advert reward as a callback; both raise Lv_int, apply the reward and end in 关闭面板执行. The
 * offers are shared pointers from the player's table, so a level raised here is raised in the
 * table itself.
 */
#include "skills/PanelWJ.h"

#include <algorithm>
#include <string>

#include "combat/ZDManger.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIRect.h"
#include "platform/AdMgr.h"
#include "skills/CellSJ.h"
#include "skills/PanelJn.h"
#include "ui/UIManager.h"

namespace {
using Skill = std::shared_ptr<Jninfo玩家成长技能信息>;

// The locked skill's card comes on top of these, so at most four cards are shown.
constexpr size_t kDrawsFromPool = 3;

// The save field that one level of a skill with this reward code raises; none for other codes.
float* 技能加成属性(Playerinfo& p, int code) {
  // The returned pointer lets the caller add to the field in place; a null result means the level
  // raises no attribute.
  switch (code) {
    case 1001: return &p.HP_for_技能加成属性;
    case 1002: return &p.GJ_攻击for_技能加成属性;
    case 1003: return &p.LL_灵力for_技能加成属性;
    case 1004: return &p.FY_防御for_技能加成属性;
    case 1005: return &p.MK_魔抗for_技能加成属性;
    case 1006: return &p.BJ_暴击for_技能加成属性;
    case 1007: return &p.SD_玩家移动速度加成;
    case 1008: return &p.Fir_技能弹道数量for_技能加成属性;
    case 1009: return &p.Fir_技能发射角度_SZ玩家设置;
    case 1010: return &p.Fir_技能范围系数for_技能加成属性;
    default: return nullptr;
  }
}

// Marks the first record of the list with this id whose cap the given level has reached.
void 标记已满级(const std::vector<Skill>& list, const Jninfo玩家成长技能信息& info) {
  // The cap comes from the list's entry and the level from info, which may be two objects with one
  // id. A cap of 5 is reached at level 5, not at 4.
  for (const auto& entry : list)
    if (entry && entry->id_str == info.id_str && entry->LvMax <= info.Lv_int) {
      entry->isMax = true;
      return;
    }
}

Action<Skill> LearnListener(PanelWJ随机成长技能面板* panel) { return {panel, &PanelWJ随机成长技能面板::点击学习技能方法}; }
}  // namespace

void PanelWJ随机成长技能面板::OnEnable() {
  EventCenter事件监听::GetInstance().AddEventListener<Skill>(EventName::点击学习技能方法, LearnListener(this));
}

void PanelWJ随机成长技能面板::OnDisable() {
  EventCenter事件监听::GetInstance().RemoveEventListener<Skill>(EventName::点击学习技能方法, LearnListener(this));
}

void PanelWJ随机成长技能面板::Start() {
  ShowMe();
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  // 0 pauses here and 关闭面板执行 passes 1 to resume, so a new way of closing the panel must go through
  // that method too.
  data.ZT_Game_开始or暂停游戏方法(0);
  if (auto* one = GetControlUIZJ组件<wl::Button>("BtnOne")) one->onClick.AddListener({this, &PanelWJ随机成长技能面板::关闭面板执行});
  if (auto* all = GetControlUIZJ组件<wl::Button>("BtnAll")) all->onClick.AddListener({this, &PanelWJ随机成长技能面板::点击广告全部学习});
  if (auto* list = GetControlUIZJ组件<wl::Button>("Btn技能总览"))
    list->onClick.AddListener([] { UIManager::GetInstance().ShowPanel显示<PanelJn玩家天赋技能成长>(); });
  if (auto* merit = GetControlUIZJ组件<wl::TextGraphic>("Text功勋"))
    merit->text = "当前功勋:" + std::to_string(static_cast<int>(data.Playerinfo().gx杀敌功勋点0 + data.Playerinfo().gx杀敌功勋点1));
  随机刷新格子刷新显示格子信息();
}

void PanelWJ随机成长技能面板::随机刷新格子刷新显示格子信息() {
  // The cards go back before the list is cleared, since ListCell is what this panel knows them by.
  for (const auto& card : ListCell)
    if (card) PoolMgr::GetInstance().PushObject(card.get());
  ListCell.clear();
  listinfo当前生成的多个技能信息.clear();

  const auto& table = GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info;
  if (table.empty()) {
    wl::Log::Error("数据异常");
    return;
  }
  std::vector<Skill> pool;
  for (const auto& skill : table)
    if (skill && !skill->isMax) pool.push_back(skill);

  const auto locked = std::find_if(table.begin(), table.end(), [](const Skill& s) { return s && s->is锁定技能 && !s->isMax; });
  if (locked != table.end()) {
    生成格子(*locked);
    // The locked skill gets a sure card and must leave the pool, or it could be drawn again. It
    // passed the same null and isMax tests as the pool's entries, so find cannot return end here.
    pool.erase(std::find(pool.begin(), pool.end(), *locked));
  }
  if (pool.size() > kDrawsFromPool) {
    // Independent draws from all but the last pool entry.
    for (size_t i = 0; i < kDrawsFromPool; ++i) 生成格子(pool[wl::Random::Range(0, static_cast<int>(pool.size()) - 1)]);
  } else {
    for (const auto& skill : pool) 生成格子(skill);
  }
  // Comes last because the width depends on how many cards ListCell holds.
  居中排列格子();
}

void PanelWJ随机成长技能面板::生成格子(const Skill& info) {
  // info is captured by reference and the row is measured right after the draws, so this callback
  // has to run before the call returns.
  PoolMgr::GetInstance().GetObj_Load委托异步加载(Item预制体, [this, &info](wl::GameObject* card) {
    card->transform().SetParent(content背包格子容器 ? &content背包格子容器->transform() : nullptr, false);
    card->transform().SetLocalScale({1, 1, 1});
    if (auto* cell = card->GetComponent<Cell随机成长技能>()) cell->InitDate导入信息(info);
    ListCell.emplace_back(card);
    listinfo当前生成的多个技能信息.push_back(info);
  });
}

// The row of cards is as wide as its cards, so three or four sit in the middle alike.
void PanelWJ随机成长技能面板::居中排列格子() {
  if (!content背包格子容器) return;
  auto* grid = content背包格子容器->GetComponent<wl::GridLayout>();
  auto* rect = content背包格子容器->GetComponent<wl::UIRect>();
  if (!grid || !rect || ListCell.empty()) return;
  const float n = static_cast<float>(ListCell.size());
  // n cards have n - 1 gaps: four cards 200 wide with spacing 20 and padding 10 on each side give
  // 10 + 10 + 800 + 60 = 880.
  const float width = grid->padding.left + grid->padding.right + n * grid->cellSize.x + (n - 1) * grid->spacing.x;
  rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void PanelWJ随机成长技能面板::点击学习技能方法(Skill info) {
  if (!info) return;
  // The level goes up before the reward, because the cap checks behind it read the new Lv_int.
  info->Lv_int += 1;
  技能升级属性奖励(info, static_cast<float>(info->Lv_int));
  关闭面板执行();
}

void PanelWJ随机成长技能面板::点击广告全部学习() {
  // The advert answers later, when the panel may already be gone, so the callback holds a Ref and
  // tests it first.
  wl::Ref<PanelWJ随机成长技能面板> self = this;
  AdMgr广告加载管理器::GetInstance().GetAdd添加横屏激励广告加载([self] {
    if (self) self->选择多个技能提升属性方法();
  });
}

void PanelWJ随机成长技能面板::选择多个技能提升属性方法() {
  const auto offered = listinfo当前生成的多个技能信息;
  // A skill drawn twice stands in the list twice and gains two levels: from level 3 it goes to 4
  // and then 5, with the bonus added both times.
  for (const auto& info : offered) {
    if (!info) continue;
    info->Lv_int += 1;
    技能升级属性奖励(info, static_cast<float>(info->Lv_int));
  }
  关闭面板执行();
}

void PanelWJ随机成长技能面板::关闭面板执行() {
  auto& data = GameDateMgr玩家数据管理::GetInstance();
  EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::更新玩家战斗数据信息);
  data.is等待玩完成家天赋选取 = false;
  // The panel may be gone after this call, so the lines below use only the data manager and no
  // member of the panel.
  UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelWJ随机成长技能面板>(), true);
  data.ZT_Game_开始or暂停游戏方法(1);
  data.SaveWJ保存玩家存档方法();
}

void PanelWJ随机成长技能面板::技能升级属性奖励(const Skill& Addinfo, float /*lv*/) {
  if (!Addinfo) return;
  // The bonus is flat per level and does not grow with it: three levels at 2 add 6 in all.
  if (float* field = 技能加成属性(GameDateMgr玩家数据管理::GetInstance().Playerinfo(), Addinfo->E_加成枚举_int))
    *field += Addinfo->jcNum加成;
  // This compares the skill's type, not the reward code used above. Skills of this type go into
  // the bag as books; the others are only checked against their cap in the table.
  if (Addinfo->Lx技能类型_str == "1002") 更新玩家背包技能书信息(Addinfo);
  else 更新玩家天赋基技能(Addinfo);
  // Runs after the field and the lists are up to date, and is skipped when there is no combat
  // controller.
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance()) combat->战斗中实时更新玩家战斗数据信息();
}

void PanelWJ随机成长技能面板::更新玩家背包技能书信息(const Skill& info) {
  if (!info) return;
  auto& books = GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().List_Jn背包技能书信息;
  // A save read back holds copies, not the table's objects: the id says the book is there.
  const bool inBag = std::any_of(books.begin(), books.end(),
                                 [&](const Skill& b) { return b == info || (b && b->id_str == info->id_str); });
  if (!inBag) {
    // The bag gets the table's own object, not a copy, so later levels show in both lists while
    // they share it.
    books.push_back(info);
    return;
  }
  标记已满级(books, *info);
  // The table's record decides the offers, also when the bag holds a copy of it.
  if (info->LvMax <= info->Lv_int) info->isMax = true;
}

void PanelWJ随机成长技能面板::更新玩家天赋基技能(const Skill& info) {
  if (info) 标记已满级(GameDateMgr玩家数据管理::GetInstance().Get_PlayerJninfo玩家成长技能信息().list_info, *info);
}
