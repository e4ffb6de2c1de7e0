// LevelBounds: the box a level's items and player belong in, authored to the room's inner
// faces. A loose item found below the floor or outside the box is put back where the player
// can reach it: where it first lay still inside (its spawn point, or where it landed after
// coming out of its package), else on the return spot (the counter). One that leaves again
// at once from that place goes to the return spot. Nothing thrown through a gap falls for ever.
#pragma once

#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace diner {

class GrabObject;

class LevelBounds : public Component {
  DINER_COMPONENT(LevelBounds)

 public:
  // The level's bounds while it is loaded.
  static inline Ref<LevelBounds> instance;

  //---- Authored ----------------------------------------------------------------------------------
  Vector3 size{10, 4, 10};     // full size of the box (m), centred on the object, axis-aligned
  Ref<GameObject> returnSpot;  // where an item goes that was never seen inside; none: left be

  //---- Queries -----------------------------------------------------------------------------------
  // Inside the box (edges included); false for NaN or infinity.
  bool Contains(Vector3 point) const;
  int ReturnedCount() const { return returned_; }  // items put back so far

  //---- Engine hooks ------------------------------------------------------------------------------
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;  // returns the items that have left

 private:
  // A stay at home shorter than this means the home itself is not a place to keep it.
  static constexpr float kHomeTrial = 2;  // seconds

  struct Seen {
    Ref<GrabObject> item;  // to tell a destroyed item from a new one at the same address
    bool hasHome = false;
    Vector3 home;             // where it first lay still inside
    double putBackAt = -1e9;  // game time it was last put back home
  };
  // The record of `item`, made afresh for a new item.
  Seen& Record(GrabObject& item);
  void PutBack(GrabObject& item, Vector3 place);

  std::unordered_map<const GrabObject*, Seen> seen_;
  int returned_ = 0;
};

}  // namespace diner
