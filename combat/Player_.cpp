/*
 * Events record what the player wants and LateUpdate carries it out: button handlers set flags,
 * the joystick handler stores a vector, and the frame method of the current mode uses them. Both
 * frame methods keep one order: start a dash if allowed, advance it, stop there while dashing,
 * then walk, jump and count idle time. Walking sets the physics body's velocity, while a jump
 * shifts the body sprite alone, so the root stays the ground point for landing.
 */
#include "combat/Player_.h"

#include <algorithm>
#include <cmath>

#include "combat/SkillTrigger.h"
#include "core/EventCenter.h"
#include "core/PoolMgr.h"
#include "core/ResMgr.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

using Self = Player_显示控制器;

void Self::OnEnable() {
  auto& ec = EventCenter事件监听::GetInstance();
  ec.AddEventListener<>(EventName::切换键盘控制, {this, &Self::切换键盘控制});
  ec.AddEventListener<wl::Vec2>(EventName::PlayerMove_by移动摇杆移动方法, {this, &Self::摇杆控制});
  ec.AddEventListener<>(EventName::玩家点击冲刺按钮, {this, &Self::玩家点击冲刺按钮});
  ec.AddEventListener<>(EventName::玩家点击跳跃按钮, {this, &Self::玩家点击跳跃按钮});
  ec.AddEventListener<int, float>(EventName::更新攻击范围, {this, &Self::更新攻击范围});
  ec.AddEventListener<float>(EventName::更新移动速度, {this, &Self::更新移动速度});
  ec.AddEventListener<float>(EventName::更新玩家头顶血条显示, {this, &Self::更新玩家头顶血条显示});
}

// Mirrors OnEnable pair by pair; a listener added there but not removed here would stay registered
// while the component is disabled.
void Self::OnDisable() {
  auto& ec = EventCenter事件监听::GetInstance();
  ec.RemoveEventListener<>(EventName::切换键盘控制, {this, &Self::切换键盘控制});
  ec.RemoveEventListener<wl::Vec2>(EventName::PlayerMove_by移动摇杆移动方法, {this, &Self::摇杆控制});
  ec.RemoveEventListener<>(EventName::玩家点击冲刺按钮, {this, &Self::玩家点击冲刺按钮});
  ec.RemoveEventListener<>(EventName::玩家点击跳跃按钮, {this, &Self::玩家点击跳跃按钮});
  ec.RemoveEventListener<int, float>(EventName::更新攻击范围, {this, &Self::更新攻击范围});
  ec.RemoveEventListener<float>(EventName::更新移动速度, {this, &Self::更新移动速度});
  ec.RemoveEventListener<float>(EventName::更新玩家头顶血条显示, {this, &Self::更新玩家头顶血条显示});
}

void Self::Start() {
  if (FIR攻击指示器 && FW攻击范围)
    dir攻击指示器初始偏移 =
        wl::Vec3::Distance(FIR攻击指示器->transform().position(), FW攻击范围->transform().position());
  rb = GetComponent<wl::Rigidbody2D>();
  const Playerinfo& save = GameDateMgr玩家数据管理::GetInstance().Playerinfo();
  if (FW拾取范围) {
    // A saved 0 is raised to 0.1 and gives scale 0.2; the largest scale is 10.1.
    const float s = std::clamp(save.Buff_拾取范围, 0.1f, 10.0f) + 0.1f;
    FW拾取范围->transform().SetLocalScale({s, s, s});
  }
  // The bonus is a percentage of 5.15 seconds: from a 1 s cooldown, a bonus of 5 leaves 1 - 0.2575
  // = 0.7425 s, and a bonus of 10 would leave 0.485 s, so the 0.5 floor applies. The field is both
  // input and result, so a second run would subtract the bonus again.
  dashCD冲刺CD = std::clamp(dashCD冲刺CD + save.cs冲刺冷却加成 * (-5.15f) / 100, 0.5f, 5.65f);
  is键盘操作模式 = false;  // switched on only by the event
}

void Self::切换键盘控制() { is键盘操作模式 = GameDateMgr玩家数据管理::GetInstance().Playerinfo().is键盘控制; }

void Self::摇杆控制(wl::Vec2 dir) {
  YGmoveDir摇杆移动向量 = dir;
  // The vector is stored even during a dash, because a touch-mode dash steers by it; just the
  // immediate walking velocity is skipped.
  if (dir == wl::Vec2{} || is冲刺中) return;
  if (rb) rb->velocity = dir * moveSpeed * 1.5f;
  LookAt玩家朝向目标(dir);
}

void Self::玩家点击冲刺按钮() { is玩家点击冲刺按钮 = true; }
void Self::玩家点击跳跃按钮() { isJumpButtonON = true; }

