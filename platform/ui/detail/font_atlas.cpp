#include "platform/ui/detail/font_atlas.h"

#include <imgui_freetype.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/core/paths.h"

namespace diner::detail {

namespace {

// Reads the whole file in one sized read into memory from `allocate(size)`; 0 when it cannot
// be read (nothing is left allocated then). Fonts run to megabytes: no second copy.
template <class Allocate, class Free>
size_t ReadFileInto(const std::string& path, Allocate allocate, Free free, char*& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return 0;
  const std::streamoff size = in.tellg();
  if (size <= 0) return 0;
  out = allocate(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(out, size)) {
    free(out);
    out = nullptr;
    return 0;
  }
  return static_cast<size_t>(size);
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  char* data = nullptr;
  const size_t size = ReadFileInto(
      path, [&](size_t n) { return (bytes.resize(n), bytes.data()); }, [&](char*) {}, data);
  bytes.resize(size);
  return bytes;
}

}  // namespace

FontAtlas::FontAtlas() = default;
FontAtlas::~FontAtlas() = default;

void FontAtlas::Build(Log& log) {
  atlas_ = std::make_unique<ImFontAtlas>();
  atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  // The texture as tall as its glyphs need, not rounded up to a power of two (up to twice
  // the memory, in the atlas and on the GPU).
  atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
  font_ = nullptr;
  filePath_.clear();
  ++version_;

  const std::string glyphPath = GeneratedDir() + "/ui/glyphs.txt";
  const std::string glyphList = ReadFile(glyphPath);
  if (glyphList.empty() && !warnedList_)
    log.Warning("Interface font: no glyph list at " + glyphPath + "; ASCII and Latin-1 only");

  ImFontGlyphRangesBuilder ranges;
  ranges.AddRanges(atlas_->GetGlyphRangesDefault());
  ranges.AddChar(0xfffd);
  ranges.AddChar(0x2026);  // the ellipsis of cut-off texts
  if (!glyphList.empty()) ranges.AddText(glyphList.data(), glyphList.data() + glyphList.size());
  warnedList_ = true;
  extra_.insert(pending_.begin(), pending_.end());
  pending_.clear();
  for (ImWchar c : extra_)
    ranges.AddChar(c);
  ranges_.clear();
  ranges.BuildRanges(&ranges_);

  if (!located_) file_ = FindInterfaceFont();
  located_ = true;
  const FontFile& file = file_;
  // Read straight into memory the atlas owns and frees with ImGui's allocator.
  char* data = nullptr;
  const size_t size =
      file.path.empty()
          ? 0
          : ReadFileInto(
                file.path, [](size_t n) { return static_cast<char*>(ImGui::MemAlloc(n)); },
                [](char* p) { ImGui::MemFree(p); }, data);
  if (file.path.empty()) {
    log.Warning("Interface font: fontconfig found no font; using the built-in ASCII font");
  } else if (size == 0) {
    log.Warning("Interface font: cannot read " + file.path + "; using the built-in ASCII font");
  } else {
    if (!file.coversCjk)
      log.Warning("Interface font: no font covers Chinese; CJK text shows as boxes");
    ImFontConfig config;
    config.FontNo = file.index;
    config.PixelSnapH = true;
    config.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_NoHinting;
    config.OversampleH = config.OversampleV = 1;
    font_ = atlas_->AddFontFromMemoryTTF(data, static_cast<int>(size), kBaseSize, &config,
                                         ranges_.Data);
    if (font_ && atlas_->Build()) {
      filePath_ = file.path;
      // The glyphs are rasterised: the font file (megabytes) is not read again until the
      // next Build, which reads it anew.
      atlas_->ClearInputData();
    } else {
      log.Warning("Interface font: cannot rasterise " + file.path +
                  "; using the built-in ASCII font");
      atlas_ = std::make_unique<ImFontAtlas>();
      font_ = nullptr;
    }
  }
  if (!font_) {
    ImFontConfig config;
    config.SizePixels = kBaseSize;
    font_ = atlas_->AddFontDefault(&config);
    atlas_->Build();
  }
}

float FontAtlas::Advance(char32_t cp) {
  if (cp > 0xffff) cp = 0xfffd;
  const auto c = static_cast<ImWchar>(cp);
  if (cp >= 0x20 && !font_->FindGlyphNoFallback(c) && !extra_.count(c)) pending_.insert(c);
  return font_->GetCharAdvance(c);
}

int FontAtlas::GlyphCount() const {
  return font_ ? font_->Glyphs.Size : 0;
}

}  // namespace diner::detail
