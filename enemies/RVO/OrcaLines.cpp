#include "enemies/RVO/OrcaLines.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "enemies/RVO/Lanes.h"

namespace RVO {

namespace {

constexpr float kEpsilon = 0.00001f;

Vector2 leftNormal(Vector2 v) { return {-v.y, v.x}; }

// Unit directions of the two tangents from the agent to a disc of `radius` around `relative`.
Vector2 leftTangent(Vector2 relative, float radius) {
  const float distSq = absSq(relative);
  const float leg = std::sqrt(distSq - sqr(radius));
  return Vector2(relative.x * leg - relative.y * radius, relative.x * radius + relative.y * leg) / distSq;
}
Vector2 rightTangent(Vector2 relative, float radius) {
  const float distSq = absSq(relative);
  const float leg = std::sqrt(distSq - sqr(radius));
  return Vector2(relative.x * leg + relative.y * radius, -relative.x * radius + relative.y * leg) / distSq;
}

// Lane k of `mask` as bit k.
unsigned laneBits(Ints4 mask) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(mask)));
#else
  return (mask[0] & 1u) | (mask[1] & 2u) | (mask[2] & 4u) | (mask[3] & 8u);
#endif
}

// A line the agent must stay outside of when its disc already touches an edge or a vertex:
// only velocities leading away are allowed.
Line pushAway(Vector2 direction) { return {Vector2(), direction}; }

