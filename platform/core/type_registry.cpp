/*
 * Answers questions about registered component types by walking from a type to its base through
 * baseType, and keeps the registry that stores them. Registration runs during static
 * initialisation: Register calls Add, then lets the component fill in the new entry. Bases are
 * resolved at lookup time rather than at registration, so a derived type may register before its
 * base.
 */
#include "platform/core/type_registry.h"

#include "platform/core/component.h"
#include "platform/core/type_builder.h"

namespace diner {

const char* ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Bool:
      return "true or false";
    case ArgKind::Int:
      return "a whole number";
    case ArgKind::Float:
      return "a number";
    case ArgKind::String:
      return "a string";
    case ArgKind::Object:
      return "a path to an object";
  }
  return "?";
}

const TypeInfo* TypeInfo::Base() const {
  if (baseType == std::type_index(typeid(void))) return nullptr;
  return TypeRegistry::Get().Find(baseType);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t == &other) return true;
  return false;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    if (t->name == typeName) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  // The walk starts at the most derived type, so a field redeclared there hides one of the same
  // name in a base.
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
  for (const TypeInfo* t = this; t; t = t->Base())
    for (const OperationInfo& o : t->operations)
      if (o.name == op) return &o;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->Base())
    chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // The chain was gathered from derived to base, so it is read backwards: for C deriving from B
  // deriving from A, the fields come out as A, B, C.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const FieldInfo& f : (*it)->fields)
      out.push_back(&f);
  return out;
}

TypeRegistry& TypeRegistry::Get() {
  // A function-local static is built on first use, so registrations in other source files can run
  // in whatever order.
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(const char* name, std::type_index type) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->cppType = type;
  TypeInfo* raw = info.get();
  // byName_ owns the entry and byType_ only borrows it; the heap allocation keeps its address
  // stable when either map rehashes.
  byName_[name] = std::move(info);
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : byName_)
    out.push_back(info.get());
  return out;
}

// The root of every component type.
void Component::Register(TypeBuilder<Component>&) {}
[[maybe_unused]] static const bool kComponentRegistered =
    TypeRegistry::Get().Register<Component>("Component");

}  // namespace diner
