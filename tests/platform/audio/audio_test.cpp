// The audio module through the recorder backend: levels in decibels, group routing, pitch,
// clip and one-shot ends, distance, the silent run, WAV parsing and OpenAL's loopback mix.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_module.h"
#include "platform/audio/audio_recorder.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/openal_backend.h"
#include "platform/core/paths.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// Steps a World in frames of a sixtieth of a second and looks at what the audio system passed to
// its backend. The AudioTest fixture installs a recorder as the backend; its tests change a
// source, a listener or the mixer, step a frame so that the change reaches the voices, and read
// the recorded voice's gain, pitch, offset or state. Other tests use a silent, device or loopback
// backend, and the WAV tests call the parser directly. The recorder keeps ended voices too, in the
// order they started, so tests can index them as well as ask for the last one of a clip.
constexpr float kFrame = 1.0f / 60.0f;

// Builds a sine in memory, so no sound file is needed. Frames are seconds times rate, cut to a
// whole number: 0.5 s at 8000 gives 4000. The peak of 8000 is about a quarter of the 16-bit range.
std::shared_ptr<AudioClip> MakeClip(std::string name, float seconds, int channels = 1,
                                    int rate = 8000) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = channels;
  clip->sampleRate = rate;
  const int frames = static_cast<int>(seconds * rate);
  clip->samples.resize(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames * channels; ++i)
    clip->samples[i] = static_cast<int16_t>(8000 * std::sin(i * 0.2f));
  return clip;
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    auto recorder = std::make_unique<AudioRecorder>();
    // Taken before the move, which leaves the unique_ptr empty.
    rec = recorder.get();
    system = &InstallAudio(world, std::move(recorder));
  }

  // The clip goes into the assets and comes back through Get, so the source holds it under its
  // name, the key by which tests later find its voices in the recorder.
  AudioSource* MakeSource(const std::string& clipName, float seconds, std::string group = "sound") {
    GameObject* o = world.CreateObject("Source_" + clipName);
    auto* s = o->AddComponent<AudioSource>();
    world.assets.Put("clip", clipName, MakeClip(clipName, seconds));
    s->clip = world.assets.Get<AudioClip>(clipName);
    s->outputGroup = std::move(group);
    return s;
  }

  // Rounds up to whole frames. The 1e-4 of slack absorbs the rounding error of adding kFrame over
  // and over, which could otherwise add a frame: 0.5 s is meant to be 30 frames, not 31.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
      world.Frame(kFrame);
  }

  World world;
  // Borrowed: ownership went to the audio system with the move, so this is valid only while the
  // recorder stays its backend.
  AudioRecorder* rec = nullptr;
  AudioSystem* system = nullptr;
};

TEST(AudioLevels, DecibelsToGain) {
  struct Case {
    float db, gain;
  };
  // Gain is 10^(dB/20), so -20 gives 0.1 and -6.0206 gives a half. From -80 down the result is a
  // true 0, not a tiny gain; above 20 it stays at 10, as the 35 dB case shows; NaN counts as
  // silence.
  const Case cases[] = {
      {0, 1},       {-6.0206f, 0.5f}, {-20, 0.1f},
      {-40, 0.01f}, {-80, 0},         {-120, 0},
      {20, 10},     {35, 10},         {-std::numeric_limits<float>::infinity(), 0},
      {NAN, 0}};
  for (const Case& c : cases)
    EXPECT_NEAR(DecibelsToGain(c.db), c.gain, 1e-4f) << c.db << " dB";
  EXPECT_FLOAT_EQ(GainToDecibels(0), kSilenceDb);
  EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
  // The settings screen passes 20·log10 of a slider at 0: that must be silence, not a NaN.
  AudioMixer mixer = *AudioMixer::CreateDefault();
  // log10(0) is minus infinity, which SetFloat must accept, unlike the NaN refused in the next
  // test.
  EXPECT_TRUE(mixer.SetFloat("master", 20 * std::log10(0.0f)));
  // The "sound" level itself is still 0 dB; the zero comes from master, whose gain multiplies into
  // the group's.
  EXPECT_EQ(mixer.GroupGain("sound"), 0);
}

