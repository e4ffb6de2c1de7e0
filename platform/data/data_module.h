// Installs the data services into a world: templates (and the "template:" assets), scene
// files as the world's scene loader, and the stored settings.
#pragma once

#include <string>

namespace diner {

class World;
struct EngineOptions;

// Settings live in options.dataDir, else Settings::DefaultDataDir(); test programs (which
// run with DINER_HEADLESS set) keep them in memory unless a directory is given, so they
// never touch the player's own settings.
void InstallData(World& world, const EngineOptions& options);
// That folder (empty: nothing is stored; also for a replay's settings snapshot).
std::string StoredDataDir(const EngineOptions& options);

}  // namespace diner
