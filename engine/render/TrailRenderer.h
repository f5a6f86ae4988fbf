#pragma once
// A fading ribbon behind a moving object: the positions of the last `time` game seconds, drawn
// from the object (start width and colour) to the oldest point (end width and colour).
#include <deque>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderable.h"

namespace wl {

class TrailRenderer : public Renderable {
 public:
  float time = 0.5f;               // seconds a point stays
  float startWidth = 0.2f;         // world units, at the object
  float endWidth = 0;              // at the oldest point
  Color startColor = Color::white;
  Color endColor = Color::white.WithAlpha(0);
  float minVertexDistance = 0.05f;  // world units between recorded points
  bool emitting = true;

  void Clear();  // forget the trail (objects taken again from a pool)
  int pointCount() const { return static_cast<int>(points_.size()); }

  void OnEnable() override;
  void LateUpdate() override;
  void Draw(DrawList& list, const Camera& camera) override;
  bool WorldBounds(Rect& bounds) const override;

 private:
  struct Point {
    Vec2 pos;
    double time;
  };
  std::deque<Point> points_;  // oldest first
  std::vector<Vec2> screen_;
};

}  // namespace wl
