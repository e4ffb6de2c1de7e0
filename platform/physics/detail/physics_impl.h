// Private to platform/physics: the Bullet side of the physics service.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <bit>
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
  int awakeAt = -1;               // place in DynamicsWorld's list of awake objects, or -1
  std::vector<btBroadphaseProxy*> neighbours;  // the other side of each of its pairs
};

// The parameters a shape was built from; a difference means rebuild.
// Bit for bit: a NaN equals itself, so it does not read as a change at every step.
inline uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}
inline bool SameBits(float a, float b) {
  return Bits(a) == Bits(b);
}
inline bool SameBits(Vector3 a, Vector3 b) {
  return ((Bits(a.x) ^ Bits(b.x)) | (Bits(a.y) ^ Bits(b.y)) | (Bits(a.z) ^ Bits(b.z))) == 0;
}

struct ShapeDesc {
  int type = -1;  // place in ColliderShapes (collider_shapes.h); -1 for none
  Vector3 center, size;
  float radius = 0, height = 0;
  int direction = 1;
  const MeshData* mesh = nullptr;
  bool convex = false;
  Vector3 scale;
  bool operator==(const ShapeDesc& o) const {
    return type == o.type && SameBits(center, o.center) && SameBits(size, o.size) &&
           SameBits(radius, o.radius) && SameBits(height, o.height) && direction == o.direction &&
           mesh == o.mesh && convex == o.convex && SameBits(scale, o.scale);
  }
};

struct BodyActor;

// One collider in the simulation: either its own collision object (static colliders,
// triggers, characters) or a part of its body's compound shape.
// The fields read at every step come first.
struct ColliderSlot {
  Collider* collider = nullptr;
  const GameObject* owner = nullptr;  // the collider's object
  uint64_t version = 0;               // transform version of the collider's object when last placed
  uint64_t fieldsVersion = 0;         // the collider's FieldsVersion when last placed or synced
  bool inWorld = false;
  bool isTrigger = false;
  bool isCharacter = false;
  BodyActor* body = nullptr;                  // the body it belongs to (part or trigger)
  std::unique_ptr<btCollisionObject> object;  // null for a body part
  ShapeDesc desc;
  ObjectInfo info;
  Ref<Collider> ref;
  uint64_t id = 0;  // creation order: the stable key of contact and query order
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // for non-convex meshes
  btTransform local;                          // pose in the body's frame (parts)
};

// A body's authored fields as last applied to Bullet. When the body's FieldsVersion moves, its
// fields are compared with this record so that only what differs is applied.
struct BodyFields {
  float mass = -1, drag = -1, angularDrag = -1;
  bool useGravity = true, isKinematic = false, continuous = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  static BodyFields Of(const Rigidbody& rb) {
    return {rb.Mass(),        rb.Drag(),
            rb.AngularDrag(), rb.UseGravity(),
            rb.IsKinematic(), rb.CollisionDetection() == CollisionDetectionMode::Continuous,
            rb.Constraints()};
  }
};

// One Rigidbody in the simulation. The fields read at every step come first.
struct BodyActor {
  Rigidbody* rb = nullptr;
  GameObject* owner = nullptr;  // the body's object
  std::unique_ptr<btRigidBody> body;
  uint64_t version = 0;        // owner transform version we last wrote or read
  BodyFields fields;           // as last applied
  uint64_t fieldsVersion = 0;  // the Rigidbody's FieldsVersion when its fields were applied
  float mass = -1;             // the mass as applied (at least 1e-4 kg)
  bool inWorld = false;
  bool dirtyShape = true;
  bool activeBefore = false;  // awake when the step began
  bool awake = false;         // awake when the last step ended
  bool settled = true;        // prevPos/prevRot equal curPos/curRot: nothing to ease
  Vector3 preStepVelocity;    // for the relative velocity of new contacts; set while activeBefore
  ObjectInfo info;
  uint64_t id = 0;
  std::unique_ptr<btCollisionShape> shape;  // the compound, or an empty shape without parts
  std::vector<ColliderSlot*> parts;         // in compound child order
  std::vector<ColliderSlot*> triggers;      // trigger colliders riding on the body
  bool compound = false;                    // parts[i] is child i; else the lone part's shape
  bool warnedConcave = false;
  Vector3 com;  // centre of mass in the object's frame
  // The last pose at whose centre of mass a small swept body was clear of thin plates;
  // a step that carries that centre into one is undone (see KeepOutOfThinPlates).
  btTransform clearPose;
  bool hasClearPose = false;
  bool small = false;  // swept for its size, and kept out of thin plates
  // Interpolation: the object's pose after the previous and the last step.
  Vector3 prevPos, curPos;
  Quaternion prevRot, curRot;
};

