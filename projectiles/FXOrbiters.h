#pragma once
// Things that circle a centre without a skill of their own: treasure and weapon orbiters of the
// ring spawners, a shield, a follower of the player, a spinner and the phoenix spiral.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

// Placed once on its ring round the target; it does not move afterwards.
class FB预制体 : public wl::Component {
 public:
  float rotateSpeed = 180;
  float rotatedis初始半径 = 0.75f;
  wl::Ref<wl::GameObject> target;
  wl::Vec3 offset;

  void Init(wl::Vec3 position, wl::GameObject* target, float f);
  void 法宝朝向() {}
  void 法宝攻击() {}

 protected:
  // One step round the target: back onto the radius, turn, remember the offset.
  void 环绕一步(float radius, float degrees);
};

// As FB预制体, then round the target every frame.
class FX武器旋转 : public FB预制体 {
 public:
  void Update() override;
};

// Circles its parent about the vertical axis.
class FX护盾 : public wl::Component {
 public:
  float rotatedis初始半径 = 1;
  float speed = 30;
  float rotationSpeed = 180;

  void Start() override;
  void Update() override;

 private:
  wl::Ref<wl::GameObject> target_;
  float radius_ = 0;
  wl::Vec3 offset_;
};

// Circles the player at the distance it was placed at.
class 围绕旋转 : public wl::Component {
 public:
  float Speed = 180;
  float dis距离 = 10;

  void Setposition(wl::Vec3 position);
  void OnEnable() override { target_ = wl::GameObject::FindWithTag("Player"); }
  void OnDisable() override { started_ = false; }
  void Update() override;

 private:
  wl::Ref<wl::GameObject> target_;
  wl::Vec3 offset_;
  bool started_ = false;
};

// Spins clockwise while enabled.
class 自转控制器 : public wl::Component {
 public:
  float speed = 5;
  void Update() override;
};

// Grows in from a tenth of its size and spirals round the player, as its switches say.
class FX凤凰螺旋旋转 : public wl::Component {
 public:
  bool is是否开启逐渐变大 = false;
  bool is开启围绕螺旋旋转 = false;
  float speed = 120;
  float x围绕x轴旋转速度 = 1.2f;
  float 缩放差值 = 5.68f;

  void Awake() override { target_ = wl::GameObject::FindWithTag("Player"); }
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  wl::Ref<wl::GameObject> target_;
  float timer_ = 0;
};
