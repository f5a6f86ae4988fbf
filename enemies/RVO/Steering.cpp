/*
 * Sums a pull toward the target and a tiny random push, keeping no state between calls.
 */
#include "enemies/RVO/Steering.h"

#include <cmath>
#include <numbers>

namespace RVO {

Vector2 preferredVelocityToward(Vector2 position, Vector2 target, float moveSpeed, float angleDraw, float lengthDraw) {
  Vector2 goal = target - position;
  // The guard also keeps a zero goal away from normalize, which would divide by zero.
  if (absSq(goal) > 1.0f) goal = normalize(goal);
  const float angle = angleDraw * 2.0f * std::numbers::pi_v<float>;
  const float length = lengthDraw * 0.0001f;
  return goal * moveSpeed / 10.0f + Vector2(std::cos(angle), std::sin(angle)) * length;
}

}  // namespace RVO
