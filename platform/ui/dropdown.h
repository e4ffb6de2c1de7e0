// A drop-down list: shows the selected option; a click opens the list of options under it,
// a click on an option selects it, a click elsewhere closes the list.
#pragma once

#include <string>
#include <vector>

#include "platform/core/authored_event.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_rect.h"

namespace diner {

class Dropdown : public Component, public PointerHandler {
  DINER_COMPONENT(Dropdown)

 public:
  std::vector<std::string> options;  // the choices, in display order
  int value = 0;                     // index of the selected option; change it through SetValue
  bool interactable = true;
  AuthoredEvent onValueChangedCalls;  // calls without an argument get the new index
  Event<int> onValueChanged;          // code listeners, before the authored calls
  float fontSize = 32;                // how it is drawn, canvas units
  Color textColor = Color::White();
  Color backgroundColor{0.15f, 0.15f, 0.15f, 1};
  Color highlightColor{0.35f, 0.35f, 0.35f, 1};

  // Selects option `index` (clamped into the list); a change tells the listeners.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& more);
  // The selected option's text; "" for an empty list.
  std::string SelectedText() const;

  //---- The open list -----------------------------------------------------------------------------
  bool IsOpen() const { return open_; }
  void Open();
  void Close();
  // The rectangle of option `i` of the open list, in canvas units (below the dropdown).
  UiRect OptionRect(int i) const;
  // The option under the canvas point, or -1.
  int OptionAt(Vector2 canvasPoint) const;
  int HoveredOption() const { return hoveredOption_; }

  void OnPointerClick(const PointerEvent& e) override;
  void OnDisable() override { Close(); }

 private:
  friend class UiService;
  bool open_ = false;
  int hoveredOption_ = -1;
};

}  // namespace diner
