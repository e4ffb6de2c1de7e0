// The places scene and template files write an enum, a layer or a mask as a number where a
// name would do. While installed on the world, the object reader lists each place it reads so
// a check can ask the content to write names; without it, numbers are read and not listed.
#pragma once

#include <string>
#include <vector>

#include "platform/core/service.h"

namespace diner {

class NumberedNames final : public Service {
 public:
  std::vector<std::string> places;  // "content/scenes/x.scene.json: objects[0].layer (layer)"
};

}  // namespace diner
