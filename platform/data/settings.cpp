#include "platform/data/settings.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/core/log.h"
#include "platform/data/json_value.h"

namespace fs = std::filesystem;

namespace diner {
namespace {

constexpr const char* kFileName = "settings.json";

// The float's shortest decimal form as a double, so the file reads 1.4 and not 1.39999998.
double ShortestDouble(float f) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec != std::errc()) return f;
  *end = '\0';
  return std::strtod(buf, nullptr);
}

// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF); anything else would be written as U+FFFD and never found again.
bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n >= s.size()) return false;
    for (size_t k = 1; k <= n; ++k) {
      const auto t = static_cast<unsigned char>(s[i + k]);
      if ((t & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (t & 0x3F);
    }
    if ((n == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += n + 1;
  }
  return true;
}

// The float a stored number stands for. The shortest decimal of the largest float reads
// back a hair above it as a double, which still means that float.
bool StoredFloat(double d, float& out) {
  constexpr double kMax = std::numeric_limits<float>::max();
  const double slack = kMax * 0x1p-25;  // half a float step at the top of the range
  if (!(std::fabs(d) <= kMax + slack)) return false;
  out = static_cast<float>(std::clamp(d, -kMax, kMax));
  return true;
}

// Writes `text` to `path` through a temporary file in the same directory; "" or the reason.
// The temporary's name is this process's and this write's own, so two games sharing a data
// directory never write into one another's half-written file.
std::string WriteAtomically(const std::string& dir, const std::string& path,
                            const std::string& text) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return ec.message();
  static std::atomic<unsigned> writes{0};
  const std::string tmp =
      path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++writes);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const std::string reason = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return reason;
    }
    written += static_cast<size_t>(n);
  }
  // No fsync: a slider drag stores every frame, and a sync costs up to ~10 ms. The rename
  // still replaces the file whole, so a crashed game never leaves half a file behind.
  if (::close(fd) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(tmp.c_str());
    return reason;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    ::unlink(tmp.c_str());
    return reason;
  }
  return "";
}

}  // namespace

Settings::Settings(Log& log, std::string dataDir) : log_(log), dir_(std::move(dataDir)) {
  RemoveStaleTemporaries();
  Load();
}

void Settings::RemoveStaleTemporaries() const {
  if (dir_.empty()) return;
  const std::string prefix = std::string(kFileName) + ".tmp.";
  std::error_code ec;
  std::vector<fs::path> stale;
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // settings.json.tmp.PID.N: a game still running may be writing it.
    int pid = 0;
    const char* digits = name.c_str() + prefix.size();
    const auto [end, parsed] = std::from_chars(digits, name.c_str() + name.size(), pid);
    const bool writerGone = parsed != std::errc() || pid <= 0 || pid == ::getpid() ||
                            (::kill(pid, 0) != 0 && errno == ESRCH);
    if (writerGone) stale.push_back(it->path());
  }
  for (const fs::path& p : stale)
    fs::remove(p, ec);
}

std::string Settings::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
    return std::string(xdg) + "/roadside-diner";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/roadside-diner";
  return "";
}

std::string Settings::FilePath() const {
  return dir_.empty() ? "" : dir_ + "/" + kFileName;
}

bool Settings::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

bool Settings::IsInt(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  const float f = std::get<float>(it->second);
  // Out of range would be undefined; such a float never came from SetInt.
  if (!(f > -2147483648.0f && f < 2147483648.0f)) return fallback;
  return static_cast<int>(f);
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return static_cast<float>(std::get<int>(it->second));
}

bool Settings::StorableKey(std::string_view key) const {
  if (IsUtf8(key)) return true;
  log_.Warning("settings: a key that is not valid UTF-8 cannot be stored; nothing changed");
  return false;
}

