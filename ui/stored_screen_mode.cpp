/*
 * Turns the stored resolution index and full-screen flag into a single SetResolution call. The
 * index counts into the list from OfferedResolutions, which ResolutionBar builds with the same
 * minimum width, so a change to its filter or order changes what stored indices mean.
 */
#include "ui/stored_screen_mode.h"

#include <algorithm>

#include "game/settings_table.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "ui/resolution_bar.h"
#include "ui/stored_value.h"

namespace diner {

std::vector<Resolution> OfferedResolutions(const Screen& screen, int minWidth) {
  std::vector<Resolution> offered = screen.Resolutions();
  std::reverse(offered.begin(), offered.end());
  std::erase_if(offered, [minWidth](const Resolution& r) { return r.width < minWidth; });
  // Keeps the list from being empty, so there is an entry for index 0.
  if (offered.empty()) offered.push_back(screen.Current());
  return offered;
}

void ApplyStoredScreenMode(World& world) {
  const Settings* settings = world.GetService<Settings>();
  const std::vector<Resolution> offered =
      OfferedResolutions(world.screen, ResolutionBar::kMinWidth);
  const int index = static_cast<int>(
      ReadSetting(settings, world.log, setting::kResolution, static_cast<int>(offered.size())));
  const int full = static_cast<int>(ReadSetting(settings, world.log, setting::kFullScreen));
  // A negative number means no usable value, and one usable value is enough to go on: index -1
  // with full 1 keeps the current size and turns full screen on.
  if (index < 0 && full < 0) return;
  const Resolution size = index >= 0 ? offered[static_cast<size_t>(index)] : world.screen.Current();
  world.screen.SetResolution(size.width, size.height,
                             full >= 0 ? full == 1 : world.screen.FullScreen());
}

}  // namespace diner
