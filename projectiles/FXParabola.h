#pragma once
// One arc of the chain of 死亡射线: a line to an enemy that hurts it once and disappears 0.5 s later.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace wl {
class LineRenderer;
}

class FX抛物线 : public wl::Component {
 public:
  static constexpr float k显示时间 = 0.5f;

  std::vector<wl::Vec3> listLines;
  int LineNum = 10;
  float lineheigh = 0.5f;
  float Add技能伤害加成 = 0;

  void Awake() override;
  // A straight line from start to the enemy.
  void DrawLine(wl::Vec3 start, wl::GameObject* other, float f);
  // A curved line from start to the enemy, with the current bonus.
  void DrawParabola(wl::Vec3 start, wl::GameObject* other);

  wl::LineRenderer* line() const { return line_; }

 private:
  void Hit伤害并回收(wl::GameObject* other);
  wl::Routine Remove回收携程();
  wl::LineRenderer* line_ = nullptr;
};
