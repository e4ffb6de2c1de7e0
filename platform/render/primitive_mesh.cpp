/*
 * Builds triangle meshes for boxes, grids and round shapes, the round ones by turning a profile
 * around the Y axis. Vertices go in through AddVertex and triangles through AddTriangle, so the
 * vertex arrays stay in step and the winding follows the normals, whatever order a helper lists
 * its corners in. Helpers append and index from the current vertex count, so several can fill one
 * mesh. Blend shapes come last, as they hold one delta for each vertex present.
 */
#include "platform/render/primitive_mesh.h"

#include <cmath>

namespace diner {

namespace {

// The normal may have any length on the way in, which Revolve relies on when it divides normals by
// the scale.
uint32_t AddVertex(MeshData& m, Vector3 p, Vector3 n, Vector2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n.Normalized());
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds a triangle wound clockwise seen from the side its vertex normals face.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  const Vector3 face = Cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // Comes before the winding test, because the direction of a face with almost no area is only
  // rounding noise.
  if (face.SqrLength() < 1e-14f) return;  // degenerate (poles)
  const Vector3 n = m.normals[a] + m.normals[b] + m.normals[c];
  // For the top of a 2 m box, a (-1, 1, -1), b (1, 1, -1) and c (1, 1, 1) give a face vector of
  // (0, -4, 0), against the upward normals, so b and c are swapped.
  if (Dot(face, n) < 0) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Corners must go round the edge, in either direction. Each half is tested alone, so at a pole
  // one triangle can drop out while the other stays.
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

// A flat rectangle centred at `centre`, spanned by half-vectors u and v, facing `normal`.
void AddFace(MeshData& m, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
  const uint32_t a = AddVertex(m, centre - u - v, normal, {0, 0});
  const uint32_t b = AddVertex(m, centre + u - v, normal, {1, 0});
  const uint32_t c = AddVertex(m, centre + u + v, normal, {1, 1});
  const uint32_t d = AddVertex(m, centre - u + v, normal, {0, 1});
  AddQuad(m, a, b, c, d);
}

// The same rectangle as a grid of cells, so per-vertex light falls across it.
void AddGrid(MeshData& m, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal, int cells) {
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      const float a = static_cast<float>(i) / cells, b = static_cast<float>(j) / cells;
      // Maps 0..1 to -1..1: with 2 cells the columns lie at -1, 0 and 1 times u.
      AddVertex(m, centre + u * (a * 2 - 1) + v * (b * 2 - 1), normal, {a, b});
    }
  const uint32_t row = static_cast<uint32_t>(cells + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j)
    for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
      const uint32_t a = base + j * row + i;
      AddQuad(m, a, a + 1, a + 1 + row, a + row);
    }
}

struct ProfilePoint {
  float radius;    // distance from the Y axis, before the x/z scale
  float y;         // height
  Vector2 normal;  // (outward, up)
  float v;         // texture v
};

// Turns a profile around the Y axis; rx and rz scale it into an ellipse.
void Revolve(MeshData& m, const std::vector<ProfilePoint>& profile, int segments, float rx,
             float rz) {
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  // The extra column repeats the first one's place with u = 1; sharing the first would make the
  // last strip run the texture backwards to 0.
  const int columns = segments + 1;
  for (const ProfilePoint& p : profile) {
    for (int i = 0; i < columns; ++i) {
      const float a = 2 * kPi * i / segments;
      const float c = std::cos(a), s = std::sin(a);
      const Vector3 pos(c * p.radius * rx, p.y, s * p.radius * rz);
      // Normal of the scaled surface: divide the radial part by the scale.
      const Vector3 n(c * p.normal.x / std::max(rx, 1e-6f), p.normal.y,
                      s * p.normal.x / std::max(rz, 1e-6f));
      AddVertex(m, pos, n, {static_cast<float>(i) / segments, p.v});
    }
  }
  for (size_t r = 0; r + 1 < profile.size(); ++r) {
    for (int i = 0; i < segments; ++i) {
      // One row of vertices per profile point: with 12 segments a row is 13 long, so row 1, column
      // 2 is base + 15.
      const uint32_t a = base + static_cast<uint32_t>(r * columns + i);
      const uint32_t b = a + 1;
      const uint32_t c = a + 1 + columns;
      const uint32_t d = a + columns;
      AddQuad(m, a, b, c, d);
    }
  }
}

