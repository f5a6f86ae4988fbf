#include "enemies/RVO/OrcaLines.h"

#include <cmath>
#include <limits>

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

// A line the agent must stay outside of when its disc already touches an edge or a vertex:
// only velocities leading away are allowed.
Line pushAway(Vector2 direction) { return {Vector2(), direction}; }

}  // namespace

Line agentOrcaLine(const AgentState& self, const AgentState& other, float invTimeHorizon, float invTimeStep,
                   bool selfFirst) {
  const Vector2 relativePosition = other.position - self.position;
  const Vector2 relativeVelocity = self.velocity - other.velocity;
  const float distSq = absSq(relativePosition);
  const float combinedRadius = self.radius + other.radius;
  const float combinedRadiusSq = sqr(combinedRadius);

  Line line;
  Vector2 u;  // smallest change of relative velocity that leaves the velocity obstacle
  if (distSq > combinedRadiusSq) {
    // The velocity obstacle is a cone truncated by a disc at relativePosition / timeHorizon.
    const Vector2 w = relativeVelocity - invTimeHorizon * relativePosition;
    const float wLengthSq = absSq(w);
    const float wDotPosition = dot(w, relativePosition);
    if (wDotPosition < 0.0f && sqr(wDotPosition) > combinedRadiusSq * wLengthSq) {
      // Nearest boundary point is on the truncating disc.
      const float wLength = std::sqrt(wLengthSq);
      const Vector2 unitW = w / wLength;
      line.direction = Vector2(unitW.y, -unitW.x);
      u = (combinedRadius * invTimeHorizon - wLength) * unitW;
    } else {
      // Nearest boundary point is on one of the cone's legs.
      if (det(relativePosition, w) > 0.0f) {
        line.direction = leftTangent(relativePosition, combinedRadius);
      } else {
        line.direction = -rightTangent(relativePosition, combinedRadius);
      }
      u = dot(relativeVelocity, line.direction) * line.direction - relativeVelocity;
    }
  } else {
    // Already overlapping: get apart within this one step.
    const Vector2 w = relativeVelocity - invTimeStep * relativePosition;
    const float wLengthSq = absSq(w);
    float wLength;
    Vector2 unitW;
    if (wLengthSq > 0.0f) {
      wLength = std::sqrt(wLengthSq);
      unitW = w / wLength;
    } else {
      // Same spot, same velocity: no direction to separate along, so the pair picks opposite ones.
      wLength = 0.0f;
      unitW = Vector2(selfFirst ? -1.0f : 1.0f, 0.0f);
    }
    line.direction = Vector2(unitW.y, -unitW.x);
    u = (combinedRadius * invTimeStep - wLength) * unitW;
  }
  line.point = self.velocity + 0.5f * u;
  return line;
}

void appendObstacleOrcaLines(const Agent& self, std::span<const ObstacleNeighbor> neighbors,
                             std::span<const Obstacle> obstacles, std::vector<Line>& lines) {
  const std::size_t first = lines.size();
  const float invTimeHorizonObst = 1.0f / self.timeHorizonObst_;
  const float radius = self.radius_;
  const float radiusSq = sqr(radius);
  const Vector2 velocity = self.velocity_;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();

  for (const ObstacleNeighbor& neighbor : neighbors) {
    int index1 = neighbor.obstacle;
    int index2 = obstacles[index1].next_;
    const Obstacle* obstacle1 = &obstacles[index1];
    const Obstacle* obstacle2 = &obstacles[index2];
    const Vector2 relativePosition1 = obstacle1->point_ - self.position_;
    const Vector2 relativePosition2 = obstacle2->point_ - self.position_;

    // Skip the edge if both its cut-off centres lie beyond an earlier obstacle line by the radius.
    bool covered = false;
    for (std::size_t j = first; j < lines.size() && !covered; ++j) {
      const Line& l = lines[j];
      covered = det(invTimeHorizonObst * relativePosition1 - l.point, l.direction) - invTimeHorizonObst * radius >=
                    -kEpsilon &&
                det(invTimeHorizonObst * relativePosition2 - l.point, l.direction) - invTimeHorizonObst * radius >=
                    -kEpsilon;
    }
    if (covered) continue;

    const float distSq1 = absSq(relativePosition1);
    const float distSq2 = absSq(relativePosition2);
    const Vector2 obstacleVector = obstacle2->point_ - obstacle1->point_;
    const float s = dot(-relativePosition1, obstacleVector) / absSq(obstacleVector);
    const float distSqLine = absSq(-relativePosition1 - s * obstacleVector);

    // Already touching the edge. A touched vertex counts only if convex, and the far vertex only
    // if the next edge will not handle it.
    if (s < 0.0f && distSq1 <= radiusSq) {
      if (obstacle1->isConvex_) lines.push_back(pushAway(normalize(leftNormal(relativePosition1))));
      continue;
    }
    if (s > 1.0f && distSq2 <= radiusSq) {
      if (obstacle2->isConvex_ && det(relativePosition2, obstacle2->unitDir_) >= 0.0f) {
        lines.push_back(pushAway(normalize(leftNormal(relativePosition2))));
      }
      continue;
    }
    if (s >= 0.0f && s < 1.0f && distSqLine <= radiusSq) {
      lines.push_back(pushAway(-obstacle1->unitDir_));
      continue;
    }

    // Not touching: the velocity obstacle is bounded by two legs and the cut-off edge.
    Vector2 leftLegDirection;
    Vector2 rightLegDirection;
    if (s < 0.0f && distSqLine <= radiusSq) {
      // Seen end-on, only the near vertex matters.
      if (!obstacle1->isConvex_) continue;
      index2 = index1;
      obstacle2 = obstacle1;
      leftLegDirection = leftTangent(relativePosition1, radius);
      rightLegDirection = rightTangent(relativePosition1, radius);
    } else if (s > 1.0f && distSqLine <= radiusSq) {
      if (!obstacle2->isConvex_) continue;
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
      lines.push_back({leftCutoff + radius * invTimeHorizonObst * unitW, Vector2(unitW.y, -unitW.x)});
      continue;
    }
    if (t > 1.0f && tRight < 0.0f) {
      const Vector2 unitW = normalize(velocity - rightCutoff);
      lines.push_back({rightCutoff + radius * invTimeHorizonObst * unitW, Vector2(unitW.y, -unitW.x)});
      continue;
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
      if (isLeftLegForeign) continue;
      direction = leftLegDirection;
      origin = leftCutoff;
    } else {
      if (isRightLegForeign) continue;
      direction = -rightLegDirection;
      origin = rightCutoff;
    }
    lines.push_back({origin + radius * invTimeHorizonObst * leftNormal(direction), direction});
  }
}

}  // namespace RVO
