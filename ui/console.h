// The developer console: a window with a scrolling log that mirrors every line the game
// writes to the log (colour tags shown as colours), a one-line input, suggestions that follow
// what is typed, and a few commands. The Console action's key (the backquote unless rebound) and
// an authored control open it; that key closes it too, also while its field has the keyboard, and
// the title names it as the player knows it.
// Value commands change the player's matching values: "walkSpeed 5" sets movementSpeed,
// "jumpSpeed", "gravity" and "sensitivity" set theirs; "runSpeed" and "crouchSpeed" only
// answer (the player has no separate run or crouch speed). Every stored setting is a value
// command too, by its key in the settings table ("fieldOfView 90"), and "sensitivity" is the
// look sensitivity's: changed as the settings screen changes it (ui/setting_apply.h), a value
// outside a slider's range taken at its end, a choice that is not one refused with a line. Closing
// the console gives the cursor back as it was when it opened. With no suggestion shown, Up and Down
// step through the commands submitted before (Up the older ones).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/world.h"

namespace diner {

class Label;
class ScrollView;
class TextInput;
struct LogEntry;

class Console : public Component {
  DINER_COMPONENT(Console)

 public:
  // The scene's console; a second one destroys itself at creation.
  static inline Ref<Console> instance;

  static constexpr size_t kMaxLogLines = 71;  // a line beyond this empties the log first
  static constexpr size_t kMaxHistory = 50;   // submitted commands kept for Up and Down
  // The title in the table of texts; {0} is the closing key's name.
  static constexpr const char* kTitle = "控制台 Console  ({0} to close)";

  //---- Authored ----------------------------------------------------------------------------------
  Ref<TextInput> inputField;                       // where commands are typed
  Ref<ScrollView> scrollRect;                      // scrolls the log
  Ref<GameObject> consoleHolder;                   // the window, shown and hidden as a whole
  Ref<Label> titleText;                            // says which key closes the window
  Asset<Template> textTemplate;                    // one log line: an object with a Label
  Ref<GameObject> contentObj;                      // parent of the log lines
  std::vector<Ref<Label>> suggestionsTextObjects;  // the slots; first child: highlight marker
  std::vector<std::string> suggestions;            // offered in this order

  void Awake() override;
  // Listens to the log and to the input field.
  void Start() override;
  // Return, the arrows and the console's key.
  void Update() override;
  void OnDestroy() override;

  //---- Operations (authored controls bind them) --------------------------------------------------
  void ToggleConsole();
  void Submit();
  void OnValueChanged();
  void SuggestionClicked(Label* textObj);
  void FocusInput();

  //---- Read-outs (tests, automation) -------------------------------------------------------------
  bool IsShown() const;
  // True while the console takes Escape (also on the frame it closed), so the screens behind
  // it do not pause or go back as well.
  bool HandlesBack() const;
  // The log's lines, oldest first.
  std::vector<std::string> LogLines() const;
  int LogLineCount() const { return static_cast<int>(lines_.size()); }
  int ShownSuggestionCount() const { return shownSuggestionCount_; }
  int SelectedSuggestionIndex() const { return selectedSuggestionIndex_; }
  std::string SelectedSuggestionText() const;
  std::string InputText() const;
  // The last line of the log; "" when empty.
  std::string LastLine() const;
  // The window's title as shown.
  std::string TitleText() const;
  // Runs a command as if typed and submitted (automation).
  void Run(std::string command);

 private:
  void ProcessCommand(const std::string& command);
  bool TryValueCommand(const std::string& command);
  bool TryAddCommand(const std::string& command);
  void RefreshSuggestions();
  void MoveSelection(int step);
  void ClearInput();
  void AddLogLine(const std::string& line);
  void ClearLog();
  void HandleLogMessage(const LogEntry& entry);
  // The console's key or button went down this frame, whatever has the keyboard.
  bool ConsoleKeyDown() const;
  void ShowTitle();
  void HandleReturn();
  void ArrowKey(int step);
  // step -1: one older command; +1: one newer; past the newest: an empty input.
  void RecallHistory(int step);
  void ClearSelection();
  void SetMarker(Label* slot, bool shown) const;
  Routine ScrollToBottom();
  Routine PlaceCaretAtEnd();

  std::vector<Ref<GameObject>> lines_;  // the log's line objects, oldest first
  int shownSuggestionCount_ = 0;
  Ref<Label> selectedSuggestion_;
  int selectedSuggestionIndex_ = -1;
  int logListener_ = 0;
  std::vector<std::string> history_;  // submitted commands, oldest first
  int historyIndex_ = -1;             // the recalled entry; -1 when not browsing
  int64_t closedFrame_ = -1;
  bool cursorLockedBefore_ = true;  // the cursor as the console found it when it opened
  bool cursorVisibleBefore_ = false;
};

}  // namespace diner
