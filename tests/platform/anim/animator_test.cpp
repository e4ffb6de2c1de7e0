// The animator: clip sampling and files, parameters and transitions, cross-fade timing,
// playing from the start, head look-at, and animators authored in a scene file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/anim_module.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_follower.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/data_module.h"

namespace diner {
namespace {

// A clip that swings one bone about X from `from` to `to` degrees over `length` seconds.
std::shared_ptr<AnimationClip> Swing(const std::string& bone, float from, float to, float length,
                                     bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = length;
  clip->loop = loop;
  BoneTrack t;
  t.path = bone;
  t.rotation = {{0, Quaternion::Euler(from, 0, 0)}, {length, Quaternion::Euler(to, 0, 0)}};
  clip->tracks.push_back(t);
  return clip;
}

float PitchOf(const GameObject& o) {
  return SignedAngle(o.LocalEulerAngles().x);
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    world.time.maximumDeltaTime = 1;  // frames of exactly 0.125 s
    InstallAnim(world, EngineOptions{});
    figure = world.CreateObject("Figure");
    GameObject* hips = world.CreateObject("Hips", figure);
    leg = world.CreateObject("LegL", hips);
    GameObject* torso = world.CreateObject("Torso", hips);
    head = world.CreateObject("Head", torso);
    head->SetLocalPosition({0, 1.6f, 0});
    animator = figure->AddComponent<Animator>();
    // Idle holds the leg at 0 for 2 s; Walk swings it 0 -> 40 over 1 s; Give (once) 0 -> 90.
    animator->states = {{"Idle", {"idle", Swing("Hips/LegL", 0, 0, 2, true)}, 1},
                        {"Walk", {"walk", Swing("Hips/LegL", 0, 40, 1, true)}, 1},
                        {"Give", {"give", Swing("Hips/LegL", 0, 90, 1, false)}, 1}};
    animator->parameters = {{"walk", AnimatorParameterType::Bool, 0},
                            {"wave", AnimatorParameterType::Trigger, 0},
                            {"speed", AnimatorParameterType::Float, 0}};
    animator->transitions = {
        {"Idle", "Walk", {{"walk", "true", 0}}, 0.25f, false, 1},
        {"Walk", "Idle", {{"walk", "false", 0}}, 0.25f, false, 1},
        {"*", "Give", {{"wave", "true", 0}}, 0, false, 1},
        {"Give", "Idle", {}, 0.5f, true, 1},
    };
    animator->SetEnabled(false);  // states came after it was enabled: enter the default again
    animator->SetEnabled(true);
  }

  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
      world.Frame(dt);
  }

  World world;
  GameObject* figure = nullptr;
  GameObject* leg = nullptr;
  GameObject* head = nullptr;
  Animator* animator = nullptr;
};

