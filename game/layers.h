// The layers the game gives meaning to, by the numbers content/project_settings.json names.
#pragma once

#include "platform/core/layer_mask.h"

namespace diner {

inline constexpr int kPlayerLayer = 3;  // "Player": the player's body; never hit by a held item
inline constexpr int kInteractableLayer = 6;  // "Interactable": what the interaction ray can use
inline constexpr int kHeldItemLayer = 7;      // "HeldItem": the item in the hand
inline constexpr int kHighlightedLayer = 8;   // "Highlighted": the item being pointed at

}  // namespace diner
