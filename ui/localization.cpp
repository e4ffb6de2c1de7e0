/*
 * Translates authored texts through two tables and keeps the scene's labels in the chosen
 * language. Start settles the language and fills the labels; SetEnglish switches it later,
 * rewrites them and tells listeners. Other code asks through Text, which hands the text back
 * unchanged when there is no Localization.
 */
#include "ui/localization.h"

#include "game/settings_table.h"
#include "platform/core/struct_codec.h"
#include "platform/core/type_builder.h"
#include "platform/data/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_service.h"
#include "ui/setting_apply.h"
#include "ui/stored_value.h"

namespace diner {

template <>
struct StructFields<Localization::Entry> {
  using S = Localization::Entry;
  static constexpr const char* kWhat = "a text {text, zh, en}";
  static inline const auto kMembers = std::make_tuple(
      StructMember("text", &S::text), StructMember("zh", &S::zh), StructMember("en", &S::en));
};

DINER_REGISTER(Localization) {
  type.Base<Component>()
      .Field("texts", &Localization::texts)
      .Field("sceneTexts", &Localization::sceneTexts)
      .Field("english", &Localization::english)
      .Operation("ToggleLanguage", &Localization::ToggleLanguage)
      .Operation("SetEnglish", &Localization::SetEnglish);
}

void Localization::Start() {
  bool chosen = false;
  const UiService* ui = GetWorld().GetService<UiService>();
  // A language given for this run wins over the stored one; a value other than "en" means Chinese.
  if (ui && !ui->runLanguage.empty()) {
    chosen = ui->runLanguage == "en";
  } else {
    chosen =
        ReadSetting(GetWorld().GetService<Settings>(), GetWorld().log, setting::kLanguage) == 1;
  }
  english = chosen;
  ApplyToLabels();
  ShowSetting(GetWorld(), setting::kLanguage, english ? 1 : 0);
}

const Localization::Entry* Localization::Find(const std::string& text) const {
  // The scene's own table is searched first, so its entry overrides a general one with the same
  // text.
  for (const std::vector<Entry>* table : {&sceneTexts, &texts})
    for (const Entry& entry : *table)
      if (entry.text == text) return &entry;
  return nullptr;
}

std::string Localization::Translate(const std::string& text) const {
  const Entry* entry = Find(text);
  if (!entry) return text;
  // An entry without Chinese uses the authored text, and one without English falls back to that
  // Chinese, so a gap in the table never blanks a label.
  const std::string& zh = entry->zh.empty() ? entry->text : entry->zh;
  return english && !entry->en.empty() ? entry->en : zh;
}

std::string Localization::Text(const std::string& text) {
  const Localization* localization = instance.Get();
  return localization ? localization->Translate(text) : text;
}

void Localization::SetEnglish(bool inEnglish) {
  english = inEnglish;
  ApplyToLabels();
  // Sent after the labels have changed; Start sets the language without sending it.
  languageChanged.Invoke();
}

void Localization::ToggleLanguage() {
  WriteSetting(GetWorld(), setting::kLanguage, english ? 0 : 1);
}

void Localization::ApplyToLabels() {
  // Labels are gathered once, while they still hold their authored text. That text is kept as the
  // key, since a label already translated would no longer match the table.
  if (!labelsFound_) {
    labelsFound_ = true;
    for (const auto& root : GetWorld().Roots())
      for (Label* label : root->GetComponentsInChildren<Label>(true))
        if (Find(label->text)) labels_.emplace_back(label, label->text);
  }
  for (const auto& [label, authored] : labels_)
    if (Label* shown = label.Get()) shown->SetText(Translate(authored));
}

}  // namespace diner