// A cap has its own rim vertices, since those of the cylinder's side carry outward normals and
// would round off the edge.
void AddDisc(MeshData& m, float y, float rx, float rz, int segments, bool up) {
  const Vector3 normal = up ? Vector3::Up() : Vector3::Down();
  const uint32_t centre = AddVertex(m, {0, y, 0}, normal, {0.5f, 0.5f});
  const uint32_t first = static_cast<uint32_t>(m.positions.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * i / segments;
    AddVertex(m, {std::cos(a) * rx, y, std::sin(a) * rz}, normal,
              {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i)
    AddTriangle(m, centre, first + i, first + i + 1);
}

// A quarter or half circle of the profile: angles in radians from the equator (up positive).
void Arc(std::vector<ProfilePoint>& out, float radius, float centreY, float from, float to,
         int steps, float vFrom, float vTo) {
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float a = from + (to - from) * t;
    out.push_back({radius * std::cos(a), centreY + radius * std::sin(a),
                   Vector2(std::cos(a), std::sin(a)), vFrom + (vTo - vFrom) * t});
  }
}

}  // namespace

MeshData BuildPrimitive(PrimitiveShape shape, Vector3 size, int segments) {
  MeshData m;
  // The helpers divide by this, so it must not be zero.
  segments = std::clamp(segments, 3, 64);
  const Vector3 h = size * 0.5f;
  switch (shape) {
    case PrimitiveShape::None:
      break;
    case PrimitiveShape::Box:
      // Four vertices of its own for each face, 24 in all, keep the edges hard.
      AddFace(m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, Vector3::Right());
      AddFace(m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, Vector3::Left());
      AddFace(m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, Vector3::Up());
      AddFace(m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, Vector3::Down());
      AddFace(m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, Vector3::Forward());
      AddFace(m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, Vector3::Back());
      break;
    case PrimitiveShape::Sphere: {
      std::vector<ProfilePoint> profile;
      // Unit radius, as Revolve applies the x and z half sizes; y is scaled here. With 12 segments
      // this gives 6 steps of 30 degrees, so 7 rings.
      Arc(profile, 1, 0, -kPi / 2, kPi / 2, std::max(2, segments / 2), 0, 1);
      for (ProfilePoint& p : profile)
        p.y *= h.y;
      // Ellipsoid normals: scale the up part by 1/ry as Revolve does for x and z.
      for (ProfilePoint& p : profile)
        p.normal.y /= std::max(h.y, 1e-6f);
      Revolve(m, profile, segments, h.x, h.z);
      break;
    }
    case PrimitiveShape::Cylinder: {
      const std::vector<ProfilePoint> profile = {{1, -h.y, {1, 0}, 0}, {1, h.y, {1, 0}, 1}};
      Revolve(m, profile, segments, h.x, h.z);
      AddDisc(m, h.y, h.x, h.z, segments, true);
      AddDisc(m, -h.y, h.x, h.z, segments, false);
      break;
    }
    case PrimitiveShape::Capsule: {
      const float r = h.x;
      // Half the length of the straight wall: size (1, 2, 1) gives r = 0.5 and straight = 0.5, so
      // the caps reach y = -1 and 1. A height below the diameter gives a plain sphere.
      const float straight = std::max(0.0f, h.y - r);
      std::vector<ProfilePoint> profile;
      const int steps = std::max(2, segments / 4);
      Arc(profile, r, -straight, -kPi / 2, 0, steps, 0, 0.25f);
      // No profile points are needed for the wall: Revolve joins the last ring of the lower cap to
      // the first of this one, over v 0.25 to 0.75.
      Arc(profile, r, straight, 0, kPi / 2, steps, 0.75f, 1);
      // Arc wrote radii in metres; back to 1 at the equator, or Revolve would apply r twice.
      for (ProfilePoint& p : profile)
        p.radius /= std::max(r, 1e-6f);
      Revolve(m, profile, segments, r, r);
      break;
    }
    case PrimitiveShape::Plane:
      AddGrid(m, {}, {h.x, 0, 0}, {0, 0, h.z}, Vector3::Up(), segments);
      break;
    case PrimitiveShape::Quad:
      AddGrid(m, {}, {h.x, 0, 0}, {0, h.y, 0}, Vector3::Back(), segments);
      break;
  }
  return m;
}

void AddScaleBlendShape(MeshData& mesh, std::string name, Vector3 scale, Vector3 pivot,
                        Vector3 offset) {
  BlendShape shape;
  shape.name = std::move(name);
  shape.deltaPositions.reserve(mesh.positions.size());
  // The delta is the move from the rest position: with pivot y -0.5 and scale 2, a vertex at 0.5
  // gets +1 and ends at 1.5, twice as far from the pivot.
  for (const Vector3& p : mesh.positions)
    shape.deltaPositions.push_back(Scale(p - pivot, scale - Vector3::One()) + offset);
  mesh.blendShapes.push_back(std::move(shape));
}

}  // namespace diner
