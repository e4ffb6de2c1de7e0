// Stored settings: integers and floats by key, kept in settings.json under the data
// directory. Every change is written at once, atomically (temporary file, flush, rename);
// one change costs a small file write and a rename (a few ms at worst on a busy disk).
//
// A file that cannot be read or parsed is kept aside as settings.json.bad and the game
// starts from defaults with one warning; entries of the wrong type are dropped the same
// way. When the directory cannot be written (a full disk) the values live on in memory with
// one warning, and every later change tries again: the first write that works says so once
// and holds everything. Storing the value a key already holds writes nothing. Temporary
// files of games that died mid-write are removed at start.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/service.h"

namespace diner {

class Log;
class Value;

class Settings final : public Service {
 public:
  // Reads `dataDir`/settings.json. An empty `dataDir` keeps everything in memory only.
  Settings(Log& log, std::string dataDir);

  // Values read from `text` (the file's form, as ToText gives it) and kept in memory only:
  // a replay plays with the settings it recorded and never touches the player's file.
  static std::unique_ptr<Settings> FromText(Log& log, std::string_view text);
  // The values in the file's form.
  std::string ToText() const;
  // $XDG_DATA_HOME/roadside-diner, else ~/.local/share/roadside-diner; "" without a home.
  static std::string DefaultDataDir();

  //---- Queries -----------------------------------------------------------------------------------
  bool HasKey(std::string_view key) const;
  // True when the key holds an integer (false for a float or an absent key).
  bool IsInt(std::string_view key) const;
  // The stored value, or `fallback` when the key is absent. A float key read as an int is
  // truncated; an int key read as a float converts.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  //---- Changes (each one rewrites the file) ------------------------------------------------------
  void SetInt(std::string_view key, int value);
  // Non-finite values, and keys that are not valid UTF-8, cannot be stored: refused with a
  // warning, the old value stays.
  void SetFloat(std::string_view key, float value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // settings.json's full path; "" when settings live in memory only.
  std::string FilePath() const;
  // False while the last write failed: values since then are in memory only, until a write
  // works again.
  bool Persisting() const { return !writeFailed_; }

 private:
  using Stored = std::variant<int, float>;

  // False, with a warning, for a key the file could not hold (not valid UTF-8).
  bool StorableKey(std::string_view key) const;
  void Load();
  // Removes settings.json.tmp.PID.N files whose writer is gone.
  void RemoveStaleTemporaries() const;
  // Stores `value` under `key` and saves, unless the key holds it already.
  void Store(std::string_view key, Stored value);
  // Takes the values of a parsed file; the keys of values that are not numbers in `dropped`.
  void Take(const Value& root, std::vector<std::string>& dropped);
  void KeepAside(const std::string& reason, bool copy);
  void Save();

  Log& log_;
  std::string dir_;
  std::map<std::string, Stored, std::less<>> values_;
  bool writeFailed_ = false;
};

}  // namespace diner
