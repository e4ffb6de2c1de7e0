// Our studio's web pages, read from content/config/links.json ({"profile": ..., "store": ...}).
#pragma once

#include <string>
#include <string_view>

namespace diner {

class Log;

// The address named `name`; "" with a warning when the file or the entry is missing.
std::string StudioLink(std::string_view name, Log& log);

}  // namespace diner
