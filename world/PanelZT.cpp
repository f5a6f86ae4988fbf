/*
 * Runs the pause screen from opening to closing. Start stops play, notes the spawner's monster
 * count and shows the stored settings before it attaches the slider handlers. Continue, reset and
 * exit leave through the shared close step, which saves; deletion removes the panel without it. A
 * requested advert sets a flag that blocks continuing until the reward arrives or the reset button
 * clears it.
 */
#include "world/PanelZT.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "combat/TipsMgr.h"
#include "combat/ZDManger.h"
#include "core/TypeName.h"
#include "data/GameDateMgr.h"
#include "enemies/EnemyMgr.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "items/ItemMgr.h"
#include "platform/AdMgr.h"
#include "ui/UIManager.h"
#include "world/GameSettings.h"
#include "world/MapManger.h"

namespace {
GameDateMgr玩家数据管理& Data() { return GameDateMgr玩家数据管理::GetInstance(); }
Playerinfo& Save() { return Data().Playerinfo(); }
void Tip(const std::string& text) { TipsMgr::GetInstance().Get_OnekeyTips提示(text); }

std::string Fixed(float value, int decimals) {
  char text[32];
  // Fixed decimals for the tips: 1.5 with two decimals gives "1.50". Text longer than the buffer
  // is cut, not written past its end.
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}
}  // namespace

void PanelZT游戏暂停面板::Start() {
  Data().ZT_Game_开始or暂停游戏方法(0);
  if (auto* spawner = EnemyMgr生成管理器::GetInstance()) 打开时怪物数量_ = spawner->范围生成普通怪物数量Num;
  显示当前设置();

  const auto button = [this](const char* name, void (PanelZT游戏暂停面板::*action)()) {
    // A button missing from the layout is passed over, and the rest still work.
    if (auto* b = GetControlUIZJ组件<wl::Button>(name)) b->onClick.AddListener([this, action] { (this->*action)(); });
  };
  button("Btn继续游戏", &PanelZT游戏暂停面板::继续游戏);
  button("Btn删除游戏", &PanelZT游戏暂停面板::删除游戏);
  button("Btn复位设置", &PanelZT游戏暂停面板::复位设置);
  button("Exit退出按钮", &PanelZT游戏暂停面板::退出游戏);
  button("btn游戏论坛", &PanelZT游戏暂停面板::游戏论坛);
  button("btn功勋奖励", &PanelZT游戏暂停面板::功勋奖励);
  button("btn自动拾取", &PanelZT游戏暂停面板::自动拾取);
  if (auto* b = GetControlUIZJ组件<wl::Button>("btn复制QQ"))
    b->onClick.AddListener([] { GameSettings设置项::复制QQ群(true); });

  const auto slider = [this](const char* name, auto handler) {
    if (auto* s = GetControlUIZJ组件<wl::Slider>(name)) s->onValueChanged.AddListener(handler);
  };
  slider("背景音量Slider滑动条", [](float v) { GameSettings设置项::背景音量(v); });
  slider("音效Slider滑动条", [](float v) { GameSettings设置项::音效音量(v); });
  slider("视角范围Slider滑动条", [](float v) { GameSettings设置项::视角范围(v); });
  slider("Fri发射角度Slider滑动条", [](float v) { GameSettings设置项::发射角度(v); });
  slider("Slider滑动条键盘控制", [](float v) { GameSettings设置项::键盘控制(v, true); });
  slider("游戏变速Slider", [this](float v) { 游戏变速(v); });
  slider("Slider怪物气血加成", [this](float v) { 怪物气血加成(v); });
  slider("Slider怪物攻击加成", [this](float v) { 怪物攻击加成(v); });
  slider("Slider怪物数量加成", [this](float v) { 怪物数量加成(v); });

  AdMgr广告加载管理器::GetInstance().Add添加广告缓存();
  if (高级设置) 高级设置->SetActive(true);
}

// Before any listener is attached, so showing the values changes nothing.
void PanelZT游戏暂停面板::显示当前设置() {
  const Playerinfo& p = Save();
  const auto show = [this](const char* name, float value) {
    if (auto* s = GetControlUIZJ组件<wl::Slider>(name)) s->SetValueWithoutNotify(value);
  };
  show("Slider滑动条键盘控制", p.is键盘控制 ? 1.0f : 0.0f);
  show("背景音量Slider滑动条", p.SZ背景音量);
  show("音效Slider滑动条", p.SZ音效音量);
  show("游戏变速Slider", p.is设置当前游戏速度 - 0.6666667f);
  // Zoom and angle are stored in their own units; the slider shows them as fractions of 12.5 and
  // 42.5, so a zoom of 5 stands at 0.4.
  show("视角范围Slider滑动条", p.SZ相机视角缩放 / 12.5f);
  show("Fri发射角度Slider滑动条", p.Fir_技能发射角度_SZ玩家设置 / 42.5f);
}

void PanelZT游戏暂停面板::切换暂停面板() {
  auto& ui = UIManager::GetInstance();
  if (auto* open = ui.GetPanel得到面板<PanelZT游戏暂停面板>()) {
    // Goes through the continue button's method, so a pending advert holds back the key as well.
    open->继续游戏();
    return;
  }
  // Only over running play: a screen that already paused it keeps the keys to itself.
  if (wl::Time::timeScale() == 0) return;
  ui.ShowPanel显示<PanelZT游戏暂停面板>();
}

void PanelZT游戏暂停面板::继续游戏() {
  // Closing now would lose the reward, because the advert's callback does nothing once this panel
  // is gone.
  if (is广告等待中不可以关闭 == 1) {
    Tip("请等待广告加载完成!!如果长时间未成功!!请点击复位设置!!按钮退出设置界面");
    return;
  }
  Data().ZT_Game_开始or暂停游戏方法(1);
  关闭();
}

