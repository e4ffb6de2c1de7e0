#include "platform/core/paths.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace diner {

namespace {

namespace fs = std::filesystem;

// Where the running program keeps its installed data, and whether it still runs from the
// build folder. Worked out once: a running program does not move.
struct ProgramHome {
  fs::path dataDir;         // empty where the system does not say where the program is
  bool inBuildTree = true;  // the source and build trees are its own only while it is there
};

bool IsInside(const fs::path& path, const fs::path& dir) {
  const auto [end, unused] = std::mismatch(dir.begin(), dir.end(), path.begin(), path.end());
  return end == dir.end();
}

const ProgramHome& Home() {
  static const ProgramHome home = [] {
    ProgramHome h;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return h;
    h.dataDir = (exe.parent_path() / DINER_INSTALLED_DATA_DIR).lexically_normal();
    fs::path buildDir = fs::weakly_canonical(DINER_BINARY_DIR, ec);
    if (ec) buildDir = DINER_BINARY_DIR;
    h.inBuildTree = IsInside(exe, buildDir.lexically_normal());
    return h;
  }();
  return home;
}

// The override, else the installed folder when there is one (always, for an installed
// program: a copy that lost its data says where it looked, not read a stale source tree),
// else the build tree's.
std::string Resolve(const char* envName, const char* folder, const std::string& buildTree) {
  if (const char* env = std::getenv(envName); env && *env) return env;
  const ProgramHome& home = Home();
  if (!home.dataDir.empty()) {
    const fs::path installed = home.dataDir / folder;
    std::error_code ec;
    if (!home.inBuildTree || fs::is_directory(installed, ec)) return installed.string();
  }
  return buildTree;
}

}  // namespace

std::string ContentDir() {
  return Resolve("DINER_CONTENT_DIR", "content", std::string(DINER_SOURCE_DIR) + "/content");
}

std::string GeneratedDir() {
  return Resolve("DINER_GENERATED_DIR", "generated", DINER_GENERATED_DIR);
}

}  // namespace diner
