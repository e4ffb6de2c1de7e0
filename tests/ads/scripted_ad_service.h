// An ad service that does only what the test says: it records every call, answers "ready"
// for the units the test marks, and reports events when the test raises them.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/world.h"

namespace diner {

class ScriptedAdService final : public AdService {
 public:
  struct Call {
    AdFormat format;
    std::string unit;
    double time;  // game time of the call
  };

  ScriptedAdService(World& world, AdConfig config) : AdService(std::move(config)), world_(world) {}

  void SetSdkKey(std::string_view key) override { keys.emplace_back(key); }
  void InitializeSdk() override { ++initializations; }
  void LoadAd(AdFormat format, std::string_view unit) override {
    loads.push_back(Now(format, unit));
  }
  bool IsAdReady(AdFormat format, std::string_view unit) const override {
    return alwaysReady || std::find(ready.begin(), ready.end(),
                                    std::make_pair(format, std::string(unit))) != ready.end();
  }
  void ShowAd(AdFormat format, std::string_view unit) override {
    shows.push_back(Now(format, unit));
  }
  void CreateAdView(AdFormat format, std::string_view unit, AdViewPosition) override {
    views.push_back(Now(format, unit));
  }
  void SetAdViewBackgroundColor(AdFormat, std::string_view, Color color) override {
    background = color;
  }
  void ShowAdView(AdFormat format, std::string_view unit) override {
    viewShows.push_back(Now(format, unit));
  }
  void HideAdView(AdFormat, std::string_view) override {}

  // Raises an event for `format` as the service would.
  void Report(AdFormat format, AdEvent event, std::string code = "", std::string unit = "") {
    AdEventInfo info;
    info.format = format;
    info.event = event;
    info.errorCode = std::move(code);
    info.adUnitId = std::move(unit);
    Raise(info);
  }
  size_t Loads(AdFormat format) const {
    return static_cast<size_t>(std::count_if(loads.begin(), loads.end(),
                                             [&](const Call& c) { return c.format == format; }));
  }

  std::vector<std::string> keys;
  int initializations = 0;
  std::vector<Call> loads, shows, views, viewShows;
  std::vector<std::pair<AdFormat, std::string>> ready;
  bool alwaysReady = false;
  Color background;

 private:
  Call Now(AdFormat format, std::string_view unit) const {
    return {format, std::string(unit), world_.time.time};
  }
  World& world_;
};

// A world with a scripted ad service whose configuration holds recognisable secrets.
struct AdWorld {
  AdWorld() {
    AdConfig config;
    config.sdkKey = std::string(86, 'k');
    config.fixedInterstitialAdUnitId = "f1f1f1f1f1f1f1f1";
    config.rewardedAdUnitId = "a2a2a2a2a2a2a2a2";
    config.rewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    config.bannerAdUnitId = "b3b3b3b3b3b3b3b3";
    config.mrecAdUnitId = "c4c4c4c4c4c4c4c4";
    service = world.AddService<AdService>(std::make_unique<ScriptedAdService>(world, config));
    scripted = static_cast<ScriptedAdService*>(service);
  }
  // Runs frames of `dt` until `seconds` of game time have passed.
  void Advance(float seconds, float dt = 0.05f) {
    const double end = world.time.time + seconds;
    while (world.time.time < end - 1e-4f)
      world.Frame(dt);
  }
  size_t LogCount(std::string_view text) const {
    return static_cast<size_t>(std::count_if(world.log.History().begin(), world.log.History().end(),
                                             [&](const LogEntry& e) { return e.message == text; }));
  }

  World world;
  AdService* service = nullptr;
  ScriptedAdService* scripted = nullptr;
};

}  // namespace diner
