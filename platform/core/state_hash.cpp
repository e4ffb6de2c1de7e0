/*
 * Boils the world down to numbers that can be compared. WalkWorld visits the objects from the
 * roots down, and HashObject turns each into an entry of path, transform and component hashes. Of
 * folds the entries into one value as it goes, PerObject keeps them, and Differences matches a
 * kept list against a fresh walk by path. Each walk has its own FieldLists, so no state outlives a
 * call.
 */
#include "platform/core/state_hash.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/byte_codec.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/type_registry.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// A number for the kind goes in before the payload, so the integer 1 (3, then 1) and the double
// 1.0 (4, then its bits) are fed differently. Arrays and objects also give their size first, which
// keeps [[1], 2] apart from [[1, 2]].
void HashValue(StableHash& h, const Value& v) {
  if (v.IsNull()) return h.U64(0);
  if (v.IsBool()) return h.U64(v.AsBool() ? 2 : 1);
  if (v.IsInt()) return h.U64(3), h.U64(static_cast<uint64_t>(v.AsInt()));
  if (v.IsNumber()) return h.U64(4), h.F64(v.AsNumber());
  if (v.IsString()) return h.U64(5), h.Text(v.AsString());
  if (v.IsArray()) {
    h.U64(6), h.U64(v.AsArray().size());
    for (const Value& e : v.AsArray())
      HashValue(h, e);
    return;
  }
  h.U64(7), h.U64(v.AsObject().size());
  for (const auto& [key, e] : v.AsObject()) {
    h.Text(key);
    HashValue(h, e);
  }
}

uint32_t Fold(uint64_t v) {
  return static_cast<uint32_t>(v ^ (v >> 32));
}

// An object that is inactive, by itself or through a parent, adds just its own flag: moving it or
// changing its layer then leaves this hash as it was.
uint32_t TransformHash(const GameObject& o) {
  StableHash h;
  h.U64(o.ActiveSelf() ? 1 : 0);
  if (o.ActiveInHierarchy()) {
    h.U64(static_cast<uint64_t>(o.Layer()));
    const Vector3 p = o.LocalPosition(), s = o.LocalScale();
    const Quaternion r = o.LocalRotation();
    for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z})
      h.F32(f);
  }
  return Fold(h.value);
}

// The fields each type hashes (its own and its bases', those kept in members), worked out
// once per walk rather than once per component.
class FieldLists {
 public:
  // The reference stays good while later types are added, since an unordered_map does not move its
  // elements when it grows.
  const std::vector<const FieldInfo*>& Of(const TypeInfo& type) {
    auto [it, fresh] = lists_.try_emplace(&type);
    if (fresh)
      for (const FieldInfo* f : type.AllFields())
        if (f->write && !f->computed) it->second.push_back(f);
    return it->second;
  }

 private:
  std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> lists_;
};

uint32_t ComponentHash(const Component& c, FieldLists& lists) {
  StableHash h;
  const TypeInfo* type = c.StaticTypeInfo();
  h.Text(type ? type->name : "");
  h.U64(c.IsEnabled() ? 1 : 0);
  if (type)
    for (const FieldInfo* f : lists.Of(*type)) {
      h.Text(f->name);
      HashValue(h, f->write(c));
    }
  return Fold(h.value);
}

// Chains the parent's hash, so renaming or reordering an object also changes the paths of its
// descendants. The index keeps siblings of the same name apart.
uint64_t ChildPath(uint64_t parent, const GameObject& o, size_t index) {
  StableHash h;
  h.U64(parent);
  h.Text(o.Name());
  h.U64(index);
  return h.value;
}

// Calls `visit(object, pathHash)` depth first in sibling order.
template <class Visit>
void Walk(const GameObject& o, uint64_t path, Visit& visit) {
  visit(o, path);
  const auto& children = o.Children();
  for (size_t i = 0; i < children.size(); ++i)
    Walk(*children[i], ChildPath(path, *children[i], i), visit);
}

