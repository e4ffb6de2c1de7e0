/*
 * Drives the ad formats from one table that pairs a format and an event with a log line and a
 * follow-up action. Awake and Start both start the service, and its ready notification leads to
 * HandleSdkInitialized, which sets up each format: handlers first, then the first load or the ad
 * view. From then on events arrive in Handle, which logs them and resets a failure count, loads
 * again or schedules a delayed load. The service is looked up afresh for each operation, and an
 * operation does nothing when the world has none.
 */
#include "ads/ad_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

// The load methods are private yet registered, because a delayed load reaches them through Invoke.
// The fixed interstitial unit and the set-up flags are not registered; they are filled in at run
// time.
DINER_REGISTER(AdController) {
  type.Base<Component>()
      .Field("_adUnitId", &AdController::_adUnitId)
      .State("interstitialRetryAttempt", &AdController::interstitialRetryAttempt_)
      .State("rewardedRetryAttempt", &AdController::rewardedRetryAttempt_)
      .State("rewardedInterstitialRetryAttempt", &AdController::rewardedInterstitialRetryAttempt_)
      .Operation("setMidInterAdUnitId", &AdController::setMidInterAdUnitId)
      .Operation("ShowInterstitial", &AdController::ShowInterstitial)
      .Operation("InitializeRewardedInterstitialAds",
                 &AdController::InitializeRewardedInterstitialAds)
      .Operation("ShowRewardedInterstitialAd", &AdController::ShowRewardedInterstitialAd)
      .Operation("InitializeBannerAds", &AdController::InitializeBannerAds)
      .Operation("showbanner", &AdController::showbanner)
      .Operation("hidebanner", &AdController::hidebanner)
      .Operation("showmrec", &AdController::showmrec)
      .Operation("hidemrec", &AdController::hidemrec)
      .Operation("showinters", &AdController::showinters)
      .Operation("showrewared", &AdController::showrewared)
      // Retries run these by name.
      .Operation("LoadInterstitial", &AdController::LoadInterstitial)
      .Operation("LoadRewardedAd", &AdController::LoadRewardedAd)
      .Operation("LoadRewardedInterstitialAd", &AdController::LoadRewardedInterstitialAd);
}

using F = AdFormat;
using E = AdEvent;

// An event without a row for its format is never subscribed. Lines marked true end in a colon and
// a space because Handle appends the error code directly. Banner and MRec rows carry no action,
// since these formats have no failure counter and no case in Load. Handlers keep references to
// these rows, so the table must stay in static storage.
const AdController::EventRow AdController::kEventTable[] = {
    {F::Interstitial, E::Loaded, "Interstitial loaded", false, Action::ResetRetry},
    {F::Interstitial, E::LoadFailed, "Interstitial failed to load with error code: ", true,
     Action::Retry},
    {F::Interstitial, E::DisplayFailed, "Interstitial failed to display with error code: ", true,
     Action::LoadNow},
    {F::Interstitial, E::Hidden, "Interstitial dismissed", false, Action::LoadNow},
    {F::Interstitial, E::RevenuePaid, "Interstitial revenue paid", false, Action::None},

    {F::Rewarded, E::Loaded, "Rewarded ad loaded", false, Action::ResetRetry},
    {F::Rewarded, E::LoadFailed, "Rewarded ad failed to load with error code: ", true,
     Action::Retry},
    {F::Rewarded, E::DisplayFailed, "Rewarded ad failed to display with error code: ", true,
     Action::LoadNow},
    {F::Rewarded, E::Displayed, "Rewarded ad displayed", false, Action::None},
    {F::Rewarded, E::Clicked, "Rewarded ad clicked", false, Action::None},
    {F::Rewarded, E::Hidden, "Rewarded ad dismissed", false, Action::LoadNow},
    {F::Rewarded, E::RewardReceived, "Rewarded ad received reward", false, Action::None},
    {F::Rewarded, E::RevenuePaid, "Rewarded ad revenue paid", false, Action::None},

    {F::RewardedInterstitial, E::Loaded, "Rewarded interstitial ad loaded", false,
     Action::ResetRetry},
    {F::RewardedInterstitial, E::LoadFailed,
     "Rewarded interstitial ad failed to load with error code: ", true, Action::Retry},
    {F::RewardedInterstitial, E::DisplayFailed,
     "Rewarded interstitial ad failed to display with error code: ", true, Action::LoadNow},
    {F::RewardedInterstitial, E::Displayed, "Rewarded interstitial ad displayed", false,
     Action::None},
    {F::RewardedInterstitial, E::Clicked, "Rewarded interstitial ad clicked", false, Action::None},
    {F::RewardedInterstitial, E::Hidden, "Rewarded interstitial ad dismissed", false,
     Action::LoadNow},
    {F::RewardedInterstitial, E::RewardReceived, "Rewarded interstitial ad received reward", false,
     Action::None},
    {F::RewardedInterstitial, E::RevenuePaid, "Rewarded interstitial ad revenue paid", false,
     Action::None},

    {F::Banner, E::Loaded, "Banner ad loaded", false, Action::None},
    {F::Banner, E::LoadFailed, "Banner ad failed to load with error code: ", true, Action::None},
    {F::Banner, E::Clicked, "Banner ad clicked", false, Action::None},
    {F::Banner, E::RevenuePaid, "Banner ad revenue paid", false, Action::None},

    {F::MRec, E::Loaded, "MRec ad loaded", false, Action::None},
    {F::MRec, E::LoadFailed, "MRec ad failed to load with error code: ", true, Action::None},
    {F::MRec, E::Clicked, "MRec ad clicked", false, Action::None},
    {F::MRec, E::RevenuePaid, "MRec ad revenue paid", false, Action::None},
};