// Bullet's dispatcher, noting the collision algorithms that ran in the last step: contacts are
// then read from the pairs Bullet looked at, not from every manifold of a mostly sleeping scene.
// Given the awake objects of a step (Only), it looks at their pairs alone, in the pair cache's
// order: a pair of two sleeping objects is left alone by Bullet anyway, and walking past every
// such pair of a resting pile was most of its cost.
class Dispatcher final : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&Dispatcher::NearCallback);
  }
  // Algorithms that ran since the last Forget(); valid until the next step.
  const std::vector<btCollisionAlgorithm*>& Ran() const { return ran_; }
  void Forget() { ran_.clear(); }
  // The objects whose pairs the next dispatch looks at (every awake one among them); null: all.
  void Only(const std::vector<btCollisionObject*>* awake) { only_ = awake; }
  void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

 private:
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                           const btDispatcherInfo& info) {
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!o0->isActive() && !o1->isActive()) return;  // both asleep: the usual case, kept cheap
    defaultNearCallback(pair, d, info);
    if (pair.m_algorithm) static_cast<Dispatcher&>(d).ran_.push_back(pair.m_algorithm);
  }
  std::vector<btCollisionAlgorithm*> ran_;
  const std::vector<btCollisionObject*>* only_ = nullptr;
  std::vector<btBroadphasePair*> pairs_;  // scratch
};

// Follows Bullet's pair cache as pairs come and go, so that each object knows its own pairs
// (ObjectInfo::neighbours) without a walk of every pair.
class PairTracker final : public btOverlappingPairCallback {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override;
  void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1,
                              btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
  // An object of the pairs has no ObjectInfo: its neighbours are not known.
  bool Untracked() const { return untracked_; }

 private:
  bool untracked_ = false;
};

// The object's own record, or null for an object that is not ours.
inline ObjectInfo* ObjectInfoOf(const btCollisionObject& o) {
  return static_cast<ObjectInfo*>(o.getUserPointer());
}

