// Interactable: anything the player can point at and use. Carries the display name, the
// master guard and the meshes that light up; the player decides when the hooks run.
#pragma once

#include <string>
#include <vector>

#include "game/layers.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace diner {

class Renderer;

class Interactable : public Component {
  DINER_COMPONENT(Interactable)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  std::string interactableName;                // hover label text; empty shows no label (any UTF-8)
  bool canInteract = true;                     // false: no hover, press, use; triggers ignore items
  bool noOutline = false;                      // true: highlighting moves only the listed meshes
  std::vector<Ref<Renderer>> allObjectMeshes;  // meshes whose objects change layer

  //---- Guarded operations: call the hook only while canInteract ----------------------------------
  void Press();
  void Release();
  void Drag();
  void StartUse();
  void Use();
  void StopUse();

  void SetCanInteract(bool b) { canInteract = b; }
  bool isInteractable() const { return canInteract; }
  // Does not refresh a label already showing (the player's UpdateHoverName does).
  void SetInteractableName(std::string newName) { interactableName = std::move(newName); }
  // Replaces allObjectMeshes with every renderer here and below, inactive ones included.
  void GetChildMeshes();
  // Moves the listed meshes' objects (not their children) and, unless noOutline, this object
  // to `layerID`. Entries holding another kind of interactable keep theirs; grab objects follow.
  void SetMeshesLayer(int layerID);

  //---- Hooks for subclasses (empty here) ---------------------------------------------------------
  virtual void SecondStart() {}      // after the base start-up put the object on layer 6
  virtual void PressVirtual() {}     // primary button went down on the object
  virtual void ReleaseVirtual() {}   // primary button came up after a press on it
  virtual void DragVirtual() {}      // primary button held after a press on it, every frame
  virtual void UseVirtual() {}       // use key held with the object in hand, every later frame
  virtual void StopUseVirtual() {}   // use key came up with the object in hand
  virtual void StartUseVirtual() {}  // use key went down with the object in hand

  // Puts the object on layer 6, then runs SecondStart. Subclasses override SecondStart.
  void Start() final;
};

}  // namespace diner