void Settings::Store(std::string_view key, Stored value) {
  // A screen that stores its sliders at every start writes nothing when nothing changed.
  if (auto it = values_.find(key); it != values_.end()) {
    if (it->second == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  Save();
}

void Settings::SetInt(std::string_view key, int value) {
  if (!StorableKey(key)) return;
  Store(key, Stored(value));
}

void Settings::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    log_.Warning("settings: \"" + std::string(key) + "\" cannot store a non-finite number; kept " +
                 std::to_string(GetFloat(key)));
    return;
  }
  if (!StorableKey(key)) return;
  Store(key, Stored(value));
}

void Settings::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

void Settings::DeleteAll() {
  values_.clear();
  Save();
}

void Settings::Load() {
  const std::string path = FilePath();
  std::error_code ec;
  if (path.empty() || (!fs::exists(path, ec) && !fs::is_symlink(path, ec))) return;

  std::string text, error;
  if (!ReadTextFile(path, text, error)) return KeepAside("cannot be read (" + error + ")", false);
  Value root;
  if (!ParseJson(text, root, error)) return KeepAside("cannot be parsed (" + error + ")", false);
  if (!root.IsObject()) return KeepAside("does not hold an object", false);

  std::vector<std::string> dropped;
  Take(root, dropped);
  if (dropped.empty()) return;
  std::string names;
  for (const std::string& k : dropped)
    names += (names.empty() ? "\"" : ", \"") + k + "\"";
  KeepAside("holds values that are not numbers: " + names + " dropped", true);
}

void Settings::Take(const Value& root, std::vector<std::string>& dropped) {
  for (const auto& [key, v] : root.AsObject()) {
    if (v.IsInt() && v.AsInt() >= std::numeric_limits<int>::min() &&
        v.AsInt() <= std::numeric_limits<int>::max()) {
      values_.insert_or_assign(key, Stored(static_cast<int>(v.AsInt())));
    } else if (float f = 0; v.IsNumber() && !v.IsInt() && StoredFloat(v.AsNumber(), f)) {
      values_.insert_or_assign(key, Stored(f));
    } else {
      dropped.push_back(key);
    }
  }
}

std::unique_ptr<Settings> Settings::FromText(Log& log, std::string_view text) {
  auto settings = std::make_unique<Settings>(log, "");
  Value root;
  std::string error;
  std::vector<std::string> dropped;
  if (!ParseJson(text, root, error) || !root.IsObject())
    log.Warning("settings: the recorded settings cannot be read; starting from defaults");
  else
    settings->Take(root, dropped);
  return settings;
}

std::string Settings::ToText() const {
  Value root{Value::Members{}};
  for (const auto& [key, stored] : values_) {
    if (auto* i = std::get_if<int>(&stored))
      root.AsObject().emplace_back(key, Value(*i));
    else
      root.AsObject().emplace_back(key, Value(ShortestDouble(std::get<float>(stored))));
  }
  return ToJson(root) + "\n";
}

void Settings::KeepAside(const std::string& reason, bool copy) {
  const std::string path = FilePath();
  const std::string bad = path + ".bad";
  std::error_code ec;
  if (copy)
    fs::copy_file(path, bad, fs::copy_options::overwrite_existing, ec);
  else
    fs::rename(path, bad, ec);
  std::string message = "settings: " + path + " " + reason + "; ";
  message += ec ? "it could not be kept aside (" + ec.message() + ")"
                : "kept aside as " + std::string(kFileName) + ".bad";
  if (!copy) message += ", starting from defaults";
  log_.Warning(message);
}

void Settings::Save() {
  if (dir_.empty()) return;
  const std::string error = WriteAtomically(dir_, FilePath(), ToText());
  if (error.empty()) {
    if (writeFailed_) log_.Info("settings: " + FilePath() + " can be written again; all saved");
    writeFailed_ = false;
    return;
  }
  if (!writeFailed_)
    log_.Warning("settings: cannot write " + FilePath() + " (" + error +
                 "); settings are kept in memory and saved at the next change that can be");
  writeFailed_ = true;
}

}  // namespace diner
