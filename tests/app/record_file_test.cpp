/*
 * Encodes a small recording, reads it back, and checks that damaged files are refused with a
 * message naming the damage. The same sample serves every test, so adding a field to the format
 * means giving it a telling value there and comparing it in the round trip. The damage cases edit
 * the encoded bytes by position and therefore depend on the layout of the file. A last test cuts
 * the file at every possible length.
 */
#include "app/replay/record_file.h"

#include <gtest/gtest.h>

namespace diner {
namespace {

Recording SmallRecording() {
  Recording r;
  r.header.scene = "core_room";
  r.header.seed = 0xfedcba9876543210ull;  // past what a JSON number keeps exactly
  r.header.settings = "{\n  \"volume\": 0.4\n}\n";
  for (int i = 0; i < 5; ++i) {
    RecordedFrame f;
    // Each frame gets its own time step, hash, pointer and key, so that frames read back in the
    // wrong order or with a repeated value would be noticed.
    f.dt = 1.0f / 60 + static_cast<float>(i) * 1e-4f;
    f.flags = RecordedFrame::kHashed;
    f.hash = 1000u + static_cast<uint64_t>(i);
    f.input.pointer = {static_cast<float>(i), 2};
    f.input.keys = {{static_cast<uint16_t>(i + 1), InputFrame::kHeld}};
    if (i == 0) f.scenesBefore = {"core_room"};
    r.frames.push_back(f);
  }
  // The second object carries an empty list, so the round trip covers that case as well as a
  // filled one.
  r.checkpoints.push_back({5, {{42, 7, {1, 2, 3}}, {43, 8, {}}}});
  r.log = {"info: one", "warning: two"};
  return r;
}

TEST(RecordFile, ARecordingReadsBackAsWritten) {
  const Recording r = SmallRecording();
  Recording back;
  std::string error;
  ASSERT_TRUE(ReadRecording(RecordEncoder::Encode(r), back, error)) << error;
  EXPECT_EQ(back.header.seed, r.header.seed);
  EXPECT_EQ(back.header.scene, "core_room");
  EXPECT_EQ(back.header.settings, r.header.settings);
  ASSERT_EQ(back.frames.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    // Floats are compared exactly: a replay needs the very same time steps, so rounding in the
    // file would not do.
    EXPECT_EQ(back.frames[i].dt, r.frames[i].dt);
    EXPECT_EQ(back.frames[i].hash, r.frames[i].hash);
    EXPECT_EQ(back.frames[i].input, r.frames[i].input);
    EXPECT_EQ(back.frames[i].scenesBefore, r.frames[i].scenesBefore);
  }
  ASSERT_EQ(back.checkpoints.size(), 1u);
  EXPECT_EQ(back.checkpoints[0].objects, r.checkpoints[0].objects);
  EXPECT_EQ(back.log, r.log);
}

// A long session goes to disk in pieces; the pieces read back as one file.
TEST(RecordFile, AFileWrittenInPiecesReadsBack) {
  const Recording r = SmallRecording();
  RecordEncoder e;
  e.Header(r.header);
  std::string bytes = e.Take();
  for (const RecordedFrame& f : r.frames) {
    e.Frame(f);
    // The pieces are simply joined, so each call must hand over only what was encoded since the
    // one before; otherwise the file would contain blocks twice.
    bytes += e.Take();  // odd-sized pieces, as the recorder's flushes make them
  }
  e.CheckpointBlock(r.checkpoints[0]);
  // The end block takes the number of frames written, which the caller has to supply when it
  // encodes piece by piece.
  e.End(r.frames.size());
  bytes += e.Take();
  Recording back;
  std::string error;
  ASSERT_TRUE(ReadRecording(bytes, back, error)) << error;
  EXPECT_EQ(back.frames.size(), r.frames.size());
}

struct Damage {
  const char* name;
  void (*apply)(std::string& bytes);
  const char* message;  // the start of what ReadRecording says
};

// Found by GoogleTest through its name and argument types; failures then show the case's name
// instead of the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

class RecordFileDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(RecordFileDamage, IsNamedAndNeverCrashes) {
  std::string bytes = RecordEncoder::Encode(SmallRecording());
  GetParam().apply(bytes);
  Recording back;
  std::string error;
  EXPECT_FALSE(ReadRecording(bytes, back, error));
  // Only the start of the message is compared, since what follows, such as a frame number, depends
  // on where the damage fell.
  EXPECT_EQ(error.rfind(GetParam().message, 0), 0u) << error;
}

// Positions matter here: byte 8 holds the record format and byte 12 the input format, and the
// expected messages quote the numbers put there, 2 and 9. The flipped bit leaves the length
// unchanged, so only a check of the contents can find it. A change to the header or the end block
// means adjusting these offsets.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFileDamage,
    ::testing::Values(
        Damage{"empty", [](std::string& b) { b.clear(); }, "not a diner recording"},
        Damage{"text", [](std::string& b) { b = "{ \"scene\": \"diner\" }"; },
               "not a diner recording"},
        Damage{"inside the header", [](std::string& b) { b.resize(20); },
               "truncated inside its header"},
        Damage{"mid-frame", [](std::string& b) { b.resize(b.size() * 2 / 3); },
               "truncated after frame"},
        Damage{"without its end", [](std::string& b) { b.resize(b.size() - 21); },
               "truncated after frame"},
        Damage{"a flipped bit", [](std::string& b) { b[b.size() / 2] ^= 0x10; }, "corrupt"},
        Damage{"a later format", [](std::string& b) { b[8] = 2; },
               "record format 2, which this build does not read"},
        Damage{"a later input codec", [](std::string& b) { b[12] = 9; },
               "input format 9, which this build does not read"},
        Damage{"bytes after the end", [](std::string& b) { b += "x"; }, "corrupt: bytes follow"}),
    [](const ::testing::TestParamInfo<Damage>& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, and they must
      // be unique. "mid-frame" becomes "mid_frame".
      std::string name = info.param.name;
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// A file cut anywhere is refused, whichever block the cut falls in.
TEST(RecordFile, EveryCutIsRefused) {
  const std::string bytes = RecordEncoder::Encode(SmallRecording());
  // Runs from an empty file to one that lacks just its last byte. The full length is left out
  // because that file is valid.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    Recording back;
    std::string error;
    EXPECT_FALSE(ReadRecording(std::string_view(bytes).substr(0, cut), back, error)) << cut;
  }
}

}  // namespace
}  // namespace diner