// The half-plane of one edge (index1 to its next vertex) for `self`, if the edge adds one.
std::optional<Line> obstacleOrcaLine(const Agent& self, int index1, std::span<const Obstacle> obstacles) {
  const float invTimeHorizonObst = 1.0f / self.timeHorizonObst_;
  const float radius = self.radius_;
  const float radiusSq = sqr(radius);
  const Vector2 velocity = self.velocity_;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();

  int index2 = obstacles[index1].next_;
  const Obstacle* obstacle1 = &obstacles[index1];
  const Obstacle* obstacle2 = &obstacles[index2];
  const Vector2 relativePosition1 = obstacle1->point_ - self.position_;
  const Vector2 relativePosition2 = obstacle2->point_ - self.position_;
  const float distSq1 = absSq(relativePosition1);
  const float distSq2 = absSq(relativePosition2);
  const Vector2 obstacleVector = obstacle2->point_ - obstacle1->point_;
  const float s = dot(-relativePosition1, obstacleVector) / absSq(obstacleVector);
  const float distSqLine = absSq(-relativePosition1 - s * obstacleVector);

  // Already touching the edge. A touched vertex counts only if convex, and the far vertex only
  // if the next edge will not handle it.
  if (s < 0.0f && distSq1 <= radiusSq) {
    if (obstacle1->isConvex_) return pushAway(normalize(leftNormal(relativePosition1)));
    return std::nullopt;
  }
  if (s > 1.0f && distSq2 <= radiusSq) {
    if (obstacle2->isConvex_ && det(relativePosition2, obstacle2->unitDir_) >= 0.0f) {
      return pushAway(normalize(leftNormal(relativePosition2)));
    }
    return std::nullopt;
  }
  if (s >= 0.0f && s < 1.0f && distSqLine <= radiusSq) {
    return pushAway(-obstacle1->unitDir_);
  }

  // Not touching: the velocity obstacle is bounded by two legs and the cut-off edge.
  Vector2 leftLegDirection;
  Vector2 rightLegDirection;
  if (s < 0.0f && distSqLine <= radiusSq) {
    // Seen end-on, only the near vertex matters.
    if (!obstacle1->isConvex_) return std::nullopt;
    index2 = index1;
    obstacle2 = obstacle1;
    leftLegDirection = leftTangent(relativePosition1, radius);
    rightLegDirection = rightTangent(relativePosition1, radius);
  } else if (s > 1.0f && distSqLine <= radiusSq) {
    if (!obstacle2->isConvex_) return std::nullopt;
    index1 = index2;
    obstacle1 = obstacle2;
    leftLegDirection = leftTangent(relativePosition2, radius);
    rightLegDirection = rightTangent(relativePosition2, radius);
  } else {
    // At a concave vertex the leg continues the edge instead of touching the vertex disc.
    leftLegDirection = obstacle1->isConvex_ ? leftTangent(relativePosition1, radius) : -obstacle1->unitDir_;
    rightLegDirection = obstacle2->isConvex_ ? rightTangent(relativePosition2, radius) : obstacle1->unitDir_;
  }

  // A leg pointing into the neighbouring edge is replaced by that edge; such a "foreign" leg
  // belongs to the neighbour and adds no line here.
  const Obstacle& leftNeighbor = obstacles[obstacle1->prev_];
  bool isLeftLegForeign = false;
  bool isRightLegForeign = false;
  if (obstacle1->isConvex_ && det(leftLegDirection, -leftNeighbor.unitDir_) >= 0.0f) {
    leftLegDirection = -leftNeighbor.unitDir_;
    isLeftLegForeign = true;
  }
  if (obstacle2->isConvex_ && det(rightLegDirection, obstacle2->unitDir_) <= 0.0f) {
    rightLegDirection = obstacle2->unitDir_;
    isRightLegForeign = true;
  }

  const Vector2 leftCutoff = invTimeHorizonObst * (obstacle1->point_ - self.position_);
  const Vector2 rightCutoff = invTimeHorizonObst * (obstacle2->point_ - self.position_);
  const Vector2 cutoffVector = rightCutoff - leftCutoff;
  const bool sameVertex = index1 == index2;

  // Project the current velocity onto the velocity obstacle.
  const float t = sameVertex ? 0.5f : dot(velocity - leftCutoff, cutoffVector) / absSq(cutoffVector);
  const float tLeft = dot(velocity - leftCutoff, leftLegDirection);
  const float tRight = dot(velocity - rightCutoff, rightLegDirection);

  if ((t < 0.0f && tLeft < 0.0f) || (sameVertex && tLeft < 0.0f && tRight < 0.0f)) {
    const Vector2 unitW = normalize(velocity - leftCutoff);
    return Line{leftCutoff + radius * invTimeHorizonObst * unitW, Vector2(unitW.y, -unitW.x)};
  }
  if (t > 1.0f && tRight < 0.0f) {
    const Vector2 unitW = normalize(velocity - rightCutoff);
    return Line{rightCutoff + radius * invTimeHorizonObst * unitW, Vector2(unitW.y, -unitW.x)};
  }

  // Otherwise the nearest of cut-off edge, left leg and right leg.
  const float distSqCutoff = (t < 0.0f || t > 1.0f || sameVertex)
                                 ? kInfinity
                                 : absSq(velocity - (leftCutoff + t * cutoffVector));
  const float distSqLeft = tLeft < 0.0f ? kInfinity : absSq(velocity - (leftCutoff + tLeft * leftLegDirection));
  const float distSqRight =
      tRight < 0.0f ? kInfinity : absSq(velocity - (rightCutoff + tRight * rightLegDirection));

  Vector2 direction;
  Vector2 origin;
  if (distSqCutoff <= distSqLeft && distSqCutoff <= distSqRight) {
    direction = -obstacle1->unitDir_;
    origin = leftCutoff;
  } else if (distSqLeft <= distSqRight) {
    if (isLeftLegForeign) return std::nullopt;
    direction = leftLegDirection;
    origin = leftCutoff;
  } else {
    if (isRightLegForeign) return std::nullopt;
    direction = -rightLegDirection;
    origin = rightCutoff;
  }
  return Line{origin + radius * invTimeHorizonObst * leftNormal(direction), direction};
}

}  // namespace

