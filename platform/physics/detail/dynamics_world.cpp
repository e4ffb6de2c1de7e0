// The step over awake objects only: Bullet's pair dispatch and its per-body walks, given the
// list of what is awake instead of everything (detail/physics_impl.h).
#include <algorithm>
#include <utility>

#include "platform/physics/detail/physics_impl.h"

namespace diner::detail {

namespace {

ObjectInfo* InfoOfProxy(const btBroadphaseProxy* p) {
  return ObjectInfoOf(*static_cast<const btCollisionObject*>(p->m_clientObject));
}

// Whether Bullet puts bodies to sleep at all; without sleep its own walks are as good.
bool Sleeps() {
  return !gDisableDeactivation && gDeactivationTime != btScalar(0);
}

}  // namespace

//---- Dispatcher ----------------------------------------------------------------------------------

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* cache,
                                           const btDispatcherInfo& info, btDispatcher* dispatcher) {
  if (!only_) return btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
  pairs_.clear();
  for (btCollisionObject* o : *only_) {
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (!o->isActive() || !proxy) continue;
    for (btBroadphaseProxy* other : ObjectInfoOf(*o)->neighbours)
      if (btBroadphasePair* pair = cache->findPair(proxy, other)) pairs_.push_back(pair);
  }
  // Where the awake objects hold a good share of the pairs, the plain walk is cheaper.
  if (pairs_.size() * 4 > static_cast<size_t>(cache->getNumOverlappingPairs()))
    return btCollisionDispatcher::dispatchAllCollisionPairs(cache, info, dispatcher);
  // In the cache's order, as Bullet's walk meets them; a pair of two awake objects once.
  std::sort(pairs_.begin(), pairs_.end());
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
  for (btBroadphasePair* pair : pairs_)
    NearCallback(*pair, *this, info);
}

//---- Pair tracker --------------------------------------------------------------------------------

btBroadphasePair* PairTracker::addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  ObjectInfo* a = InfoOfProxy(p0);
  ObjectInfo* b = InfoOfProxy(p1);
  if (!a || !b) {
    untracked_ = true;
    return nullptr;
  }
  for (auto [info, other] : {std::pair(a, p1), std::pair(b, p0)}) {
    if (info->neighbours.empty()) info->neighbours.reserve(8);  // a resting item's usual few
    info->neighbours.push_back(other);
  }
  return nullptr;
}

void* PairTracker::removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1,
                                         btDispatcher*) {
  const auto drop = [](ObjectInfo* info, btBroadphaseProxy* other) {
    if (!info) return;
    std::vector<btBroadphaseProxy*>& n = info->neighbours;
    auto it = std::find(n.begin(), n.end(), other);
    if (it == n.end()) return;
    *it = n.back();
    n.pop_back();
  };
  drop(InfoOfProxy(p0), p1);
  drop(InfoOfProxy(p1), p0);
  return nullptr;
}

//---- The list of awake objects -------------------------------------------------------------------

void DynamicsWorld::Note(btCollisionObject& o) {
  ObjectInfo* info = ObjectInfoOf(o);
  if (!info || info->awakeAt >= 0 || !o.getBroadphaseHandle()) return;
  info->awakeAt = static_cast<int>(awake_.size());
  awake_.push_back(&o);
}

void DynamicsWorld::Forget(btCollisionObject& o) {
  ObjectInfo* info = ObjectInfoOf(o);
  if (!info || info->awakeAt < 0) return;
  const auto at = static_cast<size_t>(info->awakeAt);
  awake_[at] = awake_.back();
  ObjectInfoOf(*awake_[at])->awakeAt = info->awakeAt;
  awake_.pop_back();
  info->awakeAt = -1;
  std::erase(objects_, &o);
  if (auto* body = btRigidBody::upcast(&o)) bodies_.remove(body);
}

void DynamicsWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
  btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
  if (o->isActive()) Note(*o);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  if (body->isActive()) Note(*body);
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  Forget(*body);
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* o) {
  Forget(*o);
  btDiscreteDynamicsWorld::removeCollisionObject(o);
}

void DynamicsWorld::Recount() {
  for (int i = 0; i < m_collisionObjects.size(); ++i)
    if (m_collisionObjects[i]->isActive()) Note(*m_collisionObjects[i]);
}

void DynamicsWorld::Order() {
  objects_.assign(awake_.begin(), awake_.end());
  std::sort(objects_.begin(), objects_.end(),
            [](const btCollisionObject* x, const btCollisionObject* y) {
              return x->getWorldArrayIndex() < y->getWorldArrayIndex();
            });
  bodies_.resize(0);
  for (btCollisionObject* o : objects_)
    if (btRigidBody* body = btRigidBody::upcast(o); body && !body->isStaticObject())
      bodies_.push_back(body);
}

void DynamicsWorld::BeginStep(Dispatcher& dispatcher, const PairTracker& tracker) {
  // Bullet's own walks do not keep the list: it is made afresh every few steps, to see whether
  // enough has fallen asleep to take it up again.
  if (!listed_) {
    if (recountIn_-- > 0) {
      sparse_ = false;
      objects_.clear();
      bodies_.resize(0);
      dispatcher.Only(nullptr);
      return;
    }
    Recount();
    listed_ = true;
  }
  // What fell asleep since leaves the list.
  for (size_t i = 0; i < awake_.size();) {
    if (awake_[i]->isActive()) {
      ++i;
      continue;
    }
    btCollisionObject& o = *awake_[i];
    ObjectInfoOf(o)->awakeAt = -1;
    awake_[i] = awake_.back();
    awake_.pop_back();
    if (i < awake_.size()) ObjectInfoOf(*awake_[i])->awakeAt = static_cast<int>(i);
  }
  sparse_ = Sleeps() && !tracker.Untracked() &&
            awake_.size() * 2 < static_cast<size_t>(m_collisionObjects.size());
  if (sparse_) {
    Order();
  } else {
    objects_.clear();
    bodies_.resize(0);
  }
  dispatcher.Only(sparse_ ? &objects_ : nullptr);
}

