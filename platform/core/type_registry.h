// The type registry: every component type's name, base, authored fields and callable
// operations. Scene files, instantiation, scheduled calls, authored events, the automation
// runner and the console all read this one registration.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/field_range.h"
#include "platform/core/ref.h"
#include "platform/core/value.h"

namespace diner {

class Component;
class GameObject;
class LayerNames;
class World;
template <class T>
class TypeBuilder;

// Maps objects of a copied tree to their copies, so references inside it can be re-pointed.
using RefRemap = std::unordered_map<const Object*, Object*>;

// What a field reader needs from the loader: the place for messages, deferred path
// references and assets by prefix. Implemented by the scene loader.
class ReadContext {
 public:
  virtual ~ReadContext() = default;
  // Records "expected <what>" at the current place; the read then returns false.
  virtual void Expected(std::string_view what) = 0;
  // Resolves `path` ("/A/B" from the scene root, "./B" or "../B" from the field's own object)
  // once the whole file is read, then calls `assign`, which returns an error text or "".
  virtual void ResolveLater(std::string path,
                            std::function<std::string(GameObject* target)> assign) = 0;
  // Loads an asset named "prefix:name"; null with an Expected() when it does not exist.
  virtual std::shared_ptr<void> LoadAsset(std::string_view prefix, std::string_view name) = 0;
  // Descends into a sub-place for messages ("fields[2]").
  virtual void PushPlace(std::string_view part) = 0;
  virtual void PopPlace() = 0;
  virtual World& GetWorld() = 0;
  // The project's layer names, for layers and masks written by name.
  virtual const LayerNames& Layers() = 0;
  // Notes that the value at the current place is an enum, layer or mask (`what`) written as
  // a number, the older form, where a name would do. It is still read.
  virtual void NotedNumber(std::string_view /*what*/) {}
};

// A constant argument of a registered operation.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;
enum class ArgKind { None, Bool, Int, Float, String, Object };
const char* ArgKindName(ArgKind kind);

// What a field holds, for tools that show and edit fields by kind (the developer inspector).
// Everything else (strings, references, assets, lists, events) is Other.
enum class FieldKind { Other, Bool, Int, Float, Enum, Flags, Vector2, Vector3, Rotation, Color };

// One named value of an enum field, as EnumNames registers it.
struct EnumChoice {
  int64_t value;
  std::string_view name;
};

struct FieldInfo {
  std::string name;
  bool authored = true;  // false: read-only state, shown to automation and the console
  // Read through a getter, which may do work: a rigid body's velocity flushes pending physics
  // changes first. The state hash leaves these out, so hashing never changes the simulation.
  bool computed = false;
  // A reference the component cannot do its job without: the content check reports it where
  // a scene leaves it empty (null, "" or []). Set by TypeBuilder::Required.
  bool required = false;
  FieldKind kind = FieldKind::Other;
  std::vector<EnumChoice> choices;   // Enum and Flags: every named value, in registered order
  std::optional<NumberRange> range;  // registered with the field; else RangeOf gives its kind's
  std::function<bool(Component&, const Value&, ReadContext&)> read;  // authored fields only
  std::function<Value(const Component&)> write;
  std::function<void(const Component& from, Component& to)> copy;  // authored fields only
  std::function<void(Component&, const RefRemap&)> remap;          // authored fields only
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Argument&)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index cppType = typeid(void);
  std::type_index baseType = typeid(void);             // typeid(void) for the root
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  // Which of FixedUpdate, Update and LateUpdate the type overrides (kFixedUpdateHook, ...):
  // the world calls only those. Set for each registered type by its TypeBuilder.
  uint8_t hooks = 0b111;
  // At most one component of this type (or a type derived from it) on one object: a second
  // rigid body or grab item is refused at load.
  bool onePerObject = false;

  const TypeInfo* Base() const;
  bool IsA(const TypeInfo& other) const;
  bool IsA(std::string_view typeName) const;
  // Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view op) const;
  // Every field of the type and its bases, base fields first.
  std::vector<const FieldInfo*> AllFields() const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();

  template <class T>
  bool Register(const char* name) {
    TypeInfo& info = Add(name, typeid(T));
    if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::make_unique<T>(); };
    TypeBuilder<T> builder(info);
    T::Register(builder);
    return true;
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  // Kept per type once found (registrations stay for the run): services ask every frame, and
  // hashing a type index costs more than the walk it serves.
  template <class T>
  const TypeInfo* Of() const {
    static std::atomic<const TypeInfo*> found{nullptr};
    const TypeInfo* type = found.load(std::memory_order_acquire);
    if (!type) {
      type = Find(std::type_index(typeid(T)));
      found.store(type, std::memory_order_release);
    }
    return type;
  }
  std::vector<const TypeInfo*> All() const;

 private:
  TypeInfo& Add(const char* name, std::type_index type);
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace diner

// Inside a component's class body: declares its registration.
#define DINER_COMPONENT(T)                                   \
 public:                                                     \
  static void Register(::diner::TypeBuilder<T>& type);       \
  const ::diner::TypeInfo* StaticTypeInfo() const override { \
    return ::diner::TypeRegistry::Get().Of<T>();             \
  }                                                          \
                                                             \
 private:

// In the component's .cpp, inside namespace diner: defines its registration, e.g.
//   DINER_REGISTER(Grill) { type.Base<TriggerObject>().Field("grillSpeed", &Grill::grillSpeed); }
#define DINER_REGISTER(T)                                   \
  [[maybe_unused]] static const bool kDinerRegistered_##T = \
      ::diner::TypeRegistry::Get().Register<T>(#T);         \
  void T::Register([[maybe_unused]] ::diner::TypeBuilder<T>& type)
