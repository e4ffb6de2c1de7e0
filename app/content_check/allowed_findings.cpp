// Findings the content means: each with the scene it is allowed in ("" for every scene), its
// kind, its subject and the reason. Anything not here fails the check.
#include <string_view>

#include "app/content_check/content_check.h"

namespace diner {
namespace {

struct Allowed {
  std::string_view file;  // "" for every file
  std::string_view kind;
  std::string_view subject;
  const char* reason;
};

constexpr Allowed kAllowed[] = {
    {"", "", "", nullptr},
};

}  // namespace

const char* AllowedReason(const Finding& f) {
  for (const Allowed& a : kAllowed)
    if (a.reason && (a.file.empty() || a.file == f.file) && a.kind == f.kind &&
        a.subject == f.subject)
      return a.reason;
  return nullptr;
}

}  // namespace diner
