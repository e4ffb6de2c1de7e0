/*
 * Writes recordings as a byte stream and reads them back with checks. On the way out,
 * RecordEncoder gathers blocks in bytes_, Take hands them over piece by piece, and sum_ runs over
 * the bytes before the end block; Header must come first and End last. On the way in,
 * ReadRecording walks the blocks in order and accepts the file only at an end block whose checksum
 * and frame count fit. The payload readers take fields in the order the writers put them, so the
 * two sides must change together.
 */
#include "app/replay/record_file.h"

#include <algorithm>
#include <limits>

#include "platform/core/value.h"
#include "platform/data/json_value.h"

namespace diner {
namespace {

constexpr std::string_view kMagic = "DINERREC";
constexpr char kScene = 'S', kFrame = 'F', kCheckpoint = 'C', kLog = 'L', kEnd = 'E';
// A checkpoint's object entry: path, transform, component count.
constexpr size_t kObjectBytes = 8 + 4 + 4;
// Hours of play; past this a file is not one of ours.
constexpr size_t kMaxRecordBytes = size_t{512} << 20;

// ReadHeader looks these keys up by name and skips a missing one without an error, so a key
// renamed here alone would read back as its default.
Value HeaderValue(const RecordHeader& h) {
  Value v{Value::Members{}};
  v.Set("kind", h.kind);
  v.Set("replayable", h.replayable);
  v.Set("build", h.build);
  v.Set("scene", h.scene);
  v.Set("seed", std::to_string(h.seed));  // all 64 bits, which a JSON number may not keep
  v.Set("fps", h.fps);
  v.Set("touch", h.touch);
  v.Set("dev", h.dev);
  v.Set("ads", h.ads);
  v.Set("lang", h.lang);
  v.Set("settings", h.settings);
  v.Set("script", h.script);
  v.Set("checkpointEvery", static_cast<int64_t>(h.checkpointEvery));
  v.Set("firstFrame", static_cast<int64_t>(h.firstFrame));
  return v;
}

// Only unreadable JSON, a value that is not an object or a bad seed fails. A field that is missing
// or of the wrong type keeps the value `h` came with, which is the default since ReadRecording
// resets it.
bool ReadHeader(std::string_view json, RecordHeader& h, std::string& error) {
  Value v;
  if (!ParseJson(json, v, error) || !v.IsObject()) {
    // The parser's message may quote the file's bytes, which need not be text at all.
    const bool printable =
        std::all_of(error.begin(), error.end(), [](char c) { return c >= ' ' && c <= '~'; });
    error = "the header cannot be read" + (error.empty() || !printable ? "" : " (" + error + ")");
    return false;
  }
  auto text = [&](const char* key, std::string& out) {
    if (const Value* m = v.Find(key); m && m->IsString()) out = m->AsString();
  };
  auto flag = [&](const char* key, bool& out) {
    if (const Value* m = v.Find(key); m && m->IsBool()) out = m->AsBool();
  };
  text("kind", h.kind);
  flag("replayable", h.replayable);
  text("build", h.build);
  text("scene", h.scene);
  std::string seed;
  text("seed", seed);
  try {
    if (!seed.empty()) h.seed = std::stoull(seed);
  } catch (...) {
    error = "the header's seed '" + seed + "' is not a number";
    return false;
  }
  if (const Value* m = v.Find("fps"); m && m->IsInt())
    h.fps = static_cast<int>(std::clamp<int64_t>(m->AsInt(), 1, 1000));
  flag("touch", h.touch);
  flag("dev", h.dev);
  text("ads", h.ads);
  text("lang", h.lang);
  text("settings", h.settings);
  text("script", h.script);
  // A zero or negative interval is passed over, which leaves 600, and one too large for 32 bits is
  // cut to the largest that fits.
  if (const Value* m = v.Find("checkpointEvery"); m && m->IsInt() && m->AsInt() > 0)
    h.checkpointEvery = static_cast<uint32_t>(std::min<int64_t>(m->AsInt(), UINT32_MAX));
  if (const Value* m = v.Find("firstFrame"); m && m->IsInt() && m->AsInt() > 0)
    h.firstFrame = static_cast<uint64_t>(m->AsInt());
  return true;
}

}  // namespace

//---- Writing -------------------------------------------------------------------------------------

void RecordEncoder::Block(char tag, const std::string& payload) {
  // A scene block for a four-letter name takes 9 bytes: 1 for the tag, 4 for the length and 4 for
  // the name.
  ByteWriter w(bytes_);
  w.U8(static_cast<uint8_t>(tag));
  w.Text(payload);
}

void RecordEncoder::Header(const RecordHeader& header) {
  bytes_.append(kMagic);
  ByteWriter w(bytes_);
  w.U32(kFormatVersion);
  w.U32(InputFrame::kVersion);
  w.Text(ToJson(HeaderValue(header), 0));
}

std::string RecordEncoder::SceneBlock(std::string_view name) {
  RecordEncoder e;
  e.Scene(name);
  return e.bytes_;
}

void RecordEncoder::Scene(std::string_view name) {
  Block(kScene, std::string(name));
}

// Scene blocks go before the frame block because the reader gives waiting scenes to the next frame
// it meets. The input comes last in the payload, after 21 bytes of fixed fields, and ReadFrame
// expects it to reach the end. The local encoder's checksum is not used: the bytes are counted by
// the encoder they are appended to.
std::string RecordEncoder::FrameBlock(const RecordedFrame& f) {
  std::string payload;
  ByteWriter w(payload);
  w.F32(f.dt);
  w.U8(f.flags);
  w.I32(f.screenWidth);
  w.I32(f.screenHeight);
  w.U64(f.hash);
  f.input.Encode(payload);
  RecordEncoder e;
  for (const std::string& s : f.scenesBefore)
    e.Scene(s);
  e.Block(kFrame, payload);
  return e.bytes_;
}

void RecordEncoder::Frame(const RecordedFrame& frame) {
  bytes_ += FrameBlock(frame);
}

void RecordEncoder::CheckpointBlock(const Checkpoint& c) {
  std::string payload;
  ByteWriter w(payload);
  w.U64(c.frame);
  w.U32(static_cast<uint32_t>(c.objects.size()));
  for (const ObjectStateHash& o : c.objects) {
    w.U64(o.path);
    w.U32(o.transform);
    w.U32(static_cast<uint32_t>(o.components.size()));
    for (uint32_t h : o.components)
      w.U32(h);
  }
  Block(kCheckpoint, payload);
}

void RecordEncoder::Log(const std::vector<std::string>& lines) {
  std::string payload;
  ByteWriter w(payload);
  w.U32(static_cast<uint32_t>(lines.size()));
  for (const std::string& l : lines)
    w.Text(l);
  Block(kLog, payload);
}

void RecordEncoder::End(uint64_t frames) {
  // Bytes still waiting are summed before the end block is added, so the checksum covers exactly
  // what precedes it. Nothing may be encoded after this.
  sum_.Stream(bytes_.data(), bytes_.size());
  std::string payload;
  ByteWriter w(payload);
  w.U64(frames);
  w.U64(sum_.value);
  ByteWriter(bytes_).U8(static_cast<uint8_t>(kEnd));
  ByteWriter(bytes_).Text(payload);
  ended_ = true;  // the end block is not summed: nothing follows it
}

std::string RecordEncoder::Take() {
  // Each byte is summed once, as it leaves; the pieces must sum to the same value as the reader's
  // single pass over the whole file.
  if (!ended_) sum_.Stream(bytes_.data(), bytes_.size());
  std::string out = std::move(bytes_);
  bytes_.clear();
  return out;
}

std::string RecordEncoder::Encode(const Recording& r) {
  RecordEncoder e;
  e.Header(r.header);
  for (const RecordedFrame& f : r.frames)
    e.Frame(f);
  // Here the checkpoints follow all the frames, while a streamed file mixes them in; the reader
  // keeps two lists, so both orders read the same.
  for (const Checkpoint& c : r.checkpoints)
    e.CheckpointBlock(c);
  if (!r.log.empty()) e.Log(r.log);
  e.End(r.frames.size());
  return e.Take();
}

//---- Reading -------------------------------------------------------------------------------------

namespace {

bool ReadFrame(std::string_view payload, uint32_t inputVersion, RecordedFrame& f,
               std::string& error) {
  ByteReader in(payload);
  f.dt = in.F32();
  f.flags = in.U8();
  f.screenWidth = in.I32();
  f.screenHeight = in.I32();
  f.hash = in.U64();
  if (!in.Ok()) {
    error = "it ends early";
    return false;
  }
  // Written as a negated range so that a NaN frame time, which fails both comparisons, is refused
  // too.
  if (!(f.dt >= 0 && f.dt <= 3600) || f.screenWidth < 0 || f.screenHeight < 0) {
    error = "its frame time or screen size is out of range";
    return false;
  }
  if (!InputFrame::Decode(in, inputVersion, f.input, error)) return false;
  if (!in.AtEnd()) {
    error = "bytes follow its input";
    return false;
  }
  return true;
}

bool ReadCheckpoint(std::string_view payload, Checkpoint& c) {
  ByteReader in(payload);
  c.frame = in.U64();
  const uint32_t count = in.U32();
  // Checked before the resize, so a damaged count cannot ask for a huge allocation: with 40 bytes
  // left at most 2 objects of 16 bytes fit, and a count of 3 is refused.
  if (!in.Ok() || count > in.Remaining() / kObjectBytes) return false;
  c.objects.resize(count);
  for (ObjectStateHash& o : c.objects) {
    o.path = in.U64();
    o.transform = in.U32();
    const uint32_t components = in.U32();
    if (!in.Ok() || components > in.Remaining() / 4) return false;
    o.components.resize(components);
    for (uint32_t& h : o.components)
      h = in.U32();
  }
  return in.Ok() && in.AtEnd();
}

bool ReadLog(std::string_view payload, std::vector<std::string>& lines) {
  ByteReader in(payload);
  const uint32_t count = in.U32();
  // Each line takes at least the 4 bytes of its length, which bounds the count.
  if (!in.Ok() || count > in.Remaining() / 4) return false;
  for (uint32_t i = 0; i < count && in.Ok(); ++i)
    lines.emplace_back(in.Text());
  return in.Ok() && in.AtEnd();
}

}  // namespace

bool ReadRecording(std::string_view bytes, Recording& out, std::string& error) {
  out = {};
  if (bytes.substr(0, kMagic.size()) != kMagic) {
    error = "not a diner recording (it does not start with " + std::string(kMagic) + ")";
    return false;
  }
  ByteReader in(bytes.substr(kMagic.size()));
  const uint32_t format = in.U32();
  const uint32_t inputVersion = in.U32();
  const std::string_view header = in.Text();
  if (!in.Ok()) {
    error = "truncated inside its header";
    return false;
  }
  if (format != RecordEncoder::kFormatVersion) {
    error = "record format " + std::to_string(format) + ", which this build does not read (it " +
            "reads format " + std::to_string(RecordEncoder::kFormatVersion) + ")";
    return false;
  }
  // Older input versions pass and are handed to InputFrame::Decode by number; a newer one is
  // refused.
  if (inputVersion < 1 || inputVersion > InputFrame::kVersion) {
    error = "input format " + std::to_string(inputVersion) + ", which this build does not " +
            "read (it reads 1 to " + std::to_string(InputFrame::kVersion) + ")";
    return false;
  }
  if (!ReadHeader(header, out.header, error)) return false;

  std::vector<std::string> scenes;
  while (!in.AtEnd()) {
    // Positions in `in` start after the 8 magic bytes, so an end block at position 100 starts at
    // file offset 108, and bytes 0 to 107 are summed.
    const size_t blockStart = kMagic.size() + in.Position();
    const char tag = static_cast<char>(in.U8());
    const std::string_view payload = in.Text();
    const std::string where = "after frame " + std::to_string(out.frames.size());
    if (!in.Ok()) {
      error = "truncated " + where + " (a block runs past the end of the file)";
      return false;
    }
    if (tag == kEnd) {
      ByteReader end(payload);
      const uint64_t frames = end.U64();
      const uint64_t sum = end.U64();
      StableHash check;
      check.Stream(bytes.data(), blockStart);
      if (!end.Ok() || check.value != sum) {
        error = "corrupt: its checksum does not match its contents";
        return false;
      }
      if (frames != out.frames.size()) {
        error = "corrupt: it ends saying " + std::to_string(frames) + " frames but holds " +
                std::to_string(out.frames.size());
        return false;
      }
      // The checksum stops where the end block starts, so it could not vouch for extra bytes here.
      if (!in.AtEnd()) {
        error = "corrupt: bytes follow its end block";
        return false;
      }
      return true;
    }
    if (tag == kScene) {
      scenes.emplace_back(payload);
    } else if (tag == kFrame) {
      RecordedFrame f;
      if (!ReadFrame(payload, inputVersion, f, error)) {
        error = "corrupt: frame " + std::to_string(out.frames.size() + 1) + ": " + error;
        return false;
      }
      f.scenesBefore = std::move(scenes);
      scenes.clear();
      out.frames.push_back(std::move(f));
    } else if (tag == kCheckpoint) {
      Checkpoint c;
      if (!ReadCheckpoint(payload, c)) {
        error = "corrupt: a checkpoint " + where + " cannot be read";
        return false;
      }
      out.checkpoints.push_back(std::move(c));
    } else if (tag == kLog) {
      if (!ReadLog(payload, out.log)) {
        error = "corrupt: the log lines " + where + " cannot be read";
        return false;
      }
    } else {
      error = "corrupt: an unknown block " + where;
      return false;
    }
  }
  // Reached when the blocks run out without an end block; `out` still holds the frames read so
  // far.
  error = "truncated after frame " + std::to_string(out.frames.size()) +
          " (it has no end block: the recording did not finish)";
  return false;
}

bool LoadRecording(const std::string& path, Recording& out, std::string& error) {
  std::string bytes;
  // Nothing is parsed when the read fails, so `out` then stays as it was. The limit is 536870912
  // bytes.
  if (!ReadTextFile(path, bytes, error, kMaxRecordBytes)) {
    error = "cannot be read (" + error + ")";
    return false;
  }
  return ReadRecording(bytes, out, error);
}

}  // namespace diner