// Bullet's world, showing the contacts it made up for fast (continuous) bodies this step.
//
// Bullet walks every body, asleep or not, several times a step (kinematic state, gravity,
// prediction, boxes, integration, activation, forces). Here those walks go over the objects
// awake in the step only, kept in a list as they wake (Note) and pruned as they fall asleep,
// not found by a walk: a resting pile costs what its awake members cost. Bullet's islands are
// the one place where Bullet itself wakes bodies, and they walk every object anyway: after
// them the list is made afresh. Where most objects are awake, Bullet's own walks are used.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  const btAlignedObjectArray<btPersistentManifold*>& PredictiveManifolds() const {
    return m_predictiveManifolds;
  }
  // `o` may have woken (code activated it): it is looked at from the next step on.
  void Note(btCollisionObject& o);
  // Call before stepSimulation: takes the awake objects of the step, whose pairs `tracker`
  // knows.
  void BeginStep(Dispatcher& dispatcher, const PairTracker& tracker);
  // The rigid bodies awake in the last step (when it began or when it ended), or every one.
  const btAlignedObjectArray<btRigidBody*>& SteppedBodies() const {
    return sparse_ ? bodies_ : m_nonStaticRigidBodies;
  }
  // Objects that may be awake now: every awake one, and some that fell asleep since.
  const std::vector<btCollisionObject*>& MaybeAwake() const { return awake_; }

  void addCollisionObject(btCollisionObject* o, int group, int mask) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  void removeCollisionObject(btCollisionObject* o) override;

 protected:
  void saveKinematicState(btScalar timeStep) override;
  void applyGravity() override;
  // Bullet damps and predicts every dynamic body at each step, asleep or not. A sleeping body
  // has no velocity (Bullet zeroes it as the body falls asleep, Sleep does too) and nothing
  // reads its predicted pose until it wakes and is predicted again: only awake bodies are.
  void predictUnconstraintMotion(btScalar timeStep) override;
  void createPredictiveContacts(btScalar timeStep) override;
  void updateAabbs() override;
  // Bullet rebuilds its islands and walks them for the solver at every step, which for a
  // resting pile is most of the step: a union of every touching pair, then a sort. When every
  // dynamic body sleeps and nothing awake that pushes touches one, the islands can only come
  // out all asleep, the solver gets nothing, and both are skipped.
  void calculateSimulationIslands() override;
  void solveConstraints(btContactSolverInfo& info) override;
  void integrateTransforms(btScalar timeStep) override;
  void updateActivationState(btScalar timeStep) override;
  void synchronizeMotionStates() override;
  void clearForces() override;

 private:
  // Bullet's island building wakes a sleeping dynamic body touched (through a manifold, with or
  // without contacts) by an awake kinematic object that responds to contacts.
  static bool Wakes(const btCollisionObject& k, const btCollisionObject& other) {
    return k.isKinematicObject() && k.getActivationState() != ISLAND_SLEEPING &&
           k.hasContactResponse() && !other.isStaticOrKinematicObject();
  }
  bool IslandsAtRest();
  void Forget(btCollisionObject& o);
  // Every awake object into the list, after Bullet's islands may have woken some.
  void Recount();
  // objects_ and bodies_ from the list, in Bullet's order of its objects.
  void Order();

  btManifoldArray manifolds_;
  bool islandsAtRest_ = false;
  bool sparse_ = false;  // the step walks the lists below, not Bullet's
  bool listed_ = true;   // every awake object is in awake_
  int recountIn_ = 0;    // steps until the list is made afresh, while it is not kept
  std::vector<btCollisionObject*> awake_;      // ObjectInfo::awakeAt is the place in it
  std::vector<btCollisionObject*> objects_;    // awake when the step began, in Bullet's order
  btAlignedObjectArray<btRigidBody*> bodies_;  // awake rigid bodies of the step, in that order
};

// A pair of slot ids, smaller first.
using PairKey = std::pair<uint64_t, uint64_t>;

struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    return std::hash<uint64_t>()(k.first * 0x9e3779b97f4a7c15ull ^ k.second);
  }
};

