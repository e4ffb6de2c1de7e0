// The ad configuration of a build: the service key and the ad-unit identifiers issued by the
// ad service, read from content/config/ads.json so that none of them is written in code.
// They are secrets of a kind: never log or show them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace diner {

// A text of the house ads in the game's two languages.
struct HouseAdText {
  std::string zh;
  std::string en;
  bool Empty() const { return zh.empty() && en.empty(); }
};

// What one house ad says; an empty body leaves the line out.
struct HouseAdCopy {
  HouseAdText title;
  HouseAdText body;
};

struct AdConfig {
  std::string sdkKey;                        // the service key
  std::string fixedInterstitialAdUnitId;     // the interstitial shown by `showinters`
  std::string rewardedAdUnitId;              // rewarded
  std::string rewardedInterstitialAdUnitId;  // rewarded interstitial
  std::string bannerAdUnitId;                // banner
  std::string mrecAdUnitId;                  // medium rectangle
  float localFillSeconds = 1;  // the local stand-in: seconds from a load to its fill, >= 0
  // The local stand-in's house ads, by AdFormat number ("local.houseAds", keyed
  // "interstitial", "rewarded", "rewardedInterstitial", "banner", "mrec"), and the card's
  // closing hint ("local.closeHint").
  std::array<HouseAdCopy, 5> houseAds;
  HouseAdText houseAdClose;

  // Reads the JSON text; false with `error` naming the field when it is malformed. Fields
  // left out keep their defaults.
  static bool Parse(std::string_view text, AdConfig& out, std::string& error);
  // content/config/ads.json; a missing or broken file gives an empty configuration and
  // `error` says why ("" when it was read).
  static AdConfig Load(std::string& error);
};

}  // namespace diner
