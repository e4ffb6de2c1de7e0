// Private to platform/physics: the Bullet side of the physics service.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/mesh_data.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace diner {

class World;

namespace detail {

inline btVector3 ToBt(Vector3 v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(Vector3 p, Quaternion r) {
  return btTransform(ToBt(r), ToBt(p));
}

// What every Bullet object of ours points at (user pointer): enough to filter pairs.
struct ObjectInfo {
  enum Kind { kSlot, kBody };
  Kind kind = kSlot;
  int layer = 0;
  bool trigger = false;
  bool hasBody = false;           // belongs to a body or is a character (counts as kinematic)
  bool dynamic = false;           // a non-kinematic body
  const void* bodyKey = nullptr;  // the body this belongs to, so its own parts never pair
  void* owner = nullptr;          // the ColliderSlot or BodyActor holding this
};

// The parameters a shape was built from; a difference means rebuild.
struct ShapeDesc {
  int type = -1;  // 0 box, 1 sphere, 2 capsule, 3 mesh, 4 character capsule
  Vector3 center, size, scale;
  float radius = 0, height = 0;
  int direction = 1;
  const MeshData* mesh = nullptr;
  bool convex = false;
  bool operator==(const ShapeDesc&) const = default;
};

struct BodyActor;

// One collider in the simulation: either its own collision object (static colliders,
// triggers, characters) or a part of its body's compound shape.
struct ColliderSlot {
  ObjectInfo info;
  Collider* collider = nullptr;
  Ref<Collider> ref;
  uint64_t id = 0;  // creation order: the stable key of contact and query order
  ShapeDesc desc;
  bool isTrigger = false;
  bool isCharacter = false;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // for non-convex meshes
  std::unique_ptr<btCollisionObject> object;  // null for a body part
  BodyActor* body = nullptr;                  // the body it belongs to (part or trigger)
  btTransform local;                          // pose in the body's frame (parts)
  uint64_t version = 0;  // transform version of the collider's object when last placed
  bool inWorld = false;
};

// One Rigidbody in the simulation.
struct BodyActor {
  ObjectInfo info;
  Rigidbody* rb = nullptr;
  uint64_t id = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCollisionShape> shape;  // the compound, or an empty shape without parts
  std::vector<ColliderSlot*> parts;         // in compound child order
  std::vector<ColliderSlot*> triggers;      // trigger colliders riding on the body
  bool compound = false;                    // parts[i] is child i; else the lone part's shape
  Vector3 com;                              // centre of mass in the object's frame
  uint64_t version = 0;                     // owner transform version we last wrote or read
  bool dirtyShape = true;
  bool inWorld = false;
  bool warnedConcave = false;
  // What the authored fields were when last applied.
  float mass = -1, drag = -1, angularDrag = -1;
  bool useGravity = true, isKinematic = false, continuous = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  // Interpolation: the object's pose after the previous and the last step.
  Vector3 prevPos, curPos;
  Quaternion prevRot, curRot;
  bool havePoses = false;
  Vector3 preStepVelocity;  // for the relative velocity of new contacts
  bool activeBefore = false;
};

// A pair of slot ids, smaller first.
using PairKey = std::pair<uint64_t, uint64_t>;

struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    return std::hash<uint64_t>()(k.first * 0x9e3779b97f4a7c15ull ^ k.second);
  }
};

// Pairs in contact, with the step they were last seen in. A pair whose collision objects are
// both asleep is not looked at by Bullet and keeps its entry without being seen.
class PairTable {
 public:
  struct Entry {
    PairKey key;
    ColliderSlot* a;  // lower id
    ColliderSlot* b;
    uint32_t seen;
  };
  // Marks the pair seen in `step`; true when it is new.
  bool See(const PairKey& key, ColliderSlot* a, ColliderSlot* b, uint32_t step) {
    auto [it, fresh] = index_.try_emplace(key, entries_.size());
    if (fresh)
      entries_.push_back({key, a, b, step});
    else
      entries_[it->second].seen = step;
    return fresh;
  }
  // Drops the pairs not seen in `step` that Bullet did look at (one side awake or out of the
  // world); hands out their entries.
  void Sweep(uint32_t step, std::vector<Entry>& ended) {
    for (size_t i = 0; i < entries_.size();) {
      const Entry& e = entries_[i];
      if (e.seen == step || (Asleep(*e.a) && Asleep(*e.b))) {
        ++i;
        continue;
      }
      ended.push_back(e);
      Erase(i);
    }
  }
  // Removes every pair with slot `id`; hands out their entries.
  void RemoveSlot(uint64_t id, std::vector<Entry>& removed) {
    for (size_t i = 0; i < entries_.size();) {
      if (entries_[i].key.first == id || entries_[i].key.second == id) {
        removed.push_back(entries_[i]);
        Erase(i);
      } else {
        ++i;
      }
    }
  }
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  // In the world, and asleep (or static): Bullet left its pairs alone this step.
  static bool Asleep(const ColliderSlot& s) {
    const btCollisionObject* o = s.object ? s.object.get() : s.body ? s.body->body.get() : nullptr;
    return o && (s.object ? s.inWorld : s.body->inWorld) && !o->isActive();
  }
  void Erase(size_t i) {
    index_.erase(entries_[i].key);
    if (i + 1 != entries_.size()) {
      entries_[i] = entries_.back();
      index_[entries_[i].key] = i;
    }
    entries_.pop_back();
  }
  std::vector<Entry> entries_;
  std::unordered_map<PairKey, size_t, PairKeyHash> index_;
};

}  // namespace detail

