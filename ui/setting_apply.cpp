#include "ui/setting_apply.h"

#include <cmath>
#include <string_view>

#include "game/settings_table.h"
#include "platform/core/component.h"
#include "platform/core/world.h"

namespace diner {

bool ApplySetting(World& world, const SettingRow& row, float value) {
  const std::string_view appliedBy = row.appliedBy;
  const size_t dot = appliedBy.find('.');
  if (dot == std::string_view::npos) return false;
  Component* target = world.FindFirst(appliedBy.substr(0, dot));
  const TypeInfo* type = target ? target->StaticTypeInfo() : nullptr;
  const OperationInfo* op = type ? type->FindOperation(appliedBy.substr(dot + 1)) : nullptr;
  if (!op) return false;
  switch (op->arg) {
    case ArgKind::Float:
      op->call(*target, Argument(value));
      return true;
    case ArgKind::Int:
      op->call(*target, Argument(static_cast<int>(std::lround(value))));
      return true;
    case ArgKind::Bool:
      op->call(*target, Argument(value != 0));
      return true;
    default:
      return false;
  }
}

}  // namespace diner
