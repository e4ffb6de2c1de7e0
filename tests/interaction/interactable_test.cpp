/*
 * Checks the behaviour shared by things the player can point at: operations that reach their hook
 * only while interaction is allowed, the layer set at start, and the layer switch that shows a
 * highlight. Meshes are first collected by GetChildMeshes, and SetMeshesLayer then works on that
 * stored list, so objects added or removed in between matter.
 */
#include <gtest/gtest.h>

#include "interaction/grab_object.h"
#include "platform/render/mesh_renderer.h"
#include "tests/interaction/test_items.h"
#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

class InteractableTest : public PlayerWorld {
 protected:
  // An object with a mesh renderer on `layer`.
  GameObject* Mesh(const std::string& name, GameObject* parent, int layer = 0) {
    GameObject* o = world.CreateObject(name, parent);
    o->SetLayer(layer);
    o->AddComponent<MeshRenderer>();
    return o;
  }
};

// Pairs a public operation with the counter its hook raises, so that one loop can test them all
// through member pointers.
struct GuardCase {
  const char* name;
  void (Interactable::*operation)();
  int CountingInteractable::*counter;
};

TEST_F(InteractableTest, GuardedOperationsCallTheirHookOnlyWhileInteractable) {
  const GuardCase cases[] = {
      {"Press", &Interactable::Press, &CountingInteractable::presses},
      {"Release", &Interactable::Release, &CountingInteractable::releases},
      {"Drag", &Interactable::Drag, &CountingInteractable::drags},
      {"StartUse", &Interactable::StartUse, &CountingInteractable::startUses},
      {"Use", &Interactable::Use, &CountingInteractable::uses},
      {"StopUse", &Interactable::StopUse, &CountingInteractable::stopUses},
  };
  for (const GuardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh object for each operation, so its counters start at zero.
    auto* target = world.CreateObject(c.name)->AddComponent<CountingInteractable>();
    target->SetCanInteract(false);
    (target->*c.operation)();
    EXPECT_EQ(target->*c.counter, 0);
    target->SetCanInteract(true);
    (target->*c.operation)();
    EXPECT_EQ(target->*c.counter, 1);
    // The sum over all six counters shows that the operation reached its own hook and no other.
    EXPECT_EQ(target->presses + target->releases + target->drags + target->startUses +
                  target->uses + target->stopUses,
              1);
  }
}

TEST_F(InteractableTest, StartPutsTheObjectOnTheInteractableLayerBeforeSecondStart) {
  GameObject* o = world.CreateObject("Prop");
  // Starts on a different layer so that the change made by Start can be seen.
  o->SetLayer(kHighlightedLayer);
  auto* target = o->AddComponent<CountingInteractable>();
  Frames(1);
  EXPECT_EQ(target->layerAtSecondStart, kInteractableLayer);
  EXPECT_EQ(o->Layer(), kInteractableLayer);
}

TEST_F(InteractableTest, SetMeshesLayerSwitchesPlainAndGrabMeshesButNotNestedInteractables) {
  GameObject* root = world.CreateObject("Tray");
  auto* tray = root->AddComponent<Interactable>();
  GameObject* plain = Mesh("Plain", root);
  GameObject* plainChild = Mesh("PlainChild", plain, 4);
  GameObject* door = Mesh("Door", root, kInteractableLayer);
  door->AddComponent<Interactable>();
  GameObject* item = Mesh("Item", root, kInteractableLayer);
  item->AddComponent<GrabObject>();
  GameObject* gone = Mesh("Gone", root);
  tray->GetChildMeshes();
  // Plain, PlainChild, Door, Item and Gone. The tray has no renderer and is not in the list.
  ASSERT_EQ(tray->allObjectMeshes.size(), 5u);
  tray->allObjectMeshes.push_back(nullptr);
  // Together with the null added above, this leaves two dead entries in the list, which the layer
  // switch must skip without failing.
  world.Destroy(gone);
  Frames(1);

  tray->SetMeshesLayer(kHighlightedLayer);
  EXPECT_EQ(root->Layer(), kHighlightedLayer);
  EXPECT_EQ(plain->Layer(), kHighlightedLayer);
  EXPECT_EQ(plainChild->Layer(), kHighlightedLayer);  // listed itself by GetChildMeshes
  EXPECT_EQ(door->Layer(), kInteractableLayer);       // keeps its own highlight state
  EXPECT_EQ(item->Layer(), kHighlightedLayer);        // nested items follow their container

  // Only listed objects move, not their children.
  tray->allObjectMeshes = {plain->GetComponent<MeshRenderer>()};
  tray->SetMeshesLayer(kDefaultLayer);
  EXPECT_EQ(plain->Layer(), kDefaultLayer);
  EXPECT_EQ(plainChild->Layer(), kHighlightedLayer);
}

TEST_F(InteractableTest, NoOutlineMovesOnlyTheListedMeshes) {
  GameObject* root = world.CreateObject("Menu");
  auto* board = root->AddComponent<Interactable>();
  board->noOutline = true;
  GameObject* mesh = Mesh("Board", root);
  board->GetChildMeshes();
  // The frame runs Start, which puts the root on the interactable layer that it must still have
  // after the highlight.
  Frames(1);
  board->SetMeshesLayer(kHighlightedLayer);
  EXPECT_EQ(mesh->Layer(), kHighlightedLayer);
  EXPECT_EQ(root->Layer(), kInteractableLayer);
}

TEST_F(InteractableTest, GetChildMeshesIncludesInactiveDescendantsAndReplacesTheList) {
  GameObject* root = world.CreateObject("Bun");
  auto* bun = root->AddComponent<Interactable>();
  Mesh("Top", root);
  GameObject* hidden = Mesh("Hidden", root);
  hidden->SetActive(false);
  // Three stale entries are planted. A final size of two shows that they were dropped and that the
  // hidden mesh was counted.
  bun->allObjectMeshes = {nullptr, nullptr, nullptr};
  bun->GetChildMeshes();
  EXPECT_EQ(bun->allObjectMeshes.size(), 2u);
}

}  // namespace
}  // namespace diner::test
