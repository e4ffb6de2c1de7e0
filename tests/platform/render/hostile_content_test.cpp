// Content files a hostile or broken tree holds: each gives a message and no asset, never an
// abort, a hang or a gigabyte read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/data/json_value.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/render/volume.h"
#include "tests/platform/render/render_fixture.h"

namespace diner {
namespace {

namespace fs = std::filesystem;

class HostileContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("diner-hostile-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    for (const char* folder : {"textures", "materials", "volumes", "shaders"})
      fs::create_directories(root_ / folder);
    ::setenv("DINER_CONTENT_DIR", root_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("DINER_CONTENT_DIR");
    fs::remove_all(root_);
  }
  bool Logged(const RenderWorld& w, const std::string& part) const {
    for (const auto& entry : w.world.log.History())
      if (entry.message.find(part) != std::string::npos) return true;
    return false;
  }
  fs::path root_;
};

TEST_F(HostileContentTest, ATextureThatLoopsOrCannotBeNamedIsNotThere) {
  fs::create_symlink("Loop.png", root_ / "textures/Loop.png");
  RenderWorld w;
  EXPECT_EQ(w.world.assets.Get<Texture>("Loop").Get(), nullptr);
  // Longer than a file name may be: the file system says so with an error, not an exception.
  EXPECT_EQ(w.world.assets.Get<Texture>(std::string(5000, 't')).Get(), nullptr);
}

TEST_F(HostileContentTest, FilesPastTheCapOrNotRegularAreRefusedWithAMessage) {
  { std::ofstream(root_ / "materials/Huge.mat"); }
  fs::resize_file(root_ / "materials/Huge.mat", kMaxTextFileBytes + 1);  // sparse: no disk
  ASSERT_EQ(::mkfifo((root_ / "shaders/Pipe.glsl").c_str(), 0600), 0);
  RenderWorld w;
  EXPECT_EQ(w.world.assets.Get<Material>("Huge").Get(), nullptr);
  EXPECT_TRUE(Logged(w, "materials/Huge.mat: cannot be read (larger than 64 MiB)"));
  EXPECT_EQ(w.world.assets.Get<Shader>("Pipe").Get(), nullptr);
  EXPECT_TRUE(Logged(w, "shaders/Pipe.glsl: cannot be read (is not a regular file)"));
}

TEST_F(HostileContentTest, AMissingVolumeProfileIsEmptyAndSaidOnce) {
  RenderWorld w;
  EXPECT_NE(w.world.assets.Get<VolumeProfile>("Retro").Get(), nullptr);
  EXPECT_NE(w.world.assets.Get<VolumeProfile>("Retro").Get(), nullptr);
  int said = 0;
  for (const auto& entry : w.world.log.History())
    said += entry.message.find("content/volumes/Retro.volume is missing") != std::string::npos;
  EXPECT_EQ(said, 1);
}

// Effects share functions through "//@include NAME" lines; one that names no file, or a name
// outside the shaders folder, leaves the shader out with the file named.
TEST_F(HostileContentTest, AShaderIncludeTakesTheFileOrLeavesTheShaderOut) {
  auto write = [&](const char* name, const char* text) {
    std::ofstream(root_ / "shaders" / name) << text;
  };
  write("Shared.glsl", "float Half(float x) { return x * 0.5; }\n//@include Shared\n");
  write("Good.glsl", "//@fragment\n//@include Shared\nvoid main() {}\n");
  write("Missing.glsl", "//@fragment\n//@include NotThere\nvoid main() {}\n");
  write("Outside.glsl", "//@fragment\n//@include ../volumes/Retro\nvoid main() {}\n");
  RenderWorld w;
  auto good = Shader::Find(w.world, "Good");
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->passes.at(0).fragmentSource,
            "float Half(float x) { return x * 0.5; }\n//@include Shared\n\nvoid main() {}\n\n")
      << "one level: the included file's own include stays a comment";
  EXPECT_EQ(Shader::Find(w.world, "Missing"), nullptr);
  EXPECT_TRUE(Logged(w, "content/shaders/Missing.glsl: included 'NotThere' is not there"));
  EXPECT_EQ(Shader::Find(w.world, "Outside"), nullptr);
  EXPECT_TRUE(Logged(w, "content/shaders/Outside.glsl: included '../volumes/Retro' is not there"));
}

}  // namespace
}  // namespace diner
