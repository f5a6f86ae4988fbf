#pragma once
// A polyline through points (world space, or the transform's local space), with a width and a
// colour that run from the first point to the last (an alpha fade is an end colour with a lower alpha).
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Renderable.h"

namespace wl {

class LineRenderer : public Renderable {
 public:
  float startWidth = 0.1f;  // world units
  float endWidth = 0.1f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool useWorldSpace = true;
  bool loop = false;

  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count);  // new points start at the origin
  void SetPosition(int index, Vec3 point);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::span<const Vec3> points);
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  void Draw(DrawList& list, const Camera& camera) override;
  bool WorldBounds(Rect& bounds) const override;

 private:
  Vec3 WorldPoint(int index) const;
  std::vector<Vec3> points_;
  std::vector<Vec2> screen_;  // reused per draw
};

}  // namespace wl
