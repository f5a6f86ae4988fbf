#pragma once
// The small linear programs that pick an agent's velocity from its ORCA half-planes.
#include <cstddef>
#include <span>
#include <vector>

#include "enemies/RVO/Line.h"
#include "enemies/RVO/Vector2.h"

namespace RVO {

// Velocity inside the disc of `radius` and all half-planes that is closest to `optVelocity`
// (or, with `directionOpt`, furthest along the unit vector `optVelocity`). Returns lines.size()
// on success, else the index of the first half-plane that could not be met; `result` then holds
// the best velocity for the lines before it.
std::size_t optimizeInDisc(std::span<const Line> lines, float radius, Vector2 optVelocity, bool directionOpt,
                           Vector2& result);

// Fallback when the half-planes from `beginLine` on leave no room: keeps the first
// `numObstLines` (obstacles) hard and moves `result` to the velocity that violates the
// remaining ones by the least maximum distance.
void minimizeMaxViolation(std::span<const Line> lines, std::size_t numObstLines, std::size_t beginLine, float radius,
                          Vector2& result, std::vector<Line>& scratch);

}  // namespace RVO
