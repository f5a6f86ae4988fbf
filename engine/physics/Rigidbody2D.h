#pragma once
// A body moved by the physics step. Dynamic bodies move by their velocity and slide along solid
// colliders that have no moving body; kinematic bodies move by their velocity through everything;
// static bodies stay where their transform puts them.
#include "engine/Component.h"
#include "engine/Math.h"

namespace wl {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  Vec2 velocity;

  Vec2 position() const;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct PhysicsAccess;
  int listed_ = -1;  // its place in the physics world's body list while enabled
};

}  // namespace wl
