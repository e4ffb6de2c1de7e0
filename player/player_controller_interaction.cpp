// The player's hand: the interaction ray, hover and press, and the item in hand.
#include <algorithm>
#include <vector>

#include "game/input_actions.h"
#include "game/layers.h"
#include "interaction/grab_object.h"
#include "interaction/interactable.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "player/player_controller.h"

namespace diner {

//---- Queries -------------------------------------------------------------------------------------

GameObject* PlayerController::ShootRay() const {
  // Both ray queries need the camera and the physics service. Without either, this one reports the
  // same null as a ray that hits nothing, so callers need a single test.
  const Camera* camera = mainCamera.Get();
  PhysicsWorld* physics = GetWorld().GetService<PhysicsWorld>();
  if (!camera || !physics) return nullptr;
  const GameObject& eye = camera->Owner();
  const RaycastHit hit = physics->Raycast(eye.Position(), eye.Forward(), kRayReach,
                                          interactableMask, QueryTriggers::Ignore);
  const Collider* collider = hit.collider;
  return collider ? &collider->Owner() : nullptr;
}

// Unlike ShootRay, this casts through the pointer's screen position rather than straight ahead,
// with its own reach and mask. A missing camera or service gives a default hit.
RaycastHit PlayerController::shootPoint() const {
  const Camera* camera = mainCamera.Get();
  PhysicsWorld* physics = GetWorld().GetService<PhysicsWorld>();
  if (!camera || !physics) return RaycastHit();
  const Ray ray = camera->ScreenPointToRay(GetWorld().input.PointerPosition());
  return physics->Raycast(ray.origin, ray.direction, kPointReach, pointMask, QueryTriggers::Ignore);
}

// An object may carry several interactables; the first enabled one wins. canInteract is not looked
// at here, so callers test it themselves.
Interactable* PlayerController::GetActiveInteractable(const GameObject* object) {
  if (!object) return nullptr;
  for (Interactable* i : object->GetComponents<Interactable>())
    if (i->IsEnabled()) return i;
  return nullptr;
}

bool PlayerController::hasGrabObj() const {
  return static_cast<bool>(currentGrabObj_);
}
GrabObject* PlayerController::getGrabObj() const {
  return currentGrabObj_.Get();
}
bool PlayerController::isCurrentGrabObject(const GrabObject* thisGrabObj) const {
  // The null test matters with an empty hand: null would otherwise equal the empty reference and
  // count as held.
  return thisGrabObj && currentGrabObj_.Get() == thisGrabObj;
}
Interactable* PlayerController::HoveredInteractable() const {
  return hoveredInteractable_.Get();
}
Interactable* PlayerController::PressedInteractable() const {
  return pressedInteractable_.Get();
}

//---- The item in hand ----------------------------------------------------------------------------

void PlayerController::EquipGrabObj(GrabObject* tempGrabObj) {
  // A full hand refuses the new item without any signal, so the old one has to be thrown or
  // dropped first.
  if (!tempGrabObj || hasGrabObj()) return;
  // The hand is filled before Equip runs and listeners are told, so code called from either
  // already finds hasGrabObj true.
  SetGrabObj(tempGrabObj);
  tempGrabObj->Equip(grabHolder.Get(), false);
  onGrabObjEquip.Invoke(*tempGrabObj);
}

// Null empties the hand and sends both hints as false. Changes of the held item go through here so
// that the hints stay in step with the hand.
void PlayerController::SetGrabObj(GrabObject* tempGrabObj) {
  currentGrabObj_ = tempGrabObj;
  // Sauce bottles arrive with the kitchen; they are found by their registered name.
  const bool bottle = tempGrabObj && tempGrabObj->Owner().GetComponent("SauceBottle");
  handHints.Invoke(tempGrabObj != nullptr, bottle);
}

// One branch runs per frame, the earliest match winning: a press in the same frame as a use throws
// the item and the use is ignored. Throwing and dropping work even when canInteract is false;
// using does not.
void PlayerController::UpdateHeldItem(GrabObject& item) {
  const Input& input = GetWorld().input;
  if (input.GetActionDown(InputAction::Press)) {
    item.Throw(true, true);
    SetGrabObj(nullptr);
  } else if (input.GetActionDown(InputAction::DropZoom)) {
    item.Throw(false, true);  // a drop: no force, so no spin either
    SetGrabObj(nullptr);
  } else if (input.GetActionDown(InputAction::Use)) {
    if (item.canInteract) item.StartUseVirtual();
  } else if (input.GetActionUp(InputAction::Use)) {
    if (item.canInteract) item.StopUseVirtual();
  } else if (input.GetAction(InputAction::Use)) {
    if (item.canInteract) item.UseVirtual();
  }
}

//---- Hover and press -----------------------------------------------------------------------------

void PlayerController::SetLabelActive(bool b) {
  hoverLabelShown.Invoke(b);
}

void PlayerController::SetLabelText(const std::string& text) {
  hoverLabelText.Invoke(text);
}

void PlayerController::PlaceLabel(const Interactable& hovered) {
  const Camera* camera = mainCamera.Get();
  if (!camera) return;
  // The lowest point of the item's meshes on screen; corners behind the eye are left out.
  // A prop keeps no mesh list of its own (its highlight is its object's layer): its renderers.
  std::vector<const Renderer*> meshes;
  for (const Ref<Renderer>& mesh : hovered.allObjectMeshes)
    if (mesh) meshes.push_back(mesh.Get());
  if (meshes.empty())
    for (const Renderer* r : hovered.Owner().GetComponentsInChildren<Renderer>(false))
      meshes.push_back(r);
  // Starts at the top edge, so the result never exceeds 1. Corners at heights 0.6 and 0.4 give
  // 0.4; with no corner in front of the eye the label goes to mid-screen, 0.5.
  float bottom = 1;
  bool seen = false;
  for (const Renderer* renderer : meshes) {
    if (!renderer->IsDrawn()) continue;
    const Aabb box = renderer->Bounds();
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the counter picks max or min on one axis, which covers all eight corners: 5 is
      // binary 101, giving max x, min y, max z.
      const Vector3 world((corner & 1) ? box.max.x : box.min.x,
                          (corner & 2) ? box.max.y : box.min.y,
                          (corner & 4) ? box.max.z : box.min.z);
      const Vector3 view = camera->WorldToViewportPoint(world);
      if (view.z <= 0) continue;
      bottom = std::min(bottom, view.y);
      seen = true;
    }
  }
  hoverLabelBottom.Invoke(seen ? bottom : 0.5f);
}

