// Assets named in data with a prefix ("material:GrillSteel", "template:Patty",
// "clip:sizzle"). Each service registers a loader for its prefix; loads are cached.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace diner {

// A field that names an asset. T declares `static constexpr const char* kAssetPrefix`.
template <class T>
struct Asset {
  std::string name;        // without the prefix; empty for none
  std::shared_ptr<T> ptr;  // null when none or not found

  T* Get() const { return ptr.get(); }
  T* operator->() const { return ptr.get(); }
  explicit operator bool() const { return ptr != nullptr; }
  bool operator==(const Asset& o) const { return ptr == o.ptr; }
};

class AssetStore {
 public:
  using Loader = std::function<std::shared_ptr<void>(std::string_view name)>;

  // Registers the loader of a prefix; a later registration replaces an earlier one.
  void RegisterLoader(std::string prefix, Loader loader);
  bool HasLoader(std::string_view prefix) const;
  // Loads (once) and caches; null when the loader does not know the name.
  std::shared_ptr<void> Load(std::string_view prefix, std::string_view name);
  template <class T>
  Asset<T> Get(std::string_view name) {
    return {std::string(name), std::static_pointer_cast<T>(Load(T::kAssetPrefix, name))};
  }
  // Puts an asset made in code under a name (tests, generated content).
  void Put(std::string_view prefix, std::string_view name, std::shared_ptr<void> asset);
  void Clear() { cache_.clear(); }

 private:
  std::map<std::string, Loader, std::less<>> loaders_;
  std::map<std::string, std::shared_ptr<void>, std::less<>> cache_;  // key "prefix:name"
};

}  // namespace diner