TEST(AnimationClip, SamplesBetweenAndHoldsOutsideKeys) {
  const std::vector<VectorKey> keys = {{0.5f, {0, 0, 0}}, {1.5f, {2, 4, 0}}};
  struct Case {
    float t;
    Vector3 v;
  };
  const Case cases[] = {
      {0, {0, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {1, 2, 0}}, {1.5f, {2, 4, 0}}, {9, {2, 4, 0}}};
  for (const Case& c : cases) {
    const Vector3 v = SampleVector(keys, c.t, {});
    EXPECT_NEAR(v.x, c.v.x, 1e-5f) << c.t;
    EXPECT_NEAR(v.y, c.v.y, 1e-5f) << c.t;
  }
  EXPECT_EQ(SampleVector({}, 1, {7, 7, 7}), Vector3(7, 7, 7));
  const std::vector<RotationKey> turn = {{0, Quaternion::Euler(0, 0, 0)},
                                         {1, Quaternion::Euler(0, 90, 0)}};
  EXPECT_NEAR(SampleRotation(turn, 0.5f, {}).EulerAngles().y, 45, 1e-3f);
}

TEST(AnimationClip, ParsesFilesAndNamesWhatIsWrong) {
  std::string error;
  auto clip = ParseAnimationClip(R"({
      // a comment is fine
      "length": 2, "loop": false,
      "tracks": [{ "path": "Hips/LegL", "rotation": [[0, 10, 0, 0], [2, 30, 0, 0]],
                   "position": [[1, 0, 1, 0]] }] })",
                                 "Test", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_FALSE(clip->loop);
  EXPECT_EQ(clip->length, 2);
  ASSERT_EQ(clip->tracks.size(), 1u);
  EXPECT_EQ(clip->tracks[0].path, "Hips/LegL");
  EXPECT_NEAR(SampleRotation(clip->tracks[0].rotation, 1, {}).EulerAngles().x, 20, 1e-3f);

  struct Bad {
    const char* text;
    const char* message;
  };
  const Bad bad[] = {
      {"[1, 2", "line 1"},
      {R"({"length": 0})", "length: expected a number of seconds above 0"},
      {R"({"length": 1, "speed": 2})", "speed: expected one of length, loop, tracks"},
      {R"({"tracks": [{"path": "A", "rotation": [[0.5, 1, 2, 3], [0.2, 1, 2, 3]]}]})",
       "tracks[0].rotation[1]: expected times in ascending order"},
      {R"({"length": 1, "tracks": [{"scale": [[2, 1, 1, 1]]}]})",
       "tracks[0].scale[0]: expected a time within [0, length]"},
      {R"({"tracks": [{"position": [[0, 1, 1]]}]})", "tracks[0].position[0]: expected [time, x"},
      {R"({"tracks": [{"paht": "A"}]})", "tracks[0].paht: expected one of"},
  };
  for (const Bad& b : bad) {
    error.clear();
    EXPECT_EQ(ParseAnimationClip(b.text, "Bad", error), nullptr) << b.text;
    EXPECT_NE(error.find(b.message), std::string::npos) << error;
  }
}

TEST_F(AnimatorTest, ParametersChooseTransitions) {
  constexpr float dt = 0.125f;
  world.Frame(dt);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetBool("walk", true);
  world.Frame(dt);
  // The fade takes 0.25 of Idle's 2 s.
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->NextStateName(), "Walk");
  Frames(3, dt);
  EXPECT_TRUE(animator->IsInTransition());
  world.Frame(dt);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);  // Walk ran through the fade

  // A trigger fires once, from any state, and is consumed.
  animator->SetTrigger("wave");
  world.Frame(dt);
  EXPECT_EQ(animator->CurrentStateName(), "Give");
  EXPECT_FALSE(animator->GetBool("wave"));
  // Give returns to Idle at its end (exit time 1) with a 0.5 s fade.
  Frames(7, dt);
  EXPECT_FALSE(animator->IsInTransition());
  world.Frame(dt);
  EXPECT_EQ(animator->NextStateName(), "Idle");
  // The walk bool is still set: once the fade has landed, Idle goes on to Walk.
  Frames(4, dt);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(animator->NextStateName(), "Walk");
}

