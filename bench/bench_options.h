// Engine options of the benchmark programs: headless, settings in a scratch folder of their own.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/engine_options.h"

namespace diner {

inline EngineOptions BenchOptions(const std::string& folder) {
  EngineOptions options;
  options.headless = true;
  options.dataDir = (std::filesystem::temp_directory_path() / folder).string();
  return options;
}

}  // namespace diner
