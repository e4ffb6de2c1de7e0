// The settings row of screen resolutions: its values are the full-screen modes the machine
// offers at least 780 pixels wide, largest first, and choosing one switches the window to
// it (keeping full screen as it is). The chosen entry is stored as "resolutionIndex"; the
// next launch applies it (stored_screen_mode.h). A machine that reports no usable mode gets
// one entry: the current window size. A window at a size no mode has gets that size as a
// last entry, shown as chosen (the row shows what is in use).
#pragma once

#include <vector>

#include "game/settings_table.h"
#include "platform/core/screen.h"
#include "ui/settings_bar.h"

namespace diner {

class Dropdown;

class ResolutionBar : public SettingsBar {
  DINER_COMPONENT(ResolutionBar)

 public:
  static constexpr int kMinWidth = 780;  // narrower modes are not offered

  // Builds the list and selects the current resolution; replaces the base start.
  void Start() override;
  // The label, then the switch.
  void StateChanged(int currentID) override;
  // Steps the dropdown's own selection by one (wrapping) and switches to it.
  void SetRes(bool next);

  const std::vector<Resolution>& Resolutions() const { return resolutions_; }
  Dropdown* ResolutionDropdown() const { return resolutionDropdown_.Get(); }

 private:
  void ApplyResolution(int index);

  Ref<Dropdown> resolutionDropdown_;  // on the same object, found at start
  std::vector<Resolution> resolutions_;
  bool windowEntry_ = false;  // the last entry is the window's own size, not an offered mode
};

// "1920 x 1080 @ 60Hz".
std::string ResolutionText(const Resolution& r);

}  // namespace diner
