/*
 * Parses the links file anew on each call and looks one name up in it, keeping nothing between
 * calls.
 */
#include "ui/studio_links.h"

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/value.h"
#include "platform/data/json_value.h"

namespace diner {

std::string StudioLink(std::string_view name, Log& log) {
  const std::string path = ContentDir() + "/config/links.json";
  std::string text, error;
  Value root;
  if (!ReadTextFile(path, text, error) || !ParseJson(text, root, error)) {
    log.Warning("links: " + path + ": " + error);
    return "";
  }
  // Find is asked only of an object; any other root takes the same warning path as a missing name.
  const Value* entry = root.IsObject() ? root.Find(name) : nullptr;
  if (!entry || !entry->IsString()) {
    log.Warning("links: " + path + " has no address \"" + std::string(name) + "\"");
    return "";
  }
  return entry->AsString();
}

}  // namespace diner
