// The record file: "DINERREC", the format version, the input codec's version, the header
// as JSON, then blocks (a tag byte, a 32-bit length, the payload): a scene loaded between
// frames, a frame, a checkpoint, log lines, and last the end block with the frame count and
// a checksum of every byte before it. A file without its end block is truncated; one whose
// checksum fails is corrupt. RecordEncoder writes it piece by piece, so a long session
// streams to disk; ReadRecording reads a whole file and names what is wrong.
#pragma once

#include <string>
#include <string_view>

#include "app/replay/recording.h"
#include "platform/core/byte_codec.h"

namespace diner {

class RecordEncoder {
 public:
  static constexpr uint32_t kFormatVersion = 1;

  void Header(const RecordHeader& header);
  void Scene(std::string_view name);
  void Frame(const RecordedFrame& frame);
  void CheckpointBlock(const Checkpoint& checkpoint);
  void Log(const std::vector<std::string>& lines);
  // The end block: after it the file is complete.
  void End(uint64_t frames);

  // The bytes encoded since the last call; the checksum has counted them.
  std::string Take();
  size_t Pending() const { return bytes_.size(); }

  // A whole recording in one piece.
  static std::string Encode(const Recording& recording);
  // The frame block alone, for the bug-report ring.
  static std::string FrameBlock(const RecordedFrame& frame);
  static std::string SceneBlock(std::string_view name);
  // Adds blocks made by FrameBlock or SceneBlock.
  void Append(std::string_view blocks) { bytes_.append(blocks); }

 private:
  void Block(char tag, const std::string& payload);
  std::string bytes_;
  StableHash sum_;
  bool ended_ = false;
};

// Parses a record file's bytes; false with `error` saying what is wrong and where.
bool ReadRecording(std::string_view bytes, Recording& out, std::string& error);
// Reads `path`; false with `error` ("cannot be read (...)", or what ReadRecording says).
bool LoadRecording(const std::string& path, Recording& out, std::string& error);

}  // namespace diner
