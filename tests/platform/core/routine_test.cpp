/*
 * Drives coroutines hosted by a component through simulated frames and checks when each step runs
 * and what ends them. StartRoutine runs the body up to its first co_await before it returns; after
 * that the world resumes it from Frame, according to what it awaited. The routines leave their
 * trace in the host's journal or in a counter owned by the test, so progress can be read between
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace diner {
namespace {

using Journal = std::vector<std::string>;

struct Host : Component {
  Journal journal;
  Routine Steps() {
    journal.push_back("first");
    co_await NextFrame();
    journal.push_back("second");
    co_await Wait(0.5f);
    journal.push_back("after wait");
    co_await EndOfFrame();
    journal.push_back("end of frame");
  }
  Routine Forever(int* ticks) {
    // The local's destructor must run when the routine is stopped (no leak under ASan).
    auto guard = std::make_unique<int>(1);
    while (true) {
      ++*ticks;
      co_await NextFrame();
    }
  }
  Routine Realtime(bool* done) {
    co_await WaitRealtime(0.1f);
    *done = true;
  }
  // Set by the test from StartRoutine's result, so it is not valid until the first step has
  // returned.
  RoutineHandle self;
  Routine StopsItself() {
    // This wait is needed: the first step runs inside StartRoutine, before self has been assigned.
    co_await NextFrame();
    journal.push_back("stopping");
    // Stopping from inside does not cut the current step short; the routine simply is not resumed
    // after its next co_await.
    self.Stop();
    co_await NextFrame();
    journal.push_back("never");
  }
};

struct Fixture {
  World world;
  Host* host = world.CreateObject("H")->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      world.Frame(0.1f);
  }
};

TEST(Routines, FirstStepRunsInsideStartAndLaterStepsWaitTheirTurn) {
  Fixture f;
  RoutineHandle h = f.host->StartRoutine(f.host->Steps());
  EXPECT_EQ(f.host->journal, (Journal{"first"}));
  EXPECT_TRUE(h.IsRunning());
  f.Frames(1);
  EXPECT_EQ(f.host->journal.back(), "second");
  f.Frames(4);  // 0.4 s of the 0.5 s wait
  EXPECT_EQ(f.host->journal.back(), "second");
  f.Frames(1);
  EXPECT_EQ(f.host->journal.back(), "end of frame");  // same frame: after the wait, at its end
  EXPECT_FALSE(h.IsRunning());
}

TEST(Routines, NextFrameStartedDuringUpdateResumesInTheFollowingFrame) {
  World world;
  struct Starter : Component {
    int ticks = 0;
    int frameStarted = -1;
    Routine Count() {
      while (true) {
        ++ticks;
        co_await NextFrame();
      }
    }
    void Update() override {
      if (frameStarted < 0) {
        frameStarted = 0;
        StartRoutine(Count());
      }
    }
  };
  auto* s = world.CreateObject("S")->AddComponent<Starter>();
  world.Frame(0.016f);
  // One tick comes from the start itself; a resume later in the same frame would make it two.
  EXPECT_EQ(s->ticks, 1);
  world.Frame(0.016f);
  EXPECT_EQ(s->ticks, 2);
}

TEST(Routines, ScaledWaitsPauseWithTimeScaleAndRealtimeWaitsDoNot) {
  Fixture f;
  bool realtimeDone = false;
  f.host->StartRoutine(f.host->Steps());
  f.host->StartRoutine(f.host->Realtime(&realtimeDone));
  f.Frames(1);
  f.world.time.timeScale = 0;
  // Twenty frames are 2 s of real time but add nothing to the scaled 0.5 s wait.
  f.Frames(20);
  EXPECT_EQ(f.host->journal.back(), "second");
  EXPECT_TRUE(realtimeDone);
}

TEST(Routines, StopByHandleDeactivationAndDestructionAllEndTheRoutine) {
  enum class How { Handle, Deactivate, Destroy, StopAll };
  for (How how : {How::Handle, How::Deactivate, How::Destroy, How::StopAll}) {
    Fixture f;
    int ticks = 0;
    RoutineHandle h = f.host->StartRoutine(f.host->Forever(&ticks));
    f.Frames(2);
    // One tick inside StartRoutine and one in each of the two frames.
    EXPECT_EQ(ticks, 3);
    switch (how) {
      case How::Handle:
        f.host->StopRoutine(h);
        break;
      case How::Deactivate:
        f.host->Owner().SetActive(false);
        break;
      case How::Destroy:
        f.world.Destroy(&f.host->Owner());
        break;
      case How::StopAll:
        f.host->StopAllRoutines();
        break;
    }
    f.Frames(3);
    // Destruction waits for the end of the frame, so the routine steps once more.
    EXPECT_EQ(ticks, how == How::Destroy ? 4 : 3) << static_cast<int>(how);
    EXPECT_FALSE(h.IsRunning());
    // A stopped routine must also leave the world's list, not just cease to step.
    EXPECT_EQ(f.world.PendingRoutineCount(), 0u);
  }
}

TEST(Routines, InactiveHostCannotStartAndARoutineMayStopItself) {
  Fixture f;
  f.host->self = f.host->StartRoutine(f.host->StopsItself());
  // The first frame reaches the stop; the second would write "never" if the routine were still
  // queued.
  f.Frames(2);
  EXPECT_FALSE(f.host->self.IsRunning());
  EXPECT_EQ(f.host->journal, (Journal{"stopping"}));
  f.host->Owner().SetActive(false);
  int ticks = 0;
  RoutineHandle h = f.host->StartRoutine(f.host->Forever(&ticks));
  // On an inactive host not even the first step runs, so ticks stays 0 and the handle is dead from
  // the outset.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace diner
