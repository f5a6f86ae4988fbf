#pragma once
// Every event name the game publishes or subscribes to, with its argument kind.
#include <string_view>

namespace EventName {
inline constexpr std::string_view ChangeJYZ = "ChangeJYZ";                      // float: experience to award
inline constexpr std::string_view Changegx杀敌功勋点 = "Changegx杀敌功勋点";  // float: merit change, negative to spend
inline constexpr std::string_view 刷新生命显示 = "刷新生命显示";              // none
inline constexpr std::string_view 更新等级显示 = "更新等级显示";              // none
inline constexpr std::string_view 更新玩家战斗数据信息 = "更新玩家战斗数据信息";  // none
inline constexpr std::string_view 更新Fir_发射角度 = "更新Fir_发射角度";      // none
inline constexpr std::string_view 更新攻击范围 = "更新攻击范围";              // int, float
inline constexpr std::string_view 更新移动速度 = "更新移动速度";              // float
inline constexpr std::string_view 更新血条显示 = "更新血条显示";              // float
inline constexpr std::string_view 玩家出场 = "玩家出场";                      // none: the player manager started
inline constexpr std::string_view 更新玩家头顶血条显示 = "更新玩家头顶血条显示";  // float
inline constexpr std::string_view PlayerMove_by移动摇杆移动方法 = "PlayerMove_by移动摇杆移动方法";  // wl::Vec2: joystick direction
inline constexpr std::string_view 武器方向控制 = "武器方向控制";              // wl::Vec3
inline constexpr std::string_view Claer清空玩家攻击范围敌人合集 = "Claer清空玩家攻击范围敌人合集";  // none
inline constexpr std::string_view 玩家点击跳跃按钮 = "玩家点击跳跃按钮";      // none
inline constexpr std::string_view 玩家点击冲刺按钮 = "玩家点击冲刺按钮";      // none
inline constexpr std::string_view 切换键盘控制 = "切换键盘控制";              // none
inline constexpr std::string_view 更新JumpCdIcon = "更新JumpCdIcon";          // float
inline constexpr std::string_view Change更新敌人数量统计 = "Change更新敌人数量统计";  // int
inline constexpr std::string_view 敌人死亡 = "敌人死亡";                      // EnemyController显示控制器*: a crowd enemy just died
inline constexpr std::string_view 更新进度条显示 = "更新进度条显示";          // float
inline constexpr std::string_view 更新NameText显示 = "更新NameText显示";      // std::string
inline constexpr std::string_view 更新坐标显示 = "更新坐标显示";              // 2D integer vector
inline constexpr std::string_view 更新小图标显示MiniCell = "更新小图标显示MiniCell";  // none
inline constexpr std::string_view 更新玩家装备面板显示 = "更新玩家装备面板显示";  // none
inline constexpr std::string_view 更新工具栏装备显示 = "更新工具栏装备显示";  // none
inline constexpr std::string_view 刷新背包显示 = "刷新背包显示";              // none
inline constexpr std::string_view 刷新工具栏显示 = "刷新工具栏显示";          // none: the in-use skill books changed
inline constexpr std::string_view BeginDrag开始拖动 = "BeginDrag开始拖动";    // CellDrag拖动格子*: the dragged cell
inline constexpr std::string_view Drag拖动中 = "Drag拖动中";                  // the drag's pointer event data
inline constexpr std::string_view EndDrag结束拖动 = "EndDrag结束拖动";        // CellDrag拖动格子*
inline constexpr std::string_view Enter进入格子 = "Enter进入格子";            // CellDrag拖动格子*: the cell entered
inline constexpr std::string_view Exite离开格子 = "Exite离开格子";            // CellDrag拖动格子*: the cell left
inline constexpr std::string_view 点击学习技能方法 = "点击学习技能方法";      // Jninfo玩家成长技能信息: the skill bought
inline constexpr std::string_view 更新旋转武器碰撞回收 = "更新旋转武器碰撞回收";  // none
inline constexpr std::string_view Set更新范围根据适应对象得到范围 = "Set更新范围根据适应对象得到范围";  // none
inline constexpr std::string_view KeyIsDown = "KeyIsDown";                      // wl::Key
inline constexpr std::string_view KeyIsOpen = "KeyIsOpen";                      // wl::Key
inline constexpr std::string_view KeyAlwaysDown = "KeyAlwaysDown";              // wl::Key
}  // namespace EventName
