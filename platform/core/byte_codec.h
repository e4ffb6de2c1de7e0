// Little-endian bytes for files the game writes itself (recordings, bug reports): a writer
// that appends to a string, a reader that never reads past its end, and a stable hash.
// The reader turns every short read into a failed state, so a truncated or corrupt file is
// a message, never a crash; callers check Ok() once after a group of reads.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace diner {

// A 64-bit hash in the manner of FNV-1a, taken eight bytes at a time: stable across runs
// and machines (little-endian), and cheap enough to run over the whole world every frame.
struct StableHash {
  static constexpr uint64_t kOffset = 14695981039346656037ull;
  static constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t value = kOffset;

  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; size >= 8; p += 8, size -= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      Mix(word);
    }
    for (; size > 0; ++p, --size)
      value = (value ^ *p) * kPrime;
  }
  // Byte by byte (FNV-1a itself): the same value however the bytes are split into calls, for
  // a checksum of a file written piece by piece.
  void Stream(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
      value = (value ^ p[i]) * kPrime;
  }
  void Text(std::string_view s) {
    U64(s.size());
    Bytes(s.data(), s.size());
  }
  void U64(uint64_t v) { Mix(v); }
  // By bits, so -0 and 0 differ and a NaN hashes the same every run.
  void F32(float f) { Mix(std::bit_cast<uint32_t>(f)); }
  void F64(double d) { U64(std::bit_cast<uint64_t>(d)); }

 private:
  // One multiply per word; the shift folds the high bits back so every bit reaches every bit.
  void Mix(uint64_t word) {
    value = (value ^ word) * kPrime;
    value ^= value >> 29;
  }
};

class ByteWriter {
 public:
  explicit ByteWriter(std::string& out) : out_(out) {}
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U32(uint32_t v) { Raw(v); }
  void U64(uint64_t v) { Raw(v); }
  void I32(int32_t v) { Raw(static_cast<uint32_t>(v)); }
  void F32(float v) { Raw(std::bit_cast<uint32_t>(v)); }
  // Length (32 bits), then the bytes.
  void Text(std::string_view s) {
    U32(static_cast<uint32_t>(s.size()));
    out_.append(s);
  }

 private:
  template <class T>
  void Raw(T v) {
    static_assert(std::endian::native == std::endian::little, "files are little-endian");
    char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    out_.append(b, sizeof v);
  }
  std::string& out_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool Ok() const { return ok_; }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t Position() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

  uint8_t U8() { return Raw<uint8_t>(); }
  uint32_t U32() { return Raw<uint32_t>(); }
  uint64_t U64() { return Raw<uint64_t>(); }
  int32_t I32() { return static_cast<int32_t>(Raw<uint32_t>()); }
  float F32() { return std::bit_cast<float>(Raw<uint32_t>()); }
  std::string_view Text() { return Take(U32()); }
  // The next `size` bytes; empty (and failed) when fewer remain.
  std::string_view Take(size_t size) {
    if (!ok_ || size > Remaining()) {
      ok_ = false;
      return {};
    }
    std::string_view s = bytes_.substr(pos_, size);
    pos_ += size;
    return s;
  }

 private:
  template <class T>
  T Raw() {
    T v{};
    const std::string_view b = Take(sizeof v);
    if (ok_) std::memcpy(&v, b.data(), sizeof v);
    return v;
  }
  std::string_view bytes_;
  size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace diner
