/*
 * Shows the state of the battle and passes button presses on. Awake finds the controls by name,
 * OnEnable subscribes the update methods to their events, and Start wires the buttons and calls
 * several of those methods by hand, so the first picture does not wait for an event. Some updates
 * use the value an event carries, others take it only as a signal and read the player's record or
 * the spawner. The icons of worn items are borrowed from the object pool and handed back at the
 * next refresh.
 */
#include "world/PanelZMB.h"

#include <cmath>

#include "combat/NumMgr.h"
#include "combat/ZDManger.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyMgr.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "skills/PanelWJ.h"
#include "items/MiniItemCell.h"
#include "ui/UIManager.h"

namespace {
// The wave at which the bar is full: wave 2 fills it to 0.4.
constexpr float kWavesPerBar = 5;
// Cuts the fraction off instead of rounding, so 12.9 reads 12.
std::string Whole(float v) { return std::to_string(static_cast<long long>(std::trunc(v))); }
}  // namespace

void PanelZMB::Awake() {
  BaseUI基类::Awake();
  // A control the layout lacks leaves its reference empty, so the update methods test theirs
  // before writing.
  LvText = GetControlUIZJ组件<wl::RichLabel>("LvText");
  NameText = GetControlUIZJ组件<wl::RichLabel>("NameText");
  TipText = GetControlUIZJ组件<wl::RichLabel>("TipText");
  JYtiao经验条 = GetControlUIZJ组件<wl::Image>("JYtiao经验条");
  刷怪进度条 = GetControlUIZJ组件<wl::Image>("刷怪进度条");
  HPtiao = GetControlUIZJ组件<wl::Image>("HPtiao");
  HPtext = GetControlUIZJ组件<wl::RichLabel>("HPtext");
  JumpCdIcon = GetControlUIZJ组件<wl::Image>("JumpCdIcon");
  关卡进度条Text = GetControlUIZJ组件<wl::RichLabel>("关卡进度条Text");
  DashCdIcon = GetControlUIZJ组件<wl::Image>("DashCdIcon");
  // The two containers are looked up through their image component, but what is kept is the game
  // object, which the icon cells need as a parent.
  if (auto* box = GetControlUIZJ组件<wl::Image>("MiniCell容器")) MiniCell容器 = &box->gameObject();
  if (auto* buffs = GetControlUIZJ组件<wl::Image>("ShowBuff显示")) ShowBuff显示 = &buffs->gameObject();
}

void PanelZMB::OnEnable() {
  auto& ec = EventCenter事件监听::GetInstance();
  ec.AddEventListener<std::string>(EventName::更新NameText显示, {this, &PanelZMB::更新NameText显示});
  ec.AddEventListener<wl::Vec2>(EventName::更新坐标显示, {this, &PanelZMB::更新坐标显示});
  ec.AddEventListener<float>(EventName::ChangeJYZ, {this, &PanelZMB::更新经验值显示});
  ec.AddEventListener<>(EventName::更新等级显示, {this, &PanelZMB::更新等级显示});
  ec.AddEventListener<float>(EventName::更新进度条显示, {this, &PanelZMB::更新进度条显示});
  ec.AddEventListener<int>(EventName::Change更新敌人数量统计, {this, &PanelZMB::更新敌人数量显示});
  ec.AddEventListener<>(EventName::更新小图标显示MiniCell, {this, &PanelZMB::更新小图标显示MiniCell});
  ec.AddEventListener<float>(EventName::更新血条显示, {this, &PanelZMB::更新血条显示});
  ec.AddEventListener<float>(EventName::更新JumpCdIcon, {this, &PanelZMB::更新JumpCdIcon});
}

