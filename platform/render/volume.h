// Volumes: post-processing parameters. A VolumeProfile holds volume components; each
// parameter carries a value and an override flag. The VolumeStack blends, every frame, the
// overriding parameters of the active volumes onto the components' defaults; passes read it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace diner {

class World;

//---- Parameters ----------------------------------------------------------------------------------

class VolumeParameterBase {
 public:
  virtual ~VolumeParameterBase() = default;
  bool overrideState = false;  // true: this parameter overrides what lies below it
  // Takes `from`'s value blended by `weight` (0..1); both are the same parameter kind.
  virtual void BlendFrom(const VolumeParameterBase& from, float weight) = 0;
  // Sets a number from a profile file; false for kinds that are not numbers.
  virtual bool SetNumber(double v) = 0;
};

template <class T>
class VolumeParameter : public VolumeParameterBase {
 public:
  explicit VolumeParameter(T initial = T(), bool overrides = false) : value(initial) {
    overrideState = overrides;
  }
  T value;
  void Override(T v) {
    value = v;
    overrideState = true;
  }
  void BlendFrom(const VolumeParameterBase& from, float weight) override {
    const T& other = static_cast<const VolumeParameter<T>&>(from).value;
    if constexpr (std::is_same_v<T, float>)
      value = LerpUnclamped(value, other, weight);
    else if constexpr (std::is_same_v<T, Color>)
      value = Lerp(value, other, weight);
    else if (weight > 0)
      value = other;
  }
  bool SetNumber(double v) override {
    if constexpr (std::is_arithmetic_v<T>) {
      value = static_cast<T>(v);
      return true;
    } else {
      return false;
    }
  }
};

using FloatParameter = VolumeParameter<float>;
using IntParameter = VolumeParameter<int>;
using BoolParameter = VolumeParameter<bool>;
using ColorParameter = VolumeParameter<Color>;

//---- Components ----------------------------------------------------------------------------------

// Base of effect parameter sets. A derived class declares its parameters as members and
// lists them, in declaration order, in its constructor: Parameters({{"fogDensity", &fogDensity},
// ...}) names them for profile files (Parameters({&a, &b}) leaves them unnamed). Register the
// type for profile files in its .cpp with DINER_VOLUME_COMPONENT(Fog).
class VolumeComponent {
 public:
  virtual ~VolumeComponent() = default;
  VolumeComponent() = default;
  VolumeComponent(const VolumeComponent&) = delete;
  VolumeComponent& operator=(const VolumeComponent&) = delete;

  bool active = true;  // an inactive component is skipped by the stack
  virtual bool IsActive() const { return active; }
  const std::vector<VolumeParameterBase*>& AllParameters() const { return parameters_; }
  // The parameter a profile file names, or null.
  VolumeParameterBase* FindParameter(std::string_view name) const;

 protected:
  void Parameters(std::vector<VolumeParameterBase*> list) { parameters_ = std::move(list); }
  void Parameters(std::vector<std::pair<const char*, VolumeParameterBase*>> named);

 private:
  std::vector<VolumeParameterBase*> parameters_;
  std::vector<const char*> names_;  // empty or one per parameter
};

// Volume component types by name, for profile files.
class VolumeComponentTypes {
 public:
  struct Entry {
    std::type_index type;
    std::unique_ptr<VolumeComponent> (*make)();
  };
  template <class T>
  static bool Register(const char* name) {
    Add(name, {std::type_index(typeid(T)),
               []() -> std::unique_ptr<VolumeComponent> { return std::make_unique<T>(); }});
    return true;
  }
  // The registered type, or null.
  static const Entry* Find(std::string_view name);

 private:
  static void Add(const char* name, Entry entry);
};

#define DINER_VOLUME_COMPONENT(T)                           \
  [[maybe_unused]] static const bool kDinerVolumeType_##T = \
      ::diner::VolumeComponentTypes::Register<T>(#T)

//---- Profiles ------------------------------------------------------------------------------------

// "volume:Name": a shared profile per name, read from content/volumes/Name.volume when that
// file exists (else empty, for game code to fill). One component a line, then the parameters
// that override, each optionally with a number:
//   Pixelation widthPixelation heightPixelation=256 colorPrecision
//   Fog fogDensity=2
class VolumeProfile {
 public:
  static constexpr const char* kAssetPrefix = "volume";

  // Adds a component of type T with its defaults (or returns the one already there).
  template <class T>
  T* Add() {
    if (T* t = Get<T>()) return t;
    auto c = std::make_unique<T>();
    T* raw = c.get();
    components_.push_back({std::type_index(typeid(T)), std::move(c)});
    return raw;
  }
  template <class T>
  T* Get() const {
    for (const auto& s : components_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.component.get());
    return nullptr;
  }
  template <class T>
  bool Has() const {
    return Get<T>() != nullptr;
  }
  template <class T>
  void Remove() {
    std::erase_if(components_, [](const Slot& s) { return s.type == std::type_index(typeid(T)); });
  }
  // The component of a type, or null (used by the stack).
  const VolumeComponent* Find(std::type_index type) const;
  // Parses a profile file's text; null with `error` naming the line when it is malformed.
  static std::shared_ptr<VolumeProfile> Parse(std::string_view text, std::string& error);

 private:
  struct Slot {
    std::type_index type;
    std::unique_ptr<VolumeComponent> component;
  };
  std::vector<Slot> components_;
};

// A scene component that makes a profile take effect: global, by priority and weight.
class Volume : public Component {
  DINER_COMPONENT(Volume)
 public:
  Asset<VolumeProfile> profile;  // "volume:Name"
  float priority = 0;            // higher priorities are applied last
  float weight = 1;              // 0..1 blend of this volume's overrides
  bool isGlobal = true;          // only global volumes are supported
};

//---- The stack -----------------------------------------------------------------------------------

// The blended values of this frame, one component per type asked for.
class VolumeStack {
 public:
  // The blended component of type T: defaults, then every active volume's overriding
  // parameters in priority order. Built on first use in a frame; never null.
  template <class T>
  T* GetComponent() {
    const std::type_index type(typeid(T));
    for (auto& s : slots_)
      if (s.type == type) return static_cast<T*>(Refresh(s));
    slots_.push_back({type, std::make_unique<T>(), std::make_unique<T>(), 0});
    return static_cast<T*>(Refresh(slots_.back()));
  }
  // Starts a new frame: the volumes to blend, lowest priority first (the render service).
  void Update(std::vector<const Volume*> volumes, uint64_t frame);

 private:
  struct Slot {
    std::type_index type;
    std::unique_ptr<VolumeComponent> component;  // handed out; stays at one address
    std::unique_ptr<VolumeComponent> defaults;   // a fresh instance to reset from
    uint64_t frame;
  };
  VolumeComponent* Refresh(Slot& slot);

  std::vector<const Volume*> volumes_;
  uint64_t frame_ = 1;
  std::vector<Slot> slots_;
};

}  // namespace diner
