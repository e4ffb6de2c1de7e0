/*
 * Builds one button row per input action and lets the player rebind the action by pressing a new
 * key. Choosing a row starts a wait; Update then looks for the next key or mouse button and hands
 * it to Bind, which asks the input bindings to accept it. The bindings are the only holder of the
 * keys: rows are redrawn from them through Refresh, and a successful rebind or a reset writes them
 * to the settings. waitingAction steers it all, deciding whether Escape cancels a wait or leaves
 * the screen and which row shows dots.
 */
#include "ui/controls_screen.h"

#include "game/settings_table.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"
#include "platform/data/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/key_names.h"
#include "ui/localization.h"
#include "ui/setting_apply.h"
#include "ui/stored_bindings.h"

namespace diner {

DINER_REGISTER(ControlsScreen) {
  type.Base<Component>()
      .Field("settingsScreen", &ControlsScreen::settingsScreen)
      .Field("rows", &ControlsScreen::rows)
      .Field("messageText", &ControlsScreen::messageText)
      .Field("waitingAction", &ControlsScreen::waitingAction)
      .Operation("Open", &ControlsScreen::Open)
      .Operation("Close", &ControlsScreen::Close)
      .Operation("Back", &ControlsScreen::Back)
      .Operation("ChooseAction", &ControlsScreen::ChooseAction)
      .Operation("ResetToDefaults", &ControlsScreen::ResetToDefaults)
      .Operation("SetPadSensitivity", &ControlsScreen::SetPadSensitivity)
      .Operation("SetPadDeadZone", &ControlsScreen::SetPadDeadZone);
}

namespace {

// Two columns of rows, canvas units from the centre of `rows`.
constexpr int kRowsPerColumn = 5;
constexpr float kColumnX = 340, kRowWidth = 640, kRowHeight = 52, kRowStep = 60;

}  // namespace

void ControlsScreen::Awake() {
  GameObject* parent = rows.Get();
  // Without a parent no rows are made and rowLabels_ stays empty; Refresh then updates only the
  // pad's settings.
  if (!parent) return;
  World& world = GetWorld();
  for (int i = 0; i < kInputActionCount; ++i) {
    GameObject* row = world.CreateObject("Row" + std::to_string(i), parent);
    auto* rect = row->AddComponent<RectTransform>();
    const int column = i / kRowsPerColumn, line = i % kRowsPerColumn;
    rect->anchoredPosition = Vector2(column == 0 ? -kColumnX : kColumnX, -kRowStep * line);
    rect->sizeDelta = Vector2(kRowWidth, kRowHeight);
    // The plate of the screens' buttons (content/templates/MenuButton.json): the tints
    // multiply it, so it is authored lit and drawn dark until the pointer is over it.
    row->AddComponent<Image>()->color = Color(0.36f, 0.3f, 0.27f, 0.85f);
    auto* button = row->AddComponent<Button>();
    button->normalColor = Color(0.3333f, 0.3333f, 0.3333f, 1);
    button->disabledColor = Color(0.25f, 0.25f, 0.25f, 0.5f);
    button->highlightedColor = Color(1, 0.85f, 0.6f, 1);
    button->pressedColor = Color(0.8f, 0.6f, 0.4f, 1);
    // The index is captured by value, so each button keeps its own action after the loop has moved
    // on.
    button->clicked.Subscribe(*this, [this, i] { ChooseAction(i); });
    GameObject* text = world.CreateObject("Text", row);
    auto* textRect = text->AddComponent<RectTransform>();
    textRect->anchorMin = Vector2(0, 0);
    textRect->anchorMax = Vector2(1, 1);
    textRect->sizeDelta = Vector2(-24, 0);
    auto* label = text->AddComponent<Label>();
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleLeft;
    label->wrap = false;
    label->richText = false;
    // Labels are added in action order, because Refresh uses a label's position in this list as
    // its action index.
    rowLabels_.emplace_back(label);
  }
}

void ControlsScreen::OnEnable() {
  // A wait or a message left from an earlier visit must not show when the screen comes back.
  waitingAction = -1;
  Say("");
  Refresh();
}

// The action's name in the player's language.
std::string ControlsScreen::ActionName(ActionId action) {
  return Localization::Text(std::string(ActionLabel(action)));
}

// The key's name as players know it, in their language.
std::string ControlsScreen::KeyText(KeyBinding binding) {
  const Localization* localization = Localization::instance.Get();
  return PlayerKeyName(binding, localization && localization->English());
}

std::string ControlsScreen::RowText(int index) const {
  if (index < 0 || index >= kInputActionCount) return "";
  const auto action = static_cast<InputAction>(index);
  const std::string key =
      index == waitingAction ? "..." : KeyText(GetWorld().input.bindings.Keys(action));
  return ActionName(action) + ": " + key;
}

void ControlsScreen::Refresh() {
  for (size_t i = 0; i < rowLabels_.size(); ++i)
    if (Label* label = rowLabels_[i].Get()) label->SetText(RowText(static_cast<int>(i)));
  // The pad's rows show what the bindings hold (a reset changes them with the keys).
  World& world = GetWorld();
  ShowSetting(world, setting::kPadSensitivity, world.input.bindings.padSensitivity);
  ShowSetting(world, setting::kPadDeadZone, world.input.bindings.padDeadZone);
}

void ControlsScreen::Say(const std::string& text) {
  if (Label* label = messageText.Get()) label->SetText(text);
}

void ControlsScreen::Store() {
  StoreBindings(GetWorld().GetService<Settings>(), GetWorld().input.bindings);
}

void ControlsScreen::Update() {
  const Input& input = GetWorld().input;
  if (waitingAction < 0) {
    if (input.GetActionDown(InputAction::Pause) || input.GetPadButtonDown(PadButton::B)) Back();
    return;
  }
  // The press that chose the row may still count as down in this frame and would be bound at once,
  // so listening starts a frame later.
  if (waitFrame_ == GetWorld().time.frameCount) return;
  const KeyBinding pressed = input.AnyBindingDown();
  // Escape always cancels, whatever pause is bound to, so a wait can always be left.
  if (pressed.key == Key::Escape || input.GetPadButtonDown(PadButton::B)) {
    // A wait is running here, so Back only ends it and the screen stays open.
    Back();
  } else if (pressed.Bound()) {
    Bind(pressed);
  }
}

// Needs a wait in progress, since waitingAction is cast to the action to rebind. Rebind answers
// with an empty string when it took the key and with a refusal otherwise; only the first case is
// stored. Either way the wait ends, so after a refusal the player has to choose the row again.
void ControlsScreen::Bind(KeyBinding binding) {
  const auto action = static_cast<InputAction>(waitingAction);
  InputBindings& bindings = GetWorld().input.bindings;
  const std::string refusal = bindings.Rebind(action, binding);
  // Cleared before Refresh, which would otherwise go on showing "..." in place of the key.
  waitingAction = -1;
  if (refusal.empty()) {
    Store();
    Say(ActionName(action) + ": " + KeyText(binding));
  } else {
    const ActionId holder = bindings.ActionWith(binding);
    Say(KeyText(binding) + " " + Localization::Text("已被占用 is already used by") + " " +
        ActionName(holder));
  }
  Refresh();
}

void ControlsScreen::Open() {
  if (GameObject* s = settingsScreen.Get()) s->SetActive(false);
  Owner().SetActive(true);
}

void ControlsScreen::Close() {
  waitingAction = -1;
  // Noted before the screen is hidden, so HandlesBack stays true for the rest of this frame and
  // the press that closed this screen does not also close the one shown next.
  closedFrame_ = GetWorld().time.frameCount;
  Owner().SetActive(false);
  if (GameObject* s = settingsScreen.Get()) s->SetActive(true);
}

void ControlsScreen::Back() {
  if (waitingAction >= 0) {
    // Nothing was changed while waiting, so a cancel has nothing to store or restore.
    waitingAction = -1;
    Say(Localization::Text(kCancelledText));
    Refresh();
    return;
  }
  Close();
}

bool ControlsScreen::HandlesBack() const {
  return IsActiveAndEnabled() || closedFrame_ == GetWorld().time.frameCount;
}

void ControlsScreen::ChooseAction(int index) {
  // Keeps waitingAction a valid action for the cast in Bind. Choosing another row during a wait
  // simply moves the wait there.
  if (index < 0 || index >= kInputActionCount) return;
  waitingAction = index;
  waitFrame_ = GetWorld().time.frameCount;
  Say(Localization::Text(kWaitingText));
  Refresh();
}

void ControlsScreen::ResetToDefaults() {
  GetWorld().input.bindings.ResetToDefaults();
  // A reset also drops a wait in progress, so the next key pressed is not bound over the defaults.
  waitingAction = -1;
  Store();
  Say(Localization::Text(kResetText));
  Refresh();
}

void ControlsScreen::SetPadSensitivity(float value) {
  // A value beyond either end of the setting's range is taken at that end.
  GetWorld().input.bindings.padSensitivity =
      Clamp(value, setting::kPadSensitivity.lo, setting::kPadSensitivity.hi);
}

void ControlsScreen::SetPadDeadZone(float value) {
  GetWorld().input.bindings.padDeadZone =
      Clamp(value, setting::kPadDeadZone.lo, setting::kPadDeadZone.hi);
}

}  // namespace diner
