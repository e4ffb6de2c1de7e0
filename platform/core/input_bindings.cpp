/*
 * Ties each action of a game's table to one key or mouse button and a pair of pad buttons. The
 * registered table is copied into a single static, while an InputBindings points at whichever
 * table SetActions receives and fills two vectors parallel to its entries. One ActionId index
 * therefore serves the table, keys_ and pad_ alike, once checked against the table. Rebind refuses
 * a binding another action holds; SetKeys does not check.
 */
#include "platform/core/input_bindings.h"

namespace diner {
namespace {

constexpr int kMouseCodeBase = 1000;

// Built on first call, so Register can run from another file's static initialiser whatever the
// initialisation order.
InputActionTable& RegisteredTable() {
  static InputActionTable table;
  return table;
}

}  // namespace

const InputActionTable InputBindings::kNoActions{};

bool InputActionTable::Register(const InputActionTable& table) {
  RegisteredTable() = table;
  return true;
}

const InputActionTable& InputActionTable::Registered() {
  return RegisteredTable();
}

int KeyBinding::Code() const {
  if (mouseButton >= 0) return kMouseCodeBase + mouseButton;
  return static_cast<int>(key);
}

KeyBinding KeyBinding::FromCode(int code) {
  // Codes 1000 to 1002 give buttons 0 to 2. An unbound binding is stored as 0, the number of
  // Key::None, and comes back unbound.
  if (code >= kMouseCodeBase && code < kMouseCodeBase + 3) return OfMouse(code - kMouseCodeBase);
  if (code > static_cast<int>(Key::None) && code < static_cast<int>(Key::Count))
    return OfKey(static_cast<Key>(code));
  return {};
}

std::string KeyBinding::Name() const {
  static constexpr std::string_view kButtons[] = {"mouse left", "mouse right", "mouse middle"};
  if (mouseButton >= 0 && mouseButton < 3) return std::string(kButtons[mouseButton]);
  return std::string(KeyName(key));
}

void InputBindings::SetActions(const InputActionTable& table) {
  table_ = &table;
  ResetToDefaults();
}

std::string_view InputBindings::Name(ActionId action) const {
  const InputActionEntry* e = table_->Find(action);
  return e ? e->name : "none";
}

std::string_view InputBindings::Label(ActionId action) const {
  const InputActionEntry* e = table_->Find(action);
  return e ? e->label : "";
}

KeyBinding InputBindings::Keys(ActionId action) const {
  return Has(action) ? keys_[action.index] : KeyBinding();
}

const PadPair& InputBindings::Pad(ActionId action) const {
  static constexpr PadPair kNone{};
  return Has(action) ? pad_[action.index] : kNone;
}

KeyBinding InputBindings::DefaultKeys(ActionId action) const {
  const InputActionEntry* e = table_->Find(action);
  return e ? e->keys : KeyBinding();
}

ActionId InputBindings::ActionWith(KeyBinding binding) const {
  // Without this check an unbound binding would match the first action that has no key.
  if (!binding.Bound()) return {};
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == binding) return ActionId(static_cast<int>(i));
  return {};
}

std::string InputBindings::Rebind(ActionId action, KeyBinding binding) {
  if (!Has(action)) return "no such action";
  if (!binding.Bound()) return "nothing to bind";
  const ActionId holder = ActionWith(binding);
  if (Has(holder) && holder != action)
    return binding.Name() + " is taken by " + std::string(Label(holder));
  keys_[action.index] = binding;
  return "";
}

void InputBindings::SetKeys(ActionId action, KeyBinding binding) {
  if (Has(action)) keys_[action.index] = binding;
}

void InputBindings::ResetToDefaults() {
  // Both vectors must end up as long as the table, because lookups index them after checking only
  // the table.
  keys_.clear();
  pad_.clear();
  for (const InputActionEntry& e : table_->actions) {
    keys_.push_back(e.keys);
    pad_.push_back(e.pad);
  }
  padDeadZone = kDefaultDeadZone;
  padSensitivity = kDefaultPadSensitivity;
}

}  // namespace diner