// The world is searched only while the cached reference is empty, so the argument has no effect
// once a controller is held. The result is null when the world has no controller.
AdController* AdController::Instance(const World& world) {
  if (!instance) instance = world.FindFirst<AdController>();
  return instance.Get();
}

// Can be null, so callers test the result before using it.
AdService* AdController::Service() const {
  return AdService::Of(GetWorld());
}

// The exponent is capped before the power is taken, so the failure count may keep growing without
// lengthening the wait: attempt 1 gives 2 s, attempt 3 gives 8 s, and attempts 6 and 7 both give
// 64 s.
float AdController::RetryDelay(int attempt) {
  return std::pow(2.0f, static_cast<float>(std::min(kMaxBackoffExponent, attempt)));
}

// Banner and MRec have no counter and read as 0.
int AdController::RetryAttempt(AdFormat format) const {
  switch (format) {
    case F::Interstitial:
      return interstitialRetryAttempt_;
    case F::Rewarded:
      return rewardedRetryAttempt_;
    case F::RewardedInterstitial:
      return rewardedInterstitialRetryAttempt_;
    default:
      return 0;
  }
}

//---- Start-up ------------------------------------------------------------------------------------

void AdController::Awake() {
  Owner().SetName("AdController");
  // Only an object without a parent is marked to survive scene loads; a child is left unmarked.
  if (!Owner().Parent()) GetWorld().DontDestroyOnLoad(&Owner());
  AdService* service = Service();
  if (!service) return;
  // Copied once here for showinters. It stays empty if the world has no service at this point.
  fixedInterstitialAdUnitId_ = service->Config().fixedInterstitialAdUnitId;
  service->SetSdkKey(service->Config().sdkKey);
  service->InitializeSdk();
}

void AdController::Start() {
  AdService* service = Service();
  if (!service) return;
  // Subscribed before InitializeSdk is called below, so a notification raised during that call
  // still reaches the handler.
  service->initialized.Subscribe(*this, [this] { HandleSdkInitialized(); });
  service->SetSdkKey(service->Config().sdkKey);
  service->InitializeSdk();
}

void AdController::HandleSdkInitialized() {
  GetWorld().log.Info("Ad service initialized");
  // Awake and Start both call InitializeSdk, so the notification may come more than once. Without
  // this guard each repeat would start another round of loads and create the banner and MRec views
  // again. The log line above is still written each time.
  if (formatsSetUp_) return;
  formatsSetUp_ = true;
  InitializeInterstitialAds();
  InitializeRewardedAds();
  InitializeRewardedInterstitialAds();
  InitializeBannerAds();
  InitializeMRecAds();
}

//---- Formats -------------------------------------------------------------------------------------

void AdController::Subscribe(AdFormat format) {
  AdService* service = Service();
  // The format's enum value is the index, so the values must stay within 0 and kAdFormatCount - 1.
  bool& done = subscribed_[static_cast<size_t>(format)];
  // Without a service the flag stays false, so a later call can still subscribe. Once it is set,
  // repeated set-up calls add no second handler, which would log each event twice and count each
  // failure twice.
  if (!service || done) return;
  done = true;
  // Each handler captures its row by reference, which stays valid because the rows live as long as
  // the program.
  for (const EventRow& row : kEventTable)
    if (row.format == format)
      service->On(row.format, row.event).Subscribe(*this, [this, &row](const AdEventInfo& info) {
        Handle(row, info);
      });
}

// As in the other two full-screen set-ups, the handlers are in place before the load starts; a
// result reported during the load call would otherwise be lost, and with it the retry.
void AdController::InitializeInterstitialAds() {
  Subscribe(F::Interstitial);
  LoadInterstitial();
}

void AdController::InitializeRewardedAds() {
  Subscribe(F::Rewarded);
  LoadRewardedAd();
}

void AdController::InitializeRewardedInterstitialAds() {
  Subscribe(F::RewardedInterstitial);
  LoadRewardedInterstitialAd();
}

