// The interface font: one face (covering CJK where the machine has such a font) rasterised
// by FreeType into a Dear ImGui atlas holding ASCII, Latin-1 and the generated glyph list.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <imgui.h>

#include "platform/ui/detail/font_locator.h"

namespace diner {
class Log;
}

namespace diner::detail {

class FontAtlas {
 public:
  static constexpr float kBaseSize = 48;  // pixel size the glyphs are rasterised at

  FontAtlas();
  ~FontAtlas();

  // Finds the font (on the first call only), reads the glyph list (generated/ui/glyphs.txt)
  // and rasterises. Problems are logged and end in ImGui's built-in ASCII font, never in
  // failure. Costs milliseconds.
  void Build(Log& log);

  const ImFont& Font() const { return *font_; }
  ImFontAtlas& Atlas() { return *atlas_; }
  // Advance of a code point at kBaseSize, pixels (the fallback glyph's for missing ones).
  // A code point the atlas lacks is remembered, so the next Build can add it.
  float Advance(char32_t cp);
  // True when text asked for code points the atlas lacks and no Build has tried them yet.
  bool WantsRebuild() const { return !pending_.empty(); }
  const std::string& FilePath() const { return filePath_; }
  int GlyphCount() const;
  // Bumped by every Build, so the GPU copy knows when to refresh.
  uint64_t Version() const { return version_; }

 private:
  std::unique_ptr<ImFontAtlas> atlas_;
  ImFont* font_ = nullptr;
  ImVector<ImWchar> ranges_;   // read by the font while the atlas lives
  std::set<ImWchar> extra_;    // asked for by text outside the glyph list, tried in every Build
  std::set<ImWchar> pending_;  // asked for since the last Build
  bool warnedList_ = false;
  std::string filePath_;
  FontFile file_;
  bool located_ = false;
  uint64_t version_ = 0;
};

}  // namespace diner::detail
