/*
 * Runs particle systems in a world frame by frame and checks how many particles live, where they
 * are and when a system counts as playing. AddSystem gives each system a lifetime of half a
 * second, and the spans passed to RunFor are chosen around it. A system emits once Play has been
 * called, so the tests set its fields first.
 */
#include <gtest/gtest.h>

#include "platform/render/particle_system.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

ParticleSystem* AddSystem(World& w, const char* name, GameObject* parent = nullptr) {
  auto* p = w.CreateObject(name, parent)->AddComponent<ParticleSystem>();
  p->startLifetime = 0.5f;
  return p;
}

void RunFor(World& w, float seconds) {
  for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
    w.Frame(0.02f);
}

TEST(Particles, BurstOneShotEndsWhenItsParticlesDie) {
  RenderWorld r;
  ParticleSystem* p = AddSystem(r.world, "Splash");
  p->looping = false;
  p->rateOverTime = 0;
  p->burstCount = 12;
  p->duration = 0.1f;
  EXPECT_FALSE(p->IsPlaying());
  p->Play();
  p->Play();  // a second request while playing changes nothing
  r.world.Frame(0.02f);
  EXPECT_EQ(p->ParticleCount(), 12);
  EXPECT_TRUE(p->IsPlaying());
  // The burst came in the first frame and lives 0.5 s, so it is gone by now, and the duration of
  // 0.1 s is long over.
  RunFor(r.world, 0.6f);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsPlaying());
}

TEST(Particles, AFinishedOneShotCanTakeItsObjectAlong) {
  RenderWorld r;
  for (const bool destroy : {false, true}) {
    ParticleSystem* p = AddSystem(r.world, "Shards");
    p->looping = false;
    p->rateOverTime = 0;
    p->burstCount = 5;
    p->duration = 0.1f;
    p->destroyWhenFinished = destroy;
    // The reference turns false once the object is destroyed. `p` would dangle then, so it is not
    // used after the last run.
    const Ref<GameObject> object(&p->Owner());
    RunFor(r.world, 1.0f);
    EXPECT_TRUE(object) << "never played, so never finished";
    p->Play();
    RunFor(r.world, 1.0f);
    EXPECT_EQ(static_cast<bool>(object), !destroy);
  }
}

TEST(Particles, LoopingEmitsUntilStoppedAndClearEmpties) {
  RenderWorld r;
  ParticleSystem* p = AddSystem(r.world, "Steam");
  p->rateOverTime = 50;
  p->Play();
  // One second is twice the lifetime, so by now as many particles die as are born.
  RunFor(r.world, 1);
  EXPECT_NEAR(p->ParticleCount(), 25, 2);  // rate x lifetime
  p->Stop();
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_GT(p->ParticleCount(), 0);  // what was emitted fades out
  p->Clear();
  EXPECT_EQ(p->ParticleCount(), 0);
}

TEST(Particles, PlayWithChildrenAndGravity) {
  RenderWorld r;
  ParticleSystem* parent = AddSystem(r.world, "Fx");
  ParticleSystem* child = AddSystem(r.world, "Sparks", &parent->Owner());
  child->gravityModifier = 1;
  child->startSpeed = 0;
  child->burstCount = 1;
  child->rateOverTime = 0;
  parent->Play(false);
  EXPECT_FALSE(child->IsPlaying());
  parent->Play(true);
  EXPECT_TRUE(child->IsPlaying());
  r.world.Frame(0.02f);
  // Taken after the first frame, because the burst has no particle before it.
  const float y0 = child->Particles().at(0).position.y;
  RunFor(r.world, 0.2f);
  // From rest, 0.2 s at 9.8 m/s² is a fall of about 0.2 m, well past the 0.1 asked for.
  EXPECT_LT(child->Particles().at(0).position.y, y0 - 0.1f);
  // The second argument removes living particles too; with the first alone they would fade out as
  // after a plain Stop.
  parent->Stop(true, true);
  EXPECT_EQ(child->ParticleCount(), 0);
}

TEST(Particles, DetachedSystemKeepsPlayingInPlace) {
  RenderWorld r;
  GameObject* figure = r.world.CreateObject("ShadowGuy");
  figure->SetPosition(Vector3(3, 0, 0));
  ParticleSystem* p = AddSystem(r.world, "Shadow", figure);
  p->startSpeed = 0;
  p->rateOverTime = 20;
  p->startLifetime = 2;
  // `true` keeps the place in the world, so the system stays at x = 3 when the figure is switched
  // off and moved to -10.
  p->Owner().SetParent(nullptr, true);
  p->Play();
  figure->SetActive(false);
  figure->SetPosition(Vector3(-10, 0, 0));
  RunFor(r.world, 0.5f);
  EXPECT_TRUE(p->IsPlaying());
  // At 20 a second about 10 are out after half a second; the check also keeps the loop below from
  // passing on an empty list.
  ASSERT_GT(p->ParticleCount(), 5);
  for (const Particle& q : p->Particles())
    EXPECT_NEAR(q.position.x, 3, 1e-4f);
}

}  // namespace
}  // namespace diner
