#include "platform/ui/detail/font_locator.h"

#include <fontconfig/fontconfig.h>

namespace diner::detail {

namespace {

constexpr FcChar32 kProbeCjk = 0x5929;  // 天, used by the day titles

// Reads a font pattern into a FontFile; an empty path when it names no file.
FontFile Describe(FcPattern* font) {
  FontFile found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return found;
  FcCharSet* chars = nullptr;
  found.coversCjk = FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
                    FcCharSetHasChar(chars, kProbeCjk) && FcCharSetHasChar(chars, 'A');
  int index = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  found.path = reinterpret_cast<const char*>(file);
  found.index = index;
  return found;
}

// The best match for `pattern` (fontconfig always finds one when it has any font).
FontFile Match(FcConfig* config, const char* pattern) {
  FontFile found;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return found;
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  if (FcPattern* font = FcFontMatch(config, pat, &result)) {
    found = Describe(font);
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pat);
  return found;
}

// Any installed font with a Chinese glyph, when the language match did not give one.
FontFile AnyCjk(FcConfig* config) {
  FontFile found;
  FcPattern* pat = FcPatternCreate();
  FcCharSet* probe = FcCharSetCreate();
  FcCharSetAddChar(probe, kProbeCjk);
  FcPatternAddCharSet(pat, FC_CHARSET, probe);
  FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_CHARSET, nullptr);
  if (FcFontSet* set = FcFontList(config, pat, fields)) {
    for (int i = 0; i < set->nfont && !found.coversCjk; ++i)
      found = Describe(set->fonts[i]);
    if (!found.coversCjk) found = {};
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(fields);
  FcCharSetDestroy(probe);
  FcPatternDestroy(pat);
  return found;
}

}  // namespace

FontFile FindInterfaceFont() {
  // A configuration of our own, freed after the lookup: fontconfig's shared one is never
  // released, and nothing else here needs it.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  FontFile found = Match(config, "sans-serif:lang=zh-cn");
  if (!found.coversCjk) {
    if (FontFile cjk = AnyCjk(config); cjk.coversCjk) found = cjk;
  }
  FcConfigDestroy(config);
  return found;  // without CJK coverage Chinese shows as the fallback glyph
}

}  // namespace diner::detail