void AdController::InitializeBannerAds() {
  AdService* service = Service();
  if (!service) return;
  Subscribe(F::Banner);
  // The same unit identifier names the view here and in showbanner and hidebanner, so all three
  // must read it from the same configuration entry.
  const std::string& unit = service->Config().bannerAdUnitId;
  service->CreateAdView(F::Banner, unit, AdViewPosition::TopCenter);
  // Set after the view is created, because the call addresses that view by format and unit.
  service->SetAdViewBackgroundColor(F::Banner, unit, Color(0, 0, 0, 1));
}

void AdController::InitializeMRecAds() {
  AdService* service = Service();
  if (!service) return;
  Subscribe(F::MRec);
  service->CreateAdView(F::MRec, service->Config().mrecAdUnitId, AdViewPosition::BottomCenter);
}

// The unit is read when the load runs, not when it was scheduled. A retry that was queued for one
// placement therefore loads whichever placement _adUnitId holds once the delay is over.
void AdController::LoadInterstitial() {
  if (AdService* service = Service()) service->LoadAd(F::Interstitial, _adUnitId);
}

void AdController::LoadRewardedAd() {
  if (AdService* service = Service())
    service->LoadAd(F::Rewarded, service->Config().rewardedAdUnitId);
}

void AdController::LoadRewardedInterstitialAd() {
  if (AdService* service = Service())
    service->LoadAd(F::RewardedInterstitial, service->Config().rewardedInterstitialAdUnitId);
}

// Maps a format to its own load method, so that Handle needs no knowledge of units. Banner and
// MRec fall through to nothing.
void AdController::Load(AdFormat format) {
  switch (format) {
    case F::Interstitial:
      return LoadInterstitial();
    case F::Rewarded:
      return LoadRewardedAd();
    case F::RewardedInterstitial:
      return LoadRewardedInterstitialAd();
    default:
      return;
  }
}

//---- Events --------------------------------------------------------------------------------------

void AdController::Handle(const EventRow& row, const AdEventInfo& info) {
  std::string line = row.line;
  if (row.withCode) line += info.errorCode;
  GetWorld().log.Info(line, this);
  // Null for Banner and MRec, which is why both branches that use the counter test it first.
  int* counter = row.format == F::Interstitial           ? &interstitialRetryAttempt_
                 : row.format == F::Rewarded             ? &rewardedRetryAttempt_
                 : row.format == F::RewardedInterstitial ? &rewardedInterstitialRetryAttempt_
                                                         : nullptr;
  switch (row.action) {
    case Action::None:
      return;
    case Action::ResetRetry:
      if (counter) *counter = 0;
      return;
    case Action::LoadNow:
      return Load(row.format);
    case Action::Retry: {
      if (!counter) return;
      // Counted before the delay is worked out, so the first failure waits RetryDelay(1), 2 s, and
      // not RetryDelay(0), 1 s. A third failure in a row waits 8 s.
      ++*counter;
      // These strings must match the operation names registered at the top, since Invoke finds the
      // method by name. The last choice can only be the rewarded interstitial, because formats
      // without a counter have already returned.
      const char* op = row.format == F::Interstitial ? "LoadInterstitial"
                       : row.format == F::Rewarded   ? "LoadRewardedAd"
                                                     : "LoadRewardedInterstitialAd";
      Invoke(op, RetryDelay(*counter));
      return;
    }
  }
}

//---- Showing -------------------------------------------------------------------------------------

void AdController::ShowInterstitial() {
  // An ad that is not ready is skipped without a load request; loads come from set-up, from
  // retries and from the events that end a display.
  AdService* service = Service();
  if (service && service->IsAdReady(F::Interstitial, _adUnitId))
    service->ShowAd(F::Interstitial, _adUnitId);
}

void AdController::ShowRewardedInterstitialAd() {
  AdService* service = Service();
  if (!service) return;
  // The readiness test and the show call must name the same unit, so it is read once for both.
  const std::string& unit = service->Config().rewardedInterstitialAdUnitId;
  if (service->IsAdReady(F::RewardedInterstitial, unit))
    service->ShowAd(F::RewardedInterstitial, unit);
}

// Uses the unit copied in Awake, so changes of _adUnitId do not affect it.
void AdController::showinters() {
  if (AdService* service = Service()) service->ShowAd(F::Interstitial, fixedInterstitialAdUnitId_);
}

void AdController::showrewared() {
  if (AdService* service = Service())
    service->ShowAd(F::Rewarded, service->Config().rewardedAdUnitId);
}

// Creates nothing itself: it addresses the view that InitializeBannerAds made.
void AdController::showbanner() {
  if (AdService* service = Service())
    service->ShowAdView(F::Banner, service->Config().bannerAdUnitId);
}

void AdController::hidebanner() {
  if (AdService* service = Service())
    service->HideAdView(F::Banner, service->Config().bannerAdUnitId);
}

void AdController::showmrec() {
  if (AdService* service = Service()) service->ShowAdView(F::MRec, service->Config().mrecAdUnitId);
}

void AdController::hidemrec() {
  if (AdService* service = Service()) service->HideAdView(F::MRec, service->Config().mrecAdUnitId);
}

}  // namespace diner
