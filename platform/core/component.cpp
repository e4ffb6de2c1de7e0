/*
 * Holds a component's enabled flag and routine list, and hands activation, new routines and
 * scheduled calls to the world reached through its owner.
 */
#include "platform/core/component.h"

#include "platform/core/world.h"

namespace diner {

Component::~Component() {
  // Comes before the routines are destroyed, so destructors of their locals already find this
  // component marked dead.
  MarkDead();
  for (auto& r : routines_)
    r->Destroy();
}

std::string Component::TypeName() const {
  const TypeInfo* info = StaticTypeInfo();
  return info ? info->name : "Component";
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Outside the world or on an inactive object only the flag changes, and the world is not told.
  if (!owner_ || !owner_->inWorld_ || !owner_->activeInHierarchy_) return;
  if (enabled) {
    GetWorld().ActivateComponent(*this);
  } else {
    GetWorld().DeactivateComponent(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_ || !owner_->ActiveInHierarchy()) return {};
  return GetWorld().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  handle.Stop();
  // Leaves the caller's handle empty, so it no longer refers to the stopped routine.
  handle.Reset();
}

void Component::StopAllRoutines() {
  // Stopping may run destructors of routine locals; take the list first.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& r : routines)
    RoutineHandle(r).Stop();
}

void Component::Invoke(std::string_view operation, float delay) {
  GetWorld().Invoke(*this, operation, delay);
}

void Component::CancelInvoke() {
  GetWorld().CancelInvoke(*this);
}

bool Component::IsInvoking() const {
  return GetWorld().IsInvoking(*this);
}

}  // namespace diner
