// Audio: the per-frame work of the audio system over 64 playing sources, and the real mix
// of those 64 voices through OpenAL's loopback device.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/openal_backend.h"
#include "platform/core/world.h"

namespace diner {
namespace {

constexpr int kRate = 48000;
constexpr int kFramesPerTick = kRate / 60;  // one game frame of sound

std::shared_ptr<AudioClip> Tone(float hz, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "tone";
  clip->sampleRate = kRate;
  clip->samples.resize(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = static_cast<int16_t>(6000 * std::sin(6.2831853f * hz * i / kRate));
  return clip;
}

// 64 looping sources, half of them placed in 3D around a listener, on both groups.
void AddSources(World& world, int count) {
  world.CreateObject("Ears")->AddComponent<AudioListener>();
  for (int i = 0; i < count; ++i) {
    GameObject* o = world.CreateObject("Source");
    o->SetPosition({std::sin(i * 0.7f) * 6, 1, std::cos(i * 0.7f) * 6});
    auto* s = o->AddComponent<AudioSource>();
    s->clip = {"tone", Tone(110.0f + 7 * i, 2)};
    s->loop = true;
    s->pitch = 0.9f + 0.005f * i;
    s->spatialBlend = i % 2 ? 1.0f : 0.0f;
    s->outputGroup = i % 4 ? "sound" : "uiSounds";
    s->Play();
  }
}

// The system's work per frame: advance 64 playheads and send gain, pitch and place.
void BM_AudioSystemFrame(benchmark::State& state) {
  World world;
  AudioSystem& system = InstallAudio(world, std::make_unique<SilentBackend>());
  AddSources(world, static_cast<int>(state.range(0)));
  world.time.unscaledDeltaTime = 1.0f / 60;
  for (auto _ : state) {
    system.OnInputPhase();
    system.OnEndOfFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AudioSystemFrame)->Arg(64);

// The real mix: one game frame (1/60 s) of 64 voices rendered by OpenAL Soft, stereo float.
void BM_AudioMixOpenAlLoopback(benchmark::State& state) {
  std::string error;
  auto backend = OpenAlBackend::OpenLoopback(kRate, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  OpenAlBackend* al = backend.get();
  World world;
  AudioSystem& system = InstallAudio(world, std::move(backend));
  AddSources(world, static_cast<int>(state.range(0)));
  world.time.unscaledDeltaTime = 1.0f / 60;
  std::vector<float> out(2 * kFramesPerTick);
  system.OnEndOfFrame();  // start the voices
  for (auto _ : state) {
    system.OnInputPhase();
    system.OnEndOfFrame();
    al->Render(out.data(), kFramesPerTick);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["realtime_x"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AudioMixOpenAlLoopback)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace diner
