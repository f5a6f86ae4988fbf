#pragma once
// The battle HUD on the middle layer: level, experience, health, the wave bar with its
// level-and-wave label, monster count and merit, the dash cooldown, the worn items' mini icons,
// and the buttons that open the other screens or jump and dash. Almost all it shows is pushed
// to it by events while it is enabled.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "ui/BaseUI.h"

class PanelZMB : public BaseUI基类 {
 public:
  wl::Ref<wl::RichLabel> LvText;
  wl::Ref<wl::RichLabel> NameText;  // frame-rate caption
  wl::Ref<wl::RichLabel> TipText;   // monster count and merit
  wl::Ref<wl::Image> JYtiao经验条;
  wl::Ref<wl::Image> 刷怪进度条;
  wl::Ref<wl::Image> HPtiao;
  wl::Ref<wl::RichLabel> HPtext;
  wl::Ref<wl::GameObject> ShowBuff显示;  // no rule fills the buff area
  wl::Ref<wl::GameObject> UI_buffCell;
  wl::Ref<wl::Image> JumpCdIcon;  // no rule drives it
  bool is购买冷却完成 = false;    // not used
  wl::Ref<wl::RichLabel> 关卡进度条Text;
  wl::Ref<wl::Image> DashCdIcon;
  wl::Ref<wl::GameObject> MiniCell容器;
  std::vector<wl::Ref<wl::GameObject>> listMiniCell;

  static constexpr const char* kPathMiniItemCell = "UI_Panel_所有UI面板/PanelZMB/MiniItemCell";

  PanelZMB() { is键盘导航 = false; }

  // The field references, as the layout names them.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void 更新NameText显示(std::string s);
  void 更新坐标显示(wl::Vec2 position);  // does nothing
  void 更新经验值显示(float ignored);
  void 更新等级显示();
  void 更新进度条显示(float wave);
  void 更新敌人数量显示(int ignored);
  void 更新血条显示(float fill);
  void 更新JumpCdIcon(float fill);
  void 更新小图标显示MiniCell();

 private:
  void 点击(const char* button, void (PanelZMB::*action)());
  void 跳跃();
  void 冲刺();
  void 装备();
  void 设置();
  void 背包();
  void 商店();
  wl::Routine 购买冷却携程();
};
