// LevelBounds: the box a level's items and player belong in. A loose item found below the
// floor or outside the box is put back where the player can reach it: where it was first seen
// lying inside (its package or spawn point), else on the return spot (the counter). Nothing
// thrown through a gap falls for ever.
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
  struct Seen {
    Ref<GrabObject> item;  // to tell a destroyed item from a new one at the same address
    Vector3 home;          // where it was first seen loose and inside
  };
  // The place `item` goes back to, or null when it has none.
  const Vector3* Home(const GrabObject& item) const;
  void PutBack(GrabObject& item, Vector3 place);

  std::unordered_map<const GrabObject*, Seen> seen_;
  int returned_ = 0;
};

}  // namespace diner