void Self::更新攻击范围(int kind, float range) {
  float base;
  switch (kind) {
    case 1001: base = 0.45f; break;  // melee
    case 1002: base = 0.85f; break;  // ranged
    case 1003: base = 0.55f; break;  // spell
    default: return;
  }
  // Melee with range 300 gives 0.3 + 0.45 = 0.75; from range 1500 upwards the melee scale stays at
  // 1.95.
  const float s = std::clamp(range / 1000, 0.0f, 1.5f) + base;
  if (FW攻击范围) FW攻击范围->transform().SetLocalScale({s, s, 0});
}

void Self::更新移动速度(float speed) { moveSpeed = std::clamp(speed, 1.5f, 10.0f); }

void Self::更新玩家头顶血条显示(float fill) {
  if (HPtiao) HPtiao->SetFillAmount(fill);
}

void Self::LookAt玩家朝向目标(wl::Vec2 direction) {
  if (direction.x == 0) return;
  // The art faces left at scale 1.
  const wl::Vec3 s = direction.x > 0 ? wl::Vec3{-1, 1, 1} : wl::Vec3{1, 1, 1};
  if (BodySpr玩家身体部分) BodySpr玩家身体部分->transform().SetLocalScale(s);
  if (Top头顶PZpos) Top头顶PZpos->transform().SetLocalScale(s);
}

// Puts the indicator on a circle around the range sprite, with the distance measured in Start as
// radius. Both atan2 arguments are negated to suit the art: aiming straight up gives atan2(-1, 0)
// = -90 degrees, which turns -x to +y.
void Self::攻击指示器方向控制(wl::Vec3 direction) {
  if (!FIR攻击指示器 || !FW攻击范围) return;
  wl::Transform& t = FIR攻击指示器->transform();
  t.SetPosition(FW攻击范围->transform().position() + direction.Normalized() * dir攻击指示器初始偏移);
  // The indicator art points along -x.
  t.SetEulerAngles({0, 0, std::atan2(-direction.y, -direction.x) * wl::kRad2Deg});
}

void Self::更新玩家武器显示(const std::string& sprite_str, const std::string& isLeft) {
  const bool left = isLeft == "1001";
  wl::SpriteRenderer* shown = left ? L_WQ_spr左手武器.get() : R_WQ_spr右手武器.get();
  wl::SpriteRenderer* hidden = left ? R_WQ_spr右手武器.get() : L_WQ_spr左手武器.get();
  if (shown) {
    shown->SetEnabled(true);
    shown->SetSprite(ResMgr::GetInstance().Load同步加载<wl::Texture>(sprite_str));
  }
  if (hidden) hidden->SetEnabled(false);
}

void Self::LateUpdate() {
  // Paused: nothing moves, and a dash neither ends nor keeps making afterimages.
  if (wl::Time::timeScale() <= 0) return;
  if (is键盘操作模式) 键盘模式帧();
  else 触摸模式帧();
}

void Self::键盘模式帧() {
  const bool dashPressed = wl::Input::GetMouseButtonDown(1) || wl::Input::GetPadButtonDown(wl::PadButton::X) ||
                          wl::Input::GetPadButtonDown(wl::PadButton::RightShoulder);
  // A key or mouse press during the cooldown is lost, while a press of the on-screen button stays
  // in its flag and starts the dash once the cooldown has passed.
  if ((dashPressed || is玩家点击冲刺按钮) && 冲刺冷却已过()) 开始冲刺();
  // Called even when no dash is running, since it also counts down the cooldown icon.
  Dash执行残影冲刺();
  if (is冲刺中) return;

  const wl::Vec2 dir = 键盘方向();
  if (rb) rb->velocity = dir * moveSpeed;
  设置移动(dir != wl::Vec2{});
  if (isMove移动状态) LookAt玩家朝向目标(dir);

  // Aiming comes after walking so that its facing wins: the player can walk left while looking
  // right. A held left button takes precedence over the right stick.
  if (wl::Input::GetMouseButton(0)) {
    const wl::Vec3 aim = (wl::Input::mouseWorldPosition() - transform().position()).Normalized();
    攻击指示器方向控制(aim);
    LookAt玩家朝向目标(aim.xy());
  } else if (const wl::Vec2 stick = wl::Input::stick(1); stick.SqrMagnitude() > 0) {
    攻击指示器方向控制({stick.x, stick.y, 0});
    LookAt玩家朝向目标(stick);
  }

  if (wl::Input::GetKeyDown(wl::Key::Space) || wl::Input::GetPadButtonDown(wl::PadButton::A)) {
    isJumpButtonON = false;  // the key also discards a remembered button press
    使用跳跃();
  } else if (isJumpButtonON && 使用跳跃()) {
    isJumpButtonON = false;
  }
  Jump执行跳跃();
  站立判断();
}

