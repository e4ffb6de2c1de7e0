// LampCircuit: the diner's lamps on one circuit with the room's ambient light. A power cut
// switches every lamp and most of the ambient off, so the room goes dark but for what comes
// in through the window and the small lights that keep their own power; the fuse box brings
// them back. A flicker runs the lamps through an authored pattern of levels, the ambient and
// the mains hum dipping with them, and ends lit.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace diner {

class AudioSource;
class GameObject;
class Light;

class LampCircuit : public Component {
  DINER_COMPONENT(LampCircuit)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  std::vector<Ref<GameObject>> lamps;  // each lamp's glow: its light and bulb, switched as one
  Color darkAmbient{0.02f, 0.02f, 0.035f, 1};  // the sky's ambient with the power off
  std::vector<float> flickerLevels;            // 0 dark .. 1 lit, one per step
  float flickerStep = 0.06f;                   // scaled seconds a level holds
  Ref<AudioSource> hum;                        // muted while the lamps are dark; may be none

  // The lamps' intensities and the sky's ambient as authored are the lit state, read once.
  void Start() override;
  void PowerOff();
  void PowerOn();
  // With the power on, runs the lamps through flickerLevels; with it off, nothing happens.
  void Flicker();
  void Update() override;

  bool Powered() const { return powered_; }
  bool Flickering() const { return flickerTime_ >= 0; }
  // Where the lamps are between dark (0) and lit (1).
  float Level() const { return level_; }

 private:
  void Apply(float level);

  bool powered_ = true;
  float flickerTime_ = -1;  // seconds into the flicker, below 0 when none runs
  float level_ = 1;
  std::vector<float> litIntensity_;  // per lamp, read at Start
  Color litAmbient_;
  bool started_ = false;
};

}  // namespace diner
