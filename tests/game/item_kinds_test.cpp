// Item kinds are authored by name and still read from the numbers older files hold.
#include <gtest/gtest.h>

#include "game/item_kinds.h"
#include "interaction/grab_object.h"
#include "platform/core/field_write.h"
#include "platform/core/world.h"

namespace diner {
namespace {

TEST(ItemKinds, EveryNameReadsBackAsItsNumber) {
  // The sweep is wider than the named kinds and crosses gaps such as 11. Numbers without a name
  // are skipped, not counted as failures.
  for (int kind = -1; kind < 20; ++kind) {
    const std::string_view name = ItemKindName(kind);
    if (name.empty()) continue;
    // The start value lies outside the sweep, so a lookup that reports success without writing its
    // result cannot pass.
    int read = -100;
    EXPECT_TRUE(ItemKindByName(name, read)) << name;
    EXPECT_EQ(read, kind) << name;
  }
  EXPECT_EQ(ItemKindName(item_id::kBurgerBun), "BurgerBun");
  EXPECT_EQ(ItemKindName(11), "");
}

TEST(ItemKinds, AFieldTakesANameOrANumberAndRefusesAnUnknownName) {
  World world;
  auto* item = world.CreateObject("Item")->AddComponent<GrabObject>();
  EXPECT_EQ(WriteField(*item, "grabObjectID", Value("Patty")), "");
  EXPECT_EQ(item->grabObjectID, item_id::kPatty);
  EXPECT_EQ(WriteField(*item, "grabObjectID", Value(int64_t{11})), "");  // no name, still a kind
  EXPECT_EQ(item->grabObjectID, 11);
  // WriteField returns an empty string on success and a message on refusal. The message has to
  // offer the known names, and the field keeps the 11 written before.
  const std::string refused = WriteField(*item, "grabObjectID", Value("Pickle"));
  EXPECT_NE(refused.find("\"BurgerBun\""), std::string::npos) << refused;
  EXPECT_EQ(item->grabObjectID, 11);
}

}  // namespace
}  // namespace diner
