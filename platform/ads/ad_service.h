// The ad-mediation service: the game's one way to ads. Five formats: the full-screen ones
// (interstitial, rewarded, rewarded interstitial) load a unit, answer whether it is ready and
// show it; banner and medium rectangle ("MRec") are views created at a screen position and
// shown or hidden. Everything the service reports arrives as events on the main thread, by
// format and kind. Backends: ads off (the desktop default: never initialises, never shows),
// the local stand-in (`--ads local`: house-ad cards), and a phone build's mediation service.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ads/ad_config.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/service.h"

namespace diner {

class World;

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, MRec };
inline constexpr int kAdFormatCount = 5;

enum class AdEvent {
  Loaded,
  LoadFailed,     // errorCode says why
  DisplayFailed,  // errorCode says why
  Displayed,
  Clicked,
  Hidden,          // the player closed it
  RewardReceived,  // rewardLabel and rewardAmount
  RevenuePaid,
};
inline constexpr int kAdEventCount = 8;

enum class AdViewPosition { TopCenter, BottomCenter };

struct AdEventInfo {
  AdFormat format = AdFormat::Interstitial;
  AdEvent event = AdEvent::Loaded;
  std::string adUnitId;   // the unit it concerns; never written to the log
  std::string errorCode;  // the error code's name ("NoFill"), for the failures
  std::string rewardLabel;
  int rewardAmount = 0;
};

class AdService : public Service {
 public:
  explicit AdService(AdConfig config) : config_(std::move(config)) {}

  // The world's ad service (installed under this type), or null.
  static AdService* Of(const World& world);
  // The service key and unit identifiers of this build (content/config/ads.json).
  const AdConfig& Config() const { return config_; }

  //---- Start-up ----------------------------------------------------------------------------------
  virtual void SetSdkKey(std::string_view key) = 0;
  // Starts initialising; `initialized` fires when done (each time it is asked).
  virtual void InitializeSdk() = 0;
  Event<> initialized;

  //---- Full-screen formats -----------------------------------------------------------------------
  virtual void LoadAd(AdFormat format, std::string_view adUnitId) = 0;
  virtual bool IsAdReady(AdFormat format, std::string_view adUnitId) const = 0;
  // Shows the unit; one that is not ready reports DisplayFailed.
  virtual void ShowAd(AdFormat format, std::string_view adUnitId) = 0;

  //---- Banner and medium rectangle ---------------------------------------------------------------
  // Creates the view (hidden) and starts loading it.
  virtual void CreateAdView(AdFormat format, std::string_view adUnitId,
                            AdViewPosition position) = 0;
  virtual void SetAdViewBackgroundColor(AdFormat format, std::string_view adUnitId,
                                        Color color) = 0;
  virtual void ShowAdView(AdFormat format, std::string_view adUnitId) = 0;
  virtual void HideAdView(AdFormat format, std::string_view adUnitId) = 0;

  //---- Events ------------------------------------------------------------------------------------
  // The event of one kind for one format; subscribe with an owner, as for every Event.
  Event<const AdEventInfo&>& On(AdFormat format, AdEvent event) {
    return events_[static_cast<size_t>(format)][static_cast<size_t>(event)];
  }
  // Delivers an event to its listeners (backends, and scripted services in tests).
  void Raise(const AdEventInfo& info) { On(info.format, info.event).Invoke(info); }

 private:
  AdConfig config_;
  std::array<std::array<Event<const AdEventInfo&>, kAdEventCount>, kAdFormatCount> events_;
};

// "Interstitial", "Rewarded", "Rewarded interstitial", "Banner", "MRec".
const char* AdFormatName(AdFormat format);

}  // namespace diner
