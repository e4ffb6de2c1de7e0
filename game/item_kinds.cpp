/*
 * Translates between item numbers and names by scanning one table, which also supplies the list of
 * names for messages. A new kind needs a row in kNames before content can write it by name.
 */
#include "game/item_kinds.h"

#include <iterator>

namespace diner {
namespace {

struct Named {
  int kind;
  std::string_view name;
};

constexpr Named kNames[] = {
    {item_id::kBurgerBun, "BurgerBun"},
    {item_id::kHotdogBun, "HotdogBun"},
    {item_id::kSausage, "Sausage"},
    {item_id::kAssembledHotdog, "AssembledHotdog"},
    {item_id::kEmptyCup, "EmptyCup"},
    {item_id::kLid, "Lid"},
    {item_id::kCapsule, "Capsule"},
    {item_id::kCoffee, "Coffee"},
    {item_id::kKnife, "Knife"},
    {item_id::kMustardBottle, "MustardBottle"},
    {item_id::kKetchupBottle, "KetchupBottle"},
    {item_id::kPatty, "Patty"},
    {item_id::kCheddar, "Cheddar"},
    {item_id::kLettuce, "Lettuce"},
    {item_id::kTomato, "Tomato"},
    {item_id::kHotdogPackage, "HotdogPackage"},
    {item_id::kTomatoSlice, "TomatoSlice"},
};

}  // namespace

std::string_view ItemKindName(int kind) {
  // Compared by value because the numbers have gaps: kPatty is 12 but sits at index 11.
  for (const Named& n : kNames)
    if (n.kind == kind) return n.name;
  return {};
}

// The match is exact and case-sensitive, and kind is left untouched when it fails.
bool ItemKindByName(std::string_view name, int& kind) {
  for (const Named& n : kNames) {
    if (n.name != name) continue;
    kind = n.kind;
    return true;
  }
  return false;
}

std::string ItemKindNameList() {
  std::string out;
  for (size_t i = 0; i < std::size(kNames); ++i) {
    // The last name is joined with " or ", so three names read "A", "B" or "C".
    if (i) out += i + 1 == std::size(kNames) ? " or " : ", ";
    out.append("\"").append(kNames[i].name).append("\"");
  }
  return out;
}

}  // namespace diner
