// Shared by the fuzz targets: one headless world with the whole engine, made once per
// process, and a private folder for the files a target writes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/world.h"
#include "platform/engine/engine_setup.h"

namespace diner::fuzz {

// A folder of this process's own under the temporary directory, removed at exit.
inline const std::string& ScratchDir() {
  // Never destroyed, so the exit handler can still read it.
  static const std::string* dir = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("diner-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
    return new std::string(path.string());
  }();
  return *dir;
}

inline World& FuzzWorld() {
  static World* world = [] {
    auto* w = new World();  // lives as long as the fuzzer
    EngineOptions options;
    options.headless = true;
    options.dataDir = ScratchDir() + "/data";
    InstallEngine(*w, options);
    return w;
  }();
  return *world;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace diner::fuzz