// A second figure walks when the first does and stops with it; a follower with no source or
// no animator of its own does nothing.
TEST_F(AnimatorTest, AFollowerWalksWhenItsSourceWalks) {
  GameObject* partner = world.CreateObject("Partner");
  auto* second = partner->AddComponent<Animator>();
  second->states = animator->states;
  second->parameters = animator->parameters;
  second->transitions = animator->transitions;
  second->SetEnabled(false);
  second->SetEnabled(true);
  partner->AddComponent<AnimatorFollower>()->source = animator;
  world.CreateObject("Lonely")->AddComponent<AnimatorFollower>()->source = animator;
  world.Frame(0.125f);
  animator->SetBool("walk", true);
  Frames(6, 0.125f);
  EXPECT_TRUE(second->GetBool("walk"));
  EXPECT_EQ(second->CurrentStateName(), "Walk");
  animator->SetBool("walk", false);
  Frames(6, 0.125f);
  EXPECT_FALSE(second->GetBool("walk"));
  EXPECT_EQ(second->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, CrossFadeTimingAndBlend) {
  constexpr float dt = 0.125f;
  animator->transitions.clear();  // code alone drives the states here
  animator->Play("Give");
  world.Frame(dt);
  EXPECT_NEAR(PitchOf(*leg), 0, 1e-3f);  // Play shows the first pose
  Frames(4, dt);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
  EXPECT_NEAR(PitchOf(*leg), 45, 1e-2f);

  // Half of Give's 1 s: the fade lands 0.5 s after the phase that starts it.
  animator->CrossFade("Walk", 0.5f);
  EXPECT_EQ(animator->CurrentStateName(), "Give");
  EXPECT_EQ(animator->NextStateName(), "Walk");
  for (float progress : {0.0f, 0.25f, 0.5f, 0.75f}) {
    world.Frame(dt);
    ASSERT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(animator->TransitionProgress(), progress);
  }
  // Give has reached 1 s (90°) and Walk 0.375 s (15°): three quarters toward Walk.
  EXPECT_NEAR(PitchOf(*leg), 90 + (15 - 90) * 0.75f, 0.05f);
  world.Frame(dt);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);

  // A fade over a fade starts from the pose showing, held still.
  animator->CrossFade("Give", 1);  // over Walk's 1 s
  Frames(2, dt);                   // Walk at 0.75 s (30°), Give at 0.125 s (11.25°), 1/8 in
  const float held = 30 + (11.25f - 30) * 0.125f;
  EXPECT_NEAR(PitchOf(*leg), held, 0.05f);
  animator->CrossFade("Idle", 1);  // over Give's 1 s
  EXPECT_EQ(animator->CurrentStateName(), "Give");
  EXPECT_EQ(animator->NextStateName(), "Idle");
  world.Frame(dt);
  EXPECT_NEAR(PitchOf(*leg), held, 0.05f);  // no jump
  Frames(4, dt);
  EXPECT_NEAR(PitchOf(*leg), held * 0.5f, 0.05f);  // half-way to Idle's 0°
  Frames(4, dt);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator->IsInTransition());

  // A fraction of 0 jumps at once; unknown names change nothing and warn once each.
  animator->CrossFade("Idle", 0);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator->IsInTransition());
  const size_t logged = world.log.History().size();
  animator->CrossFade("Dance", 0.2f);
  animator->Play("Dance");
  animator->Play("Dance");
  animator->SetBool("nope", true);
  animator->SetFloat("walk", 1);  // a bool, not a float
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("walk"));
  EXPECT_EQ(world.log.History().size(), logged + 4);
}

TEST_F(AnimatorTest, LoopingAndHeldStates) {
  constexpr float dt = 0.125f;
  animator->transitions.clear();
  animator->Play("Walk");
  Frames(13, dt);  // its first pose, then 1.5 s into a 1 s loop
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
  EXPECT_NEAR(PitchOf(*leg), 20, 1e-2f);
  animator->speed = 2;
  animator->Play("Give");
  Frames(7, dt);  // 1.5 s of a 1 s clip at double speed: held at its end
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
  EXPECT_NEAR(PitchOf(*leg), 90, 1e-2f);
  EXPECT_FLOAT_EQ(animator->CurrentStateLength(), 1);  // the state's own length
}

// Turns the head toward a point with an authored weight, as the customer does.
class LookAtProbe : public Component {
  DINER_COMPONENT(LookAtProbe)
 public:
  Vector3 target;
  float weight = 1;
  int calls = 0;
  void OnAnimatorLookAt(Animator& a) override {
    ++calls;
    a.SetLookAtPosition(target);
    a.SetLookAtWeight(weight);
  }
};
DINER_REGISTER(LookAtProbe) {
  type.Base<Component>();
}

TEST_F(AnimatorTest, HeadLooksAtThePointByTheWeight) {
  animator->headBone = "Hips/Torso/Head";
  animator->lookAtMaxAngle = 80;
  auto* probe = figure->AddComponent<LookAtProbe>();
  probe->target = head->Position() + Vector3(1, 0, 1);  // 45° to the right
  struct Case {
    float weight, yaw;
  };
  const Case cases[] = {{1, 45}, {0.5f, 22.5f}, {0, 0}, {1, 45}};
  for (const Case& c : cases) {
    probe->weight = c.weight;
    Frames(3, 0.1f);  // repeated frames must not add up
    EXPECT_NEAR(SignedAngle(head->EulerAngles().y), c.yaw, 0.05f) << c.weight;
  }
  EXPECT_EQ(probe->calls, 12);
  // Behind the figure: turned at most lookAtMaxAngle.
  probe->target = head->Position() + Vector3(0.2f, 0, -1);
  world.Frame(0.1f);
  EXPECT_NEAR(Angle(head->Forward(), Vector3::Forward()), 80, 0.05f);
  // A disabled helper leaves the head as animated.
  probe->SetEnabled(false);
  world.Frame(0.1f);
  EXPECT_NEAR(Angle(head->Forward(), Vector3::Forward()), 0, 0.05f);
}

