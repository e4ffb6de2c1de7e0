/*
 * Keeps a list of options, the selected index and the open state of the pop-up list. SetValue is
 * the path that tells listeners, while clearing the options or setting the value silently bypasses
 * them. Open and Close keep open_ in step with the UiService's record of the open dropdown, and
 * OptionRect defines the geometry used both for drawing and for OptionAt.
 */
#include "platform/ui/dropdown.h"

#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_service.h"
#include "platform/ui/value_event.h"

namespace diner {

DINER_REGISTER(Dropdown) {
  type.Base<Component>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("interactable", &Dropdown::interactable)
      .Field("onValueChangedCalls", &Dropdown::onValueChangedCalls)
      .Field("fontSize", &Dropdown::fontSize)
      .Field("textColor", &Dropdown::textColor)
      .Field("backgroundColor", &Dropdown::backgroundColor)
      .Field("highlightColor", &Dropdown::highlightColor)
      .State("open", &Dropdown::IsOpen)
      .Operation("SetValue", &Dropdown::SetValue)
      .Operation("Open", &Dropdown::Open)
      .Operation("Close", &Dropdown::Close);
}

namespace {

int ClampIndex(int index, size_t count) {
  // Without this return std::clamp would get an upper bound of -1, below its lower one, which is
  // undefined. With three options, 5 becomes 2.
  if (count == 0) return 0;
  return std::clamp(index, 0, static_cast<int>(count) - 1);
}

}  // namespace

void Dropdown::SetValue(int index) {
  const int next = ClampIndex(index, options.size());
  // Compared after clamping, so asking for 7 when the last of three options is selected notifies
  // nobody.
  if (next == value) return;
  value = next;
  onValueChanged.Invoke(value);
  InvokeWithValue(onValueChangedCalls, value, GetWorld());
}

void Dropdown::SetValueWithoutNotify(int index) {
  value = ClampIndex(index, options.size());
}

void Dropdown::ClearOptions() {
  options.clear();
  value = 0;
  Close();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
}

std::string Dropdown::SelectedText() const {
  // options and value are public and can disagree, hence the range check.
  return value >= 0 && value < static_cast<int>(options.size()) ? options[value] : std::string();
}

void Dropdown::Open() {
  if (!interactable || !IsActiveAndEnabled() || options.empty()) return;
  open_ = true;
  hoveredOption_ = -1;
  if (UiService* ui = GetWorld().GetService<UiService>()) ui->SetOpenDropdown(this);
}

void Dropdown::Close() {
  open_ = false;
  hoveredOption_ = -1;
  UiService* ui = GetWorld().GetService<UiService>();
  // Clears the service's record just when it names this dropdown, so disabling one leaves
  // another's open list registered.
  if (ui && ui->OpenDropdown() == this) ui->SetOpenDropdown(nullptr);
}

UiRect Dropdown::OptionRect(int i) const {
  const UiRect r = ElementRect(Owner());
  // y grows upwards: for a dropdown at y 500 and 40 high, option 0 is at 460 and option 2 at 380.
  return {r.x, r.y - r.height * static_cast<float>(i + 1), r.width, r.height};
}

int Dropdown::OptionAt(Vector2 p) const {
  // Does not look at open_, so the caller must check IsOpen first.
  for (int i = 0; i < static_cast<int>(options.size()); ++i)
    if (OptionRect(i).Contains(p)) return i;
  return -1;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (open_) {
    Close();
  } else {
    Open();
  }
}

}  // namespace diner
