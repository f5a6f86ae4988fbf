#pragma once
// Colliders take part in physics while enabled on an active object. A trigger collider reports
// enter and leave notices to the components of both objects; a solid one stops dynamic bodies.
#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/physics/Shape2D.h"

namespace wl {

class Rigidbody2D;
struct PhysicsAccess;

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;

  void OnEnable() override;
  void OnDisable() override;

  Rigidbody2D* attachedRigidbody() const;  // cached until bodies come or go
  bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
  // The collider's shape in world space, from its transform (position, rotation, scale) now.
  Shape2D WorldShape() const {
    Shape2D s;
    FillWorldShape(s);
    return s;
  }
  // Same, reusing the storage of `out` (the physics step calls this for every collider).
  virtual void FillWorldShape(Shape2D& out) const = 0;

 private:
  friend struct PhysicsAccess;
  mutable Rigidbody2D* body_ = nullptr;
  mutable uint64_t bodyVersion_ = 0;
  // The physics world's bookkeeping: the collider's place in its lists while enabled, when it
  // joined (queries answer in that order) and the first of its trigger contacts.
  int slot_ = -1;
  uint64_t joined_ = 0;
  int contacts_ = -1;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  void FillWorldShape(Shape2D& out) const override {
    const Transform& t = transform();
    FillCircle(out, t.localToWorld(), t.lossyScale());
  }
  // The same from a given placement and world scale, for the physics step, which works them out.
  void FillCircle(Shape2D& out, const Affine& placement, Vec3 scale) const {
    out.circle = true;
    out.points.clear();
    out.center = placement.Point(offset).xy();
    out.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  }
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  void FillWorldShape(Shape2D& out) const override;
};

// Points in local space, in order around the outline; may be concave.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  void FillWorldShape(Shape2D& out) const override;
};

}  // namespace wl
