// The shapes our meshes are built from, in the game's space (metres, Y up, +Z forward): turned
// profiles (buns, bottles, cups, lamps, heads), rounded boxes (counters, boxes, the phone, the
// clock), extruded outlines (the knife, hands of the clock) and displaced profiles (lettuce,
// patty edges). Each appends to a mesh with normals, UVs and a colour on every vertex.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/mesh_data.h"

namespace diner::tools {

// How a shape is coloured: a vertex colour, and the rectangle of the model's texture its UVs
// span (u0, v0, u1, v1; top-left origin). The default rectangle is one white texel, so the
// vertex colour alone shows.
struct Paint {
  Color color = Color::White();
  Vector4 uv = {0.875f, 0.875f, 0.875f, 0.875f};
};
inline Paint Plain(Color c) {
  return {c, {0.875f, 0.875f, 0.875f, 0.875f}};
}
inline Paint Textured(Vector4 uv, Color c = Color::White()) {
  return {c, uv};
}

// A point of a turned profile: radius and height. Sharp points crease the surface.
struct ProfilePoint {
  float r = 0, y = 0;
  bool sharp = false;
};

// Moves a point on a turned surface: given the angle (degrees) and the place along the
// profile (0 to 1), returns (radius factor, height offset).
using Wobble = std::function<Vector2(float angle, float t)>;

struct LatheOptions {
  int segments = 12;
  float startDegrees = 0, sweepDegrees = 360;
  Vector3 offset;
  Wobble wobble;  // smooth normals are recomputed when set
};

// Turns `profile` (from the bottom round to the top, radius outward) about the Y axis.
void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, const Paint& paint,
           const LatheOptions& options = {});

// A box of `size` with edges rounded by `bevel` in `steps` steps; UVs span each face. Long flat
// faces are cut into cells of at most `cell` metres, so the per-vertex light of a lamp falls
// on them as a pool.
void RoundedBox(MeshData& mesh, Vector3 size, float bevel, const Paint& paint,
                Vector3 center = Vector3(), int steps = 1, float cell = 0);

// A convex outline in the XY plane (metres, counter-clockwise seen from -Z) extruded `depth`
// along Z, centred on z = 0; the caps take the paint's UVs over the outline's bounds.
void Extrude(MeshData& mesh, const std::vector<Vector2>& outline, float depth, const Paint& paint);

// Lays the texture rectangle `uv` over the faces from `first` on that look up (+Y), as a
// picture seen from above spanning `size` (x, z) about the origin: +X to its right, +Z at its
// top, so it reads from -Z. The other faces keep their UVs.
void PrintTop(MeshData& mesh, size_t first, Vector2 size, Vector4 uv);

// Adds `part`'s vertices and triangles to `mesh`.
void Append(MeshData& mesh, const MeshData& part);

// Moves, turns and scales the vertices from `first` on.
void TransformFrom(MeshData& mesh, size_t first, Vector3 position, Quaternion rotation,
                   Vector3 scale = Vector3::One());

// Gives every triangle the game's winding (clockwise seen from its normals' side).
void FixWinding(MeshData& mesh);

// Smooth normals from the faces for the vertices from `first` on, shared by vertices that
// lie at one place.
void SmoothNormals(MeshData& mesh, size_t first);

}  // namespace diner::tools
