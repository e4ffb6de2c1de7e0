/*
 * Looks up the world's ad service under the AdService type and maps each format to the readable
 * name shown on the house-ad card.
 */
#include "platform/ads/ad_service.h"

#include "platform/core/world.h"

namespace diner {

AdService* AdService::Of(const World& world) {
  return world.GetService<AdService>();
}

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial:
      return "Interstitial";
    case AdFormat::Rewarded:
      return "Rewarded";
    case AdFormat::RewardedInterstitial:
      return "Rewarded interstitial";
    case AdFormat::Banner:
      return "Banner";
    case AdFormat::MRec:
      return "MRec";
  }
  // Reached only by a value outside the enum.
  return "";
}

}  // namespace diner
