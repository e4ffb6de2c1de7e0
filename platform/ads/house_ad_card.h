// House ads of the local ad stand-in, built from interface elements: the full-screen card
// (a dimmed screen with the diner's own advert in the middle) and the banner and MRec strips.
// They say what they are given (the copy is content: content/config/ads.json), each line in
// Chinese above English. Each is a persistent root object with its own canvas above every
// other.
#pragma once

#include <functional>

#include "platform/ads/ad_service.h"
#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"

namespace diner {

class World;

// Calls `onClick` when the card is clicked anywhere.
class HouseAdClick : public Component, public PointerHandler {
  DINER_COMPONENT(HouseAdClick)
 public:
  std::function<void()> onClick;
  void OnPointerClick(const PointerEvent&) override {
    if (onClick) onClick();
  }
};

// The card for a full-screen format; the whole screen catches the pointer.
// `close` is the hint that says how to close it.
GameObject* BuildHouseAdCard(World& world, AdFormat format, const HouseAdCopy& copy,
                             const HouseAdText& close, std::function<void()> onClick);
// The strip for banner (top centre) or MRec (bottom centre).
GameObject* BuildHouseAdStrip(World& world, AdFormat format, const HouseAdCopy& copy,
                              AdViewPosition position, Color background);

}  // namespace diner