// Pairs in contact, with the step they were last seen in. A pair whose collision objects are
// both asleep is not looked at by Bullet: it turns dormant and is left alone, at no cost per
// step, until a step in which something may have woken or left (Sweep's `recheck`).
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
    auto [it, fresh] = index_.try_emplace(key, Where{static_cast<uint32_t>(live_.size()), false});
    if (fresh) {
      live_.push_back({key, a, b, step});
      return true;
    }
    if (it->second.dormant) {
      Entry e = dormant_[it->second.index];
      Erase(dormant_, it->second.index, true);
      it->second = {static_cast<uint32_t>(live_.size()), false};
      live_.push_back(e);
    }
    live_[it->second.index].seen = step;
    return false;
  }
  // Hands out the live pairs not seen in `step` that Bullet did look at (one side awake or out of
  // the world) and drops them; live pairs with both sides asleep turn dormant. Dormant pairs are
  // looked at only with `recheck`: when a body woke or a collider left the world since the last
  // sweep.
  void Sweep(uint32_t step, bool recheck, std::vector<Entry>& ended) {
    if (recheck)
      for (size_t i = 0; i < dormant_.size();) {
        if (Asleep(*dormant_[i].a) && Asleep(*dormant_[i].b)) {
          ++i;
          continue;
        }
        ended.push_back(dormant_[i]);
        index_.erase(dormant_[i].key);
        Erase(dormant_, i, true);
      }
    for (size_t i = 0; i < live_.size();) {
      const Entry& e = live_[i];
      if (e.seen == step) {
        ++i;
        continue;
      }
      if (Asleep(*e.a) && Asleep(*e.b)) {
        index_[e.key] = {static_cast<uint32_t>(dormant_.size()), true};
        dormant_.push_back(e);
      } else {
        ended.push_back(e);
        index_.erase(e.key);
      }
      Erase(live_, i, false);
    }
  }
  // Removes every pair with slot `id`; hands out their entries.
  void RemoveSlot(uint64_t id, std::vector<Entry>& removed) {
    for (bool dormant : {false, true}) {
      std::vector<Entry>& list = dormant ? dormant_ : live_;
      for (size_t i = 0; i < list.size();) {
        if (list[i].key.first == id || list[i].key.second == id) {
          removed.push_back(list[i]);
          index_.erase(list[i].key);
          Erase(list, i, dormant);
        } else {
          ++i;
        }
      }
    }
  }
  // The pairs seen in the last step (and a few about to be swept).
  const std::vector<Entry>& Live() const { return live_; }

 private:
  struct Where {
    uint32_t index;
    bool dormant;
  };
  // In the world, and asleep (or static): Bullet left its pairs alone this step.
  static bool Asleep(const ColliderSlot& s) {
    const btCollisionObject* o = s.object ? s.object.get() : s.body ? s.body->body.get() : nullptr;
    return o && (s.object ? s.inWorld : s.body->inWorld) && !o->isActive();
  }
  // Moves the last entry into slot i; the entry that was there must be out of the index.
  void Erase(std::vector<Entry>& list, size_t i, bool dormant) {
    if (i + 1 != list.size()) {
      list[i] = list.back();
      index_[list[i].key] = {static_cast<uint32_t>(i), dormant};
    }
    list.pop_back();
  }
  std::vector<Entry> live_;
  std::vector<Entry> dormant_;
  std::unordered_map<PairKey, Where, PairKeyHash> index_;
};

}  // namespace detail

struct PhysicsWorld::Impl {
  explicit Impl(World& world, const PhysicsSettings& settings);
  ~Impl();

  World& world;
  PhysicsSettings settings;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<detail::Dispatcher> dispatcher;
  detail::PairTracker pairTracker;  // outlives the broadphase, which tells it of every pair
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<detail::DynamicsWorld> dynamics;
  std::unique_ptr<btOverlapFilterCallback> filter;

  uint64_t nextId = 1;
  std::vector<std::unique_ptr<detail::ColliderSlot>> slots;          // in creation order
  std::vector<std::unique_ptr<detail::BodyActor>> bodies;            // in creation order
  std::unordered_map<const GameObject*, detail::BodyActor*> bodyOf;  // body by its object
  std::vector<detail::ColliderSlot*> unplaced;                       // added since the last flush
  bool bodiesDirty = false;

  detail::PairTable triggerPairs;   // overlapping trigger pairs
  detail::PairTable touchingPairs;  // solid pairs in contact
  uint32_t stepCount = 0;
  // A body woke or a collider left the world since the last sweep: dormant pairs may have ended.
  bool pairsMayWake = false;
  // A body fell awake during the last step: its resting contacts were not looked at by Bullet,
  // so every manifold is read.
  bool bodyWokeInStep = false;
  btManifoldArray manifolds;  // scratch: those read after a step
  // The plates small bodies are kept out of: the thin solid static boxes, found again when a
  // static collider comes or goes (not as one moves).
  std::vector<const detail::ColliderSlot*> thinPlates;
  bool thinPlatesStale = true;
  std::vector<Rigidbody*> moved;  // scratch: PhysicsWorld::MovedBodies
  std::vector<detail::BodyActor*> movedScratch;

