// Templates by name: content/templates/NAME.json, read once and kept. Also serves the
// "template:" asset prefix, so Asset<Template> fields and world.assets find them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace diner {

class World;
struct Template;

class TemplateLibrary final : public Service {
 public:
  explicit TemplateLibrary(World& world);

  // The template named `name`, read on first use; null with `error` set to the file, the
  // place inside it and the cause. A template that names itself, directly or not, is refused.
  std::shared_ptr<Template> Load(std::string_view name, std::string& error);
  // Registers the "template" loader on the world's asset store; errors go to the log.
  void RegisterAssetLoader();
  // content/templates/NAME.json.
  static std::string TemplatePath(std::string_view name);

 private:
  World& world_;
  std::map<std::string, std::shared_ptr<Template>, std::less<>> cache_;
  std::set<std::string, std::less<>> loading_;
};

}  // namespace diner