//---- Bullet's walks, over the awake objects ------------------------------------------------------

void DynamicsWorld::saveKinematicState(btScalar timeStep) {
  if (!sparse_) return btDiscreteDynamicsWorld::saveKinematicState(timeStep);
  for (int i = 0; i < bodies_.size(); ++i)
    if (bodies_[i]->isKinematicObject() && bodies_[i]->getActivationState() != ISLAND_SLEEPING)
      bodies_[i]->saveKinematicState(timeStep);
}

void DynamicsWorld::applyGravity() {
  if (!sparse_) return btDiscreteDynamicsWorld::applyGravity();
  for (int i = 0; i < bodies_.size(); ++i)
    if (bodies_[i]->isActive()) bodies_[i]->applyGravity();
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
  const btAlignedObjectArray<btRigidBody*>& bodies = SteppedBodies();
  for (int i = 0; i < bodies.size(); ++i) {
    btRigidBody* body = bodies[i];
    if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
    body->applyDamping(timeStep);
    body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
  }
}

void DynamicsWorld::createPredictiveContacts(btScalar timeStep) {
  if (!sparse_) return btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
  releasePredictiveContacts();
  if (bodies_.size() > 0) createPredictiveContactsInternal(&bodies_[0], bodies_.size(), timeStep);
}

void DynamicsWorld::updateAabbs() {
  if (!sparse_) return btDiscreteDynamicsWorld::updateAabbs();
  for (btCollisionObject* o : objects_)
    if (o->isActive()) updateSingleAabb(o);
}

bool DynamicsWorld::IslandsAtRest() {
  if (getNumConstraints() > 0) return false;
  const btAlignedObjectArray<btRigidBody*>& bodies = SteppedBodies();
  for (int i = 0; i < bodies.size(); ++i) {
    const btRigidBody& b = *bodies[i];
    if (!b.isStaticOrKinematicObject() && b.getActivationState() != ISLAND_SLEEPING) return false;
  }
  // Only pairs with an awake side ran their algorithm this step (Dispatcher::Ran), and an
  // awake kinematic object's pairs are among them: their manifolds are the ones to look at.
  for (btCollisionAlgorithm* algorithm : static_cast<Dispatcher*>(m_dispatcher1)->Ran()) {
    manifolds_.resize(0);
    algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
      const btPersistentManifold& m = *manifolds_[i];
      if (Wakes(*m.getBody0(), *m.getBody1()) || Wakes(*m.getBody1(), *m.getBody0())) return false;
    }
  }
  return true;
}

void DynamicsWorld::calculateSimulationIslands() {
  islandsAtRest_ = IslandsAtRest();
  if (!islandsAtRest_) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void DynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  if (islandsAtRest_) return;
  btDiscreteDynamicsWorld::solveConstraints(info);
  // The islands woke what an awake body or kinematic object touches, and put to sleep what
  // rested long enough; the bodies woken go through the rest of the step too. Where most
  // objects are awake the list waits for a step that needs it.
  if (!sparse_) {
    if (listed_) recountIn_ = 15;
    listed_ = false;
    return;
  }
  Recount();
  const btAlignedObjectArray<btRigidBody*> before = bodies_;
  Order();
  for (int i = 0; i < before.size(); ++i)
    if (ObjectInfoOf(*before[i])->awakeAt < 0) bodies_.push_back(before[i]);  // fell asleep
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
  if (!sparse_) return btDiscreteDynamicsWorld::integrateTransforms(timeStep);
  if (bodies_.size() > 0) integrateTransformsInternal(&bodies_[0], bodies_.size(), timeStep);
}

void DynamicsWorld::updateActivationState(btScalar timeStep) {
  if (!sparse_) return btDiscreteDynamicsWorld::updateActivationState(timeStep);
  // Bullet's own rule, body by body.
  for (int i = 0; i < bodies_.size(); ++i) {
    btRigidBody* body = bodies_[i];
    body->updateDeactivation(timeStep);
    if (body->wantsSleeping()) {
      if (body->isStaticOrKinematicObject()) {
        body->setActivationState(ISLAND_SLEEPING);
      } else {
        if (body->getActivationState() == ACTIVE_TAG) body->setActivationState(WANTS_DEACTIVATION);
        if (body->getActivationState() == ISLAND_SLEEPING) {
          body->setAngularVelocity(btVector3(0, 0, 0));
          body->setLinearVelocity(btVector3(0, 0, 0));
        }
      }
    } else if (body->getActivationState() != DISABLE_DEACTIVATION) {
      body->setActivationState(ACTIVE_TAG);
    }
  }
}

void DynamicsWorld::synchronizeMotionStates() {
  if (!sparse_) return btDiscreteDynamicsWorld::synchronizeMotionStates();
  for (int i = 0; i < bodies_.size(); ++i)
    if (bodies_[i]->isActive()) synchronizeSingleMotionState(bodies_[i]);
}

void DynamicsWorld::clearForces() {
  if (!sparse_) return btDiscreteDynamicsWorld::clearForces();
  for (int i = 0; i < bodies_.size(); ++i)
    bodies_[i]->clearForces();
}

}  // namespace diner::detail