TEST(AudioLevels, ExposedParametersByName) {
  auto mixer = AudioMixer::CreateDefault();
  // A start value no lookup would give, so a failed GetFloat that wrote to its output would show.
  float db = 123;
  EXPECT_FALSE(mixer->GetFloat("music", db));
  EXPECT_EQ(db, 123);                            // untouched
  EXPECT_FALSE(mixer->SetFloat("Master", -10));  // names are exact
  EXPECT_FALSE(mixer->SetFloat("sound", NAN));
  ASSERT_TRUE(mixer->GetFloat("sound", db));
  // Still the default, so the two refused SetFloat calls changed nothing.
  EXPECT_EQ(db, 0);
  // A level below the floor is accepted and clamped, not refused: -200 reads back as kSilenceDb.
  EXPECT_TRUE(mixer->SetFloat("sound", -200));
  mixer->GetFloat("sound", db);
  EXPECT_EQ(db, kSilenceDb);
  // A fade of "sound" leaves "master" alone and the other way round.
  mixer->SetFloat("master", -6.0206f);
  mixer->GetFloat("master", db);
  EXPECT_NEAR(db, -6.0206f, 1e-4f);
  mixer->GetFloat("sound", db);
  EXPECT_EQ(db, kSilenceDb);
}

// The heard gain is source volume times group gain times master gain. The levels change while the
// voices run, so this also shows that a playing voice follows the mixer without a restart.
TEST_F(AudioTest, GroupsRouteToTheirLevels) {
  AudioSource* sound = MakeSource("sizzle", 2);
  AudioSource* ui = MakeSource("click", 2, "uiSounds");
  AudioSource* stray = MakeSource("hum", 2, "noSuchGroup");  // feeds master
  sound->volume = 0.8f;
  for (AudioSource* s : {sound, ui, stray})
    s->Play();

  struct Case {
    float master, sound, ui;
    float heardSound, heardUi, heardStray;
  };
  // Fourth row: master is 0.5 and "sound" 0.1, so the source at volume 0.8 is heard at 0.8 x 0.5 x
  // 0.1 = 0.04. The ui group is silent, and the stray source, having no group level of its own,
  // gets master's 0.5.
  const Case cases[] = {
      {0, 0, 0, 0.8f, 1, 1},
      {0, -80, 0, 0, 1, 1},
      {-6.0206f, 0, 0, 0.4f, 0.5f, 0.5f},
      {-6.0206f, -20, -80, 0.04f, 0, 0.5f},
      {-80, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    system->Mixer().SetFloat("master", c.master);
    system->Mixer().SetFloat("sound", c.sound);
    system->Mixer().SetFloat("uiSounds", c.ui);
    world.Frame(kFrame);
    SCOPED_TRACE(testing::Message() << c.master << "/" << c.sound << "/" << c.ui << " dB");
    EXPECT_NEAR(rec->Last("sizzle")->params.gain, c.heardSound, 1e-4f);
    EXPECT_NEAR(rec->Last("click")->params.gain, c.heardUi, 1e-4f);
    EXPECT_NEAR(rec->Last("hum")->params.gain, c.heardStray, 1e-4f);
    EXPECT_NEAR(system->HeardGain(*sound), c.heardSound, 1e-4f);
  }
  // Silence does not stop anything: the sources play on.
  EXPECT_TRUE(sound->IsPlaying());
  // The last row silenced all three, yet their voices are still there, so raising a level brings
  // them back in place.
  EXPECT_EQ(rec->Playing().size(), 3u);
}

TEST_F(AudioTest, ClipEndsAfterItsLengthOverPitch) {
  struct Case {
    float pitch, length, stillPlayingAt, stoppedBy;
  };
  // Playing time is length over pitch: 1.0 s at pitch 2 and 0.5 s at pitch 1 both end at 0.5 s,
  // and 0.5 s at pitch 0.5 ends at 1 s. Each case looks 0.05 s, or three frames, before and after
  // that end.
  const Case cases[] = {
      {1, 0.5f, 0.45f, 0.55f}, {2, 1.0f, 0.45f, 0.55f}, {0.5f, 0.5f, 0.95f, 1.05f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
    // The pitch in the name gives each case its own clip, so Last() cannot find a voice of an
    // earlier case.
    AudioSource* s = MakeSource("beep" + std::to_string(c.pitch), c.length);
    s->pitch = c.pitch;
    s->Play();
    Run(c.stillPlayingAt);
    EXPECT_TRUE(s->IsPlaying());
    const AudioRecorder::Voice* v = rec->Last(s->clip.name);
    ASSERT_NE(v, nullptr);
    EXPECT_FLOAT_EQ(v->params.pitch, c.pitch);
    EXPECT_TRUE(v->playing);
    Run(c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FALSE(rec->Last(s->clip.name)->playing);
    // Ending by itself rewinds the source, so the position does not stay at the clip's length.
    EXPECT_EQ(s->Time(), 0);
  }
}

TEST_F(AudioTest, LoopPlaysOnAndPlayRestarts) {
  AudioSource* s = MakeSource("sizzle", 0.5f);
  s->loop = true;
  s->Play();
  Run(1.2f);
  EXPECT_TRUE(s->IsPlaying());
  // 1.2 s into a 0.5 s loop is two full rounds plus 0.2 s.
  EXPECT_NEAR(s->Time(), 0.2f, 0.02f);
  // Wrapping round happens inside the one voice; a second start here would mean the loop was being
  // retriggered.
  EXPECT_EQ(rec->StartCount("sizzle"), 1);
  EXPECT_TRUE(rec->Last("sizzle")->params.loop);

  s->Play();  // from the start again: a new voice at offset 0
  world.Frame(kFrame);
  EXPECT_EQ(rec->StartCount("sizzle"), 2);
  // The first voice is stopped, not left to overlap the new one, and keeps its place at index 0.
  EXPECT_EQ(rec->Voices()[0].playing, false);
  EXPECT_LT(rec->Last("sizzle")->offset, 1.5f * kFrame);  // played between frames: one frame in

  // A paused source reports that it is not playing, but its voice is kept and marked paused so
  // that UnPause can go on from the same place.
  s->Pause();
  Run(0.3f);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(rec->Last("sizzle")->paused);
  const float held = s->Time();
  Run(0.3f);
  // Exact equality is right here: the position must not advance at all in the 18 frames between.
  EXPECT_EQ(s->Time(), held);
  s->UnPause();
  world.Frame(kFrame);
  EXPECT_FALSE(rec->Last("sizzle")->paused);

  s->Stop();
  world.Frame(kFrame);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(rec->Playing().empty());
}

// Voice 0 is the clip itself and voices 1 and 2 are the ticks, in the order of the calls. A
// one-shot's gain is the source volume times its own scale: 0.5 x 0.5 = 0.25 and 0.5 x 1 = 0.5.
TEST_F(AudioTest, OneShotsPlayOverTheClipAndEndAlone) {
  AudioSource* s = MakeSource("hum", 5);
  auto tick = MakeClip("tick", 0.1f);
  s->volume = 0.5f;
  s->Play();
  s->PlayOneShot(tick, 0.5f);
  s->PlayOneShot(tick, 1.0f);
  world.Frame(kFrame);
  ASSERT_EQ(rec->StartCount("tick"), 2);
  EXPECT_NEAR(rec->Voices()[1].params.gain, 0.25f, 1e-5f);
  EXPECT_NEAR(rec->Voices()[2].params.gain, 0.5f, 1e-5f);
  Run(0.2f);
  EXPECT_EQ(rec->Playing().size(), 1u);  // the hum alone
  EXPECT_TRUE(s->IsPlaying());

  // A one-shot on an idle source makes it play until it ends.
  AudioSource* idle = MakeSource("quiet", 1);
  idle->PlayOneShot(tick);
  // True at once, before any frame has run.
  EXPECT_TRUE(idle->IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(idle->IsPlaying());
  // A null clip is ignored and must not make the idle source count as playing.
  idle->PlayOneShot(nullptr);
  EXPECT_FALSE(idle->IsPlaying());
}

// A pile of items all dropping at once: the voices stay within the cap, the loop plays on,
// and what is stolen is the quietest (of equals, the oldest).
TEST_F(AudioTest, VoicesPastTheCapStealTheQuietestAndSpareLoops) {
  AudioSource* hum = MakeSource("hum", 5);
  hum->loop = true;
  // As quiet as the quietest drop and older than all of them, so by loudness and age alone the hum
  // would be the first to go; only its loop spares it.
  hum->volume = 0.01f;
  hum->Play();
  auto drop = MakeClip("drop", 0.5f);
  std::vector<AudioSource*> drops;
  for (int i = 0; i < 100; ++i) {
    drops.push_back(MakeSource("d" + std::to_string(i), 1));
    // Volumes rise from 0.01 to 1.00, so the first drop is the quietest and the last the loudest.
    drops.back()->volume = static_cast<float>(i + 1) / 100;
    drops.back()->PlayOneShot(drop);
  }
  world.Frame(kFrame);
  EXPECT_EQ(system->PlayingVoiceCount(), AudioSystem::kMaxVoices);
  EXPECT_TRUE(system->Saturated());
  EXPECT_TRUE(hum->IsPlaying());
  EXPECT_TRUE(drops.back()->IsPlaying());
  EXPECT_FALSE(drops.front()->IsPlaying());
  EXPECT_EQ(rec->Playing().size(), static_cast<size_t>(AudioSystem::kMaxVoices));
  // Of two as loud, the one that played longer goes.
  Run(0.6f);
  EXPECT_FALSE(system->Saturated());
  AudioSource* old = drops[50];
  old->PlayOneShot(drop);
  Run(0.1f);
  // The scale brings each drop to the loudness of the old one, 0.51: for drops[0] that is 0.01 x
  // 51. Only age then sets the old one apart, by the 0.1 s just run. The cap must be at most 50
  // here, or the loop would give drops[50] a second voice.
  for (int i = 0; i < AudioSystem::kMaxVoices; ++i)
    drops[i]->PlayOneShot(drop, old->volume / drops[i]->volume);
  world.Frame(kFrame);
  EXPECT_FALSE(old->IsPlaying());
  EXPECT_TRUE(drops[0]->IsPlaying());
}

// Sources leave in any order (one-shot copies go oldest first) and the rest play on.
TEST_F(AudioTest, SourcesLeavingInEitherOrderLeaveTheOthersPlaying) {
  for (const bool oldestFirst : {true, false}) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 6; ++i) {
      sources.push_back(MakeSource("s" + std::to_string(i), 0.5f));
      sources.back()->Play();
    }
    world.Frame(kFrame);
    // Takes sources 0, 1, 2 or 5, 4, 3, so the three left are 3 to 5 or 0 to 2, which is what
    // "first" below selects.
    for (int i = 0; i < 3; ++i)
      world.Destroy(&sources[oldestFirst ? i : 5 - i]->Owner());
    // Destroy takes effect when the frame ends, so the survivors are checked only after this step.
    world.Frame(kFrame);
    const int first = oldestFirst ? 3 : 0;
    for (int i = first; i < first + 3; ++i)
      EXPECT_TRUE(sources[i]->IsPlaying()) << i;
    // With the two frames above this makes 32, just past the 30 that a 0.5 s clip lasts.
    Run(0.5f);
    for (int i = first; i < first + 3; ++i)
      EXPECT_FALSE(sources[i]->IsPlaying()) << "ended on time: " << i;
    EXPECT_EQ(system->PlayingVoiceCount(), 0);
  }
}

// Source and listener share the height 1 and the listener stands at x = 0, so the distance is
// simply the source's x.
TEST_F(AudioTest, DistanceAttenuationAndPlaceFromTheListener) {
  GameObject* ears = world.CreateObject("Camera");
  ears->AddComponent<AudioListener>();
  ears->SetPosition({0, 1, 0});
  ears->SetEulerAngles({0, 90, 0});  // facing +X
  AudioSource* s = MakeSource("bell", 10);
  s->spatialBlend = 1;
  s->minDistance = 1;
  s->maxDistance = 10;
  s->Play();
  struct Case {
    float x, blend, gain;
  };
  // The attenuated gain is minDistance over the distance, with the distance held between
  // minDistance and maxDistance: 0.5 m gives 1, 4 m gives 0.25, and 30 m counts as 10 and gives
  // 0.1. The blend mixes that with full gain: at 2 m and blend 0.5 it is halfway between 1 and
  // 0.5, so 0.75.
  const Case cases[] = {{0.5f, 1, 1},  {2, 1, 0.5f},     {4, 1, 0.25f},
                        {30, 1, 0.1f}, {2, 0.5f, 0.75f}, {30, 0, 1}};
  for (const Case& c : cases) {
    s->Owner().SetPosition({c.x, 1, 0});
    s->spatialBlend = c.blend;
    world.Frame(kFrame);
    EXPECT_NEAR(rec->Last("bell")->params.gain, c.gain, 1e-4f) << c.x << " m, blend " << c.blend;
  }
  // Ahead of a listener facing +X lies along its own +Z.
  s->Owner().SetPosition({3, 1, 0});
  s->spatialBlend = 1;
  world.Frame(kFrame);
  const VoiceParams& p = rec->Last("bell")->params;
  EXPECT_TRUE(p.spatial);
  // The backend gets the position in the listener's own space, not the world's: world (3, 1, 0)
  // becomes 3 along Z and 0 along X.
  EXPECT_NEAR(p.position.z, 3, 1e-4f);
  EXPECT_NEAR(p.position.x, 0, 1e-4f);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakeStarts) {
  AudioSource* s = MakeSource("hum", 5);
  s->loop = true;
  s->playOnAwake = true;
  // The flag was set after the component had been added, so the object is switched off and on to
  // enable the source again with the flag in place.
  s->Owner().SetActive(false);
  s->Owner().SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  world.Frame(kFrame);
  EXPECT_EQ(rec->Playing().size(), 1u);
  s->Owner().SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  // No frame runs in between: disabling ends the voice at once.
  EXPECT_TRUE(rec->Playing().empty());
  s->Play();  // an inactive source cannot play
  s->PlayOneShot(s->clip);
  EXPECT_FALSE(s->IsPlaying());
  // A destroyed source leaves no voice behind.
  s->Owner().SetActive(true);
  world.Frame(kFrame);
  world.Destroy(&s->Owner());
  world.Frame(kFrame);
  EXPECT_TRUE(rec->Playing().empty());
  EXPECT_EQ(system->PlayingVoiceCount(), 0);
}

// Without any device the game runs on silently and every source keeps its state. A windowed
// start opens the device when there is one and falls back to silence when there is none.
class AudioNoDevice : public ::testing::TestWithParam<bool> {};

TEST_P(AudioNoDevice, SourcesKeepTheirState) {
  World world;
  EngineOptions options;
  options.headless = GetParam();
  InstallAudio(world, options);
  AudioSystem* system = world.GetService<AudioSystem>();
  ASSERT_NE(system, nullptr);
  // Whether a windowed run finds a device depends on the machine, so only the headless case can
  // say that nothing is audible.
  if (options.headless) {
    EXPECT_FALSE(system->Backend().Audible());
  }
  auto* s = world.CreateObject("S")->AddComponent<AudioSource>();
  s->clip = {"beep", MakeClip("beep", 0.5f)};
  s->Play();
  // 15 frames are 0.25 s, half of the clip; the 30 after them pass its 0.5 s end. Time must
  // advance like this even with no device to play on.
  for (int i = 0; i < 15; ++i)
    world.Frame(kFrame);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 15 * kFrame, 1e-3f);
  for (int i = 0; i < 30; ++i)
    world.Frame(kFrame);
  EXPECT_FALSE(s->IsPlaying());

  // Swapping in a backend later picks up what plays from where it is, as loud as it is then
  // (a silent backend is told nothing in the meantime).
  s->loop = true;
  s->volume = 0.5f;
  s->Play();
  for (int i = 0; i < 10; ++i)
    world.Frame(kFrame);
  auto recorder = std::make_unique<AudioRecorder>();
  AudioRecorder* rec = recorder.get();
  system->SetBackend(std::move(recorder));
  // The new backend learns of the running voice on this frame, which is why the offset is 11
  // frames: ten before the swap and this one.
  world.Frame(kFrame);
  ASSERT_NE(rec->Last("beep"), nullptr);
  EXPECT_NEAR(rec->Last("beep")->offset, 11 * kFrame, 1e-3f);
  EXPECT_FLOAT_EQ(rec->Last("beep")->params.gain, system->HeardGain(*s));
  EXPECT_GT(rec->Last("beep")->params.gain, 0);
}

INSTANTIATE_TEST_SUITE_P(HeadlessOrWindowed, AudioNoDevice, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "Headless" : "Windowed");
                         });

