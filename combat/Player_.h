#pragma once
// Display and movement of the player character: top-down walking through a dynamic body,
// a visual jump of the body sprite (up to three chained), a dash with a cooldown and
// afterimages, facing, the attack indicator, the range circles and the overhead bar.
// Driven by the touch controls (events), or in keyboard mode by keyboard and mouse or a game
// controller (left stick walks, right stick aims, A jumps, X or the right shoulder dashes).
#include <string>

#include "combat/SpriteBar.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

class Player_显示控制器 : public wl::Component {
 public:
  static constexpr const char* kPath残影 = "Prefabs预制体/FX特效/VFXbuff特效/FX残影冲刺/Dash残影预制体";
  static constexpr float k站立触发时间 = 2.561f;

  bool is键盘操作模式 = false;
  wl::Ref<wl::SpriteRenderer> L_WQ_spr左手武器;
  wl::Ref<wl::SpriteRenderer> R_WQ_spr右手武器;
  wl::Ref<wl::GameObject> Firpos;
  wl::Ref<wl::GameObject> FIR攻击指示器;
  wl::Ref<wl::GameObject> Top头顶PZpos;          // mirrored with the body
  wl::Ref<wl::GameObject> BodySpr玩家身体部分;  // jumps and is mirrored
  float dir攻击指示器初始偏移 = 0;                // measured at start
  wl::Ref<wl::Animator> animator;
  wl::Ref<SpriteBar血条> HPtiao;
  wl::Ref<wl::SpriteRenderer> FW攻击范围;  // its scale is the attack range
  wl::Ref<wl::SpriteRenderer> FW拾取范围;  // its scale is the pickup range
  wl::Ref<wl::Rigidbody2D> rb;             // taken at start
  float moveSpeed = 0;  // the scene sets it until the first "更新移动速度"
  bool isMove移动状态 = false;
  wl::Vec2 YGmoveDir摇杆移动向量;  // unit vector, or zero when released
  float Tiemr站立不动计时器 = 0;
  float 垂直方向上的初始速度_Y = 0;
  float jumpHeight = 1;
  float aSpeed下落速度 = -9.8f;
  int jumpNum几段跳 = 3;
  float dashTime冲刺作用时间 = 0.5f;
  float dashCD冲刺CD = 1;
  float LeftTime剩余时间 = 0;
  float lastTime上次冲刺时间 = -10;
  float DashSpeed冲刺速度 = 10;
  float timer冲刺计时器 = 0;  // cooldown left, for the cooldown icon
  bool is冲刺中 = false;
  bool isJumpButtonON = false;        // pressed and not yet used
  bool is玩家点击冲刺按钮 = false;  // pressed and not yet used

  // Event handlers; also the setters the input controls and tests use.
  void 切换键盘控制();
  void 摇杆控制(wl::Vec2 dir);  // stores the joystick vector and, when not zero, moves at once
  void 玩家点击冲刺按钮();
  void 玩家点击跳跃按钮();
  void 更新攻击范围(int kind, float range);  // kinds 1001 melee, 1002 ranged, 1003 spell
  void 更新移动速度(float speed);            // clamped to [1.5, 10]
  void 更新玩家头顶血条显示(float fill);

  // x > 0 faces right (mirrored art), x < 0 left, 0 leaves it.
  void LookAt玩家朝向目标(wl::Vec2 direction);
  void 攻击指示器方向控制(wl::Vec3 direction);
  // isLeft "1001" shows the left-hand weapon and hides the right one; anything else the reverse.
  void 更新玩家武器显示(const std::string& sprite_str, const std::string& isLeft);

  void ReadyJump();
  void Jump执行跳跃();
  void Dash执行残影冲刺();
  void 站立判断();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void 键盘模式帧();
  void 触摸模式帧();
  bool 冲刺冷却已过() const;
  void 开始冲刺();
  bool 使用跳跃();  // uses one jump if any is left
  void 设置移动(bool moving);
  static wl::Vec2 键盘方向();
};
