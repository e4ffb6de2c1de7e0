// Finds the interface font through fontconfig: one that covers Chinese, else any font.
#pragma once

#include <string>

namespace diner::detail {

struct FontFile {
  std::string path;  // "" when fontconfig knows no usable font
  int index = 0;     // face inside a collection (.ttc)
  bool coversCjk = false;
};

// Loads fontconfig's configuration for the call and frees it (about 10 ms with warm caches).
FontFile FindInterfaceFont();

}  // namespace diner::detail
