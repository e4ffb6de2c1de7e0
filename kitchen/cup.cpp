/*
 * Keeps the fill level in the liquid mesh's blend shape itself, with no copy beside it:
 * SetCoffeeValue writes the weight and CoffeeValue reads it back. CoffeeCompleted changes what the
 * cup is called and how it breaks, while the fill stays as it was.
 */
#include "kitchen/cup.h"

#include "platform/core/type_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace diner {

namespace {
constexpr const char* kCoffeeName = "咖啡";
constexpr int kFillShape = 0;
}  // namespace

DINER_REGISTER(Cup) {
  type.Base<GrabObject>()
      .Field("lidPosition", &Cup::lidPosition)
      .Field("liquidMesh", &Cup::liquidMesh)
      .Field("fakeCoffeeParticle", &Cup::fakeCoffeeParticle)
      .State("coffeeValue", &Cup::CoffeeValue)
      .Operation("SetCoffeeValue", &Cup::SetCoffeeValue)
      .Operation("PourCoffee", &Cup::PourCoffee)
      .Operation("SetBreakParticle", &Cup::SetBreakParticle)
      .Operation("CoffeeCompleted", &Cup::CoffeeCompleted);
}

void Cup::SetCoffeeValue(float value) {
  if (MeshRenderer* mesh = liquidMesh.Get()) mesh->SetBlendShapeWeight(kFillShape, value);
}

float Cup::CoffeeValue() const {
  const MeshRenderer* mesh = liquidMesh.Get();
  return mesh ? mesh->GetBlendShapeWeight(kFillShape) : 0;
}

void Cup::SetBreakParticle() {
  breakable = true;
  // The splash becomes the break particle only at this point; until then the cup keeps whatever
  // breakParticle held.
  breakParticle = fakeCoffeeParticle;
}

void Cup::CoffeeCompleted() {
  SetBreakParticle();
  SetInteractableName(kCoffeeName);
}

}  // namespace diner
