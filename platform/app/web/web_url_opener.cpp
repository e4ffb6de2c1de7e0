// The browser's form of the URL opener: a new tab that cannot reach back into the game's page.
#include <emscripten.h>

#include "platform/app/detail/sdl_url_opener.h"

namespace diner {
namespace {

// clang-format off
EM_JS(int, diner_open_tab, (const char* url), {
  return window.open(UTF8ToString(url), "_blank", "noopener,noreferrer") === null ? 0 : 1;
});
// clang-format on

}  // namespace

bool SdlUrlOpener::Open(const std::string& url, std::string& /*error*/) {
  // With "noopener" the browser hands back no window even when it opened one.
  diner_open_tab(url.c_str());
  return true;
}

}  // namespace diner