// True also guarantees that the hovered reference is not null, which callers rely on when they
// dereference it straight after.
bool PlayerController::HoverUsable() const {
  const Interactable* h = hoveredInteractable_.Get();
  return h && h->canInteract && h->IsEnabled();
}

// The layer is restored before the reference is reset, as the object can't be reached through it
// afterwards. DeactivateHoverObj does the same but leaves the label alone.
void PlayerController::Unhighlight() {
  if (Interactable* h = hoveredInteractable_.Get()) h->SetMeshesLayer(kInteractableLayer);
  SetLabelActive(false);
  hoveredInteractable_.Reset();
}

void PlayerController::UpdateHoverName() {
  if (const Interactable* h = hoveredInteractable_.Get()) SetLabelText(h->interactableName);
}

void PlayerController::DeactivateHoverObj() {
  if (Interactable* h = hoveredInteractable_.Get()) h->SetMeshesLayer(kInteractableLayer);
  hoveredInteractable_.Reset();
}

// Runs in a fixed order: held item, ray, hover acquisition, press in progress, then new press and
// highlight. The early returns make a held item suspend everything else and a running press
// suspend highlighting.
void PlayerController::UpdateInteraction() {
  if (GrabObject* item = currentGrabObj_.Get()) {
    UpdateHeldItem(*item);  // no ray while an item is in hand
    return;
  }
  const Input& input = GetWorld().input;
  GameObject* hit = ShootRay();
  const bool hitInteractable = hit && hit->GetComponent<Interactable>();

  // Hover acquisition: sliding onto another object un-highlights the old one at once.
  if (hitInteractable) {
    const Interactable* h = hoveredInteractable_.Get();
    if (HoverUsable() && &h->Owner() != hit && h->Owner().Layer() == kHighlightedLayer)
      Unhighlight();
    Interactable* candidate = GetActiveInteractable(hit);
    // Only an enabled candidate that can interact replaces the hover; otherwise the reference
    // stays as the step above left it.
    if (candidate && candidate->canInteract) hoveredInteractable_ = candidate;
  } else {
    SetLabelActive(false);
  }

  // A press in progress: no highlighting until it ends.
  if (Interactable* pressed = pressedInteractable_.Get(); pressed && pressed->IsEnabled()) {
    // Release is tested first and clears the reference, so the drag below can't run in the frame
    // that ends the press. A pressed object that became disabled skips this block, and hovering
    // goes on.
    if (input.GetActionUp(InputAction::Press)) {
      if (pressed->canInteract) pressed->ReleaseVirtual();
      pressedInteractable_.Reset();
    }
    if (pressedInteractable_ && input.GetAction(InputAction::Press)) {
      if (pressed->canInteract) pressed->DragVirtual();
    }
    // Ends a press whose button is no longer held although no release was seen, without calling
    // ReleaseVirtual.
    if (pressedInteractable_ && !input.GetAction(InputAction::Press)) pressedInteractable_.Reset();
    return;
  }

  if (hitInteractable) {
    if (input.GetActionDown(InputAction::Press)) {
      // The press un-highlights first, so a pressed object never stays outlined.
      if (HoverUsable()) Unhighlight();
      if (Interactable* target = GetActiveInteractable(hit)) {
        pressedInteractable_ = target;
        if (target->IsEnabled() && target->canInteract) target->PressVirtual();
      }
    }
    if (HoverUsable()) {
      Interactable& h = *hoveredInteractable_.Get();
      // The layer doubles as the highlight state: the text is sent once, on the change to the
      // highlighted layer, while the label is placed again every frame because view and item may
      // move.
      if (h.Owner().Layer() == kInteractableLayer) {
        h.SetMeshesLayer(kHighlightedLayer);
        SetLabelText(h.interactableName);
        SetLabelActive(!h.interactableName.empty());
      } else if (h.interactableName.empty()) {
        SetLabelActive(false);
      }
      PlaceLabel(h);
    }
    return;
  }

  // Nothing interactable under the view.
  if (HoverUsable()) {
    if (hoveredInteractable_->Owner().Layer() != kHighlightedLayer) return;  // stays hovered
    Unhighlight();
  } else {
    SetLabelActive(false);
    hoveredInteractable_.Reset();
  }
}

}  // namespace diner
