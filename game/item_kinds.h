// The kinds of the kitchen's items (a grab object's grabObjectID, an ordered item's objectID):
// stations test them and customers order by them. Content names them ("grabObjectID":
// "BurgerBun"); the number of each kind is what fields hold and what older files wrote.
#pragma once

#include <string>
#include <string_view>

namespace diner::item_id {

inline constexpr int kBurgerBun = 0;
inline constexpr int kHotdogBun = 1;
inline constexpr int kSausage = 2;
inline constexpr int kAssembledHotdog = 3;
inline constexpr int kEmptyCup = 4;
inline constexpr int kLid = 5;
inline constexpr int kCapsule = 6;
inline constexpr int kCoffee = 7;  // the cup once its lid is on
inline constexpr int kKnife = 8;
inline constexpr int kMustardBottle = 9;
inline constexpr int kKetchupBottle = 10;
inline constexpr int kPatty = 12;
inline constexpr int kCheddar = 13;
inline constexpr int kLettuce = 14;
// Kinds no station or order tests; named so that content need not write their numbers.
inline constexpr int kTomato = 15;
inline constexpr int kHotdogPackage = 16;  // a sealed pack of sausages; the knife opens it
inline constexpr int kTomatoSlice = 18;

}  // namespace diner::item_id

namespace diner {

// An item kind as a field holds it: a whole number that reads and compares as an int, so
// that `item.grabObjectID == item_id::kKnife` says what it means. Authored by name through
// its codec (game/item_kind_codec.h).
struct ItemKind {
  int id = 0;

  constexpr ItemKind(int kind = 0) : id(kind) {}  // NOLINT: a kind is its number
  constexpr operator int() const { return id; }   // NOLINT
};

// "BurgerBun" for item_id::kBurgerBun; "" for a number without a name.
std::string_view ItemKindName(int kind);
// The number of the kind named `name`; false for an unknown name.
bool ItemKindByName(std::string_view name, int& kind);
// "\"BurgerBun\", \"HotdogBun\", ...", for messages.
std::string ItemKindNameList();

}  // namespace diner