// Four neighbours at a time, every branch of the one-neighbour construction worked out in each
// lane and the lane's own picked by mask.
WULIN_RVO_LANES void appendAgentOrcaLines(const AgentState& self, std::span<const AgentState> states,
                          std::span<const AgentNeighbor> neighbors, float invTimeHorizon, float invTimeStep,
                          std::vector<Line>& lines) {
  const int count = static_cast<int>(neighbors.size());
  const std::size_t first = lines.size();
  lines.resize(first + neighbors.size());
  Line* const out = lines.data() + first;
  for (int begin = 0; begin < count; begin += 4) {
    // Position and velocity of four neighbours, one per row, turned into a lane per neighbour.
    Floats4 otherX, otherY, otherVX, otherVY;
    Floats4 otherRadius;
    Ints4 selfFirst;
    Floats4* const rows[4] = {&otherX, &otherY, &otherVX, &otherVY};
    for (int lane = 0; lane < 4; ++lane) {
      const AgentState& other = states[neighbors[std::min(begin + lane, count - 1)].slot];
      static_assert(offsetof(AgentState, velocity) == offsetof(AgentState, position) + sizeof(Vector2));
      std::memcpy(rows[lane], &other.position, sizeof(Floats4));
      otherRadius[lane] = other.radius;
      selfFirst[lane] = self.agent < other.agent ? -1 : 0;
    }
    transpose4(otherX, otherY, otherVX, otherVY);
    const Floats4 relX = otherX - self.position.x;
    const Floats4 relY = otherY - self.position.y;
    const Floats4 relVX = self.velocity.x - otherVX;
    const Floats4 relVY = self.velocity.y - otherVY;
    const Floats4 distSq = relX * relX + relY * relY;
    const Floats4 combinedRadius = self.radius + otherRadius;
    const Floats4 combinedRadiusSq = combinedRadius * combinedRadius;
    // Apart, the velocity obstacle is a cone truncated by a disc at relativePosition / timeHorizon;
    // overlapping, the disc is where they get apart within this one step.
    const Ints4 apart = distSq > combinedRadiusSq;
    const Floats4 zero = {};
    const Floats4 inverseTime = select4(apart, zero + invTimeHorizon, zero + invTimeStep);
    const Floats4 wX = relVX - relX * inverseTime;
    const Floats4 wY = relVY - relY * inverseTime;
    const Floats4 wLengthSq = wX * wX + wY * wY;
    const Floats4 wDotPosition = wX * relX + wY * relY;
    // Same spot, same velocity: no direction to separate along, so the pair picks opposite ones.
    const Ints4 still = ~apart & ~(wLengthSq > 0.0f);
    const Floats4 rootW = sqrt4(wLengthSq);
    const Floats4 wLength = select4(still, zero, rootW);
    const Floats4 unitWX = select4(still, select4(selfFirst, zero - 1.0f, zero + 1.0f), wX / rootW);
    const Floats4 unitWY = select4(still, zero, wY / rootW);
    const Floats4 discScale = combinedRadius * inverseTime - wLength;
    // Nearest boundary point on one of the cone's legs, left when det(relativePosition, w) > 0.
    // The right tangent is the left one with the radius negated, then reversed.
    const Ints4 onLeg = apart & ~((wDotPosition < 0.0f) & (wDotPosition * wDotPosition > combinedRadiusSq * wLengthSq));
    const Ints4 left = relX * wY - relY * wX > 0.0f;
    const Floats4 side = select4(left, combinedRadius, -combinedRadius);
    const Floats4 leg = sqrt4(distSq - combinedRadiusSq);
    const Floats4 tangentX = (relX * leg - relY * side) / distSq;
    const Floats4 tangentY = (relX * side + relY * leg) / distSq;
    const Floats4 legX = select4(left, tangentX, -tangentX);
    const Floats4 legY = select4(left, tangentY, -tangentY);
    const Floats4 along = relVX * legX + relVY * legY;
    const Floats4 directionX = select4(onLeg, legX, unitWY);
    const Floats4 directionY = select4(onLeg, legY, -unitWX);
    const Floats4 uX = select4(onLeg, legX * along - relVX, unitWX * discScale);
    const Floats4 uY = select4(onLeg, legY * along - relVY, unitWY * discScale);
    const Floats4 pointX = self.velocity.x + uX * 0.5f;
    const Floats4 pointY = self.velocity.y + uY * 0.5f;
    // Back to a line per neighbour: point x, point y, direction x, direction y.
    Floats4 line0 = pointX, line1 = pointY, line2 = directionX, line3 = directionY;
    transpose4(line0, line1, line2, line3);
    const Floats4 done[4] = {line0, line1, line2, line3};
    for (int lane = 0; lane < 4 && begin + lane < count; ++lane) out[begin + lane] = std::bit_cast<Line>(done[lane]);
  }
}

