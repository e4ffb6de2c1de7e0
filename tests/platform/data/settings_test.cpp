#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/data/settings.h"

namespace diner {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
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
    std::ofstream(dir_ / "settings.json", std::ios::binary) << text;
  }
  std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  Log log_;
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
    s.SetFloat("sensitivityValue", 1.4f);
  }
  EXPECT_FALSE(fs::exists(dir_ / "settings.json.tmp"));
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
  std::string text;
  bool keepsValidValues;  // the file parsed, only some entries were unusable
};
// gtest shows a case by its name, not by the bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) {
  *os << c.name;
}

class CorruptSettingsTest : public SettingsTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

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
  EXPECT_EQ(Settings(log_, dir_.string()).GetInt("currentDay"), 1);
  EXPECT_EQ(warnings_.size(), 1u);
}

const CorruptCase kCorrupt[] = {
    {"Empty", "", false},
    {"Truncated", "{\"currentDay\": 2, \"volumePref\": 0.", false},
    {"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11), false},
    {"NotAnObject", "[2, 0.5]", false},
    {"WrongTypes", R"({"currentDay": "two", "volumePref": 0.5, "sensitivityValue": [1]})", true},
    {"IntOutOfRange", R"({"currentDay": 99999999999, "volumePref": 0.5})", true},
};

INSTANTIATE_TEST_SUITE_P(Table, CorruptSettingsTest, ::testing::ValuesIn(kCorrupt),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST_F(SettingsTest, UnreadableFileIsKeptAside) {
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
  s.SetFloat("volumePref", std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(s.GetFloat("volumePref"), 0.5f);
  EXPECT_EQ(warnings_.size(), 1u);
  EXPECT_FLOAT_EQ(Settings(log_, dir_.string()).GetFloat("volumePref"), 0.5f);
}

}  // namespace
}  // namespace diner
