// The pages a contributor reads first stay true to the tree: every repo path they name in
// backticks or in a code block and every relative link resolves, and docs/AUTOMATION.md
// documents exactly the commands the script parser knows, each under its usage line.
#include <fnmatch.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script_parser.h"

namespace diner {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = DINER_SOURCE_DIR;

struct Named {
  int line = 0;
  std::string text;
  bool link = false;  // a markdown link's target, relative to the page; else relative to the root
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A code span that reads as a path in the repository: path characters only and a slash
// inside; object paths (`/Diner/Grill`, `./Spout`), build outputs and `$VARIABLE` paths are
// not the tree's.
bool LooksLikeRepoPath(const std::string& s) {
  static const std::regex kPath("[A-Za-z0-9_.*-]+(/[A-Za-z0-9_.*-]+)*/?");
  if (s.find('/') == std::string::npos || !std::regex_match(s, kPath)) return false;
  return !s.starts_with("./") && !s.starts_with("../") && !s.starts_with("build/");
}

// The repo paths and relative links a markdown page names.
std::vector<Named> NamedPaths(const std::string& markdown) {
  static const std::regex kSpan("`([^`]+)`");
  static const std::regex kLink("\\]\\(([^)\\s]+)\\)");
  std::vector<Named> out;
  std::istringstream lines(markdown);
  std::string line;
  bool fenced = false;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.starts_with("```")) {
      fenced = !fenced;
      continue;
    }
    if (fenced) {
      // Code blocks hold commands: a word before the comment that reads as a file
      // (`tests/scenarios/x.script`) or a folder (`render/psx/`) is checked too.
      std::istringstream words(line.substr(0, line.find(" #")));
      for (std::string word; words >> word;) {
        const std::string last = word.substr(word.find_last_of('/') + 1);
        if (LooksLikeRepoPath(word) && (word.ends_with("/") || last.find('.') != std::string::npos))
          out.push_back({number, word, false});
      }
      continue;
    }
    for (std::sregex_iterator m(line.begin(), line.end(), kSpan), end; m != end; ++m)
      if (LooksLikeRepoPath((*m)[1])) out.push_back({number, (*m)[1], false});
    for (std::sregex_iterator m(line.begin(), line.end(), kLink), end; m != end; ++m) {
      std::string target = (*m)[1];
      target = target.substr(0, target.find('#'));
      if (!target.empty() && target.find("://") == std::string::npos)
        out.push_back({number, target, true});
    }
  }
  return out;
}

// True when `pattern` (a path that may hold * and the placeholders NAME, FILE, DIR, FOLDER) names
// something under `base`; a trailing slash asks for a folder.
bool Resolves(const fs::path& base, const std::string& pattern) {
  std::error_code ec;
  const bool folder = pattern.ends_with("/");
  const fs::path literal = base / pattern;
  if (fs::exists(literal, ec)) return !folder || fs::is_directory(literal, ec);
  static const std::regex kPlaceholder("(^|[^A-Za-z])(NAME|FILE|DIR|FOLDER)(?=[^A-Za-z]|$)");
  const std::string glob = std::regex_replace(pattern, kPlaceholder, "$1*");
  std::vector<fs::path> matches = {base};
  std::istringstream parts(glob);
  for (std::string part; std::getline(parts, part, '/');) {
    if (part.empty()) continue;
    std::vector<fs::path> next;
    for (const fs::path& dir : matches) {
      if (part.find('*') == std::string::npos) {
        if (fs::exists(dir / part, ec)) next.push_back(dir / part);
        continue;
      }
      for (const auto& entry : fs::directory_iterator(dir, ec))
        if (fnmatch(part.c_str(), entry.path().filename().c_str(), 0) == 0)
          next.push_back(entry.path());
    }
    matches = std::move(next);
  }
  for (const fs::path& m : matches)
    if (!folder || fs::is_directory(m, ec)) return true;
  return false;
}

std::vector<fs::path> Pages() {
  std::vector<fs::path> pages = {kRoot / "README.md", kRoot / "CONTRIBUTING.md"};
  for (const auto& entry : fs::directory_iterator(kRoot / "docs"))
    if (entry.path().extension() == ".md") pages.push_back(entry.path());
  return pages;
}

TEST(DocsPaths, CodeSpansLinksAndCodeBlockPathsAreFound) {
  const std::string page =
      "See `platform/core/world.h` and `content/scenes/NAME.scene.json`, the folder `tools/`,\n"
      "[the guide](CONTRIBUTING.md#tests), [a site](https://example.org), `--scene NAME`,\n"
      "`/Diner/Grill`, `./Spout`, `build/release/app/diner`, `$XDG_DATA_HOME/roadside-diner`,\n"
      "`TYPE.FIELD`, `down|up|tap`.\n"
      "```\n"
      "diner --script tests/x.script --fps 30 render/psx/ 1/fps build/x.txt  # not/this.md\n"
      "```\n"
      "`ads/`\n";
  std::vector<std::string> found;
  for (const Named& n : NamedPaths(page))
    found.push_back(std::to_string(n.line) + (n.link ? " link " : " ") + n.text);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "1 platform/core/world.h", "1 content/scenes/NAME.scene.json", "1 tools/",
                       "2 link CONTRIBUTING.md", "6 tests/x.script", "6 render/psx/", "8 ads/"}));
}

