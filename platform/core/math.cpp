/*
 * Implements rotations as quaternions, 4x4 transforms and the parsing of hex colours. Matrices are
 * stored as m[column][row] and multiply column vectors, and for quaternions and matrices alike a
 * product a * b applies b first. Rotation code expects unit quaternions, so the functions that
 * blend or build them from a basis normalise their result. Degenerate input mostly yields a
 * fallback value, not an error, so callers get no signal of it.
 */
#include "platform/core/math.h"

namespace diner {
namespace {

// Converts three perpendicular unit axes, with z = x cross y, to a quaternion. Each branch takes a
// root for one component and divides by four times it to get the others. Choosing the branch by
// trace or largest diagonal entry keeps that divisor well away from zero. The identity has trace
// 3, so s = 4 and w = 1; a half turn about X has trace -1 and takes the second branch, where s = 4
// gives x = 1.
Quaternion FromBasis(Vector3 x, Vector3 y, Vector3 z) {
  // Columns x, y, z form the rotation matrix; r[row][col].
  const float r00 = x.x, r01 = y.x, r02 = z.x;
  const float r10 = x.y, r11 = y.y, r12 = z.y;
  const float r20 = x.z, r21 = y.z, r22 = z.z;
  const float trace = r00 + r11 + r22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(r21 - r12) / s, (r02 - r20) / s, (r10 - r01) / s, 0.25f * s};
  } else if (r00 > r11 && r00 > r22) {
    const float s = std::sqrt(1.0f + r00 - r11 - r22) * 2.0f;
    q = {0.25f * s, (r01 + r10) / s, (r02 + r20) / s, (r21 - r12) / s};
  } else if (r11 > r22) {
    const float s = std::sqrt(1.0f + r11 - r00 - r22) * 2.0f;
    q = {(r01 + r10) / s, 0.25f * s, (r12 + r21) / s, (r02 - r20) / s};
  } else {
    const float s = std::sqrt(1.0f + r22 - r00 - r11) * 2.0f;
    q = {(r02 + r20) / s, (r12 + r21) / s, 0.25f * s, (r10 - r01) / s};
  }
  return q.Normalized();
}

}  // namespace

