// Grab object ids of the kitchen's items: stations test them and customers order by them.
#pragma once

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

}  // namespace diner::item_id
