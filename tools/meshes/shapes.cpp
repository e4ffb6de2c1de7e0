/*
 * Builds triangle meshes by appending to the parallel arrays of a MeshData, so what is already
 * there stays untouched. The shape builders send their points through AddVertex and their faces
 * through AddTriangle. PrintTop, TransformFrom and SmoothNormals rework the tail of a mesh from
 * vertex `first` on, so a caller notes positions.size() before adding the part. The builders aim
 * normals outward but do not keep one winding; FixWinding settles that from the normals, after any
 * mirroring transform.
 */
#include "tools/meshes/shapes.h"

#include <cmath>
#include <map>
#include <tuple>

namespace diner::tools {

namespace {

uint32_t AddVertex(MeshData& m, Vector3 p, Vector3 n, Vector2 uv, Color c) {
  m.positions.push_back(p);
  // A normal shorter than about 1e-6 has no usable direction, so up stands in for it.
  m.normals.push_back(n.SqrLength() > 1e-12f ? n.Normalized() : Vector3::Up());
  m.uvs.push_back(uv);
  m.colors.push_back(c);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// Skips triangles with no area (the poles of a turned profile).
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  // The cross product's length is twice the area, so the cut is at 1e-7 square metres: a right
  // triangle with 0.3 mm legs (9e-8) is dropped too. Its vertices stay in the mesh.
  const Vector3 face = Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  if (face.SqrLength() < 1e-14f) return;
  m.indices.insert(m.indices.end(), {a, b, c});
}

Vector2 UvAt(const Paint& p, float s, float t) {
  return {p.uv.x + (p.uv.z - p.uv.x) * s, p.uv.y + (p.uv.w - p.uv.y) * t};
}

}  // namespace

void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, const Paint& paint,
           const LatheOptions& o) {
  if (profile.size() < 2) return;
  const size_t first = mesh.positions.size();
  // Length along the profile, for v.
  std::vector<float> along(profile.size(), 0);
  for (size_t i = 1; i < profile.size(); ++i)
    along[i] =
        along[i - 1] + std::hypot(profile[i].r - profile[i - 1].r, profile[i].y - profile[i - 1].y);
  // When all points coincide the length is 0; dividing by 1 instead keeps t finite.
  const float total = along.back() > 0 ? along.back() : 1;
  auto segNormal = [&](size_t i) {  // outward normal of profile segment i -> i + 1
    const float dr = profile[i + 1].r - profile[i].r, dy = profile[i + 1].y - profile[i].y;
    // A segment going straight up (dr 0, dy above 0) gives (1, 0), away from the axis. A profile
    // listed from top to bottom would get inward normals.
    const Vector2 n(dy, -dr);
    return n.SqrLength() > 1e-12f ? n.Normalized() : Vector2(1, 0);
  };
  const int segs = std::max(3, o.segments);
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    // Each profile segment is its own strip, so sharp points crease.
    Vector2 n0 = segNormal(i), n1 = segNormal(i);
    // Both strips that meet at a smooth point compute the same average, so the shading runs on
    // across the joint. A sharp point, and either end of the profile, keeps the segment's own
    // normal.
    if (i > 0 && !profile[i].sharp) n0 = (segNormal(i - 1) + segNormal(i)).Normalized();
    if (i + 2 < profile.size() && !profile[i + 1].sharp)
      n1 = (segNormal(i) + segNormal(i + 1)).Normalized();
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    // One column more than there are segments: on a full turn the first and last share a place but
    // need u at opposite ends. 12 segments make 13 columns, 26 vertices a strip.
    for (int s = 0; s <= segs; ++s) {
      const float frac = static_cast<float>(s) / segs;
      const float deg = o.startDegrees + o.sweepDegrees * frac;
      const float a = deg * kDeg2Rad, ca = std::cos(a), sa = std::sin(a);
      for (int k = 0; k < 2; ++k) {
        const ProfilePoint& p = profile[i + k];
        const Vector2 n = k ? n1 : n0;
        const float t = along[i + k] / total;
        Vector2 w(1, 0);
        if (o.wobble) w = o.wobble(deg, t);
        const float r = p.r * w.x;
        AddVertex(mesh, o.offset + Vector3(r * ca, p.y + w.y, r * sa),
                  Vector3(n.x * ca, n.y, n.x * sa), UvAt(paint, frac, 1 - t), paint.color);
      }
    }
    for (int s = 0; s < segs; ++s) {
      // Each column holds the lower point, then the upper one. For s = 0 the quad is a = 0, b = 1,
      // c = 3, d = 2, counted from base.
      const uint32_t a = base + s * 2, b = a + 1, c = a + 3, d = a + 2;
      AddTriangle(mesh, a, b, c);
      AddTriangle(mesh, a, c, d);
    }
  }
  // The normals set above ignore the wobble, but they still tell SmoothNormals which side is out.
  // It merges vertices by place, so sharp points lose their crease here.
  if (o.wobble) SmoothNormals(mesh, first);
}

