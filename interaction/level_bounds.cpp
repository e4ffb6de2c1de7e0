#include "interaction/level_bounds.h"

#include <cmath>

#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace diner {

DINER_REGISTER(LevelBounds) {
  type.Field("size", &LevelBounds::size)
      .Field("returnSpot", &LevelBounds::returnSpot)
      .State("returned", &LevelBounds::returned_);
}

bool LevelBounds::Contains(Vector3 point) const {
  const Vector3 d = point - Owner().Position();
  // Written so that NaN compares false.
  return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f &&
         std::fabs(d.z) <= size.z * 0.5f;
}

LevelBounds::Seen& LevelBounds::Record(GrabObject& item) {
  Seen& seen = seen_[&item];
  if (seen.item.Get() != &item) {
    seen = Seen();
    seen.item = &item;
  }
  return seen;
}

void LevelBounds::PutBack(GrabObject& item, Vector3 place) {
  item.Owner().SetPosition(place);
  if (Rigidbody* rb = item.getMyRb()) {
    rb->SetVelocity(Vector3());
    rb->SetAngularVelocity(Vector3());
  }
  ++returned_;
  GetWorld().log.Info("LevelBounds: " + item.Owner().Path() + " left the level; put back");
}

Vector3 LevelBounds::ReturnPlace(Vector3 spot) {
  // The first on the spot itself, the next ones on a grid around it and in layers above, so
  // that many at once neither land inside one another nor stack up into a tower.
  const int k = spotTurn_++ % (kSpotGrid * kSpotGrid * kSpotLayers);
  const int cell = k % (kSpotGrid * kSpotGrid);
  // Cells in the order 0, then outward: the centre first.
  const int half = kSpotGrid / 2;
  const int x = (cell % kSpotGrid + half) % kSpotGrid - half;
  const int z = (cell / kSpotGrid + half) % kSpotGrid - half;
  const int layer = k / (kSpotGrid * kSpotGrid);
  return spot + Vector3(x * kSpotSpacing, layer * kSpotSpacing, z * kSpotSpacing);
}

void LevelBounds::Visit(GrabObject& item, double now, int& spotBudget) {
  // In the hand or on a spot, an item goes where its holder goes.
  Rigidbody* rb = item.getMyRb();
  if (item.isEquiped() || item.IsPlacing() || !rb || rb->IsKinematic()) return;
  const Vector3 p = item.Owner().Position();
  Seen& seen = Record(item);
  if (Contains(p)) {
    if (!seen.hasHome && (rb->IsSleeping() || rb->Velocity().SqrLength() < 0.01f)) {
      seen.hasHome = true;
      seen.home = p;
    }
    return;
  }
  if (seen.hasHome && now - seen.putBackAt < kHomeTrial) seen.hasHome = false;
  if (seen.hasHome) {
    PutBack(item, seen.home);
    seen.putBackAt = now;
  } else if (GameObject* spot = returnSpot.Get()) {
    // A bounded number a step: the rest wait their turn, asleep or not.
    if (spotBudget == 0) {
      if (!seen.waiting) {
        seen.waiting = true;
        waiting_.push_back(&item);
      }
      return;
    }
    --spotBudget;
    spotUsed_ = true;
    seen.waiting = false;
    PutBack(item, ReturnPlace(spot->Position()));
  }
}

void LevelBounds::FixedUpdate() {
  PhysicsWorld* physics = GetWorld().GetService<PhysicsWorld>();
  if (!physics) return;
  const double now = GetWorld().time.time;
  int spotBudget = kSpotReturnsPerStep;
  // A lone item goes on the spot itself; only a run of steps with returns spreads them.
  if (!spotUsed_) spotTurn_ = 0;
  spotUsed_ = false;
  // Those that waited for the return spot go first, in the order they came.
  if (!waiting_.empty()) {
    std::vector<Ref<GrabObject>> waiting;
    waiting.swap(waiting_);
    size_t i = 0;
    for (; i < waiting.size() && spotBudget > 0; ++i)
      if (GrabObject* item = waiting[i].Get()) {
        Record(*item).waiting = false;
        if (item->IsActiveAndEnabled()) Visit(*item, now, spotBudget);
      }
    waiting_.insert(waiting_.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(i),
                    waiting.end());
  }
  // Only what the simulation moved can have left: a sleeping item lies where it lay.
  for (Rigidbody* rb : physics->MovedBodies())
    if (GrabObject* item = rb->Owner().GetComponent<GrabObject>();
        item && item->IsActiveAndEnabled())
      Visit(*item, now, spotBudget);
  // Forget destroyed items once the records have doubled since the last look.
  if (seen_.size() > forgetAt_) {
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.item; });
    forgetAt_ = 2 * seen_.size() + 16;
  }
}

}  // namespace diner
