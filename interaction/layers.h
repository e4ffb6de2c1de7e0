// The fixed layer numbers that carry an interactable's highlight state. The outline pass
// draws layer 8; the player's ray and the stations read these numbers.
#pragma once

namespace diner {

inline constexpr int kDefaultLayer = 0;       // placed items, stations that are not clickable
inline constexpr int kInteractableLayer = 6;  // pointable, not highlighted
inline constexpr int kHeldLayer = 7;          // the item in the player's hand
inline constexpr int kHighlightLayer = 8;     // drawn with an outline

}  // namespace diner
