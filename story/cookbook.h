// Cookbook: the recipe book on the counter. Pressing it opens the recipe page, with the sound of
// the book when it has one. It stays usable.
#pragma once

#include "interaction/interactable.h"

namespace diner {

class AudioObject;

class Cookbook : public Interactable {
  DINER_COMPONENT(Cookbook)

 public:
  Ref<AudioObject> bookAudioObject;  // played when the book opens; optional

  void PressVirtual() override;
};

}  // namespace diner
