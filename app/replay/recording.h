// A recording: how a session started (scene, seed, settings, the options that change the
// simulation) and every frame of it (the fed input, the frame time, the state hash at the
// end of the frame), with each object's share of the hash at checkpoints so a replay that
// differs can say where. `diner --record FILE` writes one; a bug report (F9) is one too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/state_hash.h"
#include "platform/input/input_frame.h"

namespace diner {

struct RecordHeader {
  std::string kind = "recording";  // "recording", or "bug report" (F9)
  // False for a bug report that holds only the last part of its session: it is for reading
  // (input, log, settings) and cannot be replayed from its first frame.
  bool replayable = true;
  std::string build;        // the diner version and source commit that recorded it
  std::string scene;        // the scene loaded first
  uint64_t seed = 12345;    // the world's random generator
  int fps = 60;             // frames per second of a fixed-step run (frame times are kept anyway)
  bool touch = false;       // --touch
  bool dev = false;         // --dev: the inspector, which holds the player while open
  std::string ads = "off";  // --ads
  std::string lang;         // --lang; "" for the stored language
  std::string settings;     // the stored settings at the start, in the settings file's form
  std::string script;       // the automation script that drove it, if any
  uint32_t checkpointEvery = 600;  // frames between checkpoints
  uint64_t firstFrame = 1;         // the session's number of the first frame kept (bug reports)
};

struct RecordedFrame {
  // Bits of `flags`.
  static constexpr uint8_t kHashed = 1;   // `hash` was taken
  static constexpr uint8_t kOutside = 2;  // the world changed since the last frame, not by input
                                          // (a script's teleport, aim or call)
  std::vector<std::string> scenesBefore;  // scenes loaded between frames, before this one
  float dt = 0;                           // the frame time given to the frame
  uint8_t flags = 0;
  int screenWidth = 1280, screenHeight = 720;
  InputFrame input;
  uint64_t hash = 0;  // the state hash at the end of the frame
};

struct Checkpoint {
  uint64_t frame = 0;  // after this frame (1 is the first of the recording)
  std::vector<ObjectStateHash> objects;
};

struct Recording {
  RecordHeader header;
  std::vector<RecordedFrame> frames;
  std::vector<Checkpoint> checkpoints;
  std::vector<std::string> log;  // bug reports: the latest log lines, oldest first
};

}  // namespace diner
