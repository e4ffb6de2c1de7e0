/*
 * Chooses the ad backend from the options and registers it under AdService, the type that
 * AdService::Of looks up. Only local mode reads the configuration, and a bad file costs a warning,
 * not the start.
 */
#include "platform/ads/ads_module.h"

#include "platform/ads/local_ad_service.h"
#include "platform/ads/off_ad_service.h"
#include "platform/core/world.h"

namespace diner {

void InstallAds(World& world, const EngineOptions& options) {
  if (options.ads != AdsMode::Local) {
    world.AddService<AdService>(std::make_unique<OffAdService>(AdConfig()));
    return;
  }
  std::string error;
  AdConfig config = AdConfig::Load(error);
  if (!error.empty()) world.log.Warning(error + "; house ads will not load");
  world.AddService<AdService>(std::make_unique<LocalAdService>(world, std::move(config)));
}

}  // namespace diner
