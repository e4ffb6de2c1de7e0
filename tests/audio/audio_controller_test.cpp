// One-shot sounds, pitch variation, the "sound" fade and distance-scaled volume.
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "audio/audio_object.h"
#include "audio/audio_source_controller.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "tests/player/player_rig.h"

namespace diner::test {
namespace {

// Sets up a world holding one AudioController, whose three one-shot sounds are templates built by
// hand, each with an AudioSource and an AudioObject. A test calls the controller or a sound
// component, lets time pass in steps of kFrame, then looks at the outcome: the spawned copies
// still in the world, the fields of a source, or the levels in the mixer. World and controller
// belong to the fixture, so no test sees another's sounds or fades.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallEngine(world, TestOptions());
    audio = world.CreateObject("Audio")->AddComponent<AudioController>();
    audio->grabObjectCombineSound = OneShot("Click", 1);
    audio->dropSound = OneShot("Drop", 0.9f);
    audio->dialogLetterTick = OneShot("Tick", 1);
    audio->Owner().SetPosition(Vector3(1, 2, 3));
    world.Frame(kFrame);
  }

  // The root is detached, so the template itself is not among Copies(): three spawns give a count
  // of exactly 3.
  Asset<Template> OneShot(const std::string& name, float volume) {
    auto t = std::make_shared<Template>();
    t->root = world.CreateDetached(name);
    auto* source = t->root->AddComponent<AudioSource>();
    source->volume = volume;
    source->clip = {"long", LongClip()};
    t->root->AddComponent<AudioObject>();
    return {name, t};
  }
  // Three seconds of silence: longer than a one-shot lives.
  static std::shared_ptr<AudioClip> LongClip() {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(3 * clip->sampleRate, 0);
    return clip;
  }
  // The pointers belong to the world and die with their copies, so ask again after time has
  // passed.
  std::vector<AudioObject*> Copies() const { return world.FindAll<AudioObject>(); }
  float Level(const char* parameter) {
    // A level no test expects: if the mixer leaves it unwritten, the comparison fails.
    float db = 12345;
    world.GetService<AudioSystem>()->Mixer().GetFloat(parameter, db);
    return db;
  }
  void Seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: a quotient of 11.9999 runs 12 frames, where plain
    // truncation would run 11.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i)
      world.Frame(kFrame);
  }

  World world;
  AudioController* audio = nullptr;
};

TEST_F(AudioTest, OneShotsPlayAtOnceAndLiveOneSecond) {
  EXPECT_EQ(AudioController::instance.Get(), audio);
  audio->SpawnCombineSoundAtPos(Vector3(4, 0, 0));
  audio->SpawnDropSound(Vector3(0, 0, 4), 0.5f);
  audio->SpawnDialogLetterTick();
  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 3u);
  for (AudioObject* copy : copies)
    EXPECT_TRUE(copy->Source()->IsPlaying());
  EXPECT_EQ(copies[0]->Owner().Position(), Vector3(4, 0, 0));
  EXPECT_FLOAT_EQ(copies[1]->Source()->volume, 0.5f);  // the template's 0.9 is ignored
  // The tick takes no position and appears at the controller's own, set in SetUp.
  EXPECT_EQ(copies[2]->Owner().Position(), Vector3(1, 2, 3));
  // Looking at 0.9 s and again at 1.1 s brackets the one-second life with room for frame rounding.
  Seconds(0.9f);
  EXPECT_EQ(Copies().size(), 3u);
  Seconds(0.2f);
  EXPECT_EQ(Copies().size(), 0u);  // cut off although the clip runs 3 s
}

TEST_F(AudioTest, PitchVariesAroundTheBasePitch) {
  auto* object = world.CreateObject("Door");
  auto* source = object->AddComponent<AudioSource>();
  source->clip = {"long", LongClip()};
  auto* sound = object->AddComponent<AudioObject>();
  world.Frame(kFrame);

  sound->randomPitchRange = 0;
  sound->PlayWithPitch(1.5f);
  EXPECT_FLOAT_EQ(source->pitch, 1.5f);
  // With a range of 0 the source keeps the 1.5 it last had; it does not return to the base pitch.
  sound->PlayAudioOnThisObject();
  EXPECT_FLOAT_EQ(source->pitch, 1.5f);

  sound->randomPitchRange = 0.2f;
  // Both start outside 0.8 to 1.2, so the first play replaces them.
  float lowest = 2, highest = 0;
  for (int i = 0; i < 200; ++i) {
    sound->PlayAudioOnThisObject();
    lowest = std::min(lowest, source->pitch);
    highest = std::max(highest, source->pitch);
  }
  EXPECT_GE(lowest, 0.8f);  // around the base pitch of 1, never drifting
  EXPECT_LE(highest, 1.2f);
  // The inner bounds show that the pitch really spreads to both sides; a constant 1 would pass the
  // two checks above.
  EXPECT_LT(lowest, 0.9f);
  EXPECT_GT(highest, 1.1f);
}