void PanelZMB::OnDisable() {
  // Mirrors OnEnable entry by entry. An event added there must be removed here with the same type
  // and method, or the panel would still be called while disabled.
  auto& ec = EventCenter事件监听::GetInstance();
  ec.RemoveEventListener<std::string>(EventName::更新NameText显示, {this, &PanelZMB::更新NameText显示});
  ec.RemoveEventListener<wl::Vec2>(EventName::更新坐标显示, {this, &PanelZMB::更新坐标显示});
  ec.RemoveEventListener<float>(EventName::ChangeJYZ, {this, &PanelZMB::更新经验值显示});
  ec.RemoveEventListener<>(EventName::更新等级显示, {this, &PanelZMB::更新等级显示});
  ec.RemoveEventListener<float>(EventName::更新进度条显示, {this, &PanelZMB::更新进度条显示});
  ec.RemoveEventListener<int>(EventName::Change更新敌人数量统计, {this, &PanelZMB::更新敌人数量显示});
  ec.RemoveEventListener<>(EventName::更新小图标显示MiniCell, {this, &PanelZMB::更新小图标显示MiniCell});
  ec.RemoveEventListener<float>(EventName::更新血条显示, {this, &PanelZMB::更新血条显示});
  ec.RemoveEventListener<float>(EventName::更新JumpCdIcon, {this, &PanelZMB::更新JumpCdIcon});
}

void PanelZMB::Start() {
  点击("Jump", &PanelZMB::跳跃);
  点击("Dash", &PanelZMB::冲刺);
  点击("btnTX", &PanelZMB::装备);
  点击("Btn设置", &PanelZMB::设置);
  点击("Btn背包", &PanelZMB::背包);
  点击("Btn商店", &PanelZMB::商店);
  // The shop button starts hidden and the coroutine brings it up. Using the shop hides it again
  // and starts the next wait.
  if (auto* shop = GetControlUIZJ组件<wl::Button>("Btn商店")) shop->gameObject().SetActive(false);
  StartCoroutine(购买冷却携程());
  // Shown until the event brings another figure.
  更新NameText显示("60");
  更新经验值显示(0);
  更新等级显示();
  // The first wave fills the bar to 1 / 5 = 0.2.
  更新进度条显示(1);
  // The count is pushed only as enemies come and go: over a full stage the box stayed empty.
  更新敌人数量显示(0);
  更新小图标显示MiniCell();
  if (auto* combat = ZDManger玩家战斗数据控制器::GetInstance()) combat->战斗中实时更新玩家战斗数据信息();
}

void PanelZMB::点击(const char* button, void (PanelZMB::*action)()) {
  auto* b = GetControlUIZJ组件<wl::Button>(button);
  if (!b) return;
  // The handler holds a reference, not the bare pointer, so a click that arrives after the panel
  // is gone does nothing.
  wl::Ref<PanelZMB> self = this;
  b->onClick.AddListener([self, action] {
    if (self) (self.get()->*action)();
  });
}

void PanelZMB::跳跃() { EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::玩家点击跳跃按钮); }
void PanelZMB::冲刺() { EventCenter事件监听::GetInstance().EventTrigger事件触发<>(EventName::玩家点击冲刺按钮); }
void PanelZMB::装备() { UIManager::GetInstance().ShowPanel显示("PanelWJ玩家装备面板"); }
void PanelZMB::设置() { UIManager::GetInstance().ShowPanel显示("PanelZT游戏暂停面板"); }

void PanelZMB::背包() {
  auto& ui = UIManager::GetInstance();
  ui.ShowPanel显示("PanelWJ玩家装备面板");
  ui.ShowPanel显示("PanelBag玩家背包面板");
}

void PanelZMB::商店() {
  if (auto* shop = GetControlUIZJ组件<wl::Button>("Btn商店")) shop->gameObject().SetActive(false);
  UIManager::GetInstance().ShowPanel显示<PanelWJ随机成长技能面板>(nullptr, E_UI显示层::Mid中层);
  StartCoroutine(购买冷却携程());
}

wl::Routine PanelZMB::购买冷却携程() {
  // A random wait in whole seconds, drawn anew for each round. It runs on game time, unlike the
  // real-time wait of the death screen.
  co_await wl::WaitSeconds{static_cast<float>(wl::Random::Range(45, 75))};
  if (auto* shop = GetControlUIZJ组件<wl::Button>("Btn商店")) shop->gameObject().SetActive(true);
}

