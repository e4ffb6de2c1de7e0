#include "ui/resolution_bar.h"

#include <algorithm>

#include "game/settings_table.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/dropdown.h"
#include "ui/stored_screen_mode.h"

namespace diner {

DINER_REGISTER(ResolutionBar) {
  type.Base<SettingsBar>().Operation("SetRes", &ResolutionBar::SetRes);
}

std::string ResolutionText(const Resolution& r) {
  return std::to_string(r.width) + " x " + std::to_string(r.height) + " @ " +
         std::to_string(r.refreshRate) + "Hz";
}

void ResolutionBar::Start() {
  const Screen& screen = GetWorld().screen;
  resolutions_ = OfferedResolutions(screen, kMinWidth);
  settingsValuesGroup.assign(resolutions_.size(), std::string());
  resolutionDropdown_ = Owner().GetComponent<Dropdown>();
  if (Dropdown* dropdown = resolutionDropdown_.Get()) dropdown->ClearOptions();
  const Resolution current = screen.Current();
  bool inUseOffered = false;
  for (size_t i = 0; i < resolutions_.size(); ++i) {
    if (resolutions_[i].width == current.width && resolutions_[i].height == current.height) {
      currentSettingsGroupID = static_cast<int>(i);
      inUseOffered = true;
    }
    settingsValuesGroup[i] = ResolutionText(resolutions_[i]);
  }
  // A window at a size no full-screen mode has: the row shows that size, as the last entry,
  // rather than a mode that is not in use.
  windowEntry_ = !inUseOffered;
  if (windowEntry_) {
    resolutions_.push_back(current);
    settingsValuesGroup.push_back(ResolutionText(current));
    currentSettingsGroupID = static_cast<int>(resolutions_.size()) - 1;
  }
  // An authored start index that names no entry would leave an empty label.
  currentSettingsGroupID =
      std::clamp(currentSettingsGroupID, 0, static_cast<int>(resolutions_.size()) - 1);
  LateStart();
  if (Dropdown* dropdown = resolutionDropdown_.Get()) {
    dropdown->AddOptions(settingsValuesGroup);
    dropdown->SetValueWithoutNotify(currentSettingsGroupID);
  }
}

void ResolutionBar::StateChanged(int currentID) {
  SettingsBar::StateChanged(currentID);
  ApplyResolution(currentID);
}

void ResolutionBar::SetRes(bool next) {
  Dropdown* dropdown = resolutionDropdown_.Get();
  const int count = static_cast<int>(settingsValuesGroup.size());
  if (!dropdown || count == 0) return;
  int index = dropdown->value + (next ? 1 : -1);
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  dropdown->SetValueWithoutNotify(index);
  ShowValue(index);
  ApplyResolution(index);
}

void ResolutionBar::ApplyResolution(int index) {
  if (index < 0 || index >= static_cast<int>(resolutions_.size())) return;
  World& world = GetWorld();
  const Resolution& r = resolutions_[static_cast<size_t>(index)];
  world.screen.SetResolution(r.width, r.height, world.screen.FullScreen());
  Settings* settings = world.GetService<Settings>();
  if (!settings) return;
  // The window's own size is no offered mode: the next launch keeps the window as it opens.
  if (windowEntry_ && index + 1 == static_cast<int>(resolutions_.size()))
    settings->DeleteKey(setting::kResolution.key);
  else
    settings->SetInt(setting::kResolution.key, index);
}

}  // namespace diner
