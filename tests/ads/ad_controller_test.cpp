/*
 * Drives the ad controller against a scripted service and checks the calls and log lines that come
 * out. A test raises a service event, advances game time where a delay matters, then compares the
 * recorded loads and shows. Time moves only when frames are run, so back-off delays can be tested
 * to a tenth of a second. Most tests first raise the initialised event through the fixture; those
 * about repeated set-up and a missing service leave it out on purpose.
 */
#include <gtest/gtest.h>

#include "ads/ad_controller.h"
#include "tests/ads/scripted_ad_service.h"

namespace diner {
namespace {

using F = AdFormat;
using E = AdEvent;

// The base is built first, so the scripted service is already in the world when the controller
// component is added. The unit id is assigned before the first frame, so it is in place when the
// controller starts.
struct ControllerWorld : AdWorld {
  ControllerWorld() {
    GameObject* o = world.CreateObject("Ads");
    controller = o->AddComponent<AdController>();
    controller->_adUnitId = "d5d5d5d5d5d5d5d5";
    world.Frame(0.02f);  // Start
  }
  // The service says it is initialised: every format is set up and starts loading.
  void Initialise() { scripted->initialized.Invoke(); }
  AdController* controller = nullptr;
};

// The fixture has added the controller and run one frame, which accounts for the two
// initialisations. Neither may start a load: that waits for the service's own event.
TEST(AdController, InitialisesTwiceWithTheKeyAndSetsTheFormatsUpOnce) {
  ControllerWorld w;
  EXPECT_EQ(w.scripted->initializations, 2);  // at creation and when it starts
  ASSERT_EQ(w.scripted->keys.size(), 2u);
  EXPECT_EQ(w.scripted->keys[0], std::string(86, 'k'));
  // The object was created as "Ads", so the controller has renamed its owner.
  EXPECT_EQ(w.controller->Owner().Name(), "AdController");
  EXPECT_TRUE(w.scripted->loads.empty()) << "nothing loads before the service is ready";

  w.Initialise();
  // The event is raised a second time to show that a repeat neither loads again nor creates
  // further ad views.
  w.Initialise();
  EXPECT_EQ(w.scripted->Loads(F::Interstitial), 1u);
  EXPECT_EQ(w.scripted->Loads(F::Rewarded), 1u);
  EXPECT_EQ(w.scripted->Loads(F::RewardedInterstitial), 1u);
  // Banner and MRec are created as views and do not go through the load calls counted above.
  ASSERT_EQ(w.scripted->views.size(), 2u);
  EXPECT_EQ(w.scripted->views[0].format, F::Banner);
  EXPECT_EQ(w.scripted->views[1].format, F::MRec);
  EXPECT_EQ(w.scripted->background, Color(0, 0, 0, 1));
  EXPECT_EQ(w.scripted->loads[0].unit, "d5d5d5d5d5d5d5d5");
}

// Each consecutive failure waits 2^min(6, n) seconds before the next load; nothing sooner.
TEST(AdController, FailedLoadsBackOffDoublingUpTo64Seconds) {
  ControllerWorld w;
  w.Initialise();
  const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (size_t i = 0; i < std::size(expected); ++i) {
    const size_t before = w.scripted->Loads(F::Interstitial);
    w.scripted->Report(F::Interstitial, E::LoadFailed, "NoFill");
    // The counter keeps rising past the cap on the delay: failures 7 and 8 report attempts 7 and 8
    // but still wait 64 seconds.
    EXPECT_EQ(w.controller->RetryAttempt(F::Interstitial), static_cast<int>(i + 1));
    // Looks at both sides of the deadline. For the third failure, 7.9 seconds must bring no load,
    // and the next 0.2 seconds reach 8.1 and must bring exactly one.
    w.Advance(expected[i] - 0.1f);
    EXPECT_EQ(w.scripted->Loads(F::Interstitial), before) << "failure " << i + 1 << " too soon";
    w.Advance(0.2f);
    EXPECT_EQ(w.scripted->Loads(F::Interstitial), before + 1) << "failure " << i + 1;
  }
  EXPECT_EQ(w.LogCount("Interstitial failed to load with error code: NoFill"), 8u);
}

TEST(AdController, ASuccessfulLoadStartsTheBackOffAgainAtTwoSeconds) {
  ControllerWorld w;
  w.Initialise();
  for (int i = 0; i < 3; ++i) {
    w.scripted->Report(F::Rewarded, E::LoadFailed, "NoFill");
    // Waits out each delay of 2, 4 and 8 seconds, so that the retry has been made before the next
    // failure is reported.
    w.Advance(AdController::RetryDelay(i + 1) + 0.1f);
  }
  EXPECT_EQ(w.controller->RetryAttempt(F::Rewarded), 3);
  w.scripted->Report(F::Rewarded, E::Loaded);
  EXPECT_EQ(w.controller->RetryAttempt(F::Rewarded), 0);
  const size_t before = w.scripted->Loads(F::Rewarded);
  w.scripted->Report(F::Rewarded, E::LoadFailed, "NoFill");
  // Without the reset this would be the fourth failure in a row and would wait 16 seconds, so a
  // load within 2.1 seconds proves that counting began again.
  w.Advance(2.1f);
  EXPECT_EQ(w.scripted->Loads(F::Rewarded), before + 1);
  // The other formats keep their own counters.
  EXPECT_EQ(w.controller->RetryAttempt(F::Interstitial), 0);
}

// The initialised event is not raised here, so the loads counted come from the three direct calls
// alone. If each call added its handlers again, one failure would write three lines and schedule
// three retries.
TEST(AdController, RepeatedSetUpKeepsOneSetOfHandlers) {
  ControllerWorld w;
  for (int i = 0; i < 3; ++i)
    w.controller->InitializeRewardedInterstitialAds();
  EXPECT_EQ(w.scripted->Loads(F::RewardedInterstitial), 3u) << "each call starts a load";
  w.scripted->Report(F::RewardedInterstitial, E::LoadFailed, "InvalidAdUnitId");
  EXPECT_EQ(w.LogCount("Rewarded interstitial ad failed to load with error code: InvalidAdUnitId"),
            1u);
  w.Advance(2.1f);
  EXPECT_EQ(w.scripted->Loads(F::RewardedInterstitial), 4u) << "one retry, not three";
  EXPECT_EQ(w.scripted->loads.back().unit, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE");
}

TEST(AdController, DisplayFailuresAndDismissalsLoadAgainAtOnceForTheCurrentUnit) {
  ControllerWorld w;
  w.Initialise();
  struct Case {
    F format;
    E event;
  } cases[] = {{F::Interstitial, E::DisplayFailed},
               {F::Interstitial, E::Hidden},
               {F::Rewarded, E::DisplayFailed},
               {F::Rewarded, E::Hidden},
               {F::RewardedInterstitial, E::Hidden}};
  for (const Case& c : cases) {
    w.controller->setMidInterAdUnitId("e6e6e6e6e6e6e6e6");
    // Counted after the unit is changed, so only a load caused by the reported event can make up
    // the difference.
    const size_t before = w.scripted->Loads(c.format);
    w.scripted->Report(c.format, c.event, "AdNotReady");
    EXPECT_EQ(w.scripted->Loads(c.format), before + 1);
  }
  // The five cases add one load each, in order. The fourth from the end is therefore the
  // interstitial's dismissal, and it must carry the unit set just before it.
  EXPECT_EQ(w.scripted->loads[w.scripted->loads.size() - 4].unit, "e6e6e6e6e6e6e6e6");
  // Banner and MRec failures are only logged.
  const size_t before = w.scripted->loads.size();
  w.scripted->Report(F::Banner, E::LoadFailed, "NoFill");
  w.scripted->Report(F::MRec, E::LoadFailed, "NoFill");
  // Longer than the first back-off of 2 seconds, so a retry scheduled for either view would have
  // shown up by now.
  w.Advance(3);
  EXPECT_EQ(w.scripted->loads.size(), before);
}

// One log line per subscribed event, with the error code's name after failures; rewards
// are logged and change nothing; no key or unit identifier is ever logged.
TEST(AdController, EveryEventWritesItsLineAndNoSecret) {
  ControllerWorld w;
  w.Initialise();
  struct Case {
    F format;
    E event;
    const char* line;
  } cases[] = {
      {F::Interstitial, E::Loaded, "Interstitial loaded"},
      {F::Interstitial, E::LoadFailed, "Interstitial failed to load with error code: NoFill"},
      {F::Interstitial, E::DisplayFailed, "Interstitial failed to display with error code: NoFill"},
      {F::Interstitial, E::Hidden, "Interstitial dismissed"},
      {F::Interstitial, E::RevenuePaid, "Interstitial revenue paid"},
      {F::Rewarded, E::Loaded, "Rewarded ad loaded"},
      {F::Rewarded, E::LoadFailed, "Rewarded ad failed to load with error code: NoFill"},
      {F::Rewarded, E::DisplayFailed, "Rewarded ad failed to display with error code: NoFill"},
      {F::Rewarded, E::Displayed, "Rewarded ad displayed"},
      {F::Rewarded, E::Clicked, "Rewarded ad clicked"},
      {F::Rewarded, E::Hidden, "Rewarded ad dismissed"},
      {F::Rewarded, E::RewardReceived, "Rewarded ad received reward"},
      {F::Rewarded, E::RevenuePaid, "Rewarded ad revenue paid"},
      {F::RewardedInterstitial, E::Loaded, "Rewarded interstitial ad loaded"},
      {F::RewardedInterstitial, E::LoadFailed,
       "Rewarded interstitial ad failed to load with error code: NoFill"},
      {F::RewardedInterstitial, E::DisplayFailed,
       "Rewarded interstitial ad failed to display with error code: NoFill"},
      {F::RewardedInterstitial, E::Displayed, "Rewarded interstitial ad displayed"},
      {F::RewardedInterstitial, E::Clicked, "Rewarded interstitial ad clicked"},
      {F::RewardedInterstitial, E::Hidden, "Rewarded interstitial ad dismissed"},
      {F::RewardedInterstitial, E::RewardReceived, "Rewarded interstitial ad received reward"},
      {F::RewardedInterstitial, E::RevenuePaid, "Rewarded interstitial ad revenue paid"},
      {F::Banner, E::Loaded, "Banner ad loaded"},
      {F::Banner, E::LoadFailed, "Banner ad failed to load with error code: NoFill"},
      {F::Banner, E::Clicked, "Banner ad clicked"},
      {F::Banner, E::RevenuePaid, "Banner ad revenue paid"},
      {F::MRec, E::Loaded, "MRec ad loaded"},
      {F::MRec, E::LoadFailed, "MRec ad failed to load with error code: NoFill"},
      {F::MRec, E::Clicked, "MRec ad clicked"},
      {F::MRec, E::RevenuePaid, "MRec ad revenue paid"},
  };
  // The cases run in one world, one after another, so each is measured against counts taken just
  // before its event. No frame runs in between, which keeps pending retries out of the comparison.
  for (const Case& c : cases) {
    const size_t before = w.world.log.History().size();
    const size_t loads = w.scripted->loads.size();
    // The error code and a unit id go with every event, even successful ones. The exact match on
    // the line then shows that the code is written only after failures and the unit not at all.
    w.scripted->Report(c.format, c.event, "NoFill", "d5d5d5d5d5d5d5d5");
    ASSERT_EQ(w.world.log.History().size(), before + 1) << c.line;
    EXPECT_EQ(w.world.log.History().back().message, c.line);
    if (c.event == E::RewardReceived) {
      EXPECT_EQ(w.scripted->loads.size(), loads);
    }
  }
  // Events a format does not subscribe to are not logged.
  const size_t before = w.world.log.History().size();
  w.scripted->Report(F::Interstitial, E::Displayed);
  w.scripted->Report(F::Banner, E::Hidden);
  EXPECT_EQ(w.world.log.History().size(), before);

  // Outlasts the longest back-off of 64 seconds, so whatever the pending retries log is searched
  // as well.
  w.Advance(70);
  const AdConfig& config = w.service->Config();
  for (const LogEntry& e : w.world.log.History())
    for (const std::string* secret : std::initializer_list<const std::string*>{
             &config.sdkKey, &config.fixedInterstitialAdUnitId, &config.rewardedAdUnitId,
             &config.bannerAdUnitId, &config.mrecAdUnitId, &w.controller->_adUnitId})
      EXPECT_EQ(e.message.find(*secret), std::string::npos) << e.message;
}

TEST(AdController, ShowOperationsAskForReadinessWhereTheyShould) {
  ControllerWorld w;
  w.Initialise();
  w.controller->ShowInterstitial();
  w.controller->ShowRewardedInterstitialAd();
  EXPECT_TRUE(w.scripted->shows.empty()) << "nothing was ready";
  // Readiness is matched on format and unit together, so this entry makes only the controller's
  // current interstitial unit ready.
  w.scripted->ready.emplace_back(F::Interstitial, "d5d5d5d5d5d5d5d5");
  w.controller->ShowInterstitial();
  ASSERT_EQ(w.scripted->shows.size(), 1u);
  EXPECT_EQ(w.scripted->shows[0].unit, "d5d5d5d5d5d5d5d5");
  // These two hand the request over unchecked.
  w.controller->showinters();
  w.controller->showrewared();
  // Neither of the two units was marked ready, yet both requests reach the service. The first uses
  // the fixed interstitial unit from the configuration, not the controller's current one.
  ASSERT_EQ(w.scripted->shows.size(), 3u);
  EXPECT_EQ(w.scripted->shows[1].unit, "f1f1f1f1f1f1f1f1");
  EXPECT_EQ(w.scripted->shows[2].format, F::Rewarded);
  w.controller->showbanner();
  w.controller->showmrec();
  ASSERT_EQ(w.scripted->viewShows.size(), 2u);
  EXPECT_EQ(w.scripted->viewShows[0].unit, "b3b3b3b3b3b3b3b3");
}

TEST(AdController, WithoutAnAdServiceNothingHappens) {
  // A plain world, with no ad service added. The calls must be harmless and also silent: even a
  // warning about the missing service would fail the test.
  World world;
  AdController* c = world.CreateObject("Ads")->AddComponent<AdController>();
  world.Frame(0.02f);
  c->ShowInterstitial();
  c->showinters();
  c->InitializeRewardedInterstitialAds();
  world.Frame(0.02f);
  EXPECT_TRUE(world.log.History().empty());
}

}  // namespace
}  // namespace diner
