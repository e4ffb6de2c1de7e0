/*
 * Checks when the ad manager tries to show interstitials and which unit the rotator gives it. The
 * fixture builds manager, rotator and controller before any frame runs; tests then advance game
 * time and read the show times that the scripted service recorded. Expected times are ranges,
 * because the manager picks its interval within a clamp. The rotator is also tested alone, where
 * its random choice is judged by rules that hold for every draw.
 */
#include <gtest/gtest.h>

#include <set>

#include "ads/ad_controller.h"
#include "ads/ad_data_rotator.h"
#include "ads/ad_manager.h"
#include "tests/ads/scripted_ad_service.h"

namespace diner {
namespace {

using F = AdFormat;

// A manager with its rotator on one object and the controller below it, every ad ready.
struct ScheduleWorld : AdWorld {
  explicit ScheduleWorld(bool timed = true, Vector2 clamp = Vector2(60, 120)) {
    // The instance is static and shared by all tests in the process. It is cleared before a
    // manager is added, since a manager that finds another one registered removes itself.
    AdManager::_Instance = nullptr;
    scripted->alwaysReady = true;
    GameObject* o = world.CreateObject("AdManager");
    rotator = o->AddComponent<AdDataRotator>();
    rotator->interRotatedData = {"1000000000000000", "2000000000000000", "3000000000000000"};
    rotator->levelWinInter = "4000000000000000";
    manager = o->AddComponent<AdManager>();
    manager->useTimedAds = timed;
    manager->adsClamp = clamp;
    controller = o->CreateChild("AdController")->AddComponent<AdController>();
  }
  std::vector<float> InterstitialShowTimes() const {
    std::vector<float> out;
    for (const auto& c : scripted->shows)
      if (c.format == F::Interstitial) out.push_back(c.time);
    return out;
  }
  AdManager* manager = nullptr;
  AdDataRotator* rotator = nullptr;
  AdController* controller = nullptr;
};

TEST(AdManager, StartUpTriesNowAndFiveSecondsLaterWithARotatedUnit) {
  ScheduleWorld w(false);
  w.world.Frame(0.02f);
  EXPECT_EQ(w.manager->currentGameState, GameState::Playing);
  EXPECT_GE(w.manager->offset, 60);
  EXPECT_LE(w.manager->offset, 120);
  EXPECT_NE(w.controller->_adUnitId, "1000000000000000") << "the first pick is never entry 0";
  // The service never reports itself initialised in this world, so this load comes from start-up
  // and not from that event.
  EXPECT_EQ(w.scripted->Loads(F::RewardedInterstitial), 1u);
  w.Advance(10);
  const auto times = w.InterstitialShowTimes();
  ASSERT_EQ(times.size(), 2u);
  // The tolerance is just over one 0.05 second frame, the finest step at which a show can be timed
  // here.
  EXPECT_NEAR(times[1] - times[0], 5, 0.06f);
  w.Advance(200);
  EXPECT_EQ(w.InterstitialShowTimes().size(), 2u) << "timed ads are off";
}

TEST(AdManager, TimedInterstitialsComeWithinTheClampAndTurnTheUnit) {
  ScheduleWorld w;
  w.world.Frame(0.02f);
  std::string unit = w.controller->_adUnitId;
  int turns = 0;
  // Twelve minutes are 720 seconds. With at most 120 seconds between attempts that leaves room for
  // at least 6 timed ones, besides the 2 at start-up.
  for (int i = 0; i < 12; ++i) {
    w.Advance(60);
    // Compared once a minute, so several turns within one minute count once at most. The bound of
    // 4 below stays under the 6 attempts for that reason.
    if (w.controller->_adUnitId != unit) ++turns;
    unit = w.controller->_adUnitId;
  }
  const auto times = w.InterstitialShowTimes();
  ASSERT_GE(times.size(), 2u + 6u);
  float last = times[0];  // start-up: the timer runs from there
  // Starts at index 2 to pass over the second start-up try, which comes after 5 seconds and would
  // break the lower limit of 60.
  for (size_t i = 2; i < times.size(); ++i) {
    EXPECT_GE(times[i] - last, 60 - 0.06f) << "attempt " << i;
    EXPECT_LE(times[i] - last, 120 + 0.06f) << "attempt " << i;
    last = times[i];
  }
  EXPECT_GE(turns, 4) << "the unit turns after each timed attempt";
}

TEST(AdManager, GameStateSwitchStopsAndResumesTheTimer) {
  // Equal ends of the clamp make the interval exactly 10 seconds.
  ScheduleWorld w(true, Vector2(10, 10));
  w.world.Frame(0.02f);
  w.manager->endPlaying();
  EXPECT_FALSE(w.manager->isPlaying());
  w.Advance(40);
  EXPECT_EQ(w.InterstitialShowTimes().size(), 2u) << "only the start-up tries";
  w.manager->startPlay();
  w.world.Frame(0.02f);  // nextAdTime lies in the past: at once
  EXPECT_EQ(w.InterstitialShowTimes().size(), 3u);
  // The next time is counted from the moment of resuming, so the intervals missed during the pause
  // are not made up.
  EXPECT_NEAR(w.manager->NextAdTime(), w.world.time.time + 10, 0.06f);
}

TEST(AdManager, ALevelPlacementIsSetBeforeShowingAndShowsOnlyWhenLoaded) {
  ScheduleWorld w(false);
  w.scripted->alwaysReady = false;
  w.world.Frame(0.02f);
  w.manager->showLevelWinInter();
  // The unit changes even though nothing could be shown.
  EXPECT_EQ(w.controller->_adUnitId, "4000000000000000");
  EXPECT_TRUE(w.scripted->shows.empty());
  w.scripted->ready.emplace_back(F::Interstitial, "4000000000000000");
  w.manager->showLevelWinInter();
  ASSERT_EQ(w.scripted->shows.size(), 1u);
  EXPECT_EQ(w.scripted->shows[0].unit, "4000000000000000");
}

TEST(AdManager, ASecondManagerRemovesItself) {
  ScheduleWorld w(false);
  GameObject* other = w.world.CreateObject("Other");
  other->AddComponent<AdManager>();
  w.world.Frame(0.02f);
  // The whole object goes, not just the component, and the first manager stays registered.
  EXPECT_EQ(w.world.Find("/Other"), nullptr);
  EXPECT_EQ(AdManager::_Instance.Get(), w.manager);
}

TEST(AdDataRotator, NeverRepeatsAnEntryAndLogsTheIndex) {
  World world;
  auto* r = world.CreateObject("R")->AddComponent<AdDataRotator>();
  r->interRotatedData = {"a", "b", "c"};
  world.Frame(0.02f);
  std::string last = r->getMiddleInterData();
  EXPECT_NE(last, "a");
  // The index in the log counts from 0, so "b" is entry 1 and "c" entry 2.
  EXPECT_EQ(world.log.History().back().message,
            "current Ad Placement Index" + std::string(last == "b" ? "1" : "2"));
  std::set<std::string> seen{last};
  for (int i = 0; i < 500; ++i) {
    std::string next = r->getMiddleInterData();
    ASSERT_NE(next, last) << "call " << i;
    seen.insert(next);
    last = next;
  }
  // Entry 0 is barred only from the first pick. Over 500 further draws it has to turn up like the
  // others.
  EXPECT_EQ(seen.size(), 3u);
}

TEST(AdDataRotator, OneEntryReturnsItAndNoneReturnsNothing) {
  World world;
  auto* r = world.CreateObject("R")->AddComponent<AdDataRotator>();
  r->interRotatedData = {"only"};
  // With a single entry the rule against repeats gives way, and the same value comes back each
  // time.
  EXPECT_EQ(r->getMiddleInterData(), "only");
  EXPECT_EQ(r->getMiddleInterData(), "only");
  r->interRotatedData.clear();
  EXPECT_EQ(r->getMiddleInterData(), "");
}

}  // namespace
}  // namespace diner
