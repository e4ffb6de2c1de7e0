/*
 * Looks shaders up through the world's assets, interns property names as integers and splits
 * shader text into passes. The name table is one process-wide object behind a mutex, shared by
 * PropertyToID and PropertyName; nothing is removed from it, so an id keeps its meaning for the
 * run. ParseSource keeps no state between calls.
 */
#include "platform/render/shader.h"

#include <mutex>
#include <unordered_map>

#include "platform/core/world.h"

namespace diner {

std::shared_ptr<const Shader> Shader::Find(World& world, std::string_view name) {
  if (name.empty() || !world.assets.HasLoader(kAssetPrefix)) return nullptr;
  return std::static_pointer_cast<const Shader>(world.assets.Load(kAssetPrefix, name));
}

namespace {

// Property names are interned for the whole run so ids can be computed once per pass class.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct PropertyTable {
  std::mutex lock;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
  // Slot 0 holds the empty name, so the first id handed out is 1 and PropertyName has an entry to
  // return for ids out of range.
  std::vector<std::string> names{""};
};

PropertyTable& Properties() {
  static PropertyTable table;
  return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view propertyName) {
  PropertyTable& t = Properties();
  std::lock_guard<std::mutex> guard(t.lock);
  // A known name, the usual case, makes no string.
  if (auto it = t.ids.find(propertyName); it != t.ids.end()) return it->second;
  const int id = static_cast<int>(t.names.size());
  t.ids.emplace(std::string(propertyName), id);
  t.names.emplace_back(propertyName);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  PropertyTable& t = Properties();
  std::lock_guard<std::mutex> guard(t.lock);
  return id > 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : t.names[0];
}

std::vector<ShaderPass> Shader::ParseSource(std::string_view text, std::string_view defaultVertex) {
  std::vector<ShaderPass> passes;
  std::string* stage = nullptr;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    if (line.rfind("//@pass", 0) == 0) {
      passes.emplace_back();
      // Growing the vector can move the passes, so a pointer into an earlier one must not be used
      // again; lines up to the next stage marker are dropped.
      stage = nullptr;
    } else if (line.rfind("//@vertex", 0) == 0 || line.rfind("//@fragment", 0) == 0) {
      if (passes.empty()) passes.emplace_back();
      stage = line.rfind("//@vertex", 0) == 0 ? &passes.back().vertexSource
                                              : &passes.back().fragmentSource;
    } else if (stage) {
      stage->append(line);
      stage->push_back('\n');
    }
    pos = end + 1;
  }
  for (ShaderPass& p : passes)
    if (p.vertexSource.empty()) p.vertexSource = std::string(defaultVertex);
  // Runs after the default vertex stage is filled in, so a pass with only a fragment stage
  // survives when there is a default. Dropping a pass shifts the index of those behind it.
  std::erase_if(passes, [](const ShaderPass& p) {
    return p.vertexSource.empty() || p.fragmentSource.empty();
  });
  return passes;
}

}  // namespace diner