void RoundedBox(MeshData& mesh, Vector3 size, float bevel, const Paint& paint, Vector3 center,
                int steps, float cell) {
  const Vector3 h = size * 0.5f;
  // The bevel cannot pass the smallest half extent: a 2 x 1 x 0.2 box allows at most 0.1, which
  // leaves no flat middle on its thin axis.
  bevel = std::min({bevel, h.x, h.y, h.z});
  const Vector3 inner = h - Vector3(bevel, bevel, bevel);
  steps = bevel > 0 ? std::max(1, steps) : 0;
  // Grid stops along one axis: the flat middle, and `steps` rounded stops at each end.
  auto stops = [&](float half, float in) {
    std::vector<float> s;
    // The sine packs the stops towards the outer edge. With half 0.5, in 0.4 and 2 steps, this end
    // gives -0.5, -0.471, -0.4.
    for (int k = steps; k >= 0; --k)
      s.push_back(-in -
                  (half - in) * (steps ? std::sin(static_cast<float>(k) / steps * kPi / 2) : 1));
    // A flat middle of 0.8 with cell 0.3 gets ceil(2.67) = 3 cuts, so two stops are added inside
    // it.
    const int cuts = cell > 0 ? static_cast<int>(std::ceil(2 * in / cell)) : 1;
    for (int k = 1; k < cuts; ++k)
      s.push_back(-in + 2 * in * k / cuts);
    for (int k = 0; k <= steps; ++k)
      s.push_back(in +
                  (half - in) * (steps ? std::sin(static_cast<float>(k) / steps * kPi / 2) : 1));
    // Stops coincide when there is no flat middle (-in equals in); dropping repeats avoids columns
    // of zero width.
    std::vector<float> out;
    for (float v : s)
      if (out.empty() || std::abs(v - out.back()) > 1e-6f) out.push_back(v);
    return out;
  };
  const float hs[3] = {h.x, h.y, h.z}, ins[3] = {inner.x, inner.y, inner.z};
  for (int axis = 0; axis < 3; ++axis)
    for (int sign = -1; sign <= 1; sign += 2) {
      // Side faces run u across and v up as a viewer facing them sees it; the top and the
      // bottom run u along X.
      const int ua = axis == 0 ? 2 : 0, va = axis == 1 ? 2 : 1;
      // True for the -X, +Y and +Z faces, where u has to run against the axis.
      const bool mirror = (axis == 0) == (sign < 0);
      const std::vector<float> us = stops(hs[ua], ins[ua]), vs = stops(hs[va], ins[va]);
      const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
      for (size_t j = 0; j < vs.size(); ++j)
        for (size_t i = 0; i < us.size(); ++i) {
          float p[3];
          p[axis] = sign * hs[axis];
          p[ua] = us[i];
          p[va] = vs[j];
          // Points in the bevel band are pulled onto the rounded edge.
          float q[3], n[3];
          for (int c = 0; c < 3; ++c) {
            // The nearest point of the inner box is the centre of the rounding, and the offset
            // from it gives the normal. With h 0.5 and bevel 0.1, the edge point (0.5, 0.5, 0) has
            // centre (0.4, 0.4, 0) and lands on (0.471, 0.471, 0). The neighbouring face computes
            // the same point and normal, so the edge shades smoothly.
            q[c] = std::clamp(p[c], -ins[c], ins[c]);
            n[c] = p[c] - q[c];
          }
          Vector3 nv(n[0], n[1], n[2]);
          nv = nv.SqrLength() > 1e-12f ? nv.Normalized() : Vector3();
          const Vector3 pos = Vector3(q[0], q[1], q[2]) + nv * bevel;
          // Taken from the flat grid before rounding, so the UVs reach exactly 0 and 1 at the
          // borders. Each size component must be above zero.
          const float s = (us[i] + hs[ua]) / (2 * hs[ua]), t = (vs[j] + hs[va]) / (2 * hs[va]);
          AddVertex(mesh, center + (bevel > 0 ? pos : Vector3(p[0], p[1], p[2])),
                    bevel > 0
                        ? nv
                        : Vector3(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0),
                    UvAt(paint, mirror ? 1 - s : s, 1 - t), paint.color);
        }
      const uint32_t row = static_cast<uint32_t>(us.size());
      for (uint32_t j = 0; j + 1 < vs.size(); ++j)
        for (uint32_t i = 0; i + 1 < us.size(); ++i) {
          // The index order is the same for both signs, so opposite faces wind oppositely relative
          // to their normals until FixWinding runs.
          const uint32_t a = base + j * row + i;
          AddTriangle(mesh, a, a + 1, a + 1 + row);
          AddTriangle(mesh, a, a + 1 + row, a + row);
        }
    }
}

