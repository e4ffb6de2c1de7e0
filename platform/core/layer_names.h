// The layer names of the project settings ("layers": { "names": { "6": "Interactable" } }):
// the one table by which scene files, physics settings and messages name layers. The
// engine knows layers only as these numbers and names; the game gives them meaning.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/core/value.h"

namespace diner {

class LayerNames {
 public:
  // Reads the "names" object of a "layers" section (null: no names); faults go to `warnings`.
  static LayerNames FromSection(const Value* layers, std::vector<std::string>& warnings);

  // The layer called `name`, or -1 when no layer is.
  int Find(std::string_view name) const;
  // The layer a value gives: a name, or a number 0..31; -1 for anything else.
  int Of(const Value& v) const;
  // The name of `layer`; "" when it has none or is outside 0..31.
  const std::string& operator[](int layer) const;
  void Set(int layer, std::string name);  // layers outside 0..31 are ignored
  // "\"Default\", \"Player\" ...", for messages; "none" when no layer has a name.
  std::string List() const;

 private:
  std::array<std::string, 32> names_;
};

// The project's layer names as a world service, installed with the data services.
class ProjectLayers final : public Service {
 public:
  explicit ProjectLayers(LayerNames names) : names_(std::move(names)) {}
  const LayerNames& Names() const { return names_; }

 private:
  LayerNames names_;
};

}  // namespace diner
