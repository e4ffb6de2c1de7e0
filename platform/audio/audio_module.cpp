/*
 * Wires audio into a world in two stages. The first overload only chooses a backend, then passes
 * it to the second, which adds the service and registers the two asset loaders. A missing device
 * costs a warning, not the installation.
 */
#include "platform/audio/audio_module.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/openal_backend.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"

namespace diner {

namespace {

// Clip names are file stems under generated/sounds; nothing may climb out of it.
bool IsPlainName(std::string_view name) {
  // Besides "a/b" and "..", this turns down a double dot inside a name, such as "a..b".
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace

void InstallAudio(World& world, const EngineOptions& options) {
  std::unique_ptr<AudioBackend> backend;
  if (!options.headless) {
    std::string error;
    backend = OpenAlBackend::OpenDevice(error);
    if (!backend) world.log.Warning("Audio: no sound device (" + error + "); playing silently");
  }
  // The backend is null here when headless or when the device failed to open; AudioSystem puts a
  // SilentBackend in its place.
  InstallAudio(world, std::move(backend));
}

AudioSystem& InstallAudio(World& world, std::unique_ptr<AudioBackend> backend) {
  AudioSystem* system = world.AddService(std::make_unique<AudioSystem>(world, std::move(backend)));
  world.assets.RegisterLoader("clip", [&world](std::string_view name) -> std::shared_ptr<void> {
    std::string error;
    std::shared_ptr<AudioClip> clip;
    if (!IsPlainName(name))
      error = "not a clip name";
    else
      clip = LoadWavFile(GeneratedDir() + "/sounds/" + std::string(name) + ".wav",
                         std::string(name), error);
    if (!clip) world.log.Error("clip:" + std::string(name) + ": " + error);
    return clip;
  });
  // Hands out the mixer the system itself computes gains with, so a level set through the asset is
  // heard.
  world.assets.RegisterLoader("mixer", [system](std::string_view name) -> std::shared_ptr<void> {
    return name == "Main" ? system->MixerAsset() : nullptr;
  });
  return *system;
}

}  // namespace diner
