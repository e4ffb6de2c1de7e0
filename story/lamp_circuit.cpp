/*
 * Drives the lamps, the sky's ambient colour and the hum from one level between 0 and 1. The power
 * calls, Flicker and Update all set that level through Apply. A flicker runs while flickerTime_ is
 * 0 or more; both power calls set it to -1, so a flicker cut short by PowerOff cannot light the
 * lamps again when its pattern would have ended.
 */
#include "story/lamp_circuit.h"

#include <cstddef>

#include "platform/audio/audio_source.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/sky.h"

namespace diner {

DINER_REGISTER(LampCircuit) {
  type.Base<Component>()
      .Field("lamps", &LampCircuit::lamps)
      .Field("darkAmbient", &LampCircuit::darkAmbient)
      .Field("flickerLevels", &LampCircuit::flickerLevels)
      .Field("flickerStep", &LampCircuit::flickerStep)
      .Field("hum", &LampCircuit::hum)
      .State("powered", &LampCircuit::Powered)
      .State("flickering", &LampCircuit::Flickering)
      .State("level", &LampCircuit::Level)
      .Operation("PowerOff", &LampCircuit::PowerOff)
      .Operation("PowerOn", &LampCircuit::PowerOn)
      .Operation("Flicker", &LampCircuit::Flicker);
}

namespace {

Light* LampLight(const Ref<GameObject>& lamp) {
  return lamp ? lamp->GetComponent<Light>() : nullptr;
}

}  // namespace

void LampCircuit::Start() {
  // An operation called before the first frame has already read the lit state.
  if (started_) return;
  for (const Ref<GameObject>& lamp : lamps) {
    const Light* light = LampLight(lamp);
    // A lamp without a light still gets an entry, because Apply pairs lamps and litIntensity_ by
    // index. For the same reason lamps must not grow after this.
    litIntensity_.push_back(light ? light->intensity : 0);
  }
  if (const Sky* sky = Sky::Of(GetWorld())) litAmbient_ = sky->ambientColor;
  started_ = true;
}

void LampCircuit::PowerOff() {
  powered_ = false;
  flickerTime_ = -1;
  Apply(0);
}

void LampCircuit::PowerOn() {
  powered_ = true;
  flickerTime_ = -1;
  Apply(1);
}

void LampCircuit::Flicker() {
  if (!powered_ || flickerLevels.empty()) return;
  flickerTime_ = 0;
  Apply(flickerLevels.front());
}

void LampCircuit::Update() {
  if (flickerTime_ < 0) return;
  flickerTime_ += GetWorld().time.deltaTime;
  // With a step of 0.06, 0.15 s gives 2.5 and so index 2. A long frame can jump over levels. A
  // step of zero or less is replaced by a millisecond, which avoids dividing by zero.
  const auto step = static_cast<size_t>(flickerTime_ / (flickerStep > 0 ? flickerStep : 1e-3f));
  if (step >= flickerLevels.size()) {
    flickerTime_ = -1;
    Apply(1);
    return;
  }
  if (flickerLevels[step] != level_) Apply(flickerLevels[step]);
}

void LampCircuit::Apply(float level) {
  // The lit state must be read before anything is dimmed, or the dark values would be saved as the
  // lit ones.
  if (!started_) Start();
  level = Clamp01(level);
  level_ = level;
  for (size_t i = 0; i < lamps.size(); ++i) {
    GameObject* lamp = lamps[i].Get();
    if (!lamp) continue;
    lamp->SetActive(level > 0);
    if (Light* light = LampLight(lamps[i])) light->intensity = litIntensity_[i] * level;
  }
  if (Sky* sky = Sky::Of(GetWorld())) sky->ambientColor = Lerp(darkAmbient, litAmbient_, level);
  if (AudioSource* source = hum.Get()) source->mute = level <= 0;
}

}  // namespace diner