struct PhysicsWorld::Impl {
  explicit Impl(World& world, const PhysicsSettings& settings);
  ~Impl();

  World& world;
  PhysicsSettings settings;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
  std::unique_ptr<btOverlapFilterCallback> filter;

  uint64_t nextId = 1;
  std::vector<std::unique_ptr<detail::ColliderSlot>> slots;          // in creation order
  std::vector<std::unique_ptr<detail::BodyActor>> bodies;            // in creation order
  std::unordered_map<const GameObject*, detail::BodyActor*> bodyOf;  // body by its object
  std::unordered_map<uint64_t, detail::ColliderSlot*> slotById;
  std::vector<detail::ColliderSlot*> unplaced;  // added since the last flush
  bool bodiesDirty = false;

  detail::PairTable triggerPairs;   // overlapping trigger pairs
  detail::PairTable touchingPairs;  // solid pairs in contact
  uint32_t stepCount = 0;
  bool delivering = false;

  //---- Mirroring (physics_sync.cpp) ----
  detail::ColliderSlot* SlotOf(const Collider& c) const { return c.slot_; }
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  // Builds what was added and rebuilds what changed shape; cheap when nothing did.
  void Flush();
  // Flush plus everything code may have changed since: transforms, fields, layers.
  void SyncAll();
  void RefreshBody(detail::BodyActor& a);  // applies a body's changed fields now
  void PlaceSlot(detail::ColliderSlot& s);
  void Unplace(detail::ColliderSlot& s);
  void RebuildBody(detail::BodyActor& a);
  bool ApplyBodyFields(detail::BodyActor& a, bool force);
  void ReAdd(btCollisionObject* o);
  void WakeTouching(btCollisionObject* o);  // wakes what rests on something about to change
  void TeleportBody(detail::BodyActor& a);
  void WriteBack();
  detail::BodyActor* OwnerBodyOf(const Collider& c) const;
  detail::ShapeDesc DescribeShape(const detail::ColliderSlot& s, bool rescale) const;
  bool ShapeChanged(const detail::ColliderSlot& s) const;
  std::unique_ptr<btCollisionShape> BuildShape(detail::ColliderSlot& s, bool dynamicPart);
  void Step(float dt);
  void Interpolate();

  //---- Contacts (physics_contacts.cpp) ----
  void CollectAndDeliver();
  void ExitPairsOf(detail::ColliderSlot& s);  // trigger exits for a collider leaving the world
  detail::ColliderSlot* SlotFrom(const btCollisionObject* o, int childIndex) const;
  detail::ColliderSlot* FindSlot(uint64_t id) const;

  //---- Queries (physics_queries.cpp) ----
  bool Accepts(const detail::ObjectInfo& info, LayerMask mask, QueryTriggers triggers) const;
  // The first hit; with `all`, every hit (nearest first) goes there too.
  RaycastHit Cast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                  QueryTriggers triggers, std::vector<RaycastHit>* all);
  void Overlaps(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                QueryTriggers triggers, bool firstOnly, std::vector<Collider*>& out);
  // Sweeps `shape` from `from` to `to` for a character of `layer`, skipping `self`.
  bool Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, int layer,
             const btCollisionObject* self, float& fraction, Vector3& normal);
  // Pushes `self` out of what it overlaps; returns the correction applied.
  Vector3 Depenetrate(btCollisionObject& self, int layer, Vector3& groundNormal,
                      bool& touchedAbove);
  RaycastHit MakeHit(const btCollisionObject* o, int childIndex, Vector3 point, Vector3 normal,
                     float distance) const;
};

}  // namespace diner
