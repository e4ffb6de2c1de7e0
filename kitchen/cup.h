// Cup: the coffee cup. Empty (id 4) it is set on the coffee machine and filled; with its lid
// on it is a finished coffee (id 7) that breaks into a coffee splash.
#pragma once

#include "interaction/grab_object.h"

namespace diner {

class MeshRenderer;

class Cup : public GrabObject {
  DINER_COMPONENT(Cup)

 public:
  static constexpr float kFull = 100;  // the fill level of a full cup

  Ref<GameObject> lidPosition;             // where the lid sits; moves with the cup
  Ref<MeshRenderer> liquidMesh;            // the coffee; blend shape 0 is the fill level 0..100
  Ref<ParticleSystem> fakeCoffeeParticle;  // the splash, once the cup holds coffee

  // Sets the fill level (liquidMesh blend shape 0).
  void SetCoffeeValue(float value);
  void PourCoffee() { SetCoffeeValue(kFull); }
  // Breakable from now on, breaking into the coffee splash.
  void SetBreakParticle();
  // The lid is on: breakable with the splash and named "咖啡".
  void CoffeeCompleted();

  // The fill level; 0 without a liquid mesh.
  float CoffeeValue() const;
};

}  // namespace diner
