#include "platform/core/paths.h"

#include <cstdlib>

namespace diner {

std::string ContentDir() {
  if (const char* env = std::getenv("DINER_CONTENT_DIR"); env && *env) return env;
  return std::string(DINER_SOURCE_DIR) + "/content";
}

std::string GeneratedDir() {
  if (const char* env = std::getenv("DINER_GENERATED_DIR"); env && *env) return env;
  return DINER_GENERATED_DIR;
}

}  // namespace diner