void Extrude(MeshData& mesh, const std::vector<Vector2>& outline, float depth, const Paint& paint) {
  if (outline.size() < 3) return;
  Vector2 lo = outline[0], hi = outline[0];
  for (Vector2 p : outline) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  const Vector2 span(std::max(hi.x - lo.x, 1e-6f), std::max(hi.y - lo.y, 1e-6f));
  const float hz = depth / 2;
  for (int side = -1; side <= 1; side += 2) {
    const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    for (Vector2 p : outline)
      AddVertex(mesh, {p.x, p.y, side * hz}, {0, 0, static_cast<float>(side)},
                UvAt(paint, (p.x - lo.x) / span.x, 1 - (p.y - lo.y) / span.y), paint.color);
    // A fan around the first point, which is why the outline must be convex; 5 points give 3
    // triangles.
    for (uint32_t i = 1; i + 1 < outline.size(); ++i)
      AddTriangle(mesh, base, base + i, base + i + 1);
  }
  // Walls get four vertices of their own per edge, so they crease against the caps and each other.
  // The modulo joins the last point to the first.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const Vector2 d = b - a;
    // For an edge along +X this is -Y, outward only for the documented point order.
    const Vector3 n = Vector3(d.y, -d.x, 0);
    const Vector2 uv = UvAt(paint, 0, 0);
    const uint32_t v0 = AddVertex(mesh, {a.x, a.y, -hz}, n, uv, paint.color);
    const uint32_t v1 = AddVertex(mesh, {b.x, b.y, -hz}, n, uv, paint.color);
    const uint32_t v2 = AddVertex(mesh, {b.x, b.y, hz}, n, uv, paint.color);
    const uint32_t v3 = AddVertex(mesh, {a.x, a.y, hz}, n, uv, paint.color);
    AddTriangle(mesh, v0, v1, v2);
    AddTriangle(mesh, v0, v2, v3);
  }
}

