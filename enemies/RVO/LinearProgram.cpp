#include "enemies/RVO/LinearProgram.h"

#include <algorithm>
#include <cmath>

namespace RVO {

namespace {

constexpr float kEpsilon = 0.00001f;

// Best point on line `lineNo` inside the disc and the half-planes before it; false if none.
bool optimizeOnLine(std::span<const Line> lines, std::size_t lineNo, float radius, Vector2 optVelocity,
                    bool directionOpt, Vector2& result) {
  const Line& line = lines[lineNo];
  const float along = dot(line.point, line.direction);
  const float discriminant = sqr(along) + sqr(radius) - absSq(line.point);
  if (discriminant < 0.0f) return false;  // the line misses the speed disc

  const float root = std::sqrt(discriminant);
  float tLeft = -along - root;
  float tRight = -along + root;
  for (std::size_t i = 0; i < lineNo; ++i) {
    const float denominator = det(line.direction, lines[i].direction);
    const float numerator = det(lines[i].direction, line.point - lines[i].point);
    if (std::fabs(denominator) <= kEpsilon) {
      // Parallel: either the whole line is allowed by half-plane i or none of it is.
      if (numerator < 0.0f) return false;
      continue;
    }
    const float t = numerator / denominator;
    if (denominator >= 0.0f) {
      tRight = std::min(tRight, t);
    } else {
      tLeft = std::max(tLeft, t);
    }
    if (tLeft > tRight) return false;
  }

  float t;
  if (directionOpt) {
    t = dot(optVelocity, line.direction) > 0.0f ? tRight : tLeft;
  } else {
    t = std::clamp(dot(line.direction, optVelocity - line.point), tLeft, tRight);
  }
  result = line.point + t * line.direction;
  return true;
}

bool violates(const Line& line, Vector2 v) { return det(line.direction, line.point - v) > 0.0f; }

}  // namespace

std::size_t optimizeInDisc(std::span<const Line> lines, float radius, Vector2 optVelocity, bool directionOpt,
                           Vector2& result) {
  if (directionOpt) {
    result = optVelocity * radius;
  } else if (absSq(optVelocity) > sqr(radius)) {
    result = normalize(optVelocity) * radius;
  } else {
    result = optVelocity;
  }
  // Incremental: the optimum only moves when a new half-plane cuts it off, and then it lies on
  // that half-plane's line.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!violates(lines[i], result)) continue;
    const Vector2 kept = result;
    if (!optimizeOnLine(lines, i, radius, optVelocity, directionOpt, result)) {
      result = kept;
      return i;
    }
  }
  return lines.size();
}

void minimizeMaxViolation(std::span<const Line> lines, std::size_t numObstLines, std::size_t beginLine, float radius,
                          Vector2& result, std::vector<Line>& scratch) {
  float distance = 0.0f;
  for (std::size_t i = beginLine; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (det(line.direction, line.point - result) <= distance) continue;

    // Within the earlier agent lines, the velocities no worse than line i are bounded by the
    // bisectors between line i and each of them.
    scratch.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(numObstLines));
    for (std::size_t j = numObstLines; j < i; ++j) {
      const Line& other = lines[j];
      Line bisector;
      const float determinant = det(line.direction, other.direction);
      if (std::fabs(determinant) <= kEpsilon) {
        if (dot(line.direction, other.direction) > 0.0f) continue;  // same direction: line i is the tighter one
        bisector.point = 0.5f * (line.point + other.point);
      } else {
        bisector.point =
            line.point + (det(other.direction, line.point - other.point) / determinant) * line.direction;
      }
      bisector.direction = normalize(other.direction - line.direction);
      scratch.push_back(bisector);
    }

    const Vector2 kept = result;
    // This cannot fail in exact arithmetic; on rounding trouble keep the previous answer.
    if (optimizeInDisc(scratch, radius, Vector2(-line.direction.y, line.direction.x), true, result) <
        scratch.size()) {
      result = kept;
    }
    distance = det(line.direction, line.point - result);
  }
}

}  // namespace RVO
