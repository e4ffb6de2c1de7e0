// The interface font: one face (covering CJK where the machine has such a font) rasterised
// by FreeType into a Dear ImGui atlas holding ASCII, Latin-1 and the generated glyph list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <imgui.h>

namespace diner {
class Log;
}

namespace diner::detail {

class FontAtlas {
 public:
  static constexpr float kBaseSize = 48;  // pixel size the glyphs are rasterised at

  FontAtlas();
  ~FontAtlas();

  // Finds the font, reads the glyph list (generated/ui/glyphs.txt) and rasterises. Problems
  // are logged and end in ImGui's built-in ASCII font, never in failure. Costs milliseconds.
  void Build(Log& log);

  const ImFont& Font() const { return *font_; }
  ImFontAtlas& Atlas() { return *atlas_; }
  // Advance of a code point at kBaseSize, pixels (the fallback glyph's for missing ones).
  float Advance(char32_t cp) const;
  const std::string& FilePath() const { return filePath_; }
  int GlyphCount() const;
  // Bumped by every Build, so the GPU copy knows when to refresh.
  uint64_t Version() const { return version_; }

 private:
  std::unique_ptr<ImFontAtlas> atlas_;
  ImFont* font_ = nullptr;
  ImVector<ImWchar> ranges_;  // read by the font while the atlas lives
  std::string filePath_;
  uint64_t version_ = 0;
};

}  // namespace diner::detail