void Self::触摸模式帧() {
  if (is玩家点击冲刺按钮 && 冲刺冷却已过()) 开始冲刺();
  Dash执行残影冲刺();
  if (is冲刺中) return;

  if (rb) rb->velocity = YGmoveDir摇杆移动向量 * moveSpeed * 1.5f;
  设置移动(YGmoveDir摇杆移动向量 != wl::Vec2{});
  if (isMove移动状态) {
    wl::Log::Info("开始移动");
    LookAt玩家朝向目标(YGmoveDir摇杆移动向量);
  }

  // With no jump left the request stays set, so a tap in the air after the third jump is carried
  // out after landing.
  if (isJumpButtonON && 使用跳跃()) isJumpButtonON = false;
  Jump执行跳跃();
  站立判断();
}

bool Self::冲刺冷却已过() const { return wl::Time::time() >= lastTime上次冲刺时间 + dashCD冲刺CD; }

void Self::开始冲刺() {
  is冲刺中 = true;
  LeftTime剩余时间 = dashTime冲刺作用时间;
  lastTime上次冲刺时间 = wl::Time::time();
}

void Self::Dash执行残影冲刺() {
  const float dt = wl::Time::deltaTime();
  if (timer冲刺计时器 > 0) {
    timer冲刺计时器 -= dt;
    EventCenter事件监听::GetInstance().EventTrigger事件触发<float>(EventName::更新JumpCdIcon, timer冲刺计时器 / dashCD冲刺CD);
  }
  if (!is冲刺中) return;
  if (LeftTime剩余时间 > 0) {
    // A released joystick dashes in place.
    const wl::Vec2 dir = is键盘操作模式 ? 键盘方向() : YGmoveDir摇杆移动向量;
    if (rb) rb->velocity = dir * DashSpeed冲刺速度;
    LookAt玩家朝向目标(dir);
    LeftTime剩余时间 -= dt;
    // One afterimage is requested per dash frame, at the position the player has in that frame.
    const wl::Vec3 at = transform().position();
    PoolMgr::GetInstance().GetObj_Load委托异步加载(kPath残影, [at](wl::GameObject* ghost) { ghost->transform().SetPosition(at); });
  }
  // Tested again after the subtraction, so the dash ends in the frame its time runs out and the
  // caller goes on to walk in that same frame.
  if (LeftTime剩余时间 <= 0) {
    is冲刺中 = false;
    // Cleared at the end of the dash, which also discards presses made while dashing.
    is玩家点击冲刺按钮 = false;
    timer冲刺计时器 = dashCD冲刺CD;
  }
}

bool Self::使用跳跃() {
  if (jumpNum几段跳 <= 0) return false;
  --jumpNum几段跳;
  ReadyJump();
  return true;
}

// Speed that just reaches jumpHeight: height 1 and acceleration -9.8 give sqrt(19.6), about 4.43.
// The acceleration must stay negative or the root is undefined. The speed is replaced, not added
// to, so a chained jump rises equally fast even while falling.
void Self::ReadyJump() { 垂直方向上的初始速度_Y = std::sqrt(-2 * jumpHeight * aSpeed下落速度); }

void Self::Jump执行跳跃() {
  if (!BodySpr玩家身体部分) return;
  const float h = wl::Time::fixedDeltaTime();
  垂直方向上的初始速度_Y += aSpeed下落速度 * h;
  wl::Transform& body = BodySpr玩家身体部分->transform();
  body.SetLocalPosition(body.localPosition() + wl::Vec3{0, 垂直方向上的初始速度_Y * h, 0});
  const wl::Vec3 root = transform().position();
  // On the ground the acceleration makes the speed negative again each time, so this branch keeps
  // snapping the sprite to the root and refilling the jumps. The speed test stops a take-off still
  // within 0.05 of the ground from being cancelled.
  if (body.position().y <= root.y + 0.05f && 垂直方向上的初始速度_Y < 0) {
    垂直方向上的初始速度_Y = 0;
    body.SetPosition(root);
    jumpNum几段跳 = 3;
  }
}

void Self::站立判断() {
  if (isMove移动状态) {
    Tiemr站立不动计时器 = 0;
    return;
  }
  // A dash returns before this call, so it pauses the idle count instead of resetting it. While
  // the player keeps standing, the skill triggers again after each full interval.
  Tiemr站立不动计时器 += wl::Time::deltaTime();
  if (Tiemr站立不动计时器 >= k站立触发时间) {
    wl::Log::Info("is站立状态");
    SkillTrigger技能触发::Get触发技能(&gameObject(), E_技能触发状态::玩家站立触发);
    Tiemr站立不动计时器 = 0;
  }
}

void Self::设置移动(bool moving) {
  isMove移动状态 = moving;
  if (animator) animator->SetBool("isMoveing", moving);
}

wl::Vec2 Self::键盘方向() {
  // Normalising turns a diagonal (1, 1) into about (0.71, 0.71), so diagonal walking is no faster.
  return wl::Vec2{wl::Input::GetAxisRaw("Horizontal"), wl::Input::GetAxisRaw("Vertical")}.Normalized();
}
