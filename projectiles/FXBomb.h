#pragma once
// Thrown bombs: an arc from where they are to a point, then what they leave there (an
// explosion that hurts, or a poison pool), and back to the pool.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FX炸弹 : public wl::Component {
 public:
  float AddJn技能伤害加成 = 0;
  float moveSpeed = 10;
  std::string str_FX = "Prefabs预制体/FX特效/VFXbuff特效/FX爆炸/FX爆炸";

  void Init初始化导入数据(wl::Vec3 pos, float f);
  void OnDisable() override { StopAllCoroutines(); }

 private:
  wl::Routine 抛物线携程(wl::Vec3 S, wl::Vec3 E);
};

// Leaves a poison pool without setting its bonus. No skill throws it.
class FX毒液炸弹 : public wl::Component {
 public:
  float moveSpeed = 10;
  std::string str_FX毒雾泥塘 = "Prefabs预制体/FX特效/VFXbuff特效/FX毒雾泥塘/FX毒雾泥塘";

  void Init初始化导入数据(wl::Vec3 pos);
  void OnDisable() override { StopAllCoroutines(); }

 private:
  wl::Routine 抛物线携程(wl::Vec3 S, wl::Vec3 E);
};

// The bubble hops three times along a direction, each hop shorter and lower, then goes back to
// the pool; its carrier hurts what it touches on the way.
class FX泡泡Move小球弹跳 : public wl::Component {
 public:
  float Speed = 11;
  int 弹跳次数 = 3;
  float 弹跳距离 = 5;
  float heigh弹跳高度 = 0.5f;

  void Get朝向目标方向弹跳绘制路径(wl::Vec3 dir);
  void OnDisable() override { StopAllCoroutines(); }

 private:
  wl::Routine 路径携程(std::vector<wl::Vec3> path);
};
