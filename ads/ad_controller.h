// Ad controller: the game's one contact with the ad service. Initialises it with the build's
// key, sets up the five formats once the service is ready, keeps the full-screen ones loaded
// (a failed load retries after 2, 4, 8 ... seconds, at most 64, back to 2 after a success; a
// display failure or a closed ad loads again at once), writes one log line per event, and
// offers show and hide operations for authored controls. Rewards are logged, never granted.
// The key and unit identifiers come from the service's configuration and are never logged.
#pragma once

#include <string>

#include "platform/ads/ad_service.h"
#include "platform/core/component.h"

namespace diner {

class AdController : public Component {
  DINER_COMPONENT(AdController)
 public:
  static constexpr int kMaxBackoffExponent = 6;  // 2^6 = 64 s, the longest wait between loads

  std::string _adUnitId;  // the interstitial unit LoadInterstitial and ShowInterstitial use

  // The controller of the loaded scene, found on first use and cached.
  static AdController* Instance(const World& world);

  void Awake() override;
  void Start() override;

  //---- Operations for authored controls and the scheduler ----------------------------------------
  void setMidInterAdUnitId(std::string adUnit) { _adUnitId = std::move(adUnit); }
  // Shows the interstitial of _adUnitId if the service has it ready; else nothing.
  void ShowInterstitial();
  // Sets the rewarded interstitial up (its handlers once) and starts a load.
  void InitializeRewardedInterstitialAds();
  void ShowRewardedInterstitialAd();
  void InitializeBannerAds();
  void showbanner();
  void hidebanner();
  void showmrec();
  void hidemrec();
  // Shows the fixed interstitial, or the rewarded ad, without asking whether it is ready.
  void showinters();
  void showrewared();

  //---- Read-outs for tests -----------------------------------------------------------------------
  int RetryAttempt(AdFormat format) const;
  // Seconds before the next load after `attempt` consecutive failures: 2^min(6, attempt).
  static float RetryDelay(int attempt);

 private:
  enum class Action { None, ResetRetry, Retry, LoadNow };
  struct EventRow {
    AdFormat format;
    AdEvent event;
    const char* line;  // the log line; the error code's name follows where withCode
    bool withCode;
    Action action;
  };
  static const EventRow kEventTable[];

  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void Load(AdFormat format);
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeMRecAds();
  void HandleSdkInitialized();
  // Subscribes the table's handlers of `format`, the first time only.
  void Subscribe(AdFormat format);
  void Handle(const EventRow& row, const AdEventInfo& info);
  AdService* Service() const;

  std::string fixedInterstitialAdUnitId_;     // from the configuration
  int interstitialRetryAttempt_ = 0;          // consecutive failed interstitial loads
  int rewardedRetryAttempt_ = 0;              // consecutive failed rewarded loads
  int rewardedInterstitialRetryAttempt_ = 0;  // consecutive failed rewarded-interstitial loads
  bool subscribed_[kAdFormatCount] = {};      // handlers of each format are in place
  bool formatsSetUp_ = false;                 // the first initialised notification came
  static inline Ref<AdController> instance;
};

}  // namespace diner
