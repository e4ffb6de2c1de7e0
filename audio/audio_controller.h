// The scene's audio manager: mixer levels in decibels, the fade of the "sound" level for
// screen transitions, stopping every source under it, and one-shot sounds (the combine
// click, the dialog letter tick, the drop sound). Reached through `AudioController::instance`.
#pragma once

#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/published_component.h"
#include "platform/core/world.h"

namespace diner {

class AudioMixer;
class AudioSource;

class AudioController : public PublishedComponent<AudioController> {
  DINER_COMPONENT(AudioController)

 public:
  //---- Authored ----------------------------------------------------------------------------------
  Asset<AudioMixer> myMixer;  // whose exposed levels are set; none: the audio system's mixer
  Asset<Template> grabObjectCombineSound;  // an AudioObject template: items joined together
  Asset<Template> dialogLetterTick;        // an AudioObject template: one typed dialog letter
  Asset<Template> dropSound;               // an AudioObject template: an item hitting something

  void Start() override;  // collects childSources

  //---- One-shots: a short-lived copy of the template, played, destroyed 1 s later ----------------
  void SpawnCombineSoundAtPos(Vector3 audioPos);
  // At the manager's own position.
  void SpawnDialogLetterTick();
  // The copy's source volume is set to tempVol first (the template's own volume is ignored).
  void SpawnDropSound(Vector3 audioPos, float tempVol);

  //---- Mixer levels (decibels; -80 is silence) ---------------------------------------------------
  void SetMusic(float value);   // writes "uiSounds"
  void SetSound(float value);   // writes "sound"
  void SetMaster(float value);  // writes "master"
  // Fades "sound" from its current level to `value` dB over `fadeTime` scaled seconds,
  // replacing a running fade; a fade time of 0 or less sets the level at once.
  void FadeMasterTo(float value, float fadeTime);
  // The current "sound" level in dB; 0 when the mixer does not give it.
  float GetMasterLevel() const;
  bool IsFading() const { return fadeRoutine_.IsRunning(); }

  // Stops every source collected at start, in order.
  void TurnOffAllSound();

 private:
  AudioMixer* Mixer() const;
  Routine FadeRoutine(float fullValue, float newTime);
  void SpawnOneShot(const Asset<Template>& sound, Vector3 position, const float* volume);

  std::vector<Ref<AudioSource>> childSources_;
  RoutineHandle fadeRoutine_;
};

}  // namespace diner
