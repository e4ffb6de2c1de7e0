// The screen mode chosen on the settings screen in an earlier run ("resolutionIndex" into
// the offered list, "fullScreen" 0 or 1), applied at launch: the rows themselves only start
// once the settings screen is first opened.
#pragma once

#include <vector>

#include "platform/core/screen.h"

namespace diner {

class World;

// The machine's full-screen modes at least `minWidth` wide, largest first; the current window
// size alone when none is.
std::vector<Resolution> OfferedResolutions(const Screen& screen, int minWidth);
// Requests the stored mode; a stored value that names nothing is dropped with one warning.
void ApplyStoredScreenMode(World& world);

}  // namespace diner
