// The game folders include one another downward only, in the order docs/ARCHITECTURE.md
// gives them ("The order of the game folders", bottom first); the engine includes none of
// them, and its modules include one another downward only, in the order of the platform
// table. The few calls that run upward by the game's own design are listed below with their
// reasons, so that a new one is a decision and not an accident.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace diner {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = DINER_SOURCE_DIR;

// One include that runs upward on purpose: the file, the header it includes, and why the
// call cannot become an event the lower folder raises.
struct Upward {
  const char* file;
  const char* header;
  const char* reason;
};

constexpr Upward kAllowedUpward[] = {
    {"audio/audio_source_controller.cpp", "player/player_controller.h",
     "a distance-scaled source sets its volume from how far the player stands"},
    {"interaction/grab_object.cpp", "player/player_controller.h",
     "pressing an item puts it in the player's hand (EquipGrabObj) and it flies to the hold "
     "point under the player's camera"},
    {"interaction/trigger_object.cpp", "player/player_controller.h",
     "a station hears the player's onGrabObjEquip and ignores the item in the player's hand"},
    {"kitchen/knife.cpp", "customers/customer.h",
     "a knife thrown at a customer who has not ordered yet starts that customer's knife dialog"},
    {"game/game_manager.cpp", "story/dialog_controller.h",
     "the payment ends the dialog's press block: ShowCoinInvoke clears "
     "DialogController::blockSkipDialog"},
    {"customers/customer.cpp", "story/dialog_controller.h",
     "a customer speaks its order, its judgement and its thanks through the dialog system and "
     "listens to its dialogDoneEvent"},
    {"customers/customer.cpp", "story/reaction_object.h",
     "a customer subscribes its own reaction object when it is created"},
    {"story/dialog_controller.cpp", "ui/localization.h",
     "a dialog line is typed in the player's language"},
    {"story/cookbook.cpp", "ui/ui_controller.h", "pressing the cookbook opens its screen"},
    {"story/gift.cpp", "ui/ui_controller.h", "the gift starts the credits"},
    {"story/clock.cpp", "ui/ui_controller.h",
     "the clock stores the next day under the screens' key and shows the next day's screen"},
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names of the lines under `heading` of docs/ARCHITECTURE.md that match `item`, in the
// page's order.
std::vector<std::string> ListUnder(const std::string& heading, const std::regex& item) {
  std::istringstream page(ReadFile(kRoot / "docs/ARCHITECTURE.md"));
  std::vector<std::string> order;
  bool inSection = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with("## ")) inSection = line == heading;
    std::smatch m;
    if (inSection && std::regex_match(line, m, item)) order.push_back(m[1]);
  }
  return order;
}

// The folders of the numbered list under the heading, bottom first ("1. `game/`: ...").
std::vector<std::string> DocumentedOrder() {
  return ListUnder("## The order of the game folders", std::regex("^[0-9]+\\. `([a-z/]+)/`.*"));
}

// DINER_GAME_DIRS of the top CMakeLists.txt: the folders built as game libraries.
std::set<std::string> BuiltGameFolders() {
  const std::string cmake = ReadFile(kRoot / "CMakeLists.txt");
  std::smatch m;
  std::set<std::string> out;
  if (!std::regex_search(cmake, m, std::regex("set\\(DINER_GAME_DIRS ([^)]*)\\)"))) return out;
  std::istringstream words(m[1].str());
  for (std::string w; words >> w;)
    out.insert(w);
  return out;
}

struct Include {
  std::string file;  // relative to the root
  int line = 0;
  std::string header;
};

// Every quoted include of the sources under `folder`.
std::vector<Include> IncludesUnder(const std::string& folder) {
  static const std::regex kInclude("^\\s*#\\s*include\\s+\"([^\"]+)\"");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::istringstream text(ReadFile(entry.path()));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      std::smatch m;
      if (std::regex_search(line, m, kInclude))
        out.push_back({fs::relative(entry.path(), kRoot).generic_string(), number, m[1]});
    }
  }
  return out;
}

// The ordered folder a repo path lies in, or "" for any other (platform/, the standard
// library). The longest folder wins, so render/psx/ is its own.
std::string FolderOf(const std::string& path, const std::vector<std::string>& order) {
  std::string best;
  for (const std::string& folder : order)
    if (path.starts_with(folder + "/") && folder.size() > best.size()) best = folder;
  return best;
}

