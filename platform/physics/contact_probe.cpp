/*
 * Tallies trigger and collision callbacks and keeps the latest partner's name and impact speed,
 * registered as state beside a ResetCounts operation.
 */
#include "platform/physics/contact_probe.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace diner {

DINER_REGISTER(ContactProbe) {
  type.State("enters", &ContactProbe::enters_)
      .State("stays", &ContactProbe::stays_)
      .State("exits", &ContactProbe::exits_)
      .State("collisions", &ContactProbe::collisions_)
      .State("lastTrigger", &ContactProbe::lastTrigger_)
      .State("lastCollision", &ContactProbe::lastCollision_)
      .State("lastImpactSpeed", &ContactProbe::lastImpactSpeed_)
      .Operation("ResetCounts", &ContactProbe::ResetCounts);
}

void ContactProbe::OnTriggerEnter(Collider& other) {
  ++enters_;
  lastTrigger_ = other.Owner().Name();
}

// Also overwrites the name, so with several overlaps lastTrigger_ follows the latest callback, not
// the latest entry.
void ContactProbe::OnTriggerStay(Collider& other) {
  ++stays_;
  lastTrigger_ = other.Owner().Name();
}

void ContactProbe::OnTriggerExit(Collider& other) {
  ++exits_;
  lastTrigger_ = other.Owner().Name();
}

void ContactProbe::OnCollisionEnter(const Collision& collision) {
  ++collisions_;
  lastCollision_ = collision.gameObject ? collision.gameObject->Name() : "";
  // A length has no sign: a relative velocity of (3, 0, -4) gives 5 m/s.
  lastImpactSpeed_ = collision.relativeVelocity.Length();
}

// Names and speed go with the counts, so nothing read afterwards predates the reset.
void ContactProbe::ResetCounts() {
  enters_ = stays_ = exits_ = collisions_ = 0;
  lastTrigger_.clear();
  lastCollision_.clear();
  lastImpactSpeed_ = 0;
}

}  // namespace diner
