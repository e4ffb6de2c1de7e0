#include "interaction/level_bounds.h"

#include <cmath>

#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"

namespace diner {

DINER_REGISTER(LevelBounds) {
  type.Field("size", &LevelBounds::size)
      .Field("returnSpot", &LevelBounds::returnSpot)
      .State("returned", &LevelBounds::returned_);
}

void LevelBounds::Awake() {
  instance = this;
}

void LevelBounds::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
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

void LevelBounds::FixedUpdate() {
  const std::vector<GrabObject*> items = GetWorld().Enabled<GrabObject>();
  const double now = GetWorld().time.time;
  for (GrabObject* item : items) {
    // In the hand or on a spot, an item goes where its holder goes.
    Rigidbody* rb = item->getMyRb();
    if (item->isEquiped() || item->IsPlacing() || !rb || rb->IsKinematic()) continue;
    const Vector3 p = item->Owner().Position();
    Seen& seen = Record(*item);
    if (Contains(p)) {
      if (!seen.hasHome && (rb->IsSleeping() || rb->Velocity().SqrLength() < 0.01f)) {
        seen.hasHome = true;
        seen.home = p;
      }
      continue;
    }
    if (seen.hasHome && now - seen.putBackAt < kHomeTrial) seen.hasHome = false;
    if (seen.hasHome) {
      PutBack(*item, seen.home);
      seen.putBackAt = now;
    } else if (GameObject* spot = returnSpot.Get()) {
      PutBack(*item, spot->Position());
    }
  }
  // Forget destroyed items once they outnumber the living ones.
  if (seen_.size() > 2 * items.size() + 16)
    std::erase_if(seen_, [](const auto& entry) { return !entry.second.item; });
}

}  // namespace diner
