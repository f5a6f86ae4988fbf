#pragma once
// Lays copies of a template out on a circle round this object, one every m_Theta radians, as
// children at (r cos a, r sin a): the stage's ground plane is x-y.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/render/Color.h"

class DrawCircle : public wl::Component {
 public:
  std::string cub;  // the template's resource path; must be set
  float m_Radius = 1;
  float m_Theta = 0.1f;
  wl::Color m_Color = wl::Color::green;  // the circle's outline in tools
  wl::Rng random{1000};

  void Start() override;
  // The circle points, from angle 0 while the angle is at most a full turn.
  std::vector<wl::Vec3> Points() const;
  // A circle point picked at random, moved by the point given.
  wl::Vec2 GetRandomPoint(wl::Vec2 point);
};
