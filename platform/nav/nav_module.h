// Puts the navigation service into a world with the "nav" section of
// content/project_settings.json; the nav-mesh is baked at every scene load.
#pragma once

namespace diner {

class World;
struct EngineOptions;

void InstallNav(World& world, const EngineOptions& options);

}  // namespace diner
