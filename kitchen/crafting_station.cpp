/*
 * Builds a burger or hot dog on the one bun the station holds. The first bun to touch it is taken
 * by TakeBun; later contacts go to LayOn, which checks the item against what the Bun has recorded,
 * places it and updates that record. Since the progress lives in the bun and not here, a bun
 * picked up and set down again carries on where it was.
 */
#include "kitchen/crafting_station.h"

#include "game/item_kinds.h"
#include "kitchen/bun.h"
#include "kitchen/meat.h"
#include "platform/core/type_builder.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace diner {

namespace {
constexpr const char* kBurgerName = "汉堡包";
constexpr const char* kHotdogName = "热狗";
constexpr int kMeatShape = 1;  // burger bun: swells with what is inside
constexpr int kBunShape = 0;   // hot-dog bun: opened for the sausage

bool IsBun(int id) {
  return id == item_id::kBurgerBun || id == item_id::kHotdogBun;
}

void SetShape(const Ref<MeshRenderer>& mesh, int index, float weight) {
  if (mesh) mesh->SetBlendShapeWeight(index, weight);
}

// Adds to the current weight instead of setting it, so toppings stack: 35 with the patty, 49 with
// one topping, 63 with two. Other buns are left as they are.
void GrowBurgerBun(Bun& bun) {
  if (bun.grabObjectID != item_id::kBurgerBun || !bun.bunSkinMesh) return;
  bun.bunSkinMesh->SetBlendShapeWeight(
      kMeatShape,
      bun.bunSkinMesh->GetBlendShapeWeight(kMeatShape) + CraftingStation::kToppingGrowth);
}
}  // namespace

DINER_REGISTER(CraftingStation) {
  type.Base<TriggerObject>()
      .Field("bunPos", &CraftingStation::bunPos)
      .State("currentCraftingObj", &CraftingStation::currentCraftingObj);
}

void CraftingStation::OnTriggerOrCollision(GrabObject& tempGrabObj) {
  TriggerObject::OnTriggerOrCollision(tempGrabObj);
  // Items resting here arrive again every step.
  if (currentCraftingObj == &tempGrabObj) return;
  // With a bun already held, a second one goes on to LayOn, where no case takes its id, and stays
  // loose.
  if (IsBun(tempGrabObj.grabObjectID) && !currentCraftingObj) {
    TakeBun(tempGrabObj);
    return;
  }
  GrabObject* held = currentCraftingObj.Get();
  Bun* bun = held ? held->Owner().GetComponent<Bun>() : nullptr;
  if (!bun) return;
  LayOn(tempGrabObj, *bun);
  // Refused items too: the highlight then covers the bun with everything on it.
  bun->GetChildMeshes();
}

void CraftingStation::TakeBun(GrabObject& bun) {
  currentCraftingObj = &bun;
  if (Rigidbody* body = bun.getMyRb()) body->SetKinematic(true);
  bun.Equip(bunPos.Get(), true);
  bun.ResetScale();
}

void CraftingStation::LayOn(GrabObject& item, Bun& bun) {
  const int id = item.grabObjectID;
  const bool burgerBun = bun.grabObjectID == item_id::kBurgerBun;
  const bool hasMeat = bun.meatType != Bun::MeatType::None;

  if (id == item_id::kCheddar) {
    // Cheddar goes on burger buns only, and after the meat; hasCheddar turns away a second slice,
    // which would otherwise swell the bun by another 14.
    if (bun.hasCheddar || !burgerBun || !hasMeat) return;
    bun.hasCheddar = true;
    item.SetOnPlace(bunPos.Get(), &bun, true);
    if (auto* mesh = item.Owner().GetComponentInChildren<MeshRenderer>(true))
      mesh->SetBlendShapeWeight(0, kCheddarMelt);
    GrowBurgerBun(bun);
    return;
  }

  const bool meatFits = (id == item_id::kPatty && burgerBun) ||
                        (id == item_id::kSausage && bun.grabObjectID == item_id::kHotdogBun);
  if (meatFits && !hasMeat) {
    item.SetOnPlace(bunPos.Get(), &bun, true);
    if (burgerBun) {
      bun.SetInteractableName(kBurgerName);
      SetShape(bun.bunSkinMesh, kMeatShape, kBurgerMeatWeight);
    } else {
      bun.SetInteractableName(kHotdogName);
      SetShape(bun.bunSkinMesh, kBunShape, 0);
    }
    // Copied once: on the bun the meat's collider is off and it cooks no more.
    if (const Meat* meat = item.Owner().GetComponent<Meat>()) bun.meatType = meat->meatType;
    return;
  }

  if (id == item_id::kLettuce && !bun.hasLettuce && hasMeat) {
    bun.hasLettuce = true;
    // Given before SetOnPlace, so the leaf already has the bun's own lettuce when it is placed.
    if (bun.grabObjectID == item_id::kHotdogBun && bun.lettuceObj)
      item.SetHelpLettuceObj(bun.lettuceObj.Get());
    item.SetOnPlace(bunPos.Get(), &bun, true);
    GrowBurgerBun(bun);
  }
}

void CraftingStation::OnGrabObjEquiped(GrabObject& tempGrabObj) {
  TriggerObject::OnGrabObjEquiped(tempGrabObj);
  // Equip events come for any item; only the held bun empties the station.
  if (currentCraftingObj != &tempGrabObj) return;
  // The toppings travel with the bun as its children.
  tempGrabObj.ResetScale();
  currentCraftingObj.Reset();
}

}  // namespace diner
