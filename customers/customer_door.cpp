/*
 * Watches the current customer's distance every frame, plays a sound when the door's direction
 * changes and moves openness_ towards 0 or 1, turning the object relative to the angles stored in
 * Start.
 */
#include "customers/customer_door.h"

#include <algorithm>

#include "audio/audio_object.h"
#include "customers/customer.h"
#include "customers/customers_controller.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(CustomerDoor) {
  type.Base<Component>()
      .Field("openAngle", &CustomerDoor::openAngle)
      .Field("openDistance", &CustomerDoor::openDistance)
      .Field("swingTime", &CustomerDoor::swingTime)
      .Field("openSound", &CustomerDoor::openSound)
      .Field("closeSound", &CustomerDoor::closeSound)
      .State("openness", &CustomerDoor::Openness)
      .State("isOpen", &CustomerDoor::IsOpen);
}

void CustomerDoor::Start() {
  // Whatever angle the door has here counts as shut.
  shutAngles_ = Owner().LocalEulerAngles();
}

void CustomerDoor::Update() {
  const CustomersController* flow = CustomersController::instance.Get();
  const Customer* customer = flow ? flow->GetCurrentCustomer() : nullptr;
  // Having no customer counts as out of reach, so the door closes.
  const bool near =
      customer && Distance(customer->Owner().Position(), Owner().Position()) < openDistance;
  if (near != opening_) {
    opening_ = near;
    if (AudioObject* sound = (near ? openSound : closeSound).Get()) sound->PlayAudioOnThisObject();
  }
  // At 60 frames per second a 0.6 s swing moves about 0.028 per frame, 36 frames in all. A time of
  // 0 or less swings in one.
  const float step = swingTime > 0 ? GetWorld().time.deltaTime / swingTime : 1;
  const float was = openness_;
  openness_ = std::clamp(openness_ + (opening_ ? step : -step), 0.0f, 1.0f);
  if (openness_ != was)
    Owner().SetLocalEulerAngles(shutAngles_ + Vector3(0, openAngle * openness_, 0));
}

}  // namespace diner
