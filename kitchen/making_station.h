// MakingStation: three spots filled strictly in order (burger bun, hot-dog bun, sausage);
// 0.3 s after the third part it joins them into one assembled hot dog (id 3).
#pragma once

#include <vector>

#include "interaction/trigger_object.h"

namespace diner {

class MakingStation : public TriggerObject {
  DINER_COMPONENT(MakingStation)

 public:
  static constexpr float kMakeDelay = 0.3f;

  struct ObjectPosition {
    Ref<GameObject> objectPos;     // the spot (authored)
    Ref<GrabObject> grabObjOnPos;  // the part lying there; none when free
  };
  std::vector<ObjectPosition> objectPositions;  // exactly three, in assembly order

  // Places the part when it is the next one the spots expect.
  void OnTriggerOrCollision(GrabObject& tempGrabObj) override;
  // Opens again, with every spot empty, once the assembled hot dog is picked up.
  void OnGrabObjEquiped(GrabObject& tempGrabObj) override;
  // Builds "CompleteHotdog" from the three parts (scheduled "MakeHotdog").
  void MakeHotdog();

  bool AcceptingParts() const { return acceptingParts_; }

 private:
  bool IsNextFreePosition(int index) const;
  void PlaceOnPosition(GrabObject& item, int index);
  void ClearPositions();

  bool acceptingParts_ = true;
};

}  // namespace diner
