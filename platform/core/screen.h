// Screen modes: the supported full-screen resolutions, the current one and full screen.
// The game requests changes here; the window backend applies them.
#pragma once

#include <vector>

namespace diner {

struct Resolution {
  int width = 1280;
  int height = 720;
  int refreshRate = 60;
  bool operator==(const Resolution&) const = default;
};

class Screen {
 public:
  const std::vector<Resolution>& Resolutions() const { return resolutions_; }
  Resolution Current() const { return current_; }
  int Width() const { return current_.width; }
  int Height() const { return current_.height; }
  bool FullScreen() const { return fullScreen_; }

  // Requests a resolution; the full-screen state is kept as given.
  void SetResolution(int width, int height, bool fullScreen);
  void SetFullScreen(bool fullScreen);

  //---- For the window backend --------------------------------------------------------------------
  void SetAvailable(std::vector<Resolution> modes) { resolutions_ = std::move(modes); }
  void SetActual(Resolution current, bool fullScreen) {
    current_ = current;
    fullScreen_ = fullScreen;
  }
  bool TakeRequest(Resolution& size, bool& fullScreen);

 private:
  std::vector<Resolution> resolutions_{{1280, 720, 60}};
  Resolution current_;
  bool fullScreen_ = false;
  bool requested_ = false;
  Resolution requestedSize_;
  bool requestedFullScreen_ = false;
};

}  // namespace diner
