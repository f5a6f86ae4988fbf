/*
 * Builds, combines and undoes rotations and affine maps. Euler angles become a quaternion, TRS
 * turns that with a position and scale into a matrix, products chain matrices, and Point and
 * Vector apply them. Quaternions are taken to have unit length; nothing here normalises them.
 */
#include "engine/Math.h"

namespace wl {

Quat Quat::Euler(Vec3 d) {
  auto axis = [](float deg, int a) {
    float h = deg * kDeg2Rad * 0.5f, s = std::sin(h);
    Quat q{0, 0, 0, std::cos(h)};
    (a == 0 ? q.x : a == 1 ? q.y : q.z) = s;
    return q;
  };
  return axis(d.y, 1) * axis(d.x, 0) * axis(d.z, 2);
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler() for the y * x * z order.
  float sx = 2 * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin gives NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float ex = std::asin(sx);
  float ey, ez;
  if (std::fabs(sx) < 0.9999f) {
    ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  } else {
    // Near 90 degrees of x, the y and z turns share one axis and only their combination is known.
    // All of it goes to y: Euler({90, 30, 10}) reads back as about (90, 20, 0).
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  auto wrap = [](float r) {
    float deg = r * kRad2Deg;
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // A tiny negative error would otherwise read as almost a full turn: -0.0001 becomes 359.9999,
    // then 0.
    if (deg > 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  // Equals q * v * inverse(q) for a unit quaternion, with fewer multiplications.
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

Affine Affine::TRS(Vec3 pos, const Quat& r, Vec3 s) {
  Affine a;
  // Most objects never turn; rotating the axes by no rotation gives them back exactly.
  const bool turned = r.x != 0 || r.y != 0 || r.z != 0 || r.w != 1;
  const Vec3 ax = turned ? r.Rotate({1, 0, 0}) : Vec3{1, 0, 0};
  const Vec3 ay = turned ? r.Rotate({0, 1, 0}) : Vec3{0, 1, 0};
  const Vec3 az = turned ? r.Rotate({0, 0, 1}) : Vec3{0, 0, 1};
  // The columns are the scaled axes, so a point is scaled, then turned, then moved.
  Vec3 cx = ax * s.x, cy = ay * s.y, cz = az * s.z;
  a.m[0][0] = cx.x; a.m[1][0] = cx.y; a.m[2][0] = cx.z;
  a.m[0][1] = cy.x; a.m[1][1] = cy.y; a.m[2][1] = cy.z;
  a.m[0][2] = cz.x; a.m[1][2] = cz.y; a.m[2][2] = cz.z;
  a.t = pos;
  return a;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  // The right-hand map acts first, so its translation passes through this whole map.
  r.t = Point(o.t);
  return r;
}

Vec3 Affine::Vector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::Point(Vec3 p) const { return Vector(p) + t; }

Affine Affine::Inverse() const {
  const auto& a = m;
  // Cofactors of the first row, used for the determinant and again as the first column of the
  // inverse.
  float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
  float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
  float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
  float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
  Affine r;
  if (std::fabs(det) < 1e-12f) {  // a zero scale collapses the map; keep it finite
    r.t = -t;
    return r;
  }
  float inv = 1.0f / det;
  r.m[0][0] = c00 * inv;
  r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
  r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
  r.m[1][0] = c01 * inv;
  r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
  r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
  r.m[2][0] = c02 * inv;
  r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
  r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
  // Undoing "M times p, plus t" also takes t back through the inverse of M, so the linear part
  // must be filled in first.
  r.t = -r.Vector(t);
  return r;
}

}  // namespace wl
