// LevelBounds: the box a level's items and player belong in, authored to the room's inner
// faces. A loose item found below the floor or outside the box is put back where the player
// can reach it: where it first lay still inside (its spawn point, or where it landed after
// coming out of its package), else on the return spot (the counter). One that leaves again
// at once from that place goes to the return spot. Nothing thrown through a gap falls for ever.
// Only items the simulation moved are looked at (a sleeping one lies where it lay); those for
// the return spot go a few a step, spread around it, the rest waiting their turn.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/published_component.h"

namespace diner {

class GrabObject;

// The level's bounds while it is loaded: LevelBounds::instance.
class LevelBounds : public PublishedComponent<LevelBounds> {
  DINER_COMPONENT(LevelBounds)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  Vector3 size{10, 4, 10};     // full size of the box (m), centred on the object, axis-aligned
  Ref<GameObject> returnSpot;  // where an item goes that was never seen inside; none: left be

  //---- Queries -----------------------------------------------------------------------------------
  // Inside the box (edges included); false for NaN or infinity.
  bool Contains(Vector3 point) const;
  int ReturnedCount() const { return returned_; }  // items put back so far

  //---- Engine hooks ------------------------------------------------------------------------------
  void FixedUpdate() override;  // returns the items that have left

 private:
  // A stay at home shorter than this means the home itself is not a place to keep it.
  static constexpr float kHomeTrial = 2;  // seconds
  // Put back on the return spot a step, at most; and the spread around it.
  static constexpr int kSpotReturnsPerStep = 4;
  static constexpr int kSpotGrid = 5;  // cells a side
  static constexpr int kSpotLayers = 4;
  static constexpr float kSpotSpacing = 0.25f;  // m

  struct Seen {
    Ref<GrabObject> item;  // to tell a destroyed item from a new one at the same address
    bool hasHome = false;
    Vector3 home;             // where it first lay still inside
    double putBackAt = -1e9;  // game time it was last put back home
    bool waiting = false;     // in waiting_ for the return spot
  };
  // The record of `item`, made afresh for a new item.
  Seen& Record(GrabObject& item);
  void PutBack(GrabObject& item, Vector3 place);
  // Where the next item for the return spot goes.
  Vector3 ReturnPlace(Vector3 spot);
  // Puts `item` back if it has left; `spotBudget` counts down the return spot's places.
  void Visit(GrabObject& item, double now, int& spotBudget);

  std::unordered_map<const GrabObject*, Seen> seen_;
  std::vector<Ref<GrabObject>> waiting_;  // outside, for the return spot, in turn
  size_t forgetAt_ = 16;                  // seen_ size at which destroyed items are forgotten
  int spotTurn_ = 0;       // places handed out around the return spot in this run of steps
  bool spotUsed_ = false;  // an item went to the return spot in the last step
  int returned_ = 0;
};

}  // namespace diner
