#include "platform/ui/detail/font_locator.h"

#include <fontconfig/fontconfig.h>

namespace diner::detail {

namespace {

constexpr FcChar32 kProbeCjk = 0x5929;  // 天, used by the day titles

// The best match for `pattern`, or an empty path.
FontFile Match(FcConfig* config, const char* pattern, bool needCjk) {
  FontFile found;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return found;
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcFontSet* set = FcFontSort(config, pat, FcTrue, nullptr, &result);
  if (set) {
    for (int i = 0; i < set->nfont && found.path.empty(); ++i) {
      FcPattern* font = set->fonts[i];
      FcChar8* file = nullptr;
      if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) continue;
      FcCharSet* chars = nullptr;
      const bool cjk = FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
                       FcCharSetHasChar(chars, kProbeCjk) && FcCharSetHasChar(chars, 'A');
      if (needCjk && !cjk) continue;
      int index = 0;
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      found.path = reinterpret_cast<const char*>(file);
      found.index = index;
      found.coversCjk = cjk;
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pat);
  return found;
}

}  // namespace

FontFile FindInterfaceFont() {
  FontFile found;
  if (!FcInit()) return found;
  FcConfig* config = FcConfigGetCurrent();
  found = Match(config, "sans-serif:lang=zh-cn", true);
  if (found.path.empty()) found = Match(config, "sans-serif:lang=zh", true);
  if (found.path.empty()) found = Match(config, "sans-serif", false);
  return found;
}

}  // namespace diner::detail
