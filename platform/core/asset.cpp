/*
 * Turns a prefix and a name into one shared asset: a cached entry returns at once, otherwise the
 * prefix's loader runs and its result is kept under the joined key.
 */
#include "platform/core/asset.h"

namespace diner {
namespace {

std::string Key(std::string_view prefix, std::string_view name) {
  std::string key(prefix);
  key += ':';
  key += name;
  return key;
}

}  // namespace

void AssetStore::RegisterLoader(std::string prefix, Loader loader) {
  loaders_[std::move(prefix)] = std::move(loader);
}

bool AssetStore::HasLoader(std::string_view prefix) const {
  return loaders_.find(prefix) != loaders_.end();
}

std::shared_ptr<void> AssetStore::Load(std::string_view prefix, std::string_view name) {
  const std::string key = Key(prefix, name);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto loader = loaders_.find(prefix);
  if (loader == loaders_.end()) return nullptr;
  std::shared_ptr<void> asset = loader->second(name);
  // A null result is not cached, so a name that failed reaches the loader again on the next Load.
  if (asset) cache_.emplace(key, asset);
  return asset;
}

void AssetStore::Put(std::string_view prefix, std::string_view name, std::shared_ptr<void> a) {
  cache_[Key(prefix, name)] = std::move(a);
}

}  // namespace diner
