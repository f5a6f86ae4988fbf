#pragma once
// The pause screen: it freezes play while open and carries the sound and view settings, the
// advanced settings (game speed, keyboard control, enemy health, attack and count bonuses),
// two advert rewards (merit with a chance of equipment, a better automatic pickup), deleting
// the character after three presses, a position reset for a stuck hero, the players' chat
// group and forum, and the exit. Every setting takes effect at once; closing saves them.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/BaseUI.h"

class PanelZT游戏暂停面板 : public BaseUI基类 {
 public:
  static constexpr int k删除所需点击 = 3;
  static constexpr int k装备奖励概率 = 10;  // percent
  static constexpr float k功勋奖励 = 100;
  static constexpr float k拾取奖励 = 25;

  wl::Ref<wl::GameObject> 高级设置;
  int Num点击删除存档 = 0;
  int is广告等待中不可以关闭 = 0;  // 1 while a requested advert has not paid out
  bool is编辑模式 = false;

  void Start() override;

  // Opens the pause screen while play runs, or closes it as its continue button does (Escape
  // and the controller's start button).
  static void 切换暂停面板();

  void 继续游戏();
  void 删除游戏();
  void 复位设置();
  void 退出游戏();
  void 游戏论坛();
  void 功勋奖励();
  void 自动拾取();
  void 编辑模式(const std::string& code);

  void 游戏变速(float v);
  void 怪物气血加成(float v);
  void 怪物攻击加成(float v);
  void 怪物数量加成(float v);

 private:
  // Marks an advert pending and asks for one; the reward runs once it is watched, while this
  // screen still exists.
  void 广告奖励(std::function<void()> reward);
  void 显示当前设置();
  void 关闭();

  int 打开时怪物数量_ = -1;  // the spawner's count when the panel opened; -1: no spawner
};