TEST(AudioClipNames, MissingOrBadNamesAreErrorsNotCrashes) {
  World world;
  InstallAudio(world, std::make_unique<SilentBackend>());
  for (const char* name : {"no_such_sound", "../../etc/passwd", ""}) {
    EXPECT_EQ(world.assets.Get<AudioClip>(name).ptr, nullptr) << name;
  }
  // At least two of the three bad names must leave a log entry; the test does not fix which.
  EXPECT_GE(world.log.History().size(), 2u);
  auto* s = world.CreateObject("S")->AddComponent<AudioSource>();
  s->Play();  // no clip: nothing happens
  world.Frame(kFrame);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_NE(world.assets.Get<AudioMixer>("Main").ptr, nullptr);
}

// The sounds tools/sounds makes at build time load through "clip:" as content names them.
TEST(AudioGenerated, SynthesizedSoundsLoad) {
  // One file stands for the whole set: without it the test is skipped, since the sounds come from
  // a separate build target.
  if (!std::filesystem::exists(GeneratedDir() + "/sounds/click.wav"))
    GTEST_SKIP() << "generated sounds not built (target generated_sounds)";
  World world;
  InstallAudio(world, std::make_unique<SilentBackend>());
  struct Case {
    const char* name;
    float minLength, maxLength;
  };
  // Wide ranges rather than exact lengths, so a sound can be retuned without touching the test
  // while an empty or runaway one still fails.
  const Case cases[] = {{"click", 0.01f, 0.1f},
                        {"tick", 0.005f, 0.05f},
                        {"sizzle", 2, 4},
                        {"squeeze", 1, 2},
                        {"bell", 1, 3},
                        {"coins", 0.3f, 1},
                        {"pour", 8, 9},
                        {"door_creak", 0.5f, 2},
                        {"break", 0.3f, 1.5f},
                        {"drop", 0.2f, 1},
                        {"phone_ring", 2, 4},
                        {"ambience_hum", 4, 8},
                        {"footstep_tile_1", 0.05f, 0.5f},
                        {"footstep_metal_4", 0.05f, 0.6f}};
  for (const Case& c : cases) {
    auto clip = world.assets.Get<AudioClip>(c.name);
    ASSERT_NE(clip.ptr, nullptr) << c.name;
    EXPECT_GE(clip->Length(), c.minLength) << c.name;
    EXPECT_LE(clip->Length(), c.maxLength) << c.name;
  }
}

