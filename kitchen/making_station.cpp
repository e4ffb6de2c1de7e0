/*
 * Collects parts on the station's spots and joins them into one grabbable hot dog.
 * OnTriggerOrCollision places a part when its id matches the next free spot; the third part closes
 * the station and schedules MakeHotdog. That builds a new object, hangs the parts under it as
 * looks and records the new item on the middle spot. OnGrabObjEquiped watches for exactly that
 * item and reopens the station. The spots' grabObjOnPos references and acceptingParts_ carry the
 * state between these calls.
 */
#include "kitchen/making_station.h"

#include "game/item_kinds.h"
#include "game/layers.h"
#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace diner {

// Authored as { "objectPos": PATH }; the part lying there is run-time state.
template <>
struct FieldCodec<MakingStation::ObjectPosition> {
  static bool Read(MakingStation::ObjectPosition& f, const Value& v, ReadContext& ctx) {
    const Value* pos = v.IsObject() ? v.Find("objectPos") : nullptr;
    if (!pos) return ctx.Expected("{ \"objectPos\": PATH }"), false;
    // The place is popped whether or not the read succeeds, so the result is kept until after
    // PopPlace.
    ctx.PushPlace("objectPos");
    const bool ok = FieldCodec<Ref<GameObject>>::Read(f.objectPos, *pos, ctx);
    ctx.PopPlace();
    return ok;
  }
  static Value Write(const MakingStation::ObjectPosition& f) {
    Value::Members members;
    members.emplace_back("objectPos", FieldCodec<Ref<GameObject>>::Write(f.objectPos));
    // Written for the run-time state only; Read looks up nothing but objectPos.
    members.emplace_back("grabObjOnPos", FieldCodec<Ref<GrabObject>>::Write(f.grabObjOnPos));
    return Value(std::move(members));
  }
  static void Remap(MakingStation::ObjectPosition& f, const RefRemap& map) {
    FieldCodec<Ref<GameObject>>::Remap(f.objectPos, map);
    FieldCodec<Ref<GrabObject>>::Remap(f.grabObjOnPos, map);
  }
};

namespace {
constexpr const char* kHotdogName = "热狗";
constexpr float kHotdogThrowForce = 60;
constexpr float kHotdogMass = 0.13f;
const Vector3 kHotdogBoxSize(0.37f, 0.17f, 0.218f);
const Vector3 kHotdogBoxCenter(0, -0.015f, 0);
constexpr int kPartIds[] = {item_id::kBurgerBun, item_id::kHotdogBun, item_id::kSausage};
constexpr int kMiddle = 1;  // where the assembled hot dog waits
}  // namespace

DINER_REGISTER(MakingStation) {
  type.Base<TriggerObject>()
      .Field("objectPositions", &MakingStation::objectPositions)
      .State("acceptingParts", &MakingStation::acceptingParts_)
      .Operation("MakeHotdog", &MakingStation::MakeHotdog);
}

void MakingStation::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  // Closed from the third part until the finished hot dog is picked up, or until MakeHotdog finds
  // the middle part gone.
  if (!acceptingParts_) return;
  const int id = tempGrabObj.grabObjectID;
  if (IsNextFreePosition(0) && id == kPartIds[0]) PlaceOnPosition(tempGrabObj, 0);
  // A burger bun just placed on spot 0 makes spot 1 the next free one, but its id does not match
  // here, so one item never takes two spots in a call.
  if (IsNextFreePosition(1) && id == kPartIds[1]) {
    PlaceOnPosition(tempGrabObj, 1);
  } else if (IsNextFreePosition(2) && id == kPartIds[2]) {
    PlaceOnPosition(tempGrabObj, 2);
    acceptingParts_ = false;
    Invoke("MakeHotdog", kMakeDelay);
  }
}

// True only when the spot is empty and those before it are filled. With spot 0 taken and spot 1
// empty, index 1 gives true and index 2 gives false. An index outside the list gives false, so a
// station with too few spots takes no part there.
bool MakingStation::IsNextFreePosition(int index) const {
  if (index < 0 || index >= static_cast<int>(objectPositions.size())) return false;
  for (int i = 0; i < index; ++i)
    if (!objectPositions[i].grabObjOnPos) return false;
  return !objectPositions[index].grabObjOnPos;
}