TEST(DocsPaths, PatternsResolveAgainstTheTree) {
  struct Case {
    const char* pattern;
    bool resolves;
  };
  const Case cases[] = {
      {"platform/core/world.h", true},
      {"platform/core/", true},
      {"platform/core/world.h/", false},
      {"content/scenes/NAME.scene.json", true},
      {"tests/scenarios/*.script", true},
      {"platform/core/no_such_file.h", false},
      {"content/scenes/NAME.no_such_kind", false},
      {"no_such_folder/", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Resolves(kRoot, c.pattern), c.resolves) << c.pattern;
}

TEST(DocsPaths, EveryPathThePagesNameExists) {
  for (const fs::path& page : Pages()) {
    if (!fs::exists(page)) {
      ADD_FAILURE() << fs::relative(page, kRoot).string() << " is missing";
      continue;
    }
    const std::string name = fs::relative(page, kRoot).string();
    for (const Named& n : NamedPaths(ReadFile(page))) {
      const fs::path base = n.link ? page.parent_path() : kRoot;
      EXPECT_TRUE(Resolves(base, n.text))
          << name << ":" << n.line << ": " << (n.link ? "link " : "") << n.text
          << " is not in the tree";
    }
  }
}

// The usage lines docs/AUTOMATION.md documents: its "### `...`" headings.
std::vector<std::string> DocumentedUsages() {
  static const std::regex kHeading("### `([^`]+)`\\s*");
  std::vector<std::string> out;
  std::istringstream lines(ReadFile(kRoot / "docs" / "AUTOMATION.md"));
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, m, kHeading)) out.push_back(m[1]);
  return out;
}

TEST(AutomationDocs, DocumentExactlyTheCommandsTheParserKnows) {
  std::set<std::string> known, documented;
  for (const ScriptCommandInfo& c : ScriptParser::Commands())
    known.insert(c.usage);
  for (const std::string& usage : DocumentedUsages()) {
    EXPECT_TRUE(documented.insert(usage).second) << "documented twice: " << usage;
    EXPECT_TRUE(known.contains(usage))
        << "docs/AUTOMATION.md documents '" << usage << "', which the parser does not know"
        << " (or knows with other arguments)";
  }
  for (const std::string& usage : known)
    EXPECT_TRUE(documented.contains(usage))
        << "docs/AUTOMATION.md has no heading ### `" << usage << "`";
}

TEST(AutomationDocs, EveryCommandInTheTableIsParsed) {
  for (const ScriptCommandInfo& c : ScriptParser::Commands()) {
    Script script;
    std::string error;
    ScriptParser::Parse(c.name, script, error);
    EXPECT_EQ(error.find("unknown command"), std::string::npos) << error;
    EXPECT_EQ(error.find("is not parsed"), std::string::npos) << error;
  }
  Script script;
  std::string error;
  EXPECT_FALSE(ScriptParser::Parse("jump 3", script, error));
  EXPECT_NE(error.find("unknown command 'jump'"), std::string::npos) << error;
}

// The function keys the program answers (the inspector, the bug report, full screen) are
// named in README.md and in the controls `diner --help` prints, so neither hides one.
TEST(ControlsDocs, EveryFunctionKeyTheGameAnswersIsListed) {
  static const std::regex kAnswered(
      R"((?:GetKeyDown\(Key::|WentDown\([^)]*Key::|== SDL_SCANCODE_)(F\d+)\b)");
  std::set<std::string> answered;
  for (const char* dir : {"platform", "app", "ui", "player"})
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kRoot / dir)) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = ReadFile(entry.path());
      for (std::sregex_iterator m(text.begin(), text.end(), kAnswered), end; m != end; ++m)
        answered.insert((*m)[1]);
    }
  EXPECT_TRUE(answered.contains("F11")) << "the window's full-screen key was not found";
  const std::string readme = ReadFile(kRoot / "README.md");
  const std::string help = ReadFile(kRoot / "app" / "command_line.cpp");
  for (const std::string& key : answered) {
    const std::regex named("\\b" + key + "\\b");
    EXPECT_TRUE(std::regex_search(readme, named)) << "README.md does not name " << key;
    EXPECT_TRUE(std::regex_search(help, named)) << "diner --help does not name " << key;
  }
}

}  // namespace
}  // namespace diner
