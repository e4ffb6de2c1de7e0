/*
 * Runs the local ad service in a bare world and checks what callers see: the order of events per
 * ad format, readiness, and the pause and cursor state around a full-screen card. A fixture
 * subscribes to every format and event pair and appends what arrives to one list, which tests
 * filter by format and compare as whole sequences. Time moves only when a test steps frames, so
 * ads fill at a known moment. The last tests need no world: they parse ad config text, good and
 * broken, and check the shipped config.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ads/ad_config.h"
#include "platform/ads/local_ad_service.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"

namespace diner {
namespace {

using F = AdFormat;
using E = AdEvent;

// The event handlers capture `this`, so a LocalWorld must stay where it was built. Events are
// never cleared, so later checks in a test still see the earlier ones.
struct LocalWorld {
  LocalWorld() {
    AdConfig config;
    config.sdkKey = "key";
    config.localFillSeconds = 1;
    std::string error;
    const AdConfig shipped = AdConfig::Load(error);  // the house ads' copy is content
    config.houseAds = shipped.houseAds;
    config.houseAdClose = shipped.houseAdClose;
    // The world takes ownership through the unique_ptr; `service` only borrows it.
    service = static_cast<LocalAdService*>(
        world.AddService<AdService>(std::make_unique<LocalAdService>(world, config)));
    listener = world.CreateObject("Listener");
    // Casting loop indices to the enums relies on both running from 0 without gaps.
    for (int f = 0; f < kAdFormatCount; ++f)
      for (int e = 0; e < kAdEventCount; ++e)
        service->On(static_cast<F>(f), static_cast<E>(e))
            .Subscribe(*listener, [this](const AdEventInfo& i) { events.push_back(i); });
  }
  // Adding 0.5 rounds to the nearest whole frame, so float error in the division can't drop one:
  // Run(0.9f) steps 18 frames, Run(1.1f) 22.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i)
      world.Frame(0.05f);
  }
  std::vector<E> Events(F format) const {
    std::vector<E> out;
    for (const auto& i : events)
      if (i.format == format) out.push_back(i.event);
    return out;
  }
  World world;
  LocalAdService* service = nullptr;
  GameObject* listener = nullptr;
  std::vector<AdEventInfo> events;
};

TEST(LocalAdService, FillsAfterTheConfiguredTimeAndRefusesUnissuedUnits) {
  LocalWorld w;
  int initialised = 0;
  w.service->initialized.Subscribe(*w.listener, [&] { ++initialised; });
  w.service->SetSdkKey("key");
  w.service->InitializeSdk();
  w.service->LoadAd(F::Interstitial, "0123456789abcdef");
  w.service->LoadAd(F::RewardedInterstitial, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE");
  // 0.9 s, then 1.1 s in total, brackets the 1 s fill time from both sides.
  w.Run(0.9f);
  EXPECT_EQ(initialised, 0);
  EXPECT_FALSE(w.service->IsAdReady(F::Interstitial, "0123456789abcdef"));
  w.Run(0.2f);
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(w.service->IsAdReady(F::Interstitial, "0123456789abcdef"));
  EXPECT_FALSE(w.service->IsAdReady(F::Interstitial, "fedcba9876543210"));
  ASSERT_EQ(w.Events(F::RewardedInterstitial), std::vector<E>{E::LoadFailed});
  // back() looks at all formats, so this also needs the refusal to arrive after the interstitial's
  // Loaded.
  EXPECT_EQ(w.events.back().errorCode, "InvalidAdUnitId");
}

TEST(LocalAdService, ACardPausesTheGameUntilEscapeOrAClick) {
  LocalWorld w;
  // Locked first, so the test can see the card release the cursor and closing it lock it again.
  w.world.input.SetCursorLocked(true);
  w.service->LoadAd(F::Rewarded, "0123456789abcdef");
  // The early show fails at once, with no frame run, yet the pending load goes on and fills later.
  w.service->ShowAd(F::Rewarded, "0123456789abcdef");
  EXPECT_EQ(w.Events(F::Rewarded), std::vector<E>{E::DisplayFailed}) << "not loaded yet";
  w.Run(1.1f);
  w.service->ShowAd(F::Rewarded, "0123456789abcdef");
  ASSERT_TRUE(w.service->CardShown());
  EXPECT_FALSE(w.service->IsAdReady(F::Rewarded, "0123456789abcdef")) << "used up";
  EXPECT_EQ(w.world.time.timeScale, 0);
  EXPECT_FALSE(w.world.input.CursorLocked());
  bool titled = false;
  for (Label* l : w.service->CardObject()->GetComponentsInChildren<Label>())
    titled |= l->text == "Free refill";
  EXPECT_TRUE(titled);

  // Escape is down for one frame and up for the next, so the key isn't still held when the second
  // card opens.
  w.world.input.SetKeyState(Key::Escape, true);
  w.world.Frame(0.05f);
  w.world.input.SetKeyState(Key::Escape, false);
  w.world.Frame(0.05f);
  EXPECT_FALSE(w.service->CardShown());
  EXPECT_EQ(w.world.time.timeScale, 1);
  EXPECT_TRUE(w.world.input.CursorLocked());
  EXPECT_EQ(w.Events(F::Rewarded), (std::vector<E>{E::DisplayFailed, E::Loaded, E::Displayed,
                                                   E::RevenuePaid, E::RewardReceived, E::Hidden}));

  // A click counts as a click; an interstitial gives no reward.
  w.service->LoadAd(F::Interstitial, "0123456789abcdef");
  w.Run(1.1f);
  w.service->ShowAd(F::Interstitial, "0123456789abcdef");
  // No frame runs between showing and clicking, so the whole sequence through Hidden must be sent
  // from within these calls.
  w.service->ClickCard();
  EXPECT_FALSE(w.service->CardShown());
  EXPECT_EQ(w.Events(F::Interstitial),
            (std::vector<E>{E::Loaded, E::Displayed, E::RevenuePaid, E::Clicked, E::Hidden}));
}

// Creating the view starts its load without a LoadAd call, and a show asked for too early is
// remembered: the banner appears on filling with no second request. Showing and hiding a view send
// no events, so Loaded stands alone.
TEST(LocalAdService, ViewsShowOnceLoadedAndHide) {
  LocalWorld w;
  w.service->CreateAdView(F::Banner, "0123456789abcdef", AdViewPosition::TopCenter);
  w.service->ShowAdView(F::Banner, "0123456789abcdef");
  EXPECT_EQ(w.service->ViewObject(F::Banner), nullptr) << "not loaded yet";
  w.Run(1.1f);
  EXPECT_NE(w.service->ViewObject(F::Banner), nullptr);
  EXPECT_EQ(w.world.time.timeScale, 1) << "a banner does not pause";
  w.service->HideAdView(F::Banner, "0123456789abcdef");
  EXPECT_EQ(w.service->ViewObject(F::Banner), nullptr);
  EXPECT_EQ(w.Events(F::Banner), std::vector<E>{E::Loaded});
}

TEST(AdConfig, ParsesTheFileAndNamesWhatIsWrong) {
  AdConfig c;
  std::string error;
  ASSERT_TRUE(AdConfig::Parse(R"({"sdkKey": "k", "bannerAdUnitId": "b",
                                  "local": {"fillSeconds": 0.25}})",
                              c, error))
      << error;
  EXPECT_EQ(c.sdkKey, "k");
  EXPECT_EQ(c.bannerAdUnitId, "b");
  EXPECT_FLOAT_EQ(c.localFillSeconds, 0.25f);
  ASSERT_TRUE(AdConfig::Parse(R"({"local": {"houseAds": {"mrec": {"title": {"zh": "热狗",
                                  "en": "Hot dogs"}}}, "closeHint": {"zh": "关", "en": "x"}}})",
                              c, error))
      << error;
  EXPECT_EQ(c.houseAds[static_cast<size_t>(F::MRec)].title.en, "Hot dogs");
  EXPECT_TRUE(c.houseAds[static_cast<size_t>(F::MRec)].body.Empty());
  EXPECT_EQ(c.houseAdClose.zh, "关");
  struct Case {
    const char* text;
    const char* error;
  } bad[] = {{R"({"sdkKey": 3})", "sdkKey: expected a string"},
             {R"({"local": {"fillSeconds": -1}})", "local.fillSeconds"},
             {R"({"local": {"houseAds": {"banner": {"title": {"zh": "路"}}}}})",
              "local.houseAds.banner.title.en: expected a string"},
             {R"({"local": {"closeHint": "x"}})", "local.closeHint.zh"},
             {R"([1])", "expected an object"},
             {R"({"sdkKey": )", "line 1"},
             // A broken file is reported by place only: the key is not repeated.
             {R"({"sdkKey": "SECRETKEY)", "line 1, column 21: not valid JSON"}};
  // `error` carries over between cases, so each failure must overwrite it; a stale message would
  // not contain the next expected text. In the last case the input is 21 characters long, so
  // column 21 is where it runs out.
  for (const Case& b : bad) {
    AdConfig keep;
    keep.sdkKey = "kept";
    EXPECT_FALSE(AdConfig::Parse(b.text, keep, error)) << b.text;
    EXPECT_NE(error.find(b.error), std::string::npos) << error;
    EXPECT_EQ(keep.sdkKey, "kept") << "a broken file changes nothing";
    EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
  }
}

TEST(AdConfig, TheShippedFileHoldsTheKeyAndEveryUnit) {
  std::string error;
  const AdConfig c = AdConfig::Load(error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(c.sdkKey.size(), 86u);
  for (const std::string* unit :
       {&c.fixedInterstitialAdUnitId, &c.rewardedAdUnitId, &c.bannerAdUnitId, &c.mrecAdUnitId})
    EXPECT_EQ(unit->size(), 16u);
  // The first test shows the local service refusing this same text as a unit id.
  EXPECT_EQ(c.rewardedInterstitialAdUnitId, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE");
  for (size_t f = 0; f < c.houseAds.size(); ++f) {
    const HouseAdCopy& ad = c.houseAds[f];
    EXPECT_FALSE(ad.title.zh.empty() || ad.title.en.empty()) << "house ad " << f;
    // A body is optional, but must be present in both languages or in neither.
    EXPECT_EQ(ad.body.zh.empty(), ad.body.en.empty()) << "house ad " << f;
  }
  EXPECT_FALSE(c.houseAdClose.zh.empty() || c.houseAdClose.en.empty());
}

}  // namespace
}  // namespace diner
