#include "platform/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace diner {

struct OpenAlBackend::Impl {
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    ALuint id = 0;
  };
  struct Source {
    ALuint id = 0;
    std::shared_ptr<AudioClip> clip;  // keeps the buffer's clip alive while it plays
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // loopback only
  std::unordered_map<const AudioClip*, Buffer> buffers;
  std::unordered_map<VoiceId, Source> voices;
  std::vector<ALuint> idle;  // stopped sources kept for reuse

  ~Impl() {
    if (context) {
      alcMakeContextCurrent(context);
      for (auto& [id, s] : voices)
        alDeleteSources(1, &s.id);
      for (ALuint s : idle)
        alDeleteSources(1, &s);
      for (auto& [clip, b] : buffers)
        alDeleteBuffers(1, &b.id);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  void MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end() && !it->second.clip.expired()) return it->second.id;
    if (it != buffers.end()) {  // a dead clip's address reused by a new one
      alDeleteBuffers(1, &it->second.id);
      buffers.erase(it);
    }
    std::string unread;  // a clip whose file went away since it loaded stays silent
    if (!clip->ReadSamples(unread)) return 0;
    ALuint id = 0;
    alGetError();
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(id, format, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &id);
      return 0;
    }
    buffers[clip.get()] = {clip, id};
    clip->DropSamples();  // OpenAL keeps its own copy
    return id;
  }

  ALuint TakeSource() {
    if (!idle.empty()) {
      const ALuint id = idle.back();
      idle.pop_back();
      return id;
    }
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Distance is already in the gain; OpenAL only pans.
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    return id;
  }

  static void Apply(ALuint id, const VoiceParams& p) {
    alSourcef(id, AL_GAIN, p.gain);
    alSourcef(id, AL_PITCH, p.pitch);
    alSourcei(id, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    // Our space is left-handed with +Z ahead; OpenAL looks down -Z.
    if (p.spatial)
      alSource3f(id, AL_POSITION, p.position.x, p.position.y, -p.position.z);
    else
      alSource3f(id, AL_POSITION, 0, 0, 0);
  }
};

namespace {

[[maybe_unused]] void Silent(const char*, int, const char*, int, const char*, ...) {}

// OpenAL and the ALSA library it loads write their own lines to the terminal when there is no
// sound card; the one warning the audio system logs says it all. OpenAL reads its log level when
// first opened, so this runs before; a level the user set is kept.
void QuietSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
#ifndef __EMSCRIPTEN__  // the browser's OpenAL is Web Audio: no ALSA, nothing to load
  // The handler lives in the ALSA library, which stays loaded: OpenAL loads the same one.
  if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
      set(&Silent);
  }
#endif
}

}  // namespace

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDevice(std::string& error) {
  QuietSoundLibraries();
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    error = "alcOpenDevice failed";
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->context) {
    error = "alcCreateContext failed";
    return nullptr;
  }
  alcMakeContextCurrent(impl->context);
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sampleRate, std::string& error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "ALC_SOFT_loopback is not available";
    return nullptr;
  }
  auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto impl = std::make_unique<Impl>();
  impl->renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopback || !impl->renderSamples) {
    error = "loopback functions missing";
    return nullptr;
  }
  impl->device = openLoopback(nullptr);
  if (!impl->device) {
    error = "alcLoopbackOpenDeviceSOFT failed";
    return nullptr;
  }
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context) {
    error = "loopback context refused stereo float at " + std::to_string(sampleRate) + " Hz";
    return nullptr;
  }
  alcMakeContextCurrent(impl->context);
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

const char* OpenAlBackend::Name() const {
  return impl_->renderSamples ? "openal-loopback" : "openal";
}

void OpenAlBackend::Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, float offset,
                          const VoiceParams& params) {
  if (!clip || clip->Frames() == 0) return;
  impl_->MakeCurrent();
  Stop(id);
  const ALuint buffer = impl_->BufferFor(clip);
  if (!buffer) return;
  const ALuint source = impl_->TakeSource();
  if (!source) return;  // out of sources: this voice stays silent
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  Impl::Apply(source, params);
  alSourcef(source, AL_SEC_OFFSET, offset);
  alSourcePlay(source);
  impl_->voices[id] = {source, clip};
}

void OpenAlBackend::Update(VoiceId id, const VoiceParams& params) {
  auto it = impl_->voices.find(id);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  Impl::Apply(it->second.id, params);
}

void OpenAlBackend::SetPaused(VoiceId id, bool paused) {
  auto it = impl_->voices.find(id);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  if (paused)
    alSourcePause(it->second.id);
  else
    alSourcePlay(it->second.id);
}

void OpenAlBackend::Stop(VoiceId id) {
  auto it = impl_->voices.find(id);
  if (it == impl_->voices.end()) return;
  impl_->MakeCurrent();
  alSourceStop(it->second.id);
  alSourcei(it->second.id, AL_BUFFER, 0);
  impl_->idle.push_back(it->second.id);
  impl_->voices.erase(it);
}

void OpenAlBackend::EndFrame() {
  impl_->MakeCurrent();
  std::erase_if(impl_->buffers, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.id);
    return true;
  });
}

bool OpenAlBackend::Render(float* out, int frames) {
  if (!impl_->renderSamples || frames <= 0) return false;
  impl_->MakeCurrent();
  impl_->renderSamples(impl_->device, out, frames);
  return true;
}

}  // namespace diner