void PanelZT游戏暂停面板::删除游戏() {
  // The counter is read before it goes up: three presses show X0, X1 and X2, and the third goes on
  // to delete. It belongs to the panel, so a newly created one starts at 0 again.
  Tip("重新开始会销毁存档,确定请再次点击!!X" + std::to_string(Num点击删除存档));
  if (++Num点击删除存档 < k删除所需点击) return;
  Data().Restart删除角色重新开始();
  MapManger::LoadScene加载默认场景();
  Data().ZT_Game_开始or暂停游戏方法(1);
  // Removed directly and not through 关闭, so no further save is made here after the restart.
  UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelZT游戏暂停面板>(), true);
}

void PanelZT游戏暂停面板::复位设置() {
  // The way out when an advert does not finish. The panel goes too, so an advert that ends later
  // pays nothing.
  is广告等待中不可以关闭 = 0;
  Data().ZT_Game_开始or暂停游戏方法(1);
  // Puts the hero at the origin, which frees one that is stuck.
  if (auto* player = ZDManger玩家战斗数据控制器::GetInstance()) player->更新玩家坐标(0, 0);
  关闭();
}

void PanelZT游戏暂停面板::退出游戏() {
  Data().ZT_Game_开始or暂停游戏方法(1);
  // Must come before the exit call, since this is the step that saves.
  关闭();
  Data().TC_Game_Exit_退出游戏方法();
}

void PanelZT游戏暂停面板::游戏论坛() {
  wl::Device::OpenURL(GameSettings设置项::论坛链接);
  Tip("进入游戏论坛主页!");
}

void PanelZT游戏暂停面板::广告奖励(std::function<void()> reward) {
  // Set before the request: if the callback ran at once, setting it afterwards would leave the
  // panel blocked.
  is广告等待中不可以关闭 = 1;
  wl::Ref<PanelZT游戏暂停面板> self = this;
  AdMgr广告加载管理器::GetInstance().GetAdd添加横屏激励广告加载([self, reward = std::move(reward)] {
    if (!self) return;
    // The block is lifted first, so the player can continue whatever the reward does.
    self->is广告等待中不可以关闭 = 0;
    reward();
  });
}

void PanelZT游戏暂停面板::功勋奖励() {
  广告奖励([] {
    auto& data = Data();
    data.GetChangegx杀敌功勋点方法(k功勋奖励);
    const Playerinfo& p = data.Playerinfo();
    Tip("获得功勋点:" + std::to_string(static_cast<int>(k功勋奖励)) +
        "当前功勋:" + std::to_string(static_cast<int>(p.gx杀敌功勋点0 + p.gx杀敌功勋点1)));
    // Draws from 0 to 9 go on to the equipment; 10 and above end here with the merit alone.
    if (wl::Random::Range(0, 100) >= k装备奖励概率) return;
    data.Get_Playerinfo玩家拥有的物品信息().list_BagZBinfo背包装备信息.push_back(
        ItemMgr::GetInstance().Addinfo添加装备信息设置物品等级和品质(p.Lv_ + 10));
  });
}

void PanelZT游戏暂停面板::自动拾取() {
  广告奖励([] {
    // Adds up: two watched adverts raise the bonus by 50.
    Save().issq拾取物概率加成 += k拾取奖励;
    Tip("开启自动拾取成功!");
  });
}

void PanelZT游戏暂停面板::编辑模式(const std::string& code) {
  if (code == "KTRV40317752") {
    is编辑模式 = true;
    return;
  }
  if (is编辑模式 && code == "PZX374") Data().TC_Game_Exit_退出游戏方法();
}

void PanelZT游戏暂停面板::游戏变速(float v) {
  // The speed runs from 1 to 2.5: v = 0.5 gives 1.75, and values outside 0 to 1 are held at the
  // ends.
  Save().is设置当前游戏速度 = std::clamp(1.5f * v, 0.0f, 1.5f) + 1;
  Tip("开启游戏加速:x" + Fixed(Save().is设置当前游戏速度, 2));
}

void PanelZT游戏暂停面板::怪物气血加成(float v) {
  // Stored as a factor, while the tip names only the added part: v = 0.5 stores 2.5 and shows
  // 1.50. The attack bonus works the same way.
  Save().JC敌人气血加成 = 1 + 3 * v;
  Tip("增加当前敌人气血加成X" + Fixed(3 * v, 2));
}

void PanelZT游戏暂停面板::怪物攻击加成(float v) {
  Save().JC敌人攻击加成 = 1 + 3 * v;
  Tip("增加当前敌人攻击加成X" + Fixed(3 * v, 2));
}

// Relative to the count when the panel opened, so dragging the slider sets the bonus instead of
// adding it up on every step of the drag.
void PanelZT游戏暂停面板::怪物数量加成(float v) {
  auto* spawner = EnemyMgr生成管理器::GetInstance();
  if (!spawner || 打开时怪物数量_ < 0) return;
  // From 8 monsters at opening, v = 0.25 gives 33, and moving back to 0 gives 8 again.
  spawner->范围生成普通怪物数量Num = 打开时怪物数量_ + static_cast<int>(100 * v);
  Tip("增加当前敌人数量加成X" + Fixed(100 * v, 0));
}

void PanelZT游戏暂停面板::关闭() {
  Data().SaveWJ保存玩家存档方法();
  UIManager::GetInstance().HidePanel销毁面板(TypeName<PanelZT游戏暂停面板>(), true);
}
