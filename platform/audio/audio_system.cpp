/*
 * Works in two steps each frame: the input phase moves playheads on and ends what has run out, and
 * the end of the frame first drops voices over the limit, then sends the rest to the backend. In
 * that order, a sound started and stolen within one frame never reaches the backend. A voice's id
 * ties the two sides together, with 0 meaning that the current backend has not started it.
 */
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
  // Sources may outlive the system; with system_ cleared, their destructors do not call back into
  // it.
  for (AudioSource* s : sources_) {
    s->system_ = nullptr;
    s->systemSlot_ = -1;
  }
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

// Each source knows its place in the list, so a thousand one-shots coming and going cost no
// search; the last source fills the place of one that leaves.
void AudioSystem::Register(AudioSource& source) {
  if (source.systemSlot_ >= 0) return;
  source.systemSlot_ = static_cast<int>(sources_.size());
  sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
  const int slot = source.systemSlot_;
  if (slot < 0 || slot >= static_cast<int>(sources_.size()) || sources_[slot] != &source) return;
  // With four sources, removing slot 1 moves the one in slot 3 there. A source in the last slot
  // replaces itself, which is why its own slot is set to -1 only at the end.
  sources_[slot] = sources_.back();
  sources_[slot]->systemSlot_ = slot;
  sources_.pop_back();
  source.systemSlot_ = -1;
}

void AudioSystem::StopVoice(VoiceId id) {
  backend_->Stop(id);
}

void AudioSystem::AddListener(AudioListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
    listeners_.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  // Erasing keeps the order, so when the front listener leaves, the next one added takes over.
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
      // Undoing the ears' rotation gives the place in the listener's own axes, for panning;
      // rotation keeps the length, so the same vector serves for distance.
      offset = ears.Rotation().Inverse() * (offset - ears.Position());
    }
    p.position = offset;
    // Inverse distance, clamped: full within minDistance, no quieter past maxDistance.
    const float minD = std::max(source.minDistance, 0.01f);
    // The floor on minD keeps the division below away from zero, and maxD is raised to minD so
    // that the clamp range is never reversed.
    const float maxD = std::max(source.maxDistance, minD);
    const float d = Clamp(offset.Length(), minD, maxD);
    // With minDistance 1 and a distance of 4, minD / d is 0.25: a blend of 1 gives 0.25, a blend
    // of 0.5 gives 0.625.
    gain *= LerpUnclamped(1.0f, minD / d, blend);
  }
  p.gain = gain;
  return p;
}

void AudioSystem::OnInputPhase() {
  Advance(world_.time.unscaledDeltaTime);
}

void AudioSystem::OnEndOfFrame() {
  BoundVoices();
  Sync();
}

void AudioSystem::BoundVoices() {
  const int playing = PlayingVoiceCount();
  // Exactly kMaxVoices voices set the flag, but nothing is stolen until there is one more.
  saturated_ = playing >= kMaxVoices;
  if (playing <= kMaxVoices) return;
  struct Candidate {
    AudioSource* source;
    int oneShot;  // -1: the source's clip
    float gain;
    float played;
  };
  std::vector<Candidate> voices;
  int looping = 0;
  for (AudioSource* s : sources_) {
    if (s->paused_) continue;
    if (s->playing_) {
      if (s->loop) {
        ++looping;
      } else {
        voices.push_back({s, -1, HeardGain(*s), s->main_.time});
      }
    }
    for (size_t i = 0; i < s->oneShots_.size(); ++i)
      voices.push_back({s, static_cast<int>(i),
                        ParamsFor(*s, s->oneShots_[i].volumeScale, false).gain,
                        s->oneShots_[i].time});
  }
  // Looping clips take their places first: of 40 voices with 10 looping, 22 places remain for the
  // other 30, so 8 go. With 32 or more looping, keep is 0 and all the others go.
  const int keep = std::max(0, kMaxVoices - looping);
  // True only when looping clips alone pass the limit and there is nothing to steal.
  if (static_cast<int>(voices.size()) <= keep) return;
  const auto steal = voices.end() - keep;
  // A partial sort is enough, as everything before steal goes whatever its order there.
  std::nth_element(voices.begin(), steal, voices.end(), [](const Candidate& a, const Candidate& b) {
    return a.gain < b.gain || (a.gain == b.gain && a.played > b.played);
  });
  // Marked first, taken out after: taking one-shots out moves the others' places.
  for (auto it = voices.begin(); it != steal; ++it) {
    AudioSource& s = *it->source;
    AudioSource::Voice& v = it->oneShot < 0 ? s.main_ : s.oneShots_[it->oneShot];
    s.StopVoice(v);
    // Playheads never go below 0, so -1 can mark a one-shot for removal; a stolen clip gets 0
    // back, as after Stop.
    v.time = -1;
    if (it->oneShot < 0) {
      v.time = 0;
      s.playing_ = false;
    }
  }
  for (AudioSource* s : sources_)
    std::erase_if(s->oneShots_, [](const AudioSource::Voice& v) { return v.time < 0; });
}

void AudioSystem::Advance(float dt) {
  if (dt <= 0) return;
  for (AudioSource* s : sources_) {
    if (s->paused_) continue;
    // The lower bound is 0 here, so a pitch of 0 holds the playhead, while ParamsFor gives the
    // backend kMinPitch.
    const float step = dt * Clamp(s->pitch, 0.0f, kMaxRate);
    if (s->playing_) {
      AudioSource::Voice& v = s->main_;
      const float length = v.clip->Length();
      v.time += step;
      if (v.time >= length) {
        // A looping clip of length 0 ends like any other, as there is nothing to wrap around.
        if (s->loop && length > 0) {
          // Keeps the overshoot: a 2 s clip at 1.9 s with a step of 0.3 goes on from 0.2. The
          // backend repeats by itself through the loop flag in its params.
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
      // Stopped before it is erased, because the id the backend knows goes with the entry.
      if (v.time >= v.clip->Length()) s->StopVoice(v);
    }
    std::erase_if(s->oneShots_,
                  [](const AudioSource::Voice& v) { return v.time >= v.clip->Length(); });
  }
}

void AudioSystem::SyncVoice(const AudioSource& source, AudioSource::Voice& voice, bool loop) {
  const VoiceParams params = ParamsFor(source, voice.volumeScale, loop);
  if (voice.id == 0) {
    // Ids count up from 1, which leaves 0 free to mean not started.
    voice.id = nextVoice_++;
    // Starting at the playhead rather than at 0 lets a swapped-in backend pick a sound up midway.
    backend_->Start(voice.id, voice.clip, voice.time, params);
  } else {
    backend_->Update(voice.id, params);
  }
  // Sent only on a change. Start carries no paused state, so a voice first synced while its source
  // is paused is started and then paused right here.
  if (voice.pausedSent != source.paused_) {
    backend_->SetPaused(voice.id, source.paused_);
    voice.pausedSent = source.paused_;
  }
}

void AudioSystem::Sync() {
  // A backend that takes no voices leaves ids at 0; playheads still run, since Advance does not
  // ask the backend.
  if (!backend_->TakesVoices()) return;
  for (AudioSource* s : sources_) {
    if (s->playing_) SyncVoice(*s, s->main_, s->loop);
    for (AudioSource::Voice& v : s->oneShots_)
      SyncVoice(*s, v, false);
  }
  backend_->EndFrame();
}

}  // namespace diner