TEST_F(AudioTest, PlayingWithoutASourceDoesNothing) {
  auto* bare = world.CreateObject("Bare")->AddComponent<AudioObject>();
  world.Frame(kFrame);
  bare->PlayAudioOnThisObject();
  bare->PlayWithPitch(2);
  EXPECT_EQ(bare->Source(), nullptr);
}

TEST_F(AudioTest, AReplacedFadeStartsWhereTheFirstGotTo) {
  audio->SetMaster(-6);
  audio->FadeMasterTo(-80, 0.4f);
  Seconds(0.2f);
  // Halfway through the 0.4 s from 0 to -80 is about -40; the tolerance covers a few frames'
  // steps.
  EXPECT_NEAR(Level("sound"), -40, 4);
  audio->FadeMasterTo(0, 1.3f);
  const float reached = Level("sound");
  world.Frame(kFrame);
  EXPECT_NEAR(Level("sound"), reached, 2);  // no jump back to the start
  // With the single frame above, this stops just short of the 1.3 s fade; the next 0.2 s passes
  // its end.
  Seconds(1.2f);
  EXPECT_TRUE(audio->IsFading());
  Seconds(0.2f);
  EXPECT_FALSE(audio->IsFading());
  EXPECT_FLOAT_EQ(Level("sound"), 0);
  EXPECT_FLOAT_EQ(Level("master"), -6);  // fades never touch the player's volume
}

TEST_F(AudioTest, LevelsGoToTheirOwnParameters) {
  audio->SetMaster(-3);
  audio->SetSound(-12);
  audio->SetMusic(-20);
  EXPECT_FLOAT_EQ(Level("master"), -3);
  EXPECT_FLOAT_EQ(Level("sound"), -12);
  EXPECT_FLOAT_EQ(Level("uiSounds"), -20);
  // Despite its name this reads "sound", the parameter the fades move, and not the -3 in "master".
  EXPECT_FLOAT_EQ(audio->GetMasterLevel(), -12);
  audio->FadeMasterTo(-30, 0);  // no time: at once
  EXPECT_FLOAT_EQ(Level("sound"), -30);
}

TEST_F(AudioTest, TurnOffStopsTheSourcesUnderTheManager) {
  GameObject* child = world.CreateObject("Music", &audio->Owner());
  auto* music = child->AddComponent<AudioSource>();
  music->clip = {"long", LongClip()};
  music->loop = true;
  auto* fresh = world.CreateObject("Fresh");  // a new manager collects its sources at start
  // Inactive until the child source is in place, so the manager's start finds it.
  fresh->SetActive(false);
  GameObject* freshChild = world.CreateObject("Music", fresh);
  auto* other = freshChild->AddComponent<AudioSource>();
  other->clip = music->clip;
  auto* manager = fresh->AddComponent<AudioController>();
  fresh->SetActive(true);
  world.Frame(kFrame);
  other->Play();
  manager->TurnOffAllSound();
  EXPECT_FALSE(other->IsPlaying());
}

TEST_F(AudioTest, VolumeRisesWithThePlayersDistance) {
  PlayerRig rig = MakePlayer(world);
  GameObject* point = world.CreateObject("Point");
  auto* object = world.CreateObject("Hum");
  object->AddComponent<AudioSource>();
  auto* control = object->AddComponent<AudioSourceController>();
  // Distance is measured from this point to the player, so the test moves the point and leaves the
  // humming object where it is.
  control->soundSourcePosition = point;
  world.Frame(kFrame);
  struct Case {
    float distance;
    float volume;
  };
  // The volumes fit 0.2 + 0.4 * distance, capped at 1: distance 1 gives 0.6, 2 reaches 1, and 5
  // stays there.
  for (const Case c : {Case{0, 0.2f}, Case{1, 0.6f}, Case{2, 1}, Case{5, 1}}) {
    SCOPED_TRACE(c.distance);
    point->SetPosition(rig.body->Position() + Vector3(c.distance, 0, 0));
    // Called directly, so no frame can move the player between placing the point and measuring.
    control->Update();
    EXPECT_NEAR(control->distance, c.distance, 1e-4f);
    EXPECT_NEAR(object->GetComponent<AudioSource>()->volume, c.volume, 1e-4f);
  }
}

}  // namespace
}  // namespace diner::test
