// Materials: a shader and its properties (colours, floats, textures by name). Values, so a
// renderer can own a copy; "material:Name" reads content/materials/Name.mat, a text file of
//   shader Diner/Lit
//   color _Color 0.8 0.2 0.1 1
//   float _Rotation 0
//   texture _MainTex Checker
// one property a line ("#" starts a comment).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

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
  // "_Color" (white by default) and "_MainTex".
  Color color() const { return GetColor("_Color", Color::White()); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0) const;
  void SetInt(std::string_view property, int value) {
    SetFloat(property, static_cast<float>(value));
  }
  int GetInt(std::string_view property, int fallback = 0) const;
  void SetColor(std::string_view property, Color value);
  Color GetColor(std::string_view property, Color fallback = Color::White()) const;
  void SetVector(std::string_view property, Vector4 value);
  Vector4 GetVector(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  bool HasProperty(std::string_view property) const;
  // The same by property id (Shader::PropertyToID), for passes that look names up once.
  void SetFloat(int propertyId, float value) { SetFloat(Shader::PropertyName(propertyId), value); }
  void SetInt(int propertyId, int value) { SetInt(Shader::PropertyName(propertyId), value); }
  void SetColor(int propertyId, Color value) { SetColor(Shader::PropertyName(propertyId), value); }
  void SetTexture(int propertyId, std::shared_ptr<Texture> texture) {
    SetTexture(Shader::PropertyName(propertyId), std::move(texture));
  }

  const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& Vectors() const { return vectors_; }
  const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const {
    return textures_;
  }
  // Bumped by every change; cheap change detection for the backend and tests.
  uint64_t Version() const { return version_; }

  //---- Loading -----------------------------------------------------------------------------------
  // Parses the .mat text above; null with `error` naming the line when it is malformed or
  // names an unknown shader or texture.
  static std::shared_ptr<Material> Parse(World& world, std::string_view text, std::string& error);

 private:
  std::shared_ptr<const Shader> shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;  // colours and vectors
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  uint64_t version_ = 1;
};

}  // namespace diner