// Accepts "#rrggbb" or "#rrggbbaa" in either case. "#ff8000" gives 1, 128/255 and 0, with alpha
// left at 1. On failure `out` is not touched.
bool ParseHexColor(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

Quaternion Quaternion::Euler(Vector3 d) {
  const Quaternion qx = AngleAxis(d.x, Vector3::Right());
  const Quaternion qy = AngleAxis(d.y, Vector3::Up());
  const Quaternion qz = AngleAxis(d.z, Vector3::Forward());
  // Applied to a vector, this turns about Z first, then X, then Y. EulerAngles assumes the same
  // order, so the two must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n.SqrLength() < kEpsilon) return Identity();
  // A quaternion holds half the angle: 90 degrees gives a sine and cosine of 45 degrees, about
  // 0.707 each.
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = forward.Normalized();
  if (z.SqrLength() < kEpsilon) return Identity();
  // The cross product vanishes when forward is parallel to up, which leaves no right axis to
  // normalise.
  Vector3 x = Cross(up, z).Normalized();
  if (x.SqrLength() < kEpsilon) {
    // Looking along `up`: keep +X as the right axis so straight up and down stay unrolled.
    x = ProjectOnPlane(Vector3::Right(), z).Normalized();
    // Reached when forward and up both lie along X, since projecting the right axis then leaves
    // nothing.
    if (x.SqrLength() < kEpsilon) x = ProjectOnPlane(Vector3::Forward(), z).Normalized();
  }
  const Vector3 y = Cross(z, x);
  return FromBasis(x, y, z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized(), b = to.Normalized();
  const float d = Dot(a, b);
  if (d > 1.0f - kEpsilon) return Identity();
  // Opposite directions have no unique axis and a zero cross product, so any axis perpendicular to
  // `a` will do for the half turn. The second cross product covers `a` lying along the right axis.
  if (d < -1.0f + kEpsilon) {
    Vector3 axis = Cross(Vector3::Right(), a);
    if (axis.SqrLength() < kEpsilon) axis = Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Cross(a, b);
  // The cross product's length is the sine of the angle and w is 1 plus its cosine, so normalising
  // yields the half angle without trigonometry. At 90 degrees both are 1 and become 0.707.
  return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

// Reads the angles from entries of the equivalent rotation matrix, r[row][col], where r12 is minus
// the sine of the X angle.
Vector3 Quaternion::EulerAngles() const {
  const float r12 = 2.0f * (y * z - x * w);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const float sx = Clamp(-r12, -1.0f, 1.0f);
  Vector3 e;
  e.x = std::asin(sx);
  // Within about 0.26 degrees of straight up or down the cosine of X is nearly zero, and so are
  // all four atan2 arguments used here.
  if (std::fabs(sx) < 0.99999f) {
    const float r02 = 2.0f * (x * z + y * w);
    const float r22 = 1.0f - 2.0f * (x * x + y * y);
    const float r10 = 2.0f * (x * y + z * w);
    const float r11 = 1.0f - 2.0f * (x * x + z * z);
    e.y = std::atan2(r02, r22);
    e.z = std::atan2(r10, r11);
  } else {
    // Gimbal lock: fold roll into yaw.
    const float r20 = 2.0f * (x * z - y * w);
    const float r00 = 1.0f - 2.0f * (y * y + z * z);
    e.y = std::atan2(-r20, r00);
    e.z = 0.0f;
  }
  return {NormalizeAngle(e.x * kRad2Deg), NormalizeAngle(e.y * kRad2Deg),
          NormalizeAngle(e.z * kRad2Deg)};
}

Quaternion Quaternion::Normalized() const {
  const float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < kEpsilon) return Identity();
  return {x / l, y / l, z / l, w / l};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Gives the same result as q * v * inverse(q) with two cross products. This holds only for a unit
// quaternion.
Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u(x, y, z);
  const Vector3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping b when the dot product is negative blends along the
  // shorter way.
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Quaternion(a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
                    a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t)
      .Normalized();
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b0, float t) {
  t = Clamp01(t);
  Quaternion b = b0;
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // Near-equal rotations make the sine below almost zero, so the division would lose precision; a
  // normalised Lerp is practically the same there.
  if (cosTheta > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(cosTheta);
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb)
      .Normalized();
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, and the cap keeps acos from returning NaN when
  // rounding exceeds 1. The dot product is the cosine of half the angle, hence the doubling below.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Returns the target exactly and avoids dividing by zero.
  if (angle < kEpsilon) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit is clamped to 0 by Slerp,
  // so it does not turn away from the target.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

// Each of the first three columns is where that axis ends up. A quarter turn about Z has z = w =
// 0.707, making column 0 (0, 1, 0). Needs a unit quaternion.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  Matrix4x4 r;
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0][0] = 1 - 2 * (yy + zz);
  r.m[0][1] = 2 * (xy + wz);
  r.m[0][2] = 2 * (xz - wy);
  r.m[1][0] = 2 * (xy - wz);
  r.m[1][1] = 1 - 2 * (xx + zz);
  r.m[1][2] = 2 * (yz + wx);
  r.m[2][0] = 2 * (xz + wy);
  r.m[2][1] = 2 * (yz - wx);
  r.m[2][2] = 1 - 2 * (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& q, Vector3 s) {
  Matrix4x4 r = Rotate(q);
  // Scaling the columns equals multiplying by a scale matrix on the right, so points are scaled
  // first, then rotated, then moved.
  for (int row = 0; row < 3; ++row) {
    r.m[0][row] *= s.x;
    r.m[1][row] *= s.y;
    r.m[2][row] *= s.z;
  }
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  return r;
}

// Looks along +z: w receives the view depth, and after the divide depth n maps to -1 and f to 1. A
// 90 degree vertical field of view gives t = 1. n and f must differ, and aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
  Matrix4x4 r;
  const float t = 1.0f / std::tan(fovY * kDeg2Rad * 0.5f);
  r.m[0][0] = t / aspect;
  r.m[1][1] = t;
  r.m[2][2] = (f + n) / (f - n);
  r.m[2][3] = 1.0f;
  r.m[3][2] = -2.0f * f * n / (f - n);
  r.m[3][3] = 0.0f;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k)
        s += m[k][row] * o.m[c][k];
      r.m[c][row] = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
          m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
  // A w near zero would blow up the divide, so the coordinates are then returned undivided.
  const float w = std::fabs(r.w) < kEpsilon ? 1.0f : r.w;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the fourth row and the divide, so it suits matrices such as those from TRS but not a
// projection.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so translation has no effect on directions; rotation and scale still apply.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
          m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Builds the adjugate from cofactors and divides it by the determinant. Reading the matrix as 16
// flat floats works for either storage order, because the inverse of a transpose is the transpose
// of the inverse.
Matrix4x4 Matrix4x4::Inverse() const {
  const float* a = &m[0][0];
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A matrix this close to singular yields the default-constructed matrix. The determinant shrinks
  // with the cube of a uniform scale: 0.00005 gives 1.25e-13 and ends here, while 0.001 gives 1e-9
  // and is inverted.
  if (std::fabs(det) < 1e-12f) return r;
  det = 1.0f / det;
  float* o = &r.m[0][0];
  for (int i = 0; i < 16; ++i)
    o[i] = inv[i] * det;
  return r;
}

}  // namespace diner
