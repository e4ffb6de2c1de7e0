// The lamp circuit: a power cut takes every lamp, the ambient and the hum down together and the
// fuse box brings back exactly what was authored; a flicker steps through its levels and ends
// lit; a dark diner does not flicker, a cut in the middle of one stays dark, and a cut before the
// first frame still remembers the light as authored.
#include <gtest/gtest.h>

#include "platform/render/light.h"
#include "platform/render/sky.h"
#include "story/lamp_circuit.h"
#include "tests/story/story_world.h"

namespace diner::test {
namespace {

constexpr Color kLitAmbient{0.2f, 0.2f, 0.25f, 1};
constexpr Color kDarkAmbient{0.02f, 0.02f, 0.04f, 1};
constexpr float kStep = 0.1f;

class LampCircuitTest : public StoryWorld {
 protected:
  void SetUp() override {
    StoryWorld::SetUp();
    sky = world.CreateObject("Sky")->AddComponent<Sky>();
    sky->ambientColor = kLitAmbient;
    GameObject* lights = world.CreateObject("Lights");
    circuit = lights->AddComponent<LampCircuit>();
    for (float intensity : {2.0f, 0.5f}) {
      GameObject* glow = world.CreateObject("Glow", lights);
      glow->AddComponent<Light>()->intensity = intensity;
      circuit->lamps.push_back(glow);
    }
    hum = world.CreateObject("Hum")->AddComponent<AudioSource>();
    circuit->hum = hum;
    circuit->darkAmbient = kDarkAmbient;
    circuit->flickerStep = kStep;
    circuit->flickerLevels = {0, 1, 0.5f, 0};
    Frames(1);
  }
  const Light& LampLight(int i) const { return *circuit->lamps[i]->GetComponent<Light>(); }
  bool LampLit(int i) const { return circuit->lamps[i]->ActiveSelf(); }
  // Into the middle of flicker step `step`, counted from the Flicker call.
  void IntoStep(int step, float& elapsed) {
    const float target = (step + 0.5f) * kStep;
    Seconds(target - elapsed);
    elapsed = target;
  }
  void ExpectLit() {
    EXPECT_TRUE(LampLit(0) && LampLit(1));
    EXPECT_FLOAT_EQ(LampLight(0).intensity, 2.0f);
    EXPECT_FLOAT_EQ(LampLight(1).intensity, 0.5f);
    EXPECT_EQ(sky->ambientColor, kLitAmbient);
    EXPECT_FALSE(hum->mute);
  }

  Sky* sky = nullptr;
  LampCircuit* circuit = nullptr;
  AudioSource* hum = nullptr;
};

TEST_F(LampCircuitTest, APowerCutTakesTheLampsAmbientAndHumAndTheFuseBoxBringsThemBack) {
  circuit->PowerOff();
  EXPECT_FALSE(circuit->Powered());
  EXPECT_FALSE(LampLit(0) || LampLit(1));
  EXPECT_EQ(sky->ambientColor, kDarkAmbient);
  EXPECT_TRUE(hum->mute);
  Seconds(1);
  EXPECT_FALSE(LampLit(0));
  circuit->PowerOn();
  EXPECT_TRUE(circuit->Powered());
  ExpectLit();
}

TEST_F(LampCircuitTest, AFlickerStepsThroughItsLevelsAndEndsAsAuthored) {
  // Twice: a second flicker scales the authored intensities, not what the first one left.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    float elapsed = 0;
    circuit->Flicker();
    EXPECT_TRUE(circuit->Flickering());
    EXPECT_FALSE(LampLit(0));
    EXPECT_TRUE(hum->mute);
    IntoStep(1, elapsed);
    EXPECT_TRUE(LampLit(0));
    EXPECT_FLOAT_EQ(LampLight(0).intensity, 2.0f);
    EXPECT_FALSE(hum->mute);
    IntoStep(2, elapsed);
    EXPECT_FLOAT_EQ(circuit->Level(), 0.5f);
    EXPECT_FLOAT_EQ(LampLight(0).intensity, 1.0f);
    EXPECT_FLOAT_EQ(sky->ambientColor.r, 0.11f);
    IntoStep(3, elapsed);
    EXPECT_FALSE(LampLit(1));
    IntoStep(4, elapsed);
    EXPECT_FALSE(circuit->Flickering());
    ExpectLit();
  }
}

TEST_F(LampCircuitTest, ADarkDinerDoesNotFlickerAndACutDuringOneStaysDark) {
  circuit->PowerOff();
  circuit->Flicker();
  EXPECT_FALSE(circuit->Flickering());
  Seconds(0.5f);
  EXPECT_FALSE(LampLit(0));

  circuit->PowerOn();
  circuit->Flicker();
  float elapsed = 0;
  IntoStep(1, elapsed);
  circuit->PowerOff();
  Seconds(1);
  EXPECT_FALSE(circuit->Flickering());
  EXPECT_FALSE(LampLit(0) || LampLit(1));
  EXPECT_EQ(sky->ambientColor, kDarkAmbient);
}

TEST_F(LampCircuitTest, ACutBeforeTheFirstFrameStillComesBackToTheAuthoredLight) {
  GameObject* glow = world.CreateObject("LateGlow");
  glow->AddComponent<Light>()->intensity = 3;
  auto* late = world.CreateObject("LateLights")->AddComponent<LampCircuit>();
  late->lamps.push_back(glow);
  late->PowerOff();
  Frames(2);
  late->PowerOn();
  EXPECT_FLOAT_EQ(glow->GetComponent<Light>()->intensity, 3);
  EXPECT_EQ(sky->ambientColor, kLitAmbient);
}

}  // namespace
}  // namespace diner::test
