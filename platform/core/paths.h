// Where the game finds its files: authored content, generated content and stored data.
#pragma once

#include <string>

namespace diner {

// $DINER_CONTENT_DIR; else content/ beside the program as `cmake --install` lays it out
// (PREFIX/share/roadside-diner/content for PREFIX/bin/diner); else, for a program still in
// its build folder, the source tree's content/.
std::string ContentDir();
// Sounds, textures and the glyph list made by tools/ at build time: $DINER_GENERATED_DIR,
// else generated/ beside the program as installed, else the build folder's generated/.
std::string GeneratedDir();

}  // namespace diner
