#include "platform/core/screen.h"

#include <algorithm>

namespace diner {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  requested_ = true;
  requestedSize_ = {std::max(width, 1), std::max(height, 1), current_.refreshRate};
  requestedFullScreen_ = fullScreen;
  // Headless runs have no backend to apply requests: they take effect at once there and the
  // window backend overwrites them with what it really got.
  current_ = requestedSize_;
  fullScreen_ = fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
  SetResolution(current_.width, current_.height, fullScreen);
}

bool Screen::TakeRequest(Resolution& size, bool& fullScreen) {
  if (!requested_) return false;
  requested_ = false;
  size = requestedSize_;
  fullScreen = requestedFullScreen_;
  return true;
}

}  // namespace diner
