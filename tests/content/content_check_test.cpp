// The content check: every scene of the game passes it (or carries an allowed finding with its
// reason), and each kind of finding is found in a small scene made to show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/content_check/content_check.h"
#include "story/code_reactions.h"

namespace diner {
namespace {

std::string Lines(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings)
    text += f.file + ": " + f.path + ": " + f.kind + ": " + f.message + "\n";
  return text;
}

// By name and by path alike: the exceptions follow the scene, however it is named.
TEST(ContentCheck, EverySceneOfTheGamePasses) {
  const std::vector<std::string> scenes = ContentScenes();
  ASSERT_GE(scenes.size(), 9u);
  for (const std::string& scene : scenes) {
    for (const std::string& named :
         {scene, std::string(DINER_SOURCE_DIR) + "/content/scenes/" + scene + ".scene.json"}) {
      const CheckResult result = CheckContent(named);
      EXPECT_EQ(result.loadError, "") << named;
      EXPECT_TRUE(result.findings.empty()) << named << ":\n" << Lines(result.findings);
      for (const Finding& f : result.allowed)
        EXPECT_NE(AllowedReason(scene, f), nullptr);
    }
  }
}

// A small scene per kind of finding; the object it must name, and one it must leave alone.
TEST(ContentCheck, EachKindIsFoundWhereAFixtureShowsIt) {
  struct Case {
    const char* fixture;
    const char* kind;
    const char* path;
    const char* clean;  // an object of the fixture that must not be named with that kind
  };
  const Case cases[] = {
      {"reaction_holder", "reaction-holder", "/Machine", ""},
      {"reaction_ids", "reaction-unraised", "/Reactions/Listener", ""},
      {"reaction_ids", "reaction-unanswered", "/Box", ""},
      {"dialog_ids", "dialog-missing", "/Missing", ""},
      {"dialog_ids", "dialog-missing", "/Untranslated", ""},
      {"required_fields", "field-empty", "/Hum", ""},
      {"door_swing", "door-swing", "/Cupboard/Door", ""},
      {"buried_item", "item-buried", "/Tin", ""},
      {"night_orders", "order-unmakeable", "template:CustomerA", ""},
      {"reachability", "unreachable", "/Outside", "/Inside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + ": " + c.kind);
    const CheckResult result = CheckContent(std::string(DINER_SOURCE_DIR) +
                                            "/tests/content/fixtures/" + c.fixture + ".scene.json");
    ASSERT_EQ(result.loadError, "");
    bool found = false, clean = true;
    for (const Finding& f : result.findings) {
      if (f.kind != c.kind) continue;
      found = found || f.path == c.path;
      clean = clean && f.path != c.clean;
      EXPECT_FALSE(f.file.empty());
      EXPECT_FALSE(f.message.empty());
    }
    EXPECT_TRUE(found) << Lines(result.findings);
    EXPECT_TRUE(clean) << Lines(result.findings);
  }
}

// Each id a source passes as a literal, first argument of a call that raises a reaction.
std::vector<std::string> RaisedLiterals(const std::string& source) {
  std::vector<std::string> ids;
  for (const std::string_view call : {"RaiseReaction(", "InvokeReaction(", "Raise("})
    for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
      size_t i = at + call.size();
      while (i < source.size() && std::isspace(static_cast<unsigned char>(source[i])))
        ++i;
      if (i >= source.size() || source[i] != '"') continue;
      const size_t end = source.find('"', i + 1);
      if (end == std::string::npos) continue;
      const std::string id = source.substr(i + 1, end - i - 1);
      if (!id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) != 0;
          }))
        ids.push_back(id);
    }
  return ids;
}

// The code's list of the ids it raises is the code's: every id a game source passes to the
// controller as a literal is on it, and every id on it is raised somewhere.
TEST(ContentCheck, TheListOfCodeReactionsIsTheCodes) {
  std::set<std::string> raised, quoted;
  for (const char* dir :
       {"game", "interaction", "player", "kitchen", "customers", "story", "ui", "audio", "ads"})
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(DINER_SOURCE_DIR) + "/" + dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (const std::string& id : RaisedLiterals(source))
        raised.insert(id);
      for (const CodeReaction& code : kCodeReactions)
        if (source.find("\"" + std::string(code.id) + "\"") != std::string::npos)
          quoted.insert(std::string(code.id));
    }
  std::set<std::string> listed = {std::string(kDialogReactionStem), std::string(kNightLightsStem)};
  for (const CodeReaction& code : kCodeReactions)
    listed.insert(std::string(code.id));
  for (const std::string& id : raised)
    EXPECT_TRUE(listed.contains(id)) << id << " is raised by the code but not listed";
  for (const CodeReaction& code : kCodeReactions)
    EXPECT_TRUE(quoted.contains(std::string(code.id)))
        << code.id << " is listed but not in the code";
}

}  // namespace
}  // namespace diner
