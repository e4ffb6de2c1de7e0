/*
 * Runs Settings against real directories to check what survives a restart, what becomes of damaged
 * files, and how failed writes and concurrent writers are handled. A restart is imitated by
 * building a second Settings on the same directory, so whatever that one returns came from disk.
 * Setters save at once: tests read the file or reopen the directory while the first Settings is
 * still alive. The fixture gives a test its own empty directory and a Log whose warnings are
 * collected, and the number of warnings is checked as strictly as the values.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/data/settings.h"

namespace diner {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  // The process id keeps parallel test processes apart and the counter keeps tests within one
  // process apart. The id may have been used by an earlier run, so leftovers are removed before
  // the directory is created.
  void SetUp() override {
    static int counter = 0;
    dir_ = fs::temp_directory_path() /
           ("diner-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    log_.AddListener([this](const LogEntry& e) {
      if (e.type == LogType::Warning) warnings_.push_back(e.message);
    });
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteFile(const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a Settings is built. Binary mode keeps the corrupt cases byte for byte.
    std::ofstream(dir_ / "settings.json", std::ios::binary) << text;
  }
  // A file that cannot be opened reads as an empty string, which the reader thread in the
  // two-writer test depends on.
  std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  Log log_;
  // Each Settings built on log_ adds here, reopened ones included, so a count of one also says
  // that the reopening was silent.
  std::vector<std::string> warnings_;
};

TEST_F(SettingsTest, DefaultsThenValuesSurviveARestart) {
  {
    Settings s(log_, dir_.string());
    EXPECT_FALSE(s.HasKey("currentDay"));
    EXPECT_EQ(s.GetInt("currentDay"), 0);
    EXPECT_FLOAT_EQ(s.GetFloat("sensitivityValue", 1.4f), 1.4f);
    s.SetInt("currentDay", 2);
    s.SetFloat("volumePref", 0.35f);
    // The same number as the fallback passed above, but it must still become an entry: after the
    // restart it is read without a fallback.
    s.SetFloat("sensitivityValue", 1.4f);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
  // Printed with double precision, 1.4f would read 1.399999976158142. The comma in the pattern
  // also needs another entry to follow, although this key was set last.
  EXPECT_NE(ReadFile(dir_ / "settings.json").find("\"sensitivityValue\": 1.4,"), std::string::npos)
      << "floats are stored in their short form";
  Settings again(log_, dir_.string());
  EXPECT_TRUE(again.HasKey("currentDay"));
  EXPECT_EQ(again.GetInt("currentDay"), 2);
  EXPECT_FLOAT_EQ(again.GetFloat("volumePref"), 0.35f);
  EXPECT_FLOAT_EQ(again.GetFloat("sensitivityValue"), 1.4f);
  again.DeleteKey("currentDay");
  EXPECT_FALSE(Settings(log_, dir_.string()).HasKey("currentDay"));
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, CreatesAMissingDataDirectory) {
  Settings s(log_, (dir_ / "a/b").string());
  s.SetInt("currentDay", 1);
  EXPECT_TRUE(fs::exists(dir_ / "a/b/settings.json"));
}

struct CorruptCase {
  const char* name;
  // A std::string and not a C string, because one case holds NUL bytes.
  std::string text;
  bool keepsValidValues;  // the file parsed, only some entries were unusable
};
// gtest shows a case by its name, not by the bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) {
  *os << c.name;
}

class CorruptSettingsTest : public SettingsTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

// The original must end up whole in settings.json.bad even when some entries were usable. With
// WrongTypes, volumePref is still loaded as 0.5 while currentDay falls back to 0, and the two bad
// entries share a single warning.
TEST_P(CorruptSettingsTest, KeptAsideWithOneWarningAndDefaults) {
  WriteFile(GetParam().text);
  Settings s(log_, dir_.string());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("settings.json.bad"), std::string::npos) << warnings_[0];
  EXPECT_EQ(ReadFile(dir_ / "settings.json.bad"), GetParam().text) << "nothing is lost";
  EXPECT_FALSE(s.HasKey("currentDay"));
  EXPECT_EQ(s.GetInt("currentDay", 0), 0);
  EXPECT_EQ(s.HasKey("volumePref"), GetParam().keepsValidValues);
  // The game goes on storing.
  s.SetInt("currentDay", 1);
  // Reopening reads the file just saved; the warning count staying at one shows that it parsed
  // without complaint.
  EXPECT_EQ(Settings(log_, dir_.string()).GetInt("currentDay"), 1);
  EXPECT_EQ(warnings_.size(), 1u);
}

// BinaryGarbage passes its length, 11, because a string built from the bare literal would stop at
// the first NUL. 99999999999 is beyond a 32-bit int (2147483647), and 3.5e38 is just beyond the
// largest float, about 3.4028e38.
const CorruptCase kCorrupt[] = {
    {"Empty", "", false},
    {"Truncated", "{\"currentDay\": 2, \"volumePref\": 0.", false},
    {"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), false},
    {"NotAnObject", "[2, 0.5]", false},
    {"WrongTypes", R"({"currentDay": "two", "volumePref": 0.5, "sensitivityValue": [1]})", true},
    {"IntOutOfRange", R"({"currentDay": 99999999999, "volumePref": 0.5})", true},
    {"FloatOutOfRange", R"({"currentDay": 3.5e38, "volumePref": 0.5})", true},
};

// The case name becomes part of the test name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, CorruptSettingsTest, ::testing::ValuesIn(kCorrupt),
                         [](const auto& info) { return std::string(info.param.name); });

// Two setters fail to save, yet one warning covers both, and the getters answer from memory.
TEST_F(SettingsTest, UnwritableDirectoryKeepsValuesInMemoryAndWarnsOnce) {
  // A directory below a plain file can never be created, whoever runs the test.
  std::ofstream(dir_ / "plain") << "x";
  Settings s(log_, (dir_ / "plain/sub").string());
  s.SetInt("currentDay", 3);
  s.SetFloat("volumePref", 0.5f);
  EXPECT_EQ(s.GetInt("currentDay"), 3);
  EXPECT_FLOAT_EQ(s.GetFloat("volumePref"), 0.5f);
  EXPECT_FALSE(s.Persisting());
  EXPECT_EQ(warnings_.size(), 1u);
}

// A full disk for a while: the failure is said once, the next save that can be made holds
// every value, and that is said once too.
TEST_F(SettingsTest, AFailedWriteIsTriedAgainAtTheNextChange) {
  // Declared before the Settings objects, so it outlives them while the listener holds a reference
  // to it.
  std::vector<std::string> infos;
  log_.AddListener([&](const LogEntry& e) {
    if (e.type == LogType::Info) infos.push_back(e.message);
  });
  std::ofstream(dir_ / "plain") << "x";
  const fs::path sub = dir_ / "plain/sub";
  Settings s(log_, sub.string());
  s.SetInt("currentDay", 3);
  s.SetFloat("volumePref", 0.5f);
  EXPECT_FALSE(s.Persisting());
  EXPECT_EQ(warnings_.size(), 1u);
  fs::remove(dir_ / "plain");  // room again
  // This change triggers the retry. The file must then also hold currentDay and volumePref, whose
  // own saves failed, so a save writes the full set and not just the changed key.
  s.SetFloat("sensitivityValue", 2);
  EXPECT_TRUE(s.Persisting());
  // A second good save must not announce the recovery again: infos stays at one entry.
  s.SetInt("currentDay", 4);
  EXPECT_EQ(warnings_.size(), 1u);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_NE(infos[0].find("can be written again"), std::string::npos) << infos[0];
  Settings reread(log_, sub.string());
  EXPECT_EQ(reread.GetInt("currentDay"), 4);
  EXPECT_FLOAT_EQ(reread.GetFloat("volumePref"), 0.5f);
  EXPECT_FLOAT_EQ(reread.GetFloat("sensitivityValue"), 2);
}

// Storing what a key holds writes nothing, and keys this
// version does not know survive every save.
TEST_F(SettingsTest, OnlyChangesAreWrittenAndUnknownKeysAreKept) {
  WriteFile(R"({"fromANewerVersion": 7, "volumePref": 0.5})");
  Settings s(log_, dir_.string());
  // The values are already in memory, so removing the file loses nothing and turns its existence
  // into a sign that a save took place.
  fs::remove(dir_ / "settings.json");  // a write would bring it back
  s.SetFloat("volumePref", 0.5f);
  EXPECT_FALSE(fs::exists(dir_ / "settings.json"));
  s.SetFloat("volumePref", 0.25f);
  ASSERT_TRUE(fs::exists(dir_ / "settings.json"));
  EXPECT_EQ(Settings(log_, dir_.string()).GetInt("fromANewerVersion"), 7);
  EXPECT_TRUE(warnings_.empty());
}

// Games killed mid-write leave their temporaries; a running game's own are left alone.
TEST_F(SettingsTest, TemporariesOfGamesThatDiedAreRemovedAtStart) {
  // The parent process is certainly running and has an id other than this one's, so its temporary
  // must stay. 999999999 is above the highest process id Linux hands out, junk names no process,
  // and a file with this process's own id, present before Settings starts, counts as a leftover.
  const std::string alive = "settings.json.tmp." + std::to_string(::getppid()) + ".3";
  for (const std::string& name : {std::string("settings.json.tmp.999999999.1"),
                                  "settings.json.tmp." + std::to_string(::getpid()) + ".2",
                                  std::string("settings.json.tmp.junk"), alive})
    std::ofstream(dir_ / name) << "{";
  Settings s(log_, dir_.string());
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_))
    left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{alive});
}

TEST_F(SettingsTest, UnreadableFileIsKeptAside) {
  // Moving the directory aside frees the name, which is why the later SetInt can save.
  fs::create_directories(dir_ / "settings.json");  // a directory where the file should be
  Settings s(log_, dir_.string());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("cannot be read"), std::string::npos) << warnings_[0];
  EXPECT_TRUE(fs::is_directory(dir_ / "settings.json.bad"));
  s.SetInt("currentDay", 1);
  EXPECT_EQ(Settings(log_, dir_.string()).GetInt("currentDay"), 1);
}

TEST_F(SettingsTest, NonFiniteFloatIsRefused) {
  Settings s(log_, dir_.string());
  s.SetFloat("volumePref", 0.5f);
  // JSON has no number for infinity. The refusal leaves the earlier 0.5 both in memory and on
  // disk.
  s.SetFloat("volumePref", std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(s.GetFloat("volumePref"), 0.5f);
  EXPECT_EQ(warnings_.size(), 1u);
  EXPECT_FLOAT_EQ(Settings(log_, dir_.string()).GetFloat("volumePref"), 0.5f);
}

TEST_F(SettingsTest, FloatsAtTheEndsOfTheRangeSurviveARestart) {
  // The limits are where a decimal form could round out of range or down to zero. EXPECT_EQ below
  // demands the exact value, where EXPECT_FLOAT_EQ would accept a near one.
  const float kCases[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(), -0.0f};
  for (float f : kCases) {
    Settings(log_, dir_.string()).SetFloat("volumePref", f);
    Settings again(log_, dir_.string());
    EXPECT_TRUE(again.HasKey("volumePref")) << f;
    EXPECT_EQ(again.GetFloat("volumePref"), f);
  }
  // The message is evaluated only on failure, so warnings_[0] is not touched while the vector is
  // empty.
  EXPECT_TRUE(warnings_.empty()) << warnings_[0];
}

TEST_F(SettingsTest, KeyThatIsNotUtf8IsRefusedNotMangled) {
  Settings s(log_, dir_.string());
  // Four ways to be malformed: a byte UTF-8 never uses, an overlong form, a sequence cut short,
  // and an encoded surrogate. Each setter warns for itself, hence two warnings a round.
  for (const char* key : {"bad\xff", "\xc0\xaf", "cut\xe4\xb8", "\xed\xa0\x80"}) {
    warnings_.clear();
    s.SetInt(key, 1);
    s.SetFloat(key, 1);
    EXPECT_FALSE(s.HasKey(key));
    EXPECT_EQ(warnings_.size(), 2u);
  }
  s.SetInt("白天", 2);  // well-formed UTF-8 is stored as it is
  EXPECT_EQ(Settings(log_, dir_.string()).GetInt("白天"), 2);
  // These bytes are U+FFFD, the replacement character; finding them would mean that a bad key had
  // been altered and stored.
  EXPECT_EQ(ReadFile(dir_ / "settings.json").find("\xef\xbf\xbd"), std::string::npos);
}

TEST_F(SettingsTest, TwoGamesWritingOneDirectoryNeverLeaveABrokenFile) {
  Settings a(log_, dir_.string());
  Settings b(log_, dir_.string());
  std::atomic<bool> done{false};
  int unreadable = 0;
  std::thread reader([&] {
    while (!done) {
      const std::string text = ReadFile(dir_ / "settings.json");
      // Empty text is let through because the file does not exist until the first save.
      if (!text.empty() && text.front() != '{') ++unreadable;
    }
  });
  std::thread other([&] {
    for (int i = 0; i < 300; ++i)
      b.SetInt("currentDay", i);
  });
  for (int i = 0; i < 300; ++i)
    a.SetFloat("volumePref", i * 0.001f);
  other.join();
  // Set only after both writers have finished, so the reader overlaps their saves. The plain int
  // unreadable is read after the join, when no other thread can touch it.
  done = true;
  reader.join();
  EXPECT_EQ(unreadable, 0);
  EXPECT_TRUE(a.Persisting());
  EXPECT_TRUE(b.Persisting());
  EXPECT_TRUE(warnings_.empty()) << warnings_[0];
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace diner
