#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/data/json_value.h"

namespace diner {
namespace {

namespace fs = std::filesystem;

TEST(ParseJson, ManyKeysInOneObjectKeepOrderAndTheLastOfARepeat) {
  // 200,000 keys once took a minute: every key was compared with every earlier one.
  constexpr int kKeys = 200000;
  std::string text = "{";
  for (int i = 0; i < kKeys; ++i)
    text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ",";
  text += "\"k7\": \"again\", \"inner\": {\"k7\": 1, \"k7\": 2}}";
  Value v;
  std::string error;
  ASSERT_TRUE(ParseJson(text, v, error)) << error;
  const Value::Members& members = v.AsObject();
  ASSERT_EQ(members.size(), kKeys + 1u);
  EXPECT_EQ(members[0].first, "k0");
  EXPECT_EQ(members[kKeys - 1].first, "k" + std::to_string(kKeys - 1));
  EXPECT_EQ(members[7].second.AsString(), "again");
  const Value::Members& inner = members.back().second.AsObject();
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0].second.AsInt(), 2);
}

class ReadTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("diner-read-" + std::to_string(::getpid()) + ".txt");
  }
  void TearDown() override { fs::remove(path_); }
  fs::path path_;
};

// A FIFO would block in open() until a writer comes; a device may never end.
TEST_F(ReadTextFileTest, OnlyRegularFilesAreOpened) {
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  for (const std::string& path : {path_.string(), std::string("/dev/zero")}) {
    std::string text = "kept", error;
    EXPECT_FALSE(ReadTextFile(path, text, error));
    EXPECT_EQ(error, "is not a regular file") << path;
    EXPECT_EQ(text, "kept");
  }
  std::string text, error;
  EXPECT_FALSE(ReadTextFile(fs::temp_directory_path().string(), text, error));
  EXPECT_EQ(error, "is a directory");
}

TEST_F(ReadTextFileTest, AFileUpToTheCapIsReadAndOneByteMoreIsRefused) {
  std::ofstream(path_, std::ios::binary) << "12345678";
  std::string text, error;
  ASSERT_TRUE(ReadTextFile(path_.string(), text, error, 8)) << error;
  EXPECT_EQ(text, "12345678");
  EXPECT_FALSE(ReadTextFile(path_.string(), text, error, 7));
  // A sparse file of the default cap plus one byte costs no disk.
  fs::resize_file(path_, kMaxTextFileBytes + 1);
  EXPECT_FALSE(ReadTextFile(path_.string(), text, error));
  EXPECT_EQ(error, "larger than 64 MiB");
}

}  // namespace
}  // namespace diner