void PrintTop(MeshData& mesh, size_t first, Vector2 size, Vector4 uv) {
  // Vertices are picked by normal, within about 45 degrees of up, and mapped by current position.
  // Print before moving the part away from the origin.
  for (size_t i = first; i < mesh.positions.size(); ++i)
    if (mesh.normals[i].y > 0.7f) {
      const Vector3& v = mesh.positions[i];
      mesh.uvs[i] = {uv.x + (uv.z - uv.x) * (v.x / size.x + 0.5f),
                     uv.y + (uv.w - uv.y) * (0.5f - v.z / size.y)};
    }
}

void Append(MeshData& mesh, const MeshData& part) {
  // Taken before the inserts, since it shifts the part's indices: with 10 vertices present, index
  // 2 becomes 12. `part` must not be `mesh` itself.
  const uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), part.positions.begin(), part.positions.end());
  mesh.normals.insert(mesh.normals.end(), part.normals.begin(), part.normals.end());
  mesh.uvs.insert(mesh.uvs.end(), part.uvs.begin(), part.uvs.end());
  mesh.colors.insert(mesh.colors.end(), part.colors.begin(), part.colors.end());
  for (uint32_t i : part.indices)
    mesh.indices.push_back(base + i);
}

void TransformFrom(MeshData& mesh, size_t first, Vector3 position, Quaternion rotation,
                   Vector3 scale) {
  for (size_t i = first; i < mesh.positions.size(); ++i) {
    mesh.positions[i] = position + rotation * Scale(mesh.positions[i], scale);
    // Dividing by the scale keeps normals perpendicular to a stretched surface: scale (2, 1, 1)
    // turns (0.707, 0.707, 0) into (0.447, 0.894, 0). No component may be zero.
    const Vector3 n(mesh.normals[i].x / scale.x, mesh.normals[i].y / scale.y,
                    mesh.normals[i].z / scale.z);
    mesh.normals[i] = (rotation * n).Normalized();
  }
}

void FixWinding(MeshData& mesh) {
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    uint32_t* tri = &mesh.indices[t];
    const Vector3 face = Cross(mesh.positions[tri[1]] - mesh.positions[tri[0]],
                               mesh.positions[tri[2]] - mesh.positions[tri[0]]);
    const Vector3 n = mesh.normals[tri[0]] + mesh.normals[tri[1]] + mesh.normals[tri[2]];
    // Swapping two corners reverses the winding. A triangle that already agrees is left alone, so
    // running this again changes nothing.
    if (Dot(face, n) < 0) std::swap(tri[1], tri[2]);
  }
}

void SmoothNormals(MeshData& mesh, size_t first) {
  using Key = std::tuple<long, long, long>;
  auto key = [](Vector3 p) {
    // Places are matched on a grid of 0.1 mm: x = 0.12340 and 0.12343 both give 1234.
    return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
  };
  std::map<Key, Vector3> sum;
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const uint32_t* tri = &mesh.indices[t];
    if (tri[0] < first) continue;
    // Left unnormalized, so larger faces weigh more in the sum.
    Vector3 face = Cross(mesh.positions[tri[1]] - mesh.positions[tri[0]],
                         mesh.positions[tri[2]] - mesh.positions[tri[0]]);
    // Keep the side the shape's own normals face.
    if (Dot(face, mesh.normals[tri[0]] + mesh.normals[tri[1]] + mesh.normals[tri[2]]) < 0)
      face = face * -1.0f;
    for (int k = 0; k < 3; ++k)
      sum[key(mesh.positions[tri[k]])] += face;
  }
  // A vertex whose place has no faces, or whose faces cancel out, keeps its old normal.
  for (size_t i = first; i < mesh.positions.size(); ++i)
    if (auto it = sum.find(key(mesh.positions[i])); it != sum.end() && it->second.SqrLength() > 0)
      mesh.normals[i] = it->second.Normalized();
}

}  // namespace diner::tools
