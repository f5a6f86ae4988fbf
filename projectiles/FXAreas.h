#pragma once
// Areas that act on the enemies entering them: a poison pool and a sword sweep that hurt, a
// knock-back burst that pushes, and a pulse that only grows and settles back.
#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FX毒雾泥塘 : public wl::Component {
 public:
  ::E_弹道伤害持续类型 E_弹道伤害持续类型 = ::E_弹道伤害持续类型::单次碰撞;
  bool is关闭碰撞 = false;
  float Add伤害加成 = 0;

  void Init导入信息(float f) { Add伤害加成 = f; }
  void OnEnable() override { is关闭碰撞 = false; }
  void OnTriggerEnter2D(wl::Collider2D& other) override;
};

// Without pierce it hurts only the first enemy it touches.
class FX剑荡四方 : public wl::Component {
 public:
  bool is关闭碰撞 = false;
  bool is武器拥有_穿刺技能 = false;
  float Add技能伤害加成 = 0;

  void init导入信息(bool 穿刺, float f);
  void OnTriggerEnter2D(wl::Collider2D& other) override;
};

class FX击退特效 : public wl::Component {
 public:
  float AddJn技能伤害加成 = 0;

  void init导入信息(float f) { AddJn技能伤害加成 = f; }
  void OnTriggerEnter2D(wl::Collider2D& other) override;
};

class FX疾风领域 : public wl::Component {
 public:
  float 缩放目标值 = 1.3f;
  float speed = 10;

  void Start() override { 初始比例_ = transform().localScale(); }
  void OnEnable() override { StartCoroutine(脉冲携程()); }

 private:
  wl::Routine 脉冲携程();
  wl::Vec3 初始比例_{1, 1, 1};
};
