// The one argument of every build-time generator: the folder it writes into, made if missing.
#pragma once

#include <filesystem>
#include <iostream>

namespace diner::tools {

// False, with the reason on stderr, when the command line is not `TOOL OUTPUT_DIR` or the
// folder cannot be made; `exitCode` is then what main returns.
inline bool OutputDir(int argc, char** argv, const char* tool, std::filesystem::path& dir,
                      int& exitCode) {
  if (argc != 2) {
    std::cerr << "usage: " << tool << " OUTPUT_DIR\n";
    exitCode = 2;
    return false;
  }
  dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << tool << ": cannot create " << dir << ": " << ec.message() << "\n";
    exitCode = 1;
    return false;
  }
  return true;
}

}  // namespace diner::tools
