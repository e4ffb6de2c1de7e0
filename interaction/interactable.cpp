/*
 * Gates calls to subclass hooks and moves an object's meshes between layers. Start sets the layer,
 * then hands over to SecondStart; the input operations reach their hooks only while canInteract is
 * set. GetChildMeshes fills the list SetMeshesLayer walks, so renderers added later keep their
 * layer until it runs again.
 */
#include "interaction/interactable.h"

#include "game/layers.h"
#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"
#include "platform/render/renderer.h"

namespace diner {

DINER_REGISTER(Interactable) {
  type.Base<Component>()
      .Field("interactableName", &Interactable::interactableName)
      .Field("canInteract", &Interactable::canInteract)
      .Field("noOutline", &Interactable::noOutline)
      .Field("allObjectMeshes", &Interactable::allObjectMeshes)
      .Operation("Press", &Interactable::Press)
      .Operation("Release", &Interactable::Release)
      .Operation("Drag", &Interactable::Drag)
      .Operation("StartUse", &Interactable::StartUse)
      .Operation("Use", &Interactable::Use)
      .Operation("StopUse", &Interactable::StopUse)
      .Operation("SetCanInteract", &Interactable::SetCanInteract)
      .Operation("SetInteractableName", &Interactable::SetInteractableName)
      .Operation("GetChildMeshes", &Interactable::GetChildMeshes)
      .Operation("SetMeshesLayer", &Interactable::SetMeshesLayer);
}

void Interactable::Start() {
  Owner().SetLayer(kInteractableLayer);
  // Comes after the layer change so an override can replace it, as GrabObject does for an item
  // already held.
  SecondStart();
}

void Interactable::Press() {
  if (canInteract) PressVirtual();
}
void Interactable::Release() {
  // If canInteract is cleared between press and release, the hook is skipped.
  if (canInteract) ReleaseVirtual();
}
void Interactable::Drag() {
  if (canInteract) DragVirtual();
}
void Interactable::StartUse() {
  if (canInteract) StartUseVirtual();
}
void Interactable::Use() {
  if (canInteract) UseVirtual();
}
void Interactable::StopUse() {
  if (canInteract) StopUseVirtual();
}

void Interactable::GetChildMeshes() {
  allObjectMeshes.clear();
  for (Renderer* r : Owner().GetComponentsInChildren<Renderer>(true))
    allObjectMeshes.push_back(r);
}

void Interactable::SetMeshesLayer(int layerID) {
  for (const Ref<Renderer>& entry : allObjectMeshes) {
    Renderer* r = entry.Get();
    if (!r) continue;
    GameObject& object = r->Owner();
    // Nested interactables of another kind keep their own highlight state.
    if (!object.GetComponent<Interactable>() || object.GetComponent<GrabObject>())
      object.SetLayer(layerID);
  }
  // The loop passes over this object's own renderer unless it is a GrabObject, so this line moves
  // it; with noOutline it stays put.
  if (!noOutline) Owner().SetLayer(layerID);
}

}  // namespace diner
