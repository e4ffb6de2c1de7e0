// Materials: a shader and its properties (colours, floats, textures), kept by property id
// (Shader::PropertyToID) so a pass that sets one every frame looks no name up; the names stay
// in content and shaders. Values, so a renderer can own a copy; "material:Name" reads
// content/materials/Name.mat, a text file of
//   shader Diner/Lit
//   color _Color 0.8 0.2 0.1 1
//   float _Rotation 0
//   texture _MainTex Checker
// one property a line ("#" starts a comment).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace diner {

class World;

class Material {
 public:
  static constexpr const char* kAssetPrefix = "material";

  Material() = default;
  explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

  std::string name;
  int renderQueue = 2000;  // below 3000 opaque, from 3000 transparent (drawn after, blended)

  //---- Shader ------------------------------------------------------------------------------------
  const Shader* GetShader() const { return shader_.get(); }
  const std::shared_ptr<const Shader>& SharedShader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader);
  // The shader's name, or "" without one.
  const std::string& ShaderName() const;

  //---- Properties --------------------------------------------------------------------------------
  // One property: its id and value.
  template <class V>
  struct Property {
    int id;
    V value;
  };
  static int ColorId();    // "_Color"
  static int MainTexId();  // "_MainTex"

  // "_Color" (white by default) and "_MainTex".
  Color color() const { return GetColor(ColorId(), Color::White()); }
  void SetColor(Color c) { SetColor(ColorId(), c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexId(), std::move(t)); }

  // By property id, what passes use: they look the names up once.
  void SetFloat(int propertyId, float value);
  float GetFloat(int propertyId, float fallback = 0) const;
  void SetInt(int propertyId, int value) { SetFloat(propertyId, static_cast<float>(value)); }
  int GetInt(int propertyId, int fallback = 0) const {
    return static_cast<int>(GetFloat(propertyId, static_cast<float>(fallback)));
  }
  void SetColor(int propertyId, Color value) {
    SetVector(propertyId, Vector4(value.r, value.g, value.b, value.a));
  }
  Color GetColor(int propertyId, Color fallback = Color::White()) const;
  void SetVector(int propertyId, Vector4 value);
  Vector4 GetVector(int propertyId) const;
  void SetTexture(int propertyId, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(int propertyId) const;
  bool HasProperty(int propertyId) const;

  // The same by name, for loading, tools and tests.
  void SetFloat(std::string_view property, float value) { SetFloat(Id(property), value); }
  float GetFloat(std::string_view property, float fallback = 0) const {
    return GetFloat(Id(property), fallback);
  }
  void SetInt(std::string_view property, int value) { SetInt(Id(property), value); }
  int GetInt(std::string_view property, int fallback = 0) const {
    return GetInt(Id(property), fallback);
  }
  void SetColor(std::string_view property, Color value) { SetColor(Id(property), value); }
  Color GetColor(std::string_view property, Color fallback = Color::White()) const {
    return GetColor(Id(property), fallback);
  }
  void SetVector(std::string_view property, Vector4 value) { SetVector(Id(property), value); }
  Vector4 GetVector(std::string_view property) const { return GetVector(Id(property)); }
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    SetTexture(Id(property), std::move(texture));
  }
  std::shared_ptr<Texture> GetTexture(std::string_view property) const {
    return GetTexture(Id(property));
  }
  bool HasProperty(std::string_view property) const { return HasProperty(Id(property)); }

  // In the order they were first set; Shader::PropertyName gives a property's name.
  const std::vector<Property<float>>& Floats() const { return floats_; }
  const std::vector<Property<Vector4>>& Vectors() const { return vectors_; }
  const std::vector<Property<std::shared_ptr<Texture>>>& Textures() const { return textures_; }
  // Bumped by every change; cheap change detection for the backend and tests.
  uint64_t Version() const { return version_; }

  //---- Loading -----------------------------------------------------------------------------------
  // Parses the .mat text above; null with `error` naming the line when it is malformed or
  // names an unknown shader or texture.
  static std::shared_ptr<Material> Parse(World& world, std::string_view text, std::string& error);

 private:
  std::shared_ptr<const Shader> shader_;
  static int Id(std::string_view property) { return Shader::PropertyToID(property); }

  // A few properties a material: a short list searched in order beats a tree of names.
  std::vector<Property<float>> floats_;
  std::vector<Property<Vector4>> vectors_;  // colours and vectors
  std::vector<Property<std::shared_ptr<Texture>>> textures_;
  uint64_t version_ = 1;
};

}  // namespace diner
