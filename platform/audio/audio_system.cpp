#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/core/world.h"

namespace diner {

namespace {
constexpr float kMaxRate = 10.0f;   // fastest playback the playhead follows
constexpr float kMinPitch = 0.01f;  // backends cannot play at rate 0
}  // namespace

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world),
      backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()),
      mixer_(AudioMixer::CreateDefault()) {}

AudioSystem::~AudioSystem() {
  for (AudioSource* s : sources_)
    s->system_ = nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<SilentBackend>();
  // The new backend knows no voice: everything playing starts again where it is.
  for (AudioSource* s : sources_) {
    s->main_.id = 0;
    s->main_.pausedSent = false;
    for (auto& v : s->oneShots_)
      v.id = 0, v.pausedSent = false;
  }
}

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
}

void AudioSystem::StopVoice(VoiceId id) {
  backend_->Stop(id);
}

void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  std::erase(listeners_, &listener);
}

AudioListener* AudioSystem::Listener() const {
  return listeners_.empty() ? nullptr : listeners_.front();
}

int AudioSystem::PlayingVoiceCount() const {
  int n = 0;
  for (const AudioSource* s : sources_)
    if (!s->paused_) n += (s->playing_ ? 1 : 0) + static_cast<int>(s->oneShots_.size());
  return n;
}

float AudioSystem::HeardGain(const AudioSource& source) const {
  return ParamsFor(source, 1.0f, false).gain;
}

VoiceParams AudioSystem::ParamsFor(const AudioSource& source, float volumeScale, bool loop) const {
  VoiceParams p;
  p.loop = loop;
  p.pitch = Clamp(source.pitch, kMinPitch, kMaxRate);
  float gain = source.mute ? 0.0f : std::max(0.0f, source.volume * volumeScale);
  gain *= mixer_->GroupGain(source.outputGroup);
  const float blend = Clamp01(source.spatialBlend);
  if (blend > 0) {
    p.spatial = true;
    Vector3 offset = source.Owner().Position();
    if (const AudioListener* listener = Listener()) {
      const GameObject& ears = listener->Owner();
      offset = ears.Rotation().Inverse() * (offset - ears.Position());
    }
    p.position = offset;
    // Inverse distance, clamped: full within minDistance, no quieter past maxDistance.
    const float minD = std::max(source.minDistance, 0.01f);
    const float maxD = std::max(source.maxDistance, minD);
    const float d = Clamp(offset.Length(), minD, maxD);
    gain *= LerpUnclamped(1.0f, minD / d, blend);
  }
  p.gain = gain;
  return p;
}

void AudioSystem::OnInputPhase() {
  Advance(world_.time.unscaledDeltaTime);
}

void AudioSystem::OnEndOfFrame() {
  Sync();
}

void AudioSystem::Advance(float dt) {
  if (dt <= 0) return;
  for (AudioSource* s : sources_) {
    if (s->paused_) continue;
    const float step = dt * Clamp(s->pitch, 0.0f, kMaxRate);
    if (s->playing_) {
      AudioSource::Voice& v = s->main_;
      const float length = v.clip->Length();
      v.time += step;
      if (v.time >= length) {
        if (s->loop && length > 0) {
          v.time = Repeat(v.time, length);
        } else {
          s->StopVoice(v);
          v.time = 0;
          s->playing_ = false;
        }
      }
    }
    for (AudioSource::Voice& v : s->oneShots_) {
      v.time += step;
      if (v.time >= v.clip->Length()) s->StopVoice(v);
    }
    std::erase_if(s->oneShots_,
                  [](const AudioSource::Voice& v) { return v.time >= v.clip->Length(); });
  }
}

void AudioSystem::SyncVoice(const AudioSource& source, AudioSource::Voice& voice, bool loop) {
  const VoiceParams params = ParamsFor(source, voice.volumeScale, loop);
  if (voice.id == 0) {
    voice.id = nextVoice_++;
    backend_->Start(voice.id, voice.clip, voice.time, params);
  } else {
    backend_->Update(voice.id, params);
  }
  if (voice.pausedSent != source.paused_) {
    backend_->SetPaused(voice.id, source.paused_);
    voice.pausedSent = source.paused_;
  }
}

void AudioSystem::Sync() {
  for (AudioSource* s : sources_) {
    if (s->playing_) SyncVoice(*s, s->main_, s->loop);
    for (AudioSource::Voice& v : s->oneShots_)
      SyncVoice(*s, v, false);
  }
  backend_->EndFrame();
}

}  // namespace diner
