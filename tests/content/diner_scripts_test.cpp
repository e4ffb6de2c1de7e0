// The two whole-game scripts prove the diner can be played by hand: they may only press, point,
// turn and walk as a player does, and wait or check; no placing, aiming or calling the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/script_parser.h"

namespace diner {
namespace {

const std::string kScenarios = std::string(DINER_SOURCE_DIR) + "/tests/scenarios/";

Script Parsed(const std::string& name) {
  std::ifstream in(kScenarios + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  Script script;
  std::string error;
  EXPECT_TRUE(ScriptParser::Parse(text.str(), script, error)) << name << ": " << error;
  return script;
}

TEST(DinerScripts, PlayOnlyByAPlayersInputFromTheMainMenu) {
  for (const char* name : {"diner_playthrough.script", "diner_wrong_orders.script"}) {
    SCOPED_TRACE(name);
    const Script script = Parsed(name);
    ASSERT_FALSE(script.commands.empty());
    // The diner is loaded once, at the start: no other scene to skip ahead with.
    ASSERT_TRUE(script.commands.front().Is<script::Scene>());
    EXPECT_EQ(std::get<script::Scene>(script.commands.front().command).name, "diner");
    int moves = 0;
    for (size_t i = 1; i < script.commands.size(); ++i) {
      const ScriptCommand& cmd = script.commands[i];
      const bool moving = cmd.Is<script::LookAt>() || cmd.Is<script::WalkTo>();
      const bool input = cmd.Is<script::KeyPress>() || cmd.Is<script::ButtonPress>() ||
                         cmd.Is<script::AxisHold>() || cmd.Is<script::Pointer>() || moving;
      const bool waitsOrChecks = cmd.Is<script::Wait>() || cmd.Is<script::Frames>() ||
                                 cmd.Is<script::Screenshot>() || cmd.IsExpectation();
      EXPECT_TRUE(input || waitsOrChecks)
          << "line " << cmd.line << " is not a player's input: " << cmd.text;
      if (moving) ++moves;
    }
    EXPECT_GT(moves, 0);
  }
}

}  // namespace
}  // namespace diner
