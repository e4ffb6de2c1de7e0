// Ads switched off, the desktop default: the service never reports that it is initialised,
// nothing loads and nothing is ever shown. Every call is accepted and ignored.
#pragma once

#include "platform/ads/ad_service.h"

namespace diner {

class OffAdService final : public AdService {
 public:
  using AdService::AdService;
  void SetSdkKey(std::string_view) override {}
  void InitializeSdk() override {}
  void LoadAd(AdFormat, std::string_view) override {}
  bool IsAdReady(AdFormat, std::string_view) const override { return false; }
  void ShowAd(AdFormat, std::string_view) override {}
  void CreateAdView(AdFormat, std::string_view, AdViewPosition) override {}
  void SetAdViewBackgroundColor(AdFormat, std::string_view, Color) override {}
  void ShowAdView(AdFormat, std::string_view) override {}
  void HideAdView(AdFormat, std::string_view) override {}
};

}  // namespace diner
