#pragma once
// How an enemy's agent asks to walk each frame. Lives beside the simulator so the agent
// component, the benchmarks and the tests all steer by the same rule.
#include "enemies/RVO/Vector2.h"

namespace RVO {

// Preferred velocity toward `target`: the goal vector, shortened to unit length when longer
// (so inside one unit of the target the agent slows as it arrives), times moveSpeed / 10, plus a
// jitter of at most 0.0001 that breaks symmetric deadlocks. `angleDraw` and `lengthDraw` are
// uniform draws in [0, 1) from the caller's generator.
Vector2 preferredVelocityToward(Vector2 position, Vector2 target, float moveSpeed, float angleDraw, float lengthDraw);

}  // namespace RVO
