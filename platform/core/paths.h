// Where the game finds its files: authored content, generated content and stored data.
#pragma once

#include <string>

namespace diner {

// content/ of the source tree, or $DINER_CONTENT_DIR.
std::string ContentDir();
// Sounds and textures made by tools/ at build time, or $DINER_GENERATED_DIR.
std::string GeneratedDir();

}  // namespace diner
