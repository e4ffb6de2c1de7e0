#include "platform/render/material.h"

#include "platform/render/detail/line_reader.h"

#include "platform/core/world.h"

namespace diner {

namespace {

template <class Map, class V>
void Assign(Map& map, std::string_view key, V&& value) {
  auto it = map.find(key);
  if (it == map.end())
    map.emplace(std::string(key), std::forward<V>(value));
  else
    it->second = std::forward<V>(value);
}

}  // namespace

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  shader_ = std::move(shader);
  ++version_;
}

const std::string& Material::ShaderName() const {
  static const std::string kNone;
  return shader_ ? shader_->name : kNone;
}

void Material::SetFloat(std::string_view property, float value) {
  Assign(floats_, property, value);
  ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

int Material::GetInt(std::string_view property, int fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : static_cast<int>(it->second);
}

void Material::SetColor(std::string_view property, Color value) {
  SetVector(property, Vector4(value.r, value.g, value.b, value.a));
}

Color Material::GetColor(std::string_view property, Color fallback) const {
  auto it = vectors_.find(property);
  if (it == vectors_.end()) return fallback;
  return {it->second.x, it->second.y, it->second.z, it->second.w};
}

void Material::SetVector(std::string_view property, Vector4 value) {
  Assign(vectors_, property, value);
  ++version_;
}

Vector4 Material::GetVector(std::string_view property) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? Vector4() : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Assign(textures_, property, std::move(texture));
  ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return floats_.count(property) || vectors_.count(property) || textures_.count(property);
}

std::shared_ptr<Material> Material::Parse(World& world, std::string_view text, std::string& error) {
  auto material = std::make_shared<Material>();
  detail::LineReader reader(text);
  auto fail = [&](const std::string& what) { return reader.Fail(error, what); };
  std::istringstream words;
  while (reader.Next(words)) {
    std::string keyword;
    words >> keyword;
    if (keyword == "shader") {
      std::string name;
      if (!(words >> name)) return fail("expected a shader name");
      auto shader = Shader::Find(world, name);
      if (!shader) return fail("unknown shader \"" + name + "\"");
      material->SetShader(std::move(shader));
    } else if (keyword == "color" || keyword == "vector") {
      std::string property;
      Vector4 v(0, 0, 0, 1);
      if (!(words >> property >> v.x >> v.y >> v.z)) return fail("expected NAME R G B [A]");
      words >> v.w;
      material->SetVector(property, v);
    } else if (keyword == "float") {
      std::string property;
      float v = 0;
      if (!(words >> property >> v)) return fail("expected NAME VALUE");
      material->SetFloat(property, v);
    } else if (keyword == "texture") {
      std::string property, name;
      if (!(words >> property >> name)) return fail("expected NAME TEXTURE");
      auto texture = world.assets.Get<Texture>(name).ptr;
      if (!texture) return fail("unknown texture \"" + name + "\"");
      material->SetTexture(property, std::move(texture));
    } else if (keyword == "queue") {
      if (!(words >> material->renderQueue)) return fail("expected a render queue number");
    } else {
      return fail("unknown keyword \"" + keyword + "\"");
    }
  }
  if (!material->GetShader()) return fail("no shader line");
  return material;
}

}  // namespace diner
