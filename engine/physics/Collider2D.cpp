/*
 * Registers colliders and bodies with Physics2D while they are enabled, and computes collider
 * outlines in world space from the current transform on each call.
 */
#include "engine/physics/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace wl {

void Collider2D::OnEnable() {
  bodyVersion_ = 0;  // it may have moved under another body while disabled
  Physics2D::Add(this);
}
void Collider2D::OnDisable() { Physics2D::Remove(this); }

// The parent lookup is repeated only when the body version has changed; a null result is cached
// too.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (bodyVersion_ != Physics2D::BodyVersion()) {
    body_ = gameObject().GetComponentInParent<Rigidbody2D>();
    bodyVersion_ = Physics2D::BodyVersion();
  }
  return body_;
}

void BoxCollider2D::FillWorldShape(Shape2D& out) const {
  const Affine& m = transform().localToWorld();
  Vec2 h = size * 0.5f;
  out.circle = false;
  out.points.resize(4);
  // Offset is added before the transform, so it turns and scales with the object. Size (2, 4)
  // without offset gives local corners (-1, -2), (1, -2), (1, 2), (-1, 2).
  const Vec2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  for (int i = 0; i < 4; ++i) out.points[i] = m.Point(offset + corners[i]).xy();
}

void PolygonCollider2D::FillWorldShape(Shape2D& out) const {
  const Affine& m = transform().localToWorld();
  out.circle = false;
  out.points.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) out.points[i] = m.Point(offset + points[i]).xy();
}

Vec2 Rigidbody2D::position() const { return transform().position().xy(); }
void Rigidbody2D::OnEnable() { Physics2D::AddBody(this); }
void Rigidbody2D::OnDisable() { Physics2D::RemoveBody(this); }

}  // namespace wl
