/*
 * Logs voices in a vector instead of playing them: Start appends an entry, and later calls reach
 * it through Find. Stop only clears a flag, so the history stays countable until Clear.
 */
#include "platform/audio/audio_recorder.h"

namespace diner {

void AudioRecorder::Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float offset,
                          const VoiceParams& params) {
  voices_.push_back({id, clip ? clip->name : std::string(), offset, params, false, true});
}

void AudioRecorder::Update(VoiceId id, const VoiceParams& params) {
  if (Voice* v = Find(id)) v->params = params;
}

void AudioRecorder::SetPaused(VoiceId id, bool paused) {
  if (Voice* v = Find(id)) v->paused = paused;
}

void AudioRecorder::Stop(VoiceId id) {
  if (Voice* v = Find(id)) v->playing = false;
}

std::vector<const AudioRecorder::Voice*> AudioRecorder::Playing() const {
  // The pointers lead into voices_, so they hold only until the next Start or Clear.
  std::vector<const Voice*> out;
  for (const Voice& v : voices_)
    if (v.playing) out.push_back(&v);
  return out;
}

const AudioRecorder::Voice* AudioRecorder::Last(std::string_view clip) const {
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
    if (it->clip == clip) return &*it;
  return nullptr;
}

int AudioRecorder::StartCount(std::string_view clip) const {
  int n = 0;
  for (const Voice& v : voices_)
    n += v.clip == clip ? 1 : 0;
  return n;
}

AudioRecorder::Voice* AudioRecorder::Find(VoiceId id) {
  // The newest entry with the id decides: once it has stopped the result is null, and the caller
  // drops its change.
  for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
    if (it->id == id) return it->playing ? &*it : nullptr;
  return nullptr;
}

}  // namespace diner