TEST(IncludeOrder, TheDocumentedOrderNamesEveryGameFolderOnce) {
  const std::vector<std::string> order = DocumentedOrder();
  ASSERT_FALSE(order.empty()) << "docs/ARCHITECTURE.md has no numbered list under \"## The "
                                 "order of the game folders\"";
  const std::set<std::string> listed(order.begin(), order.end());
  EXPECT_EQ(listed.size(), order.size()) << "a folder is listed twice";
  EXPECT_EQ(listed, BuiltGameFolders())
      << "the documented order and DINER_GAME_DIRS in CMakeLists.txt name different folders";
}

TEST(IncludeOrder, GameFoldersIncludeDownwardOnlyBarTheListedCalls) {
  const std::vector<std::string> order = DocumentedOrder();
  ASSERT_FALSE(order.empty());
  std::map<std::string, size_t> rank;
  for (size_t i = 0; i < order.size(); ++i)
    rank[order[i]] = i;
  std::set<std::pair<std::string, std::string>> allowed, used;
  for (const Upward& u : kAllowedUpward)
    allowed.insert({u.file, u.header});

  for (const std::string& folder : order) {
    for (const Include& inc : IncludesUnder(folder)) {
      const std::string to = FolderOf(inc.header, order);
      if (to.empty() || rank[to] <= rank[folder]) continue;
      if (allowed.contains({inc.file, inc.header})) {
        used.insert({inc.file, inc.header});
        continue;
      }
      ADD_FAILURE() << inc.file << ":" << inc.line << " includes " << inc.header << ": " << to
                    << "/ sits above " << folder
                    << "/ in docs/ARCHITECTURE.md. Raise an event the upper folder listens to, "
                       "or, for a call the game's design makes, list it in kAllowedUpward with "
                       "its reason.";
    }
  }
  for (const Upward& u : kAllowedUpward)
    EXPECT_TRUE(used.contains({u.file, u.header}))
        << u.file << " no longer includes " << u.header << "; drop it from kAllowedUpward";
}

// The engine's modules as the table under "## The platform modules" lists them, bottom first
// ("| `platform/core` | ..."): `platform/core` holds the world and the input state it owns,
// `platform/input` what feeds that state, and so on up to `platform/engine`.
std::vector<std::string> PlatformOrder() {
  return ListUnder("## The platform modules", std::regex("^\\| `platform/([a-z]+)` \\|.*"));
}

TEST(IncludeOrder, EngineModulesIncludeOnlyTheOnesListedBeforeThem) {
  const std::vector<std::string> order = PlatformOrder();
  ASSERT_FALSE(order.empty()) << "docs/ARCHITECTURE.md has no platform table";
  std::map<std::string, size_t> rank;
  for (size_t i = 0; i < order.size(); ++i)
    rank[order[i]] = i;
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(kRoot / "platform"))
    if (entry.is_directory()) folders.insert(entry.path().filename().string());
  EXPECT_EQ(std::set<std::string>(order.begin(), order.end()), folders)
      << "the platform table and the folders under platform/ differ";
  static const std::regex kModule("^platform/([a-z]+)/");
  for (const std::string& module : order) {
    for (const Include& inc : IncludesUnder("platform/" + module)) {
      std::smatch m;
      if (!std::regex_search(inc.header, m, kModule) || !rank.contains(m[1])) continue;
      EXPECT_LE(rank[m[1]], rank[module])
          << inc.file << ":" << inc.line << " includes " << inc.header << ": platform/" << m[1]
          << " is listed after platform/" << module
          << " in docs/ARCHITECTURE.md's platform table, and the engine's modules include "
             "only the ones before them";
    }
  }
}

TEST(IncludeOrder, TheEngineIncludesNoGameFolder) {
  const std::vector<std::string> order = DocumentedOrder();
  for (const Include& inc : IncludesUnder("platform")) {
    const std::string to = FolderOf(inc.header, order);
    EXPECT_TRUE(to.empty() && !inc.header.starts_with("app/"))
        << inc.file << ":" << inc.line << " includes " << inc.header;
  }
}

}  // namespace
}  // namespace diner
