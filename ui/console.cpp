/*
 * Runs the console window: typed text is matched against the suggestions, submitted, parsed as a
 * command and answered with lines in a log. Start hooks the single live instance to the world's
 * log and to the field's events, and OnDestroy takes the log listener off again. Keys come in both
 * through the field's events and through polling in Update, and both paths end in ArrowKey,
 * HandleReturn and ToggleConsole. Submit is the centre: it records history, runs the command, then
 * empties the field and its suggestions.
 */
#include "ui/console.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/input_actions.h"
#include "game/settings_table.h"
#include "platform/app/application.h"
#include "platform/core/number_text.h"
#include "platform/core/plain_text.h"
#include "platform/core/type_builder.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"
#include "player/player_controller.h"
#include "ui/key_names.h"
#include "ui/localization.h"
#include "ui/setting_apply.h"

namespace diner {

DINER_REGISTER(Console) {
  type.Base<Component>()
      .Field("inputField", &Console::inputField)
      .Field("scrollRect", &Console::scrollRect)
      .Field("consoleHolder", &Console::consoleHolder)
      .Field("titleText", &Console::titleText)
      .Field("textTemplate", &Console::textTemplate)
      .Field("contentObj", &Console::contentObj)
      .Field("suggestionsTextObjects", &Console::suggestionsTextObjects)
      .Field("suggestions", &Console::suggestions)
      .State("shown", &Console::IsShown)
      .State("logLineCount", &Console::LogLineCount)
      .State("lastLine", &Console::LastLine)
      .State("title", &Console::TitleText)
      .State("shownSuggestionCount", &Console::ShownSuggestionCount)
      .State("selectedSuggestionIndex", &Console::SelectedSuggestionIndex)
      .State("selectedSuggestion", &Console::SelectedSuggestionText)
      .Operation("ToggleConsole", &Console::ToggleConsole)
      .Operation("Submit", &Console::Submit)
      .Operation("OnValueChanged", &Console::OnValueChanged)
      .Operation("SuggestionClicked", &Console::SuggestionClicked)
      .Operation("FocusInput", &Console::FocusInput)
      .Operation("Run", &Console::Run);
}

namespace {

// Splits at every single space; two spaces in a row give an empty piece.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
  // Starting with one piece makes the count one more than the number of spaces: "gravity 5" gives
  // two pieces, "gravity 5 " three, and an empty text one empty piece.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == ' ')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

// The shortest text that reads back as the same float: "5", "0.5", "1e+20".
std::string FloatText(float value) {
  // The shortest form of a float needs at most about 15 characters, so 32 are enough. to_chars
  // writes no terminator, so the end comes from result.ptr.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

//---- Life cycle ----------------------------------------------------------------------------------

void Console::Awake() {
  // The first console keeps the instance. A later one hides its own window and destroys its own
  // object, without touching the first.
  if (Console* other = instance.Get(); other && other != this) {
    if (consoleHolder) consoleHolder->SetActive(false);
    GetWorld().Destroy(&Owner());
    return;
  }
  instance = this;
  if (consoleHolder) consoleHolder->SetActive(false);
}

void Console::Start() {
  // A duplicate turned away in Awake must not hook the log or the field, should its Start still
  // run before it is destroyed.
  if (instance != this) return;
  // The listener captures this, so it must be removed in OnDestroy, or the log would call into a
  // dead console.
  logListener_ = GetWorld().log.AddListener([this](const LogEntry& e) { HandleLogMessage(e); });
  if (TextInput* field = inputField.Get()) {
    field->onValueChanged.Subscribe(*this, [this](const std::string&) { OnValueChanged(); });
    field->onSubmit.Subscribe(*this, [this](const std::string&) { HandleReturn(); });
    field->onKey.Subscribe(*this, [this](Key key) {
      if (key == Key::Down) ArrowKey(+1);
      if (key == Key::Up) ArrowKey(-1);
      if (key == Key::Escape) ToggleConsole();
    });
  }
  if (Localization* localization = Localization::instance.Get())
    localization->languageChanged.Subscribe(*this, [this] { ShowTitle(); });
}

void Console::OnDestroy() {
  if (logListener_) GetWorld().log.RemoveListener(logListener_);
  logListener_ = 0;
  // Only the console that holds the instance clears it; a destroyed duplicate leaves the live one
  // in place.
  if (instance == this) instance.Reset();
}

void Console::Update() {
  const Input& input = GetWorld().input;
  // While the input has the keyboard these keys come through the field's own events; the
  // console's key is not one the field passes on, so it is read as the device pressed it.
  if (input.GetActionDown(InputAction::Console) || (IsShown() && ConsoleKeyDown())) ToggleConsole();
  // A click on the log takes the keyboard from the field: Escape still closes the console.
  if (IsShown() && input.GetKeyDown(Key::Escape)) ToggleConsole();
  if (input.GetKeyDown(Key::Return) && IsShown()) HandleReturn();
  if (input.GetKeyDown(Key::Down))
    ArrowKey(+1);
  else if (input.GetKeyDown(Key::Up))
    ArrowKey(-1);
}

// The arrows serve two lists: the suggestions while there are some, the command history otherwise.
// A step of +1 is down, towards the next suggestion or the newer command.
void Console::ArrowKey(int step) {
  if (shownSuggestionCount_ > 0)
    MoveSelection(step);
  else
    RecallHistory(step);
}

// An index of -1 means not browsing. With three entries, Up goes to 2, 1, 0 and then stays at 0;
// Down from 2 gives 3, which is past the last and returns to -1.
void Console::RecallHistory(int step) {
  TextInput* field = inputField.Get();
  if (!field || history_.empty() || !IsShown()) return;
  const int last = static_cast<int>(history_.size()) - 1;
  if (historyIndex_ < 0) {
    if (step > 0) return;  // not browsing: nothing newer than the empty input
    historyIndex_ = last;
  } else {
    historyIndex_ = std::max(0, historyIndex_ + step);
    if (historyIndex_ > last) historyIndex_ = -1;
  }
  // Past the newest entry the input is empty again, as before browsing.
  field->SetTextWithoutNotify(historyIndex_ < 0 ? std::string()
                                                : history_[static_cast<size_t>(historyIndex_)]);
  field->MoveCaretToEnd();
}

//---- Window and input ----------------------------------------------------------------------------

bool Console::IsShown() const {
  return consoleHolder && consoleHolder->ActiveSelf();
}

// Compares the binding pressed now with the one set for the console. The Bound test keeps an
// action without a key from counting as pressed.
bool Console::ConsoleKeyDown() const {
  const Input& input = GetWorld().input;
  const KeyBinding bound = input.bindings.Keys(InputAction::Console);
  return bound.Bound() && input.AnyBindingDown() == bound;
}

void Console::ShowTitle() {
  Label* label = titleText.Get();
  if (!label) return;
  const Localization* localization = Localization::instance.Get();
  const std::string key = PlayerKeyName(GetWorld().input.bindings.Keys(InputAction::Console),
                                        localization && localization->English());
  std::string title = Localization::Text(kTitle);
  // Only the first {0} is replaced, by the key's name; a translation without it is shown
  // unchanged.
  if (const size_t at = title.find("{0}"); at != std::string::npos) title.replace(at, 3, key);
  label->SetText(title);
}

std::string Console::TitleText() const {
  const Label* label = titleText.Get();
  return label ? label->text : std::string();
}

// Still true for the rest of the frame in which the console closed, so the press that closed it
// can also be told apart from a step back by code that asks later in that frame.
bool Console::HandlesBack() const {
  return IsShown() || closedFrame_ == GetWorld().time.frameCount;
}

void Console::ToggleConsole() {
  GameObject* holder = consoleHolder.Get();
  if (!holder) return;
  holder->SetActive(!holder->ActiveSelf());
  const bool shown = holder->ActiveSelf();
  if (!shown) closedFrame_ = GetWorld().time.frameCount;
  Input& input = GetWorld().input;
  if (shown) {
    // Saved on opening, before the two calls below change the cursor, because closing restores
    // exactly these values.
    cursorLockedBefore_ = input.CursorLocked();
    cursorVisibleBefore_ = input.CursorVisible();
    input.SetCursorVisible(true);
    input.SetCursorLocked(false);
  } else {
    // Back to what the screens had: locking it over the main menu would leave no pointer
    // to press its buttons with.
    input.SetCursorVisible(cursorVisibleBefore_);
    input.SetCursorLocked(cursorLockedBefore_);
  }
  if (shown) {
    ShowTitle();  // the key may have been rebound since
    FocusInput();
  } else if (TextInput* field = inputField.Get()) {
    field->Blur();
  }
  // Empties the field both on opening and on closing, so no half-typed command waits there next
  // time.
  ClearInput();
}

void Console::Submit() {
  // Copied before anything runs, because the command may close the console, which empties the
  // field.
  const std::string command = InputText();
  // Only a repeat of the newest entry is left out: "clear", "clear" is stored once, but "clear",
  // "quit", "clear" is stored as three.
  if (!command.empty() && (history_.empty() || history_.back() != command)) {
    history_.push_back(command);
    if (history_.size() > kMaxHistory) history_.erase(history_.begin());
  }
  // Ends browsing, so the next Up starts again from the newest entry.
  historyIndex_ = -1;
  ProcessCommand(command);
  ClearInput();
  // Does nothing when the command has closed the window, since FocusInput returns unless the
  // console is shown.
  FocusInput();
  // The field was emptied without notifying, so the old suggestions have to be taken down here.
  RefreshSuggestions();
}

// With a suggestion selected, Return first copies it into the field. A single word such as "clear"
// then runs at once; an entry with a space in it stays in the field to be edited, and as the
// selection is now cleared, the next Return submits it.
void Console::HandleReturn() {
  if (Label* slot = selectedSuggestion_.Get()) {
    SuggestionClicked(slot);
    if (InputText().find(' ') == std::string::npos) Submit();
  } else {
    Submit();
  }
}

void Console::OnValueChanged() {
  // The console's key may type its character into the field as it goes down: closing takes it
  // out with the rest of the input, before it is offered suggestions.
  if (IsShown() && ConsoleKeyDown()) {
    // Closing empties the field without notifying, so this handler is not entered again.
    ToggleConsole();
    return;
  }
  RefreshSuggestions();
  // The order matters: the refresh sets the count that MoveSelection needs and hides the markers,
  // and the reset to -1 makes the step of +1 land on 0. The first match is thus selected after
  // each edit.
  ClearSelection();
  MoveSelection(+1);
}

// The text is set without notifying, because OnValueChanged would select another suggestion
// straight away. A null label only returns the focus to the field.
void Console::SuggestionClicked(Label* textObj) {
  if (TextInput* field = inputField.Get(); field && textObj)
    field->SetTextWithoutNotify(textObj->text);
  FocusInput();
  ClearSelection();
}

void Console::FocusInput() {
  TextInput* field = inputField.Get();
  if (!field || !IsShown()) return;
  field->Focus();
  StartRoutine(PlaceCaretAtEnd());
}

Routine Console::PlaceCaretAtEnd() {
  co_await EndOfFrame();
  // Looked up again after the wait, as the field may have been destroyed in the meantime.
  if (TextInput* field = inputField.Get()) field->MoveCaretToEnd();
}

void Console::ClearInput() {
  if (TextInput* field = inputField.Get()) field->SetTextWithoutNotify("");
}

std::string Console::InputText() const {
  const TextInput* field = inputField.Get();
  return field ? field->text : std::string();
}

// Goes through the field and Submit, so the command enters the history like a typed one. Submit
// reads the field, so without one an empty command runs.
void Console::Run(std::string command) {
  if (TextInput* field = inputField.Get()) field->SetTextWithoutNotify(std::move(command));
  Submit();
}

//---- Suggestions ---------------------------------------------------------------------------------

void Console::RefreshSuggestions() {
  // Matches fill the slots from the front, in the order of the suggestions list, and this count
  // tells how many slots are in use. The loop at the end hides the others.
  shownSuggestionCount_ = 0;
  const std::string typed = InputText();
  const size_t slots = suggestionsTextObjects.size();
  // An empty needle would be found in every entry, so empty text gives no suggestions.
  if (!typed.empty()) {
    const std::string needle = AsciiLower(typed);
    for (const std::string& entry : suggestions) {
      if (static_cast<size_t>(shownSuggestionCount_) >= slots) break;
      // Case is ignored and the match may be anywhere: "SPEED" finds "walkSpeed". An entry that
      // equals the typed text is left out, having nothing to complete, while "walkspeed" is still
      // offered "walkSpeed".
      if (entry == typed || AsciiLower(entry).find(needle) == std::string::npos) continue;
      Label* slot = suggestionsTextObjects[static_cast<size_t>(shownSuggestionCount_)].Get();
      // Counted even when the slot is gone, or each later match would meet the same missing slot.
      ++shownSuggestionCount_;
      if (!slot) continue;
      slot->SetText(entry);
      slot->Owner().SetActive(true);
      SetMarker(slot, false);
    }
  }
  for (size_t i = static_cast<size_t>(shownSuggestionCount_); i < slots; ++i)
    if (Label* slot = suggestionsTextObjects[i].Get()) slot->Owner().SetActive(false);
}

// Wraps at both ends. With three shown, +1 from 2 gives 3 and so 0, and -1 from 0 gives 2. From
// the cleared -1, a step up gives -2 and so also 2.
void Console::MoveSelection(int step) {
  if (shownSuggestionCount_ == 0) return;
  SetMarker(selectedSuggestion_.Get(), false);
  selectedSuggestionIndex_ += step;
  if (selectedSuggestionIndex_ >= shownSuggestionCount_) selectedSuggestionIndex_ = 0;
  if (selectedSuggestionIndex_ < 0) selectedSuggestionIndex_ = shownSuggestionCount_ - 1;
  selectedSuggestion_ = suggestionsTextObjects[static_cast<size_t>(selectedSuggestionIndex_)];
  SetMarker(selectedSuggestion_.Get(), true);
}

void Console::ClearSelection() {
  selectedSuggestion_.Reset();
  selectedSuggestionIndex_ = -1;
}

// The marker is the slot's first child; a null slot or one without children is passed over, so
// callers need not check.
void Console::SetMarker(Label* slot, bool shown) const {
  if (slot && slot->Owner().ChildCount() > 0) slot->Owner().Child(0)->SetActive(shown);
}

std::string Console::SelectedSuggestionText() const {
  const Label* slot = selectedSuggestion_.Get();
  return slot ? slot->text : std::string();
}

//---- Commands ------------------------------------------------------------------------------------

void Console::ProcessCommand(const std::string& command) {
  // Commands with numbers are tried first, on the untrimmed text, where an extra space counts as
  // another piece. The plain words below are compared after trimming, so " clear " works.
  if (TryValueCommand(command) || TryAddCommand(command)) return;
  const std::string trimmed(TrimSpaces(command));
  // May be null, so quitting and restarting fall back to the world itself.
  Application* app = Application::Of(GetWorld());
  if (trimmed == "close") {
    ToggleConsole();
  } else if (trimmed == "quit") {
    if (app)
      app->Quit();
    else
      GetWorld().RequestQuit();
  } else if (trimmed == "clear") {
    ClearLog();
  } else if (trimmed == "restart") {
    if (app)
      app->ReloadActiveScene();
    else
      GetWorld().ReloadScene();
    AddLogLine("] restart");
    ToggleConsole();
  } else if (trimmed == "fullscreen" || trimmed == "pause") {
    // Listed among the suggestions; nothing to do yet.
  } else if (trimmed == "endWave") {
    AddLogLine("Wave ended");
  } else if (trimmed == "killAll") {
    AddLogLine("All enemies killed");
  } else if (trimmed.empty()) {
    AddLogLine("] ");
  } else {
    AddLogLine("Unknown command: " + trimmed);
  }
}

// True means the name was known and answered in the log, even when the value was refused, so that
// ProcessCommand does not report it as unknown as well. An unknown name with a number, such as
// "foo 5", gives false.
bool Console::TryValueCommand(const std::string& command) {
  const std::vector<std::string> pieces = SplitAtSpaces(command);
  float value = 0;
  if (pieces.size() != 2 || !ParseFinite(pieces[1], value)) return false;
  struct Row {
    const char* name;
    const char* line;
    float PlayerController::*field;  // null: the player has no such value
    const SettingRow* setting;       // a stored setting: applied as the settings screen does
  };
  static constexpr Row kRows[] = {
      {"walkSpeed", "Walk speed set to = ", &PlayerController::movementSpeed, nullptr},
      {"runSpeed", "Run speed set to = ", nullptr, nullptr},
      {"crouchSpeed", "Crouch speed set to = ", nullptr, nullptr},
      {"jumpSpeed", "Jump speed set to = ", &PlayerController::jumpSpeed, nullptr},
      {"gravity", "Gravity set to = ", &PlayerController::gravity, nullptr},
      {"sensitivity", "Sensitivity set to = ", &PlayerController::mouseSensitivity,
       &setting::kSensitivity},
  };
  World& world = GetWorld();
  for (const Row& row : kRows) {
    if (pieces[0] != row.name) continue;
    // A stored setting is taken as its slider would take it, stored and shown on its slider;
    // the player's own value is set too, also in a room without the screens.
    std::string refused;
    if (row.setting && TakeSettingValue(*row.setting, value, refused))
      WriteSetting(world, *row.setting, value);
    // The member pointer lets one assignment serve all rows; it is skipped when the row has no
    // field or there is no player.
    if (PlayerController* player = PlayerController::instance.Get(); player && row.field)
      player->*row.field = value;
    AddLogLine(row.line + FloatText(value));
    return true;
  }
  // Every other stored setting by its key, as the settings screen changes it.
  const SettingRow* setting = FindSetting(pieces[0]);
  if (!setting) return false;
  std::string refused;
  // Either step may leave a reason in refused. If it is still empty the new value is logged,
  // otherwise the key and the reason.
  if (TakeSettingValue(*setting, value, refused)) refused = WriteSetting(world, *setting, value);
  AddLogLine(refused.empty() ? pieces[0] + " set to = " + FloatText(value)
                             : std::string(setting->key) + " " + refused);
  return true;
}

bool Console::TryAddCommand(const std::string& command) {
  const std::vector<std::string> pieces = SplitAtSpaces(command);
  float a = 0, b = 0;
  return pieces.size() == 3 && pieces[0] == "add" && ParseFinite(pieces[1], a) &&
         ParseFinite(pieces[2], b);
}

//---- Log -----------------------------------------------------------------------------------------

void Console::HandleLogMessage(const LogEntry& entry) {
  AddLogLine(entry.message);
}

void Console::AddLogLine(const std::string& line) {
  // A full log is emptied as a whole and starts again with this line, rather than losing its
  // oldest line.
  if (lines_.size() >= kMaxLogLines) ClearLog();
  World& world = GetWorld();
  const Template* lineTemplate = textTemplate.Get();
  GameObject* content = contentObj.Get();
  if (!lineTemplate || !content) return;
  GameObject* copy =
      world.Instantiate(*lineTemplate, Owner().Position(), Quaternion::Identity(), content);
  if (!copy) return;
  if (Label* label = copy->GetComponentInChildren<Label>(true)) label->SetText(line);
  lines_.push_back(copy);
  // The scrolling routine is started only while the console's own object is active; the line is
  // kept either way.
  if (Owner().ActiveInHierarchy()) StartRoutine(ScrollToBottom());
}

Routine Console::ScrollToBottom() {
  // Waits so that the position is set after the lines added in this frame.
  co_await EndOfFrame();
  if (ScrollView* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
}

void Console::ClearLog() {
  // Destruction waits for the end of the frame: hide the lines now so a line added in the
  // same frame is the only one shown.
  for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
    if (GameObject* line = it->Get()) {
      line->SetActive(false);
      GetWorld().Destroy(line);
    }
  }
  // The objects live on until the frame ends, but forgetting them now keeps them out of the line
  // limit and out of LogLines.
  lines_.clear();
}

// A line whose object or label is gone gives an empty string, so positions still match lines_.
std::vector<std::string> Console::LogLines() const {
  std::vector<std::string> out;
  for (const auto& line : lines_) {
    const GameObject* object = line.Get();
    const Label* label = object ? object->GetComponentInChildren<Label>(true) : nullptr;
    out.push_back(label ? label->text : std::string());
  }
  return out;
}

// Empty when there are no lines, and also when the newest line has lost its label.
std::string Console::LastLine() const {
  const std::vector<std::string> all = LogLines();
  return all.empty() ? std::string() : all.back();
}

}  // namespace diner