//---- WAV files -----------------------------------------------------------------------------------

std::string Wav(int format, int channels, int rate, int bits, const std::string& data) {
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const std::string fmt = u16(format) + u16(channels) + u32(rate) +
                          u32(rate * channels * bits / 8) + u16(channels * bits / 8) + u16(bits);
  const std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" +
                           u32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(AudioWav, ParsesPcmAndRefusesTheRest) {
  std::string error;
  // The explicit length 4 is needed because the data holds a zero byte, where a plain C string
  // would end. The bytes ff 7f, low byte first, are 0x7fff or 32767.
  auto mono = ParseWav(Wav(1, 1, 22050, 16, std::string("\x01\x00\xff\x7f", 4)), "m", error);
  ASSERT_NE(mono, nullptr) << error;
  EXPECT_EQ(mono->Frames(), 2);
  EXPECT_EQ(mono->samples[1], 32767);
  auto stereo = ParseWav(Wav(1, 2, 44100, 16, std::string(8, '\0')), "s", error);
  ASSERT_NE(stereo, nullptr);
  // Frames count one sample per channel: 8 bytes over 2 channels of 2 bytes make 2.
  EXPECT_EQ(stereo->Frames(), 2);
  auto eight = ParseWav(Wav(1, 1, 8000, 8, "\x80\xff"), "e", error);
  ASSERT_NE(eight, nullptr);
  // 8-bit WAV samples are unsigned with 0x80 as the middle, so that byte must become 0.
  EXPECT_EQ(eight->samples[0], 0);
  EXPECT_NEAR(eight->Length(), 2.0f / 8000, 1e-7f);

  const std::string good = Wav(1, 1, 8000, 16, std::string(100, '\0'));
  struct Bad {
    std::string bytes;
    const char* why;
  };
  const Bad bad[] = {
      {"", "RIFF"},
      {"RIFF\x04\0\0\0WAVX", "RIFF"},
      {good.substr(0, good.size() - 10), "past the end"},
      {Wav(3, 1, 8000, 32, std::string(8, '\0')), "not PCM"},
      {Wav(1, 3, 8000, 16, std::string(12, '\0')), "channels"},
      {Wav(1, 1, 8000, 24, std::string(12, '\0')), "24-bit"},
      {Wav(1, 1, 0, 16, std::string(4, '\0')), "sample rate"},
  };
  for (const Bad& b : bad) {
    // Emptied so that a message from the previous case cannot satisfy the search below.
    error.clear();
    EXPECT_EQ(ParseWav(b.bytes, "x", error), nullptr) << b.why;
    EXPECT_NE(error.find(b.why), std::string::npos) << error;
  }
}

//---- The OpenAL mix, rendered through a loopback device ------------------------------------------

TEST(AudioOpenAl, LoopbackMixFollowsTheLevels) {
  std::string error;
  auto backend = OpenAlBackend::OpenLoopback(48000, error);
  if (!backend) GTEST_SKIP() << error;
  OpenAlBackend* al = backend.get();
  World world;
  AudioSystem& system = InstallAudio(world, std::move(backend));
  auto* s = world.CreateObject("S")->AddComponent<AudioSource>();
  s->clip = {"tone", MakeClip("tone", 2, 1, 48000)};
  s->loop = true;
  s->Play();
  // 800 stereo frames, interleaved: at 48000 a second that is one kFrame of sound, so rendering a
  // block keeps pace with the world.
  std::vector<float> out(2 * 800);
  auto peak = [&] {
    world.Frame(kFrame);
    al->Render(out.data(), 800);  // the first block may carry the previous level's tail
    al->Render(out.data(), 800);
    float p = 0;
    for (float v : out)
      p = std::max(p, std::fabs(v));
    return p;
  };
  // The reference for the later ratio, as the absolute level depends on OpenAL's mix. The sine
  // repeats about every 31 samples, so each block of 800 holds many peaks.
  const float full = peak();
  EXPECT_GT(full, 0.05f);
  system.Mixer().SetFloat("sound", -80);
  // Exactly zero: a silent group must add nothing to the mix, not merely something faint.
  EXPECT_EQ(peak(), 0.0f);
  system.Mixer().SetFloat("sound", -6.0206f);
  EXPECT_NEAR(peak() / full, 0.5f, 0.05f);
}

// A clip from a file holds no samples until it first plays; once OpenAL has its copy they go
// again, the clip plays again all the same, and its file gives the samples back when asked.
TEST(AudioOpenAl, FileClipsReadTheirSamplesOnFirstPlayAndLetThemGo) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "diner-audio-lazy-clip.wav").string();
  std::string samples;
  // A square wave, 50 samples up and 50 down, 4800 frames or 0.1 s in all. Its values are easy to
  // check at given indices when the samples are read back.
  for (int i = 0; i < 4800; ++i) {
    const auto v = static_cast<int16_t>(i % 100 < 50 ? 12000 : -12000);
    samples += {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  }
  {
    // The inner scope closes the stream, so the whole file is on disk before it is loaded.
    std::ofstream out(path, std::ios::binary);
    out << Wav(1, 1, 48000, 16, samples);
  }
  std::string error;
  auto clip = LoadWavFile(path, "square", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_TRUE(clip->samples.empty());
  // The frame count and length must be right without samples in memory, since they are asked for
  // before the first play.
  EXPECT_EQ(clip->Frames(), 4800);
  EXPECT_NEAR(clip->Length(), 0.1f, 1e-6f);

  auto backend = OpenAlBackend::OpenLoopback(48000, error);
  if (!backend) GTEST_SKIP() << error;
  OpenAlBackend* al = backend.get();
  World world;
  InstallAudio(world, std::move(backend));
  auto* s = world.CreateObject("S")->AddComponent<AudioSource>();
  s->clip = {"square", clip};
  std::vector<float> out(2 * 800);
  // Starts the clip afresh on each call. One block covers 800 of its 4800 frames, so it is
  // rendered well before the clip ends.
  auto peak = [&] {
    s->Play();
    world.Frame(kFrame);
    al->Render(out.data(), 800);
    float p = 0;
    for (float v : out)
      p = std::max(p, std::fabs(v));
    return p;
  };
  EXPECT_GT(peak(), 0.05f);
  EXPECT_TRUE(clip->samples.empty()) << "OpenAL holds the samples; the clip need not";
  EXPECT_EQ(clip->Frames(), 4800);
  // The clip's own samples are gone by now, so this play has to work without them.
  EXPECT_GT(peak(), 0.05f);
  ASSERT_TRUE(clip->ReadSamples(error)) << error;
  EXPECT_EQ(clip->samples[0], 12000);
  // Index 50 is the first sample of the low half, which shows the real data came back and not just
  // its start.
  EXPECT_EQ(clip->samples[50], -12000);
  // Only now, because ReadSamples above goes back to the file.
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace diner
