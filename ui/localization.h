// Localization: the language the game's texts are shown in, Simplified Chinese (the language
// they are authored in, the default) or English. It holds the table of texts by their authored
// form: the screens' own (content/templates/Screens.json, one table for every scene) and the
// scene's (its dialogs, its objects' names); switched, it puts every label of the scene that
// shows an authored text into the language, and the dialog, hover and day-screen code ask it
// for theirs (Text). The choice is a row of the settings table ("language": 0 Chinese,
// 1 English), applied by SetEnglish and read back here as it starts; --lang decides for one run.
// On the screens' root; reached through `Localization::instance`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/published_component.h"
#include "platform/core/world.h"

namespace diner {

class Label;

class Localization : public PublishedComponent<Localization> {
  DINER_COMPONENT(Localization)

 public:
  // One text: as authored (the key), shown as zh in Chinese (the key itself when empty) and as
  // en in English (the Chinese when empty).
  struct Entry {
    std::string text;
    std::string zh;
    std::string en;
  };

  //---- Authored ----------------------------------------------------------------------------------
  std::vector<Entry> texts;       // the screens' texts in both languages
  std::vector<Entry> sceneTexts;  // the scene's own; an entry here wins over one in texts
  bool english = false;           // shown in English; set at start from --lang or the stored choice

  // Raised after every switch, for the texts that code puts on labels (a row's value, the hover
  // name); the authored labels are already switched.
  Event<> languageChanged;

  // The stored or the run's language, applied to the scene's labels.
  void Start() override;

  // The text in the current language: its table entry's, or the text itself.
  std::string Translate(const std::string& text) const;
  // Translate through the scene's Localization; the text itself when there is none.
  static std::string Text(const std::string& text);

  bool English() const { return english; }
  void SetEnglish(bool inEnglish);
  // The other language, as the settings row would choose it (stored, the row moved).
  void ToggleLanguage();

  // The entry whose authored text is `text`, or null.
  const Entry* Find(const std::string& text) const;

 private:
  // Puts every label that shows an authored text into the current language.
  void ApplyToLabels();

  // Labels showing a table text, with the authored text they show.
  std::vector<std::pair<Ref<Label>, std::string>> labels_;
  bool labelsFound_ = false;
};

}  // namespace diner