void appendObstacleOrcaLines(const Agent& self, std::span<const ObstacleNeighbor> neighbors,
                             std::span<const Obstacle> obstacles, std::vector<Line>& lines) {
  const std::size_t first = lines.size();
  const float invTimeHorizonObst = 1.0f / self.timeHorizonObst_;
  const float reach = invTimeHorizonObst * self.radius_;

  // An edge adds nothing when both its cut-off centres lie beyond a line made for a nearer edge
  // by the radius. Which line that is makes no difference, so the edges go in blocks, one lane
  // each, and each new line strikes at once the edges of the block it covers off a bit set of
  // those still open; the loop then visits only the open ones.
  constexpr int kGroups = 8;
  constexpr int kBlock = 4 * kGroups;
  Floats4 x1[kGroups];
  Floats4 y1[kGroups];
  Floats4 x2[kGroups];
  Floats4 y2[kGroups];
  // Bit k set when `l` covers edge k, for the groups of four from `group` on.
  const auto coveredBy = [&](const Line& l, int group, int groups) {
    std::uint32_t bits = 0;
    for (; group < groups; ++group) {
      const Floats4 side1 = (x1[group] - l.point.x) * l.direction.y - (y1[group] - l.point.y) * l.direction.x;
      const Floats4 side2 = (x2[group] - l.point.x) * l.direction.y - (y2[group] - l.point.y) * l.direction.x;
      const Ints4 beyond = (side1 - reach >= -kEpsilon) & (side2 - reach >= -kEpsilon);
      bits |= laneBits(beyond) << (4 * group);
    }
    return bits;
  };

  for (std::size_t blockBegin = 0; blockBegin < neighbors.size(); blockBegin += kBlock) {
    const int count = static_cast<int>(std::min<std::size_t>(kBlock, neighbors.size() - blockBegin));
    const int groups = (count + 3) / 4;
    // The lanes past the last edge are worked out too and never read.
    x1[groups - 1] = y1[groups - 1] = x2[groups - 1] = y2[groups - 1] = Floats4{};
    for (int k = 0; k < count; ++k) {
      const Obstacle& from = obstacles[neighbors[blockBegin + k].obstacle];
      const Vector2 cutoff1 = invTimeHorizonObst * (from.point_ - self.position_);
      const Vector2 cutoff2 = invTimeHorizonObst * (obstacles[from.next_].point_ - self.position_);
      x1[k / 4][k % 4] = cutoff1.x;
      y1[k / 4][k % 4] = cutoff1.y;
      x2[k / 4][k % 4] = cutoff2.x;
      y2[k / 4][k % 4] = cutoff2.y;
    }
    std::uint32_t open = count == kBlock ? ~0u : (1u << count) - 1;
    for (std::size_t j = first; j < lines.size(); ++j) open &= ~coveredBy(lines[j], 0, groups);
    while (open != 0) {
      const int k = std::countr_zero(open);
      open &= open - 1;
      if (const std::optional<Line> line = obstacleOrcaLine(self, neighbors[blockBegin + k].obstacle, obstacles)) {
        lines.push_back(*line);
        open &= ~coveredBy(*line, (k + 1) / 4, groups);
      }
    }
  }
}

}  // namespace RVO