void PanelZMB::更新NameText显示(std::string s) {
  if (NameText) NameText->text = "FPS:" + s;
}

void PanelZMB::更新坐标显示(wl::Vec2) {}

void PanelZMB::更新经验值显示(float) {
  const Playerinfo& p = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  // The experience needed grows with the level: with Lv_ at 5 it is 4^3.5 + 100 = 228, so 57
  // points fill a quarter of the bar. Lv_ must be at least 1, as a negative base with the exponent
  // 3.5 gives no number.
  if (JYtiao经验条) JYtiao经验条->SetFillAmount(p.jyz_ / (std::pow(p.Lv_ - 1, 3.5f) + 100));
}

void PanelZMB::更新等级显示() {
  // The stored level goes through NumMgr before it is shown, so the label need not equal Lv_. Code
  // that works with the level, such as the experience bar, uses the stored value.
  const float lv = NumMgr::GetInstance().Getnum显示的值加密偏移(GameDateMgr玩家数据管理::GetInstance().Playerinfo().Lv_);
  if (LvText) LvText->text = "lv:" + Whole(lv);
}

void PanelZMB::更新进度条显示(float wave) {
  if (刷怪进度条) 刷怪进度条->SetFillAmount(wave / kWavesPerBar);
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  // Reads as level and wave: monster level 3 in wave 2 gives "3-2". Without a spawner the label
  // keeps its old text, though the bar still moves.
  if (spawner && 关卡进度条Text) 关卡进度条Text->text = std::to_string(spawner->当前怪物等级) + "-" + Whole(wave);
}

void PanelZMB::更新敌人数量显示(int) {
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  const Playerinfo& p = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  if (!TipText) return;
  // The count comes from the spawner and not from the event, and is 0 where there is none. Merit
  // is held in two parts that are added before the fraction is cut: 10.6 and 10.6 show as 21.
  TipText->text = "当前怪物数量:" + std::to_string(spawner ? spawner->当前数量统计num : 0) +
                  "\n功勋:" + Whole(p.gx杀敌功勋点0 + p.gx杀敌功勋点1) + "\n";
}

void PanelZMB::更新血条显示(float fill) {
  if (HPtiao) HPtiao->SetFillAmount(fill);
  auto* combat = ZDManger玩家战斗数据控制器::GetInstance();
  if (!combat || !HPtext) return;
  const float hp = combat->GetPlayerDate玩家战斗数据()->HP_当前生命;
  // Anything below 1 reads "1", so a hero with 0.4 health left is not shown with none.
  HPtext->text = hp < 1 ? "1" : Whole(hp);
}

void PanelZMB::更新JumpCdIcon(float fill) {
  // The event and this method carry the jump's name, but the value fills the dash icon.
  if (DashCdIcon) DashCdIcon->SetFillAmount(fill);
}

void PanelZMB::更新小图标显示MiniCell() {
  auto& pool = PoolMgr::GetInstance();
  // The old cells go back to the pool before the list is rebuilt, even when there is no container
  // to fill; otherwise each refresh would leave its icons behind.
  for (auto& cell : listMiniCell)
    if (cell) pool.PushObject(cell.get());
  listMiniCell.clear();
  if (!MiniCell容器) return;
  for (const auto& item : GameDateMgr玩家数据管理::GetInstance().Get_Playerinfo玩家拥有的物品信息().listWJZBinfo玩家穿戴的装备) {
    pool.GetObj_Load委托异步加载(kPathMiniItemCell, [&](wl::GameObject* cell) {
      cell->transform().SetParent(&MiniCell容器->transform(), false);
      // Set each time, since a cell reused from the pool may carry another scale.
      cell->transform().SetLocalScale({1, 1, 1});
      if (auto* mini = cell->GetComponent<MiniItemCell>()) mini->InitDate导入信息(item);
      // Remembered so that the next refresh can return the cell to the pool.
      listMiniCell.emplace_back(cell);
    });
  }
}