template <class Visit>
void WalkWorld(const World& world, Visit visit) {
  const auto& roots = world.Roots();
  for (size_t i = 0; i < roots.size(); ++i)
    Walk(*roots[i], ChildPath(0, *roots[i], i), visit);
}

// Fills `entry` (its component list's storage is reused).
void HashObject(const GameObject& o, uint64_t path, FieldLists& lists, ObjectStateHash& entry) {
  entry.path = path;
  entry.transform = TransformHash(o);
  // Of passes the same entry for each object, so the previous object's components must go first.
  entry.components.clear();
  if (o.ActiveInHierarchy())
    for (const auto& c : o.Components())
      entry.components.push_back(ComponentHash(*c, lists));
}

// Of and Combine both feed objects through here, which keeps their results equal. The count marks
// where one object's components end.
void Add(StableHash& h, const ObjectStateHash& e) {
  h.U64(e.path);
  h.U64(e.transform);
  h.U64(e.components.size());
  for (uint32_t c : e.components)
    h.U64(c);
}

}  // namespace

uint64_t StateHash::Of(const World& world) {
  StableHash h;
  FieldLists lists;
  ObjectStateHash entry;
  WalkWorld(world, [&](const GameObject& o, uint64_t path) {
    HashObject(o, path, lists, entry);
    Add(h, entry);
  });
  return h.value;
}

std::vector<ObjectStateHash> StateHash::PerObject(const World& world) {
  std::vector<ObjectStateHash> out;
  FieldLists lists;
  WalkWorld(world, [&](const GameObject& o, uint64_t path) {
    HashObject(o, path, lists, out.emplace_back());
  });
  return out;
}

uint64_t StateHash::Combine(const std::vector<ObjectStateHash>& objects) {
  StableHash h;
  for (const ObjectStateHash& e : objects)
    Add(h, e);
  return h.value;
}

// Matched entries leave byPath, so what remains after the walk is gone from the world. A renamed
// object counts on both sides: as new and among the gone.
std::vector<std::string> StateHash::Differences(const World& world,
                                                const std::vector<ObjectStateHash>& recorded,
                                                size_t limit) {
  std::unordered_map<uint64_t, const ObjectStateHash*> byPath;
  for (const ObjectStateHash& e : recorded)
    byPath.emplace(e.path, &e);
  std::vector<std::string> lines;
  size_t seen = 0;
  FieldLists lists;
  WalkWorld(world, [&](const GameObject& o, uint64_t path) {
    ObjectStateHash now;
    HashObject(o, path, lists, now);
    auto it = byPath.find(path);
    std::string what;
    if (it == byPath.end()) {
      what = "not in the recording";
    } else {
      const ObjectStateHash& was = *it->second;
      // `was` refers to an element of `recorded`, not of the map, so it outlives this erase.
      byPath.erase(it);
      if (was == now) return;
      if (was.transform != now.transform) what = "active flag, layer or transform";
      // Inactive objects have no component hashes, so switching off an object that has components
      // is reported here too.
      if (was.components.size() != now.components.size()) {
        what += std::string(what.empty() ? "" : ", ") + "components added or removed";
      } else {
        for (size_t i = 0; i < now.components.size(); ++i) {
          if (was.components[i] == now.components[i]) continue;
          const TypeInfo* type = o.Components()[i]->StaticTypeInfo();
          what += (what.empty() ? "" : ", ") + (type ? type->name : std::string("a component"));
        }
      }
    }
    if (lines.size() < limit) lines.push_back(o.Path() + ": " + what);
    ++seen;
  });
  // What the recording had and the world no longer has.
  std::vector<const ObjectStateHash*> gone;
  for (const auto& [path, e] : byPath)
    gone.push_back(e);
  if (!gone.empty() && lines.size() < limit)
    lines.push_back(std::to_string(gone.size()) + " recorded object(s) no longer exist");
  seen += gone.empty() ? 0 : 1;
  // All the gone objects count as one. With limit 2, five differing objects and some gone, seen is
  // 6 and the tail says 4 more.
  if (seen > lines.size())
    lines.push_back("... and " + std::to_string(seen - lines.size()) + " more");
  return lines;
}

}  // namespace diner