TEST_F(AnimatorTest, MissingBonesAndDisabledAnimators) {
  animator->states.push_back({"Broken", {"broken", Swing("Hips/NoSuchBone", 0, 10, 1, true)}, 1});
  animator->Play("Broken");
  Frames(3, 0.1f);  // warns once and poses nothing
  int warnings = 0;
  for (const LogEntry& e : world.log.History())
    warnings += e.message.find("NoSuchBone") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
  animator->SetEnabled(false);
  const float before = animator->NormalizedTime();
  Frames(3, 0.1f);
  EXPECT_EQ(animator->NormalizedTime(), before);
  EXPECT_EQ(world.GetService<AnimationSystem>()->AnimatorCount(), 0u);
  // Enabling again starts over in the default state.
  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

//---- Authored in a scene file --------------------------------------------------------------------

class AuthoredAnimatorTest : public ::testing::Test {
 protected:
  AuthoredAnimatorTest() {
    dir = std::filesystem::temp_directory_path() / ("anim_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    EngineOptions options;
    InstallData(world, options);
    InstallAnim(world, options);
    world.assets.Put("animation", "Wave", Swing("Arm", 0, 60, 1, false));
  }
  ~AuthoredAnimatorTest() override { std::filesystem::remove_all(dir); }

  std::string Load(const std::string& animatorFields) {
    const std::string path = (dir / "a.scene.json").string();
    std::ofstream(path) << R"({ "objects": [ { "name": "Clock", "components": [
        { "type": "Animator", )"
                        << animatorFields << R"( } ], "children": [ { "name": "Arm" } ] } ] })";
    return world.LoadSceneNow(path);
  }

  World world;
  std::filesystem::path dir;
};

TEST_F(AuthoredAnimatorTest, StatesAndTransitionsFromFields) {
  ASSERT_EQ(
      Load(R"("states": [{ "name": "Still" }, { "name": "AlarmAnim", "clip": "animation:Wave" }],
      "parameters": [{ "name": "ring", "type": "trigger" }, { "name": "level", "type": "int",
                       "default": 2 }],
      "transitions": [{ "from": "Still", "to": "AlarmAnim", "duration": 0,
                        "conditions": [{ "parameter": "ring", "mode": "true" },
                                       { "parameter": "level", "mode": ">", "threshold": 1 }] }])"),
      "");
  auto* animator = world.FindFirst<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->GetInteger("level"), 2);
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Still");
  animator->SetTrigger("ring");
  world.Frame(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "AlarmAnim");
  // Operations for authored events.
  ASSERT_TRUE(world.CallOperation(*animator, "Play", std::string("Still")));
  EXPECT_EQ(animator->CurrentStateName(), "Still");
}

TEST_F(AuthoredAnimatorTest, AuthoringErrorsStopTheLoad) {
  struct Bad {
    const char* fields;
    const char* message;
  };
  const Bad bad[] = {
      {R"("states": [{ "clip": "animation:Wave" }])", "name"},
      {R"("states": [{ "name": "A", "speed": 0 }])", "speed"},
      {R"("parameters": [{ "name": "p", "type": "string" }])", "bool, float, int or trigger"},
      {R"("transitions": [{ "to": "A", "conditions": [{ "parameter": "p", "mode": "=" }] }])",
       "mode"},
      {R"("transitions": [{ "to": "A", "exit": 1 }])", "exit"},
  };
  for (const Bad& b : bad) {
    const std::string error = Load(b.fields);
    EXPECT_NE(error, "") << b.fields;
    EXPECT_NE(error.find(b.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace diner
