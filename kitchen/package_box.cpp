/*
 * Makes a new item on each press: packageID picks a template from the GameManager's allObjects,
 * the copy goes under currentGrabObjects, and InstantEquip then tries to put it in the hand.
 */
#include "kitchen/package_box.h"

#include <string>

#include "game/game_manager.h"
#include "interaction/grab_object.h"
#include "platform/core/type_builder.h"

namespace diner {

DINER_REGISTER(PackageBox) {
  type.Base<Interactable>()
      .Field("packageID", &PackageBox::packageID)
      .Field("spawnPos", &PackageBox::spawnPos)
      .Required({"spawnPos"});
}

void PackageBox::PressVirtual() {
  Interactable::PressVirtual();
  World& world = GetWorld();
  GameManager* manager = GameManager::instance.Get();
  const int count = manager ? static_cast<int>(manager->allObjects.size()) : 0;
  // Without a manager the count is 0 and the item null, so the check below also ensures that
  // manager is set by the time Instantiate uses it.
  const Template* item =
      packageID >= 0 && packageID < count ? manager->allObjects[packageID].Get() : nullptr;
  if (!item || !item->root) {
    world.log.Warning("PackageBox: no item template at packageID " + std::to_string(packageID) +
                          " (" + std::to_string(count) + " templates)",
                      this);
    return;
  }
  // With no spawn point the item appears at the box's own position.
  const GameObject* spawn = spawnPos.Get();
  GameObject* copy = world.Instantiate(*item, spawn ? spawn->Position() : Owner().Position(),
                                       Quaternion::Identity(), manager->currentGrabObjects.Get());
  if (GrabObject* grab = copy ? copy->GetComponent<GrabObject>() : nullptr) grab->InstantEquip();
}

}  // namespace diner
