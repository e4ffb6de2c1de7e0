/*
 * Keeps one baked mesh per scene on disk as a fixed header followed by the mesh bytes. The caller
 * computes a key from the geometry and settings, and Load returns the mesh only if the header,
 * key, size and checksum all agree. Store writes the same layout to a temporary file and renames
 * it into place, so a failed write leaves the previous file alone.
 */
#include "platform/nav/nav_cache.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/nav/detail/nav_geometry.h"
#include "platform/nav/nav_settings.h"

namespace diner {

namespace {

constexpr char kMagic[8] = {'D', 'I', 'N', 'E', 'R', 'N', 'A', 'V'};
constexpr uint32_t kFormat = 1;  // bump when the mesh data or the bake itself changes
// 256 MiB, checked before Load allocates, so a damaged size field cannot ask for more.
constexpr uint64_t kMaxMesh = 256ull << 20;

// Written and read as raw memory, so its layout is the file format: a change here needs a new
// kFormat. `reserved` fills the gap that would otherwise pad `key` to an 8-byte boundary.
struct Header {
  char magic[8];
  uint32_t format;
  uint32_t reserved;
  uint64_t key;
  uint64_t size;
  uint64_t checksum;
};

// FNV-1a over bytes, continuing from `h`.
uint64_t Fnv(const void* data, size_t size, uint64_t h = 14695981039346656037ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i)
    h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

}  // namespace

// Characters other than letters, digits, '-' and '_' become '_', so "level 1/a" gives
// "level_1_a.navmesh" and a scene name cannot lead into another folder.
std::string NavCache::PathOf(const std::string& scene) const {
  std::string name = scene.empty() ? "untitled" : scene;
  for (char& c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) c = '_';
  return (std::filesystem::path(folder_) / (name + ".navmesh")).string();
}

// Chains each hash into the next, so order matters. The counts go in ahead of the arrays to mark
// where one ends and the next begins.
uint64_t NavCache::KeyOf(const detail::NavGeometry& geometry, const NavSettings& s) {
  uint64_t h = Fnv(&kFormat, sizeof kFormat);
  const float settings[] = {s.agentRadius, s.agentHeight, s.agentClimb,
                            s.maxSlope,    s.cellSize,    s.cellHeight};
  h = Fnv(settings, sizeof settings, h);
  const uint64_t counts[] = {geometry.vertices.size(), geometry.triangles.size()};
  h = Fnv(counts, sizeof counts, h);
  h = Fnv(geometry.vertices.data(), geometry.vertices.size() * sizeof(float), h);
  h = Fnv(geometry.triangles.data(), geometry.triangles.size() * sizeof(int), h);
  // std::vector<bool> has no plain array of bytes to hash, so each flag is fed in as one byte.
  for (const bool w : geometry.walkable) {
    const unsigned char b = w ? 1 : 0;
    h = Fnv(&b, 1, h);
  }
  return h;
}

std::vector<unsigned char> NavCache::Load(const std::string& scene, uint64_t key,
                                          std::string& why) const {
  why.clear();
  if (!Enabled()) return {};
  const std::string path = PathOf(scene);
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) ||
      std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat) {
    why = path + " is not a nav-mesh cache of this build";
    return {};
  }
  // Compared before the mesh is read, so a stale file costs only its header.
  if (h.key != key) {
    why = path + " was baked from other geometry or settings";
    return {};
  }
  if (h.size == 0 || h.size > kMaxMesh) {
    why = path + " is broken (size)";
    return {};
  }
  std::vector<unsigned char> data(h.size);
  // The peek refuses a file with bytes left after the mesh, which the checksum alone would not
  // notice.
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(h.size)) ||
      in.peek() != std::ifstream::traits_type::eof() ||
      Fnv(data.data(), data.size()) != h.checksum) {
    why = path + " is broken (cut short or changed)";
    return {};
  }
  return data;
}

bool NavCache::Store(const std::string& scene, uint64_t key, const unsigned char* data, size_t size,
                     std::string& why) const {
  if (!Enabled()) return false;
  const std::string path = PathOf(scene);
  std::error_code ec;
  // The error is not checked here: if the folder is missing, opening the temporary file fails and
  // the flush below reports it.
  std::filesystem::create_directories(folder_, ec);
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.key = key;
    h.size = size;
    h.checksum = Fnv(data, size);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) {
      why = "cannot write " + temp;
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is built first because the remove below overwrites `ec`.
    why = "cannot rename " + temp + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace diner