  //---- Mirroring (physics_sync.cpp) --------------------------------------------------------------
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);
  // Builds what was added and rebuilds what changed shape; cheap when nothing did.
  void Flush();
  // Flush plus everything code may have changed since: transforms, fields, layers.
  void SyncAll();
  // Follows what code changed on the colliders; one small comparison for each unchanged one.
  void SyncColliders();
  void SyncSlot(detail::ColliderSlot& s);  // the slow path: something did change
  void RefreshBody(detail::BodyActor& a);  // applies a body's changed fields now
  void PlaceSlot(detail::ColliderSlot& s);
  void Unplace(detail::ColliderSlot& s);
  void RebuildBody(detail::BodyActor& a);
  bool ApplyBodyFields(detail::BodyActor& a, bool force);
  void ReAdd(btCollisionObject* o);
  void Wake(btCollisionObject& o);  // activates `o` and lists it among the awake
  // The body of a rigid body in the simulation.
  static detail::BodyActor& ActorOf(const btRigidBody& body) {
    return *static_cast<detail::BodyActor*>(detail::ObjectInfoOf(body)->owner);
  }
  void WakeTouching(btCollisionObject* o);  // wakes what rests on something about to change
  void TeleportBody(detail::BodyActor& a);
  void WriteBack();
  detail::BodyActor* OwnerBodyOf(const Collider& c) const;
  detail::ShapeDesc DescribeShape(const detail::ColliderSlot& s, bool rescale) const;
  std::unique_ptr<btCollisionShape> BuildShape(detail::ColliderSlot& s, bool dynamicPart);
  void Step(float dt);
  void Interpolate();

  //---- Contacts (physics_contacts.cpp) -----------------------------------------------------------
  // The manifolds that may hold this step's contacts, in the dispatcher's order: those of the
  // pairs Bullet looked at, or all of them after a body fell awake or when most were looked at.
  void GatherManifolds();
  // Undoes the step of a small body, awake in it, that carried its centre into a thin plate.
  void KeepOutOfThinPlates(detail::BodyActor& a);
  void CollectAndDeliver();
  void ExitPairsOf(detail::ColliderSlot& s);  // trigger exits for a collider leaving the world
  detail::ColliderSlot* SlotFrom(const btCollisionObject* o, int childIndex) const;

  //---- Queries (physics_queries.cpp) -------------------------------------------------------------
  bool Accepts(const detail::ObjectInfo& info, LayerMask mask, QueryTriggers triggers) const;
  // The first hit; with `all`, every hit (nearest first) goes there too.
  RaycastHit Cast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                  QueryTriggers triggers, std::vector<RaycastHit>* all);
  void Overlaps(btCollisionShape& shape, const btTransform& pose, LayerMask mask,
                QueryTriggers triggers, bool firstOnly, std::vector<Collider*>& out);
  // Sweeps `shape` from `from` to `to` for a character of `layer`, skipping `self`.
  bool Sweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, int layer,
             const btCollisionObject* self, float& fraction, Vector3& normal);
  // Whether a sphere carried from `from` to `to` runs into a solid static collider `layer` meets,
  // and at which fraction of the way.
  bool SweepToStatic(const btVector3& from, const btVector3& to, float radius, int layer,
                     float& fraction);
  // Whether `point` lies inside a thin, solid, static box (a plate) that `layer` collides with.
  bool InsideThinPlate(const btVector3& point, int layer);
  void FindThinPlates();
  // Pushes `self` out of what it overlaps; returns the correction applied.
  Vector3 Depenetrate(btCollisionObject& self, int layer, Vector3& groundNormal,
                      bool& touchedAbove);
  RaycastHit MakeHit(const btCollisionObject* o, int childIndex, Vector3 point, Vector3 normal,
                     float distance) const;
};

}  // namespace diner
