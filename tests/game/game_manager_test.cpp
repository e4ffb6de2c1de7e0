// The game-state record publishes itself and is authored like any component.
#include <gtest/gtest.h>

#include "game/game_manager.h"
#include "platform/core/world.h"

namespace diner {
namespace {

TEST(GameManagerTest, PublishesItselfUntilDestroyed) {
  World world;
  GameObject* object = world.CreateObject("GameManager");
  auto* manager = object->AddComponent<GameManager>();
  // No frame has run yet, so the component must publish itself while it is being added, not in a
  // later start step.
  EXPECT_EQ(GameManager::instance.Get(), manager);
  EXPECT_EQ(manager->currentDay, 0);
  EXPECT_EQ(manager->currentCustomer, 0);
  world.Destroy(object);
  // Destroying is completed by the frame, after which the shared reference has to read as empty.
  world.Frame(1 / 60.0f);
  EXPECT_FALSE(GameManager::instance);
}

TEST(GameManagerTest, FieldsAreInTheRegistry) {
  const TypeInfo* type = TypeRegistry::Get().Of<GameManager>();
  ASSERT_NE(type, nullptr);
  for (const char* field :
       {"currentDay", "currentCustomer", "playerMask", "allObjects", "coins", "cookedHotdogMat",
        "burnedHotdogMat", "cookedBurgerMat", "burnedBurgerMat", "startingPos", "mainMenuPos",
        "currentGrabObjects", "grabObjectsTemplate"}) {
    // Fields are looked up by string, so a member whose registered name changes fails here. The
    // assert stops at the first missing one because the next line reads through the pointer.
    const FieldInfo* info = type->FindField(field);
    ASSERT_NE(info, nullptr) << field;
    EXPECT_TRUE(info->authored) << field;
  }
}

}  // namespace
}  // namespace diner
