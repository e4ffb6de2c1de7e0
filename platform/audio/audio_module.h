// Puts audio into a world: the AudioSystem service, the "clip:" loader (generated/sounds/
// NAME.wav) and the "mixer:Main" asset. Windowed runs open the default OpenAL device; headless
// runs, and machines without a device, play silently with every source keeping its state.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine_options.h"

namespace diner {

class World;
class AudioSystem;

void InstallAudio(World& world, const EngineOptions& options);
// The same with a given backend (tests pass an AudioRecorder).
AudioSystem& InstallAudio(World& world, std::unique_ptr<AudioBackend> backend);

}  // namespace diner
