/*
 * Plays short-lived copies of sound templates and writes decibel levels to named mixer parameters.
 * The spawn methods share SpawnOneShot, and the setters look the mixer up on each call, doing
 * nothing when there is none. FadeMasterTo and GetMasterLevel work on the same parameter as
 * SetSound, not the one SetMaster writes.
 */
#include "audio/audio_controller.h"

#include "audio/audio_object.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/eased_motion.h"
#include "platform/core/type_builder.h"

namespace diner {

namespace {
constexpr float kOneShotLife = 1.0f;  // seconds; a longer clip is cut off
constexpr const char* kMasterParam = "master";
constexpr const char* kSoundParam = "sound";
constexpr const char* kUiParam = "uiSounds";
}  // namespace

DINER_REGISTER(AudioController) {
  type.Base<Component>()
      .Field("myMixer", &AudioController::myMixer)
      .Field("grabObjectCombineSound", &AudioController::grabObjectCombineSound)
      .Field("dialogLetterTick", &AudioController::dialogLetterTick)
      .Field("dropSound", &AudioController::dropSound)
      .Required({"grabObjectCombineSound", "dialogLetterTick", "dropSound"})
      .State("masterLevel", &AudioController::GetMasterLevel)
      .State("fading", &AudioController::IsFading)
      .Operation("SpawnDialogLetterTick", &AudioController::SpawnDialogLetterTick)
      .Operation("SetMusic", &AudioController::SetMusic)
      .Operation("SetSound", &AudioController::SetSound)
      .Operation("SetMaster", &AudioController::SetMaster)
      .Operation("TurnOffAllSound", &AudioController::TurnOffAllSound);
}

// A snapshot: sources added later are not in the list, so TurnOffAllSound does not reach them.
// Clearing first keeps a repeated call from listing a source twice.
void AudioController::Start() {
  childSources_.clear();
  for (AudioSource* source : Owner().GetComponentsInChildren<AudioSource>(true))
    childSources_.emplace_back(source);
}

AudioMixer* AudioController::Mixer() const {
  if (myMixer) return myMixer.Get();
  AudioSystem* audio = GetWorld().GetService<AudioSystem>();
  return audio ? &audio->Mixer() : nullptr;
}

//---- One-shots -----------------------------------------------------------------------------------

void AudioController::SpawnOneShot(const Asset<Template>& sound, Vector3 position,
                                   const float* volume) {
  if (!sound || !sound->root) return;
  World& world = GetWorld();
  GameObject* copy = world.Instantiate(*sound.Get(), position, Quaternion::Identity());
  if (!copy) return;
  // The volume has to be in place before the copy starts playing; a null pointer keeps the
  // template's own.
  if (volume)
    if (AudioSource* source = copy->GetComponent<AudioSource>()) source->volume = *volume;
  // The object looks up its own source here if its Start has not run yet. A copy without an
  // AudioObject is not played, but is still destroyed below.
  if (AudioObject* object = copy->GetComponent<AudioObject>()) object->PlayAudioOnThisObject();
  world.Destroy(copy, kOneShotLife);
}

void AudioController::SpawnCombineSoundAtPos(Vector3 audioPos) {
  SpawnOneShot(grabObjectCombineSound, audioPos, nullptr);
}

void AudioController::SpawnDialogLetterTick() {
  SpawnOneShot(dialogLetterTick, Owner().Position(), nullptr);
}

// Passing the parameter's address is enough, as SpawnOneShot reads it only during the call.
void AudioController::SpawnDropSound(Vector3 audioPos, float tempVol) {
  SpawnOneShot(dropSound, audioPos, &tempVol);
}

//---- Mixer levels --------------------------------------------------------------------------------

void AudioController::SetMusic(float value) {
  if (AudioMixer* mixer = Mixer()) mixer->SetFloat(kUiParam, value);
}

void AudioController::SetSound(float value) {
  if (AudioMixer* mixer = Mixer()) mixer->SetFloat(kSoundParam, value);
}

void AudioController::SetMaster(float value) {
  if (AudioMixer* mixer = Mixer()) mixer->SetFloat(kMasterParam, value);
}

float AudioController::GetMasterLevel() const {
  float db = 0;
  const AudioMixer* mixer = Mixer();
  if (mixer && mixer->GetFloat(kSoundParam, db)) return db;
  return 0;
}

void AudioController::FadeMasterTo(float value, float fadeTime) {
  // The old fade is stopped before either path, or it would go on overwriting the new level.
  fadeRoutine_.Stop();
  if (fadeTime <= 0) {
    SetSound(value);
    return;
  }
  fadeRoutine_ = StartRoutine(FadeRoutine(value, fadeTime));
}

Routine AudioController::FadeRoutine(float fullValue, float newTime) {
  // Read once, so the fade runs from a fixed level instead of chasing its own writes. If the mixer
  // gives no level this is 0, and the next line writes that as the starting point.
  const float start = GetMasterLevel();
  SetSound(start);
  // Hosted here, so it ends with this component.
  return EasedMotion(
      GetWorld(), newTime,
      [this, start, fullValue](float t) {
        // Linear in decibels: from -80 to 0, t = 0.25 gives -60.
        SetSound(start + (fullValue - start) * t);
        return true;
      },
      [this, fullValue] { SetSound(fullValue); });
}

void AudioController::TurnOffAllSound() {
  // A source may have been destroyed since Start, so each reference is checked.
  for (const Ref<AudioSource>& source : childSources_)
    if (source) source->Stop();
}

}  // namespace diner
