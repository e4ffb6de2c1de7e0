// Bun: the item orders are built on. It records what it carries (the meat's state, cheddar,
// lettuce, ketchup, mustard); that record is what a customer judges.
#pragma once

#include "interaction/grab_object.h"
#include "platform/core/enum_names.h"

namespace diner {

class MeshRenderer;

class Bun : public GrabObject {
  DINER_COMPONENT(Bun)

 public:
  // The state of a piece of meat, and of the meat laid on a bun.
  enum class MeatType { None = 0, Raw = 1, Done = 2, Burned = 3 };

  //---- The record --------------------------------------------------------------------------------
  MeatType meatType = MeatType::None;  // copied from the meat when it is laid on
  Ref<MeshRenderer> bunSkinMesh;       // blend shapes 0 and 1 are set by the crafting station
  bool hasCheddar = false;
  bool hasLettuce = false;
  bool hasKetchup = false;
  bool hasMustard = false;
  float ketchupValue = 0;  // sauce accumulated, in squeezing frames x sauceStep
  float mustardValue = 0;
  Ref<GameObject> ketchupObj;  // shown once the bun counts as sauced (inactive at first)
  Ref<GameObject> mustardObj;
  Ref<GameObject> lettuceObj;  // hot-dog bun: its own lettuce, shown in place of a laid leaf

  //---- Sauce: one squeezing frame each -----------------------------------------------------------
  // Adds sauceStep; past sauceFull the bun counts as sauced once (combine sound, sauce shown).
  void AddKetchupValue();
  void AddMustardValue();

  float SauceStep() const { return sauceStep_; }
  float SauceFull() const { return sauceFull_; }

 private:
  void AddSauce(float& value, bool& has, GameObject* shown);

  float sauceStep_ = 0.2f;  // sauce per squeezing frame
  float sauceFull_ = 8;     // above this the bun counts as sauced
};

DINER_ENUM_NAMES(Bun::MeatType, "None", "Raw", "Done", "Burned");

}  // namespace diner
