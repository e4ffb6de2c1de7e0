/*
 * Turns the project settings into simulation values and answers which layers collide. From begins
 * with the default settings and replaces them field by field, so a bad entry costs only itself
 * and, in most cases, leaves a warning for the caller to log. Layer names are read before the
 * ignored pairs, because a pair may name its layers.
 */
#include "platform/physics/physics_settings.h"

#include <cmath>
#include <string>

#include "platform/physics/project_settings.h"

namespace diner {

// Bit b of row a holds the answer: a row of binary 101 collides with layers 0 and 2 but not 1. A
// layer outside 0..31 collides with nothing.
bool LayerCollisionMatrix::Collide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (rows_[a] >> b & 1u) != 0;
}

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (collide) {
    // Both rows change together, which keeps Collide(a, b) equal to Collide(b, a). Clearing 3 and
    // 5 drops bit 5 of row 3 and bit 3 of row 5.
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

namespace {

// A positive finite number of the section, or the fallback with a warning.
float Positive(const ProjectSettings& ps, const char* key, float fallback,
               std::vector<std::string>& warnings) {
  const float v = ps.Number("physics", key, fallback);
  // Infinity would pass v > 0, so it needs the separate test.
  if (std::isfinite(v) && v > 0) return v;
  warnings.push_back(std::string("project settings: physics.") + key +
                     " must be a positive number; using " + std::to_string(fallback));
  return fallback;
}

// A whole number of the section within [1, most], or the fallback with a warning: a number
// that passes as positive (1e30) must not reach the cast to int.
int WholeNumber(const ProjectSettings& ps, const char* key, int fallback, int most,
                std::vector<std::string>& warnings) {
  // Looks up the raw value to tell a missing key, which silently gives the fallback, from one of
  // the wrong type, which warns.
  const Value* section = ps.Section("physics");
  const Value* v = section ? section->Find(key) : nullptr;
  if (!v) return fallback;
  // A value that is not a number becomes 0 and so fails the range test below.
  const double n = v->IsNumber() ? v->AsNumber() : 0;
  // A fraction such as 10.5 is refused, not rounded.
  if (n >= 1 && n <= most && n == std::floor(n)) return static_cast<int>(n);
  warnings.push_back(std::string("project settings: physics.") + key +
                     " must be a whole number from 1 to " + std::to_string(most) + "; using " +
                     std::to_string(fallback));
  return fallback;
}

}  // namespace

PhysicsSettings PhysicsSettings::From(const ProjectSettings& ps,
                                      std::vector<std::string>& warnings) {
  PhysicsSettings s;
  s.fixedDeltaTime = Positive(ps, "fixedDeltaTime", s.fixedDeltaTime, warnings);
  // This 10 repeats the field's default in the header; change both together.
  s.solverIterations = WholeNumber(ps, "solverIterations", 10, 1000, warnings);
  s.friction = ps.Number("physics", "friction", s.friction);
  // Out of range values are clamped without a warning: 1.5 becomes 1.
  s.bounciness = Clamp01(ps.Number("physics", "bounciness", s.bounciness));
  s.sleepLinearSpeed = Positive(ps, "sleepLinearSpeed", s.sleepLinearSpeed, warnings);
  s.sleepAngularSpeed = Positive(ps, "sleepAngularSpeed", s.sleepAngularSpeed, warnings);
  s.sleepTime = Positive(ps, "sleepTime", s.sleepTime, warnings);
  if (const Value* physics = ps.Section("physics")) {
    if (const Value* g = physics->Find("gravity")) {
      // The size is checked before the elements are read, and gravity is replaced as a whole or
      // not at all.
      const bool ok = g->IsArray() && g->AsArray().size() == 3 && g->AsArray()[0].IsNumber() &&
                      g->AsArray()[1].IsNumber() && g->AsArray()[2].IsNumber();
      if (ok)
        s.gravity = Vector3(static_cast<float>(g->AsArray()[0].AsNumber()),
                            static_cast<float>(g->AsArray()[1].AsNumber()),
                            static_cast<float>(g->AsArray()[2].AsNumber()));
      else
        warnings.push_back("project settings: physics.gravity must be [x, y, z]");
    }
  }
  const Value* layers = ps.Section("layers");
  if (!layers) return s;
  s.layerNames = LayerNames::FromSection(layers, warnings);
  if (const Value* ignore = layers->Find("ignoreCollisions")) {
    if (!ignore->IsArray()) {
      warnings.push_back("project settings: layers.ignoreCollisions must be a list of [a, b]");
    } else {
      for (const Value& pair : ignore->AsArray()) {
        const bool isPair = pair.IsArray() && pair.AsArray().size() == 2;
        // -1 marks an entry that is not a pair; 0 is a valid layer. A bad entry warns and the
        // others still apply.
        const int a = isPair ? s.layerNames.Of(pair.AsArray()[0]) : -1;
        const int b = isPair ? s.layerNames.Of(pair.AsArray()[1]) : -1;
        if (a >= 0 && b >= 0)
          s.matrix.Set(a, b, false);
        else
          warnings.push_back(
              "project settings: layers.ignoreCollisions entries must be [a, b] "
              "with layers 0..31 or their names");
      }
    }
  }
  return s;
}

}  // namespace diner
