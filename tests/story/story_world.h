// The service world with what the story props reach: the black day screen with its text, the
// cookbook page, and sounds that really play.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/ui/fade_group.h"
#include "tests/customers/service_world.h"

namespace diner::test {

class StoryWorld : public ServiceWorld {
 protected:
  void SetUp() override {
    ServiceWorld::SetUp();
    GameObject* ui = &overlay->Owner();
    GameObject* fade = world.CreateObject("FadeScreen", ui);
    overlay->fadeScreen = fade->AddComponent<FadeGroup>();
    overlay->fadeScreen->alpha = 0;
    overlay->fadeScreenTextNormal = world.CreateObject("FadeText", fade)->AddComponent<Label>();
    overlay->cookBook = world.CreateObject("CookBook", ui);
    overlay->cookBook->SetActive(false);
  }

 public:
  // A sound object with two seconds of silence to play, under `parent` (a root when null).
  AudioObject* MakeSound(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = world.CreateObject(name, parent);
    auto* source = object->AddComponent<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(2 * clip->sampleRate, 0);
    source->clip = {name, clip};
    return object->AddComponent<AudioObject>();
  }
  static bool Playing(const AudioObject* sound) {
    return sound && sound->Source() && sound->Source()->IsPlaying();
  }
  // A prop of type T on a new object at `position`; started by the next frame.
  template <class T>
  T* MakeProp(const std::string& name, Vector3 position = Vector3(0, 1, 2)) {
    GameObject* object = world.CreateObject(name);
    object->SetPosition(position);
    return object->AddComponent<T>();
  }
  // Presses through the running dialog: the consumed first press, then one per line.
  void ClickThroughDialog(int presses = 10) {
    for (int i = 0; i < presses && dialogs->IsPlaying(); ++i) {
      Frames(2);
      Click();
    }
    Frames(2);
  }
};

}  // namespace diner::test