void MakingStation::PlaceOnPosition(GrabObject& item, int index) {
  item.DisableGrabObject();
  item.SetMeshesLayer(kDefaultLayer);
  // This reference is what marks the spot as taken for IsNextFreePosition.
  objectPositions[index].grabObjOnPos = &item;
  item.Equip(objectPositions[index].objectPos.Get(), true);
}

void MakingStation::MakeHotdog() {
  // MakeHotdog is also registered as an operation, so it can run without the three spots that
  // placing a sausage requires.
  if (objectPositions.size() <= kMiddle) return;
  // The middle part gives the new item its position and its body settings, so it is the one part
  // that must still exist.
  GrabObject* middle = objectPositions[kMiddle].grabObjOnPos.Get();
  World& world = GetWorld();
  if (!middle) {
    // A part destroyed on its spot would leave the station closed for good: start over.
    world.log.Warning("MakingStation: a part is gone before the hot dog was made", this);
    acceptingParts_ = true;
    ClearPositions();
    return;
  }

  GameObject* hotdog = world.CreateObject("CompleteHotdog");
  hotdog->SetPosition(middle->Owner().Position());
  auto* item = hotdog->AddComponent<GrabObject>();
  item->grabObjectID = item_id::kAssembledHotdog;
  item->throwForce = kHotdogThrowForce;
  item->SetInteractableName(kHotdogName);

  auto* body = hotdog->AddComponent<Rigidbody>();
  body->SetMass(kHotdogMass);
  if (const Rigidbody* from = middle->getMyRb()) {
    body->SetDrag(from->Drag());
    body->SetAngularDrag(from->AngularDrag());
    body->SetInterpolation(from->Interpolation());
    body->SetCollisionDetection(from->CollisionDetection());
  }
  // The body is not kinematic, yet with gravity off and each axis frozen it stays where it was
  // built.
  body->SetUseGravity(false);
  body->SetKinematic(false);
  body->SetConstraints(RigidbodyConstraints::FreezeAll);

  auto* box = hotdog->AddComponent<BoxCollider>();
  box->SetSize(kHotdogBoxSize);
  box->SetCenter(kHotdogBoxCenter);

  // Parts are hung under the new object before they lose their components. A part that has gone
  // from an outer spot is skipped, and the hot dog is made without it.
  for (const ObjectPosition& position : objectPositions)
    if (GrabObject* part = position.grabObjOnPos.Get()) part->Owner().SetParent(hotdog, true);
  // The parts become the new item's looks: nothing of theirs may move or be picked alone.
  for (const ObjectPosition& position : objectPositions) {
    GrabObject* part = position.grabObjOnPos.Get();
    if (!part) continue;
    GameObject& object = part->Owner();
    if (auto* partBody = object.GetComponent<Rigidbody>()) world.Destroy(partBody);
    if (auto* partCollider = object.GetComponent<Collider>()) world.Destroy(partCollider);
    // Only the GrabObject component goes; the part's object stays as a child and keeps showing its
    // mesh.
    world.Destroy(part);
  }
  // From here on the middle spot stands for the finished item, which is how OnGrabObjEquiped
  // recognises it.
  objectPositions[kMiddle].grabObjOnPos = item;
}

void MakingStation::OnGrabObjEquiped(GrabObject& tempGrabObj) {
  TriggerObject::OnGrabObjEquiped(tempGrabObj);
  // Picking up anything other than the item on the middle spot leaves the station as it is.
  if (objectPositions.size() <= kMiddle || objectPositions[kMiddle].grabObjOnPos != &tempGrabObj)
    return;
  acceptingParts_ = true;
  ClearPositions();
}

void MakingStation::ClearPositions() {
  for (ObjectPosition& position : objectPositions)
    position.grabObjOnPos.Reset();
}

}  // namespace diner
