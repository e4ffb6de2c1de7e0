// The ears of the scene, usually on the player's camera: 3D sources are heard from here.
// With several, the first active and enabled one found is used.
#pragma once

#include "platform/core/component.h"

namespace diner {

class AudioListener : public Component {
  DINER_COMPONENT(AudioListener)

 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace diner
