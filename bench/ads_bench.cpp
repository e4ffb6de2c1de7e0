// The ad controller's event handling: one service event through the controller's table
// (its log line and its action), for a success, a failure that schedules a retry, and a
// dismissal that loads again at once.
//   build/.../bench/bench_ads
#include <benchmark/benchmark.h>

#include <string>

#include "ads/ad_controller.h"
#include "bench/callgrind_marks.h"
#include "platform/ads/off_ad_service.h"
#include "platform/core/world.h"

namespace diner {
namespace {

void AdEventHandling(benchmark::State& state) {
  World world;
  AdConfig config;
  config.sdkKey = "key";
  AdService* service = world.AddService<AdService>(std::make_unique<OffAdService>(config));
  AdController* controller = world.CreateObject("Ads")->AddComponent<AdController>();
  controller->_adUnitId = "0123456789abcdef";
  world.Frame(0.02f);
  service->initialized.Invoke();
  AdEventInfo info;
  info.format = AdFormat::Interstitial;
  info.event = static_cast<AdEvent>(state.range(0));
  info.errorCode = "NoFill";
  CountUnderCallgrind("AdEventHandling/" + std::to_string(state.range(0)) + " x1000", 1000,
                      [&] { service->Raise(info); });
  for (auto _ : state)
    service->Raise(info);
  state.SetItemsProcessed(state.iterations());
}
// Loaded, LoadFailed (a scheduled retry), Hidden (a load at once).
BENCHMARK(AdEventHandling)
    ->Arg(static_cast<int>(AdEvent::Loaded))
    ->Arg(static_cast<int>(AdEvent::LoadFailed))
    ->Arg(static_cast<int>(AdEvent::Hidden))
    ->Iterations(200000);

}  // namespace
}  // namespace diner
