/*
 * Stores a material's shader and property values, and builds materials from .mat text. Floats,
 * vectors and textures sit in separate lists keyed by property id, with colours kept as vectors.
 * The setters go through Assign and raise the version, even when the value is the same; the
 * getters go through Find and return a default for an id that was not set. Parse fills a new
 * material through these same setters, line by line.
 */
#include "platform/render/material.h"

#include "platform/render/detail/line_reader.h"

#include "platform/core/world.h"

namespace diner {

namespace {

// The pointer leads into the list, so use it before anything is added: growth may move the
// entries.
template <class V>
const Material::Property<V>* Find(const std::vector<Material::Property<V>>& list, int id) {
  for (const auto& p : list)
    if (p.id == id) return &p;
  return nullptr;
}

// Overwrites in place, so an id appears once per list and keeps the position of its first set.
template <class V, class W>
void Assign(std::vector<Material::Property<V>>& list, int id, W&& value) {
  for (auto& p : list)
    if (p.id == id) {
      p.value = std::forward<W>(value);
      return;
    }
  list.push_back({id, std::forward<W>(value)});
}

}  // namespace

int Material::ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

int Material::MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  shader_ = std::move(shader);
  ++version_;
}

const std::string& Material::ShaderName() const {
  // Static, so the reference returned without a shader stays valid.
  static const std::string kNone;
  return shader_ ? shader_->name : kNone;
}

void Material::SetFloat(int propertyId, float value) {
  Assign(floats_, propertyId, value);
  ++version_;
}

float Material::GetFloat(int propertyId, float fallback) const {
  const auto* p = Find(floats_, propertyId);
  return p ? p->value : fallback;
}

Color Material::GetColor(int propertyId, Color fallback) const {
  const auto* p = Find(vectors_, propertyId);
  if (!p) return fallback;
  // Colours are stored as x, y, z, w = r, g, b, a, so a value set with SetVector can be read as a
  // colour too.
  return {p->value.x, p->value.y, p->value.z, p->value.w};
}

void Material::SetVector(int propertyId, Vector4 value) {
  Assign(vectors_, propertyId, value);
  ++version_;
}

Vector4 Material::GetVector(int propertyId) const {
  const auto* p = Find(vectors_, propertyId);
  return p ? p->value : Vector4();
}

void Material::SetTexture(int propertyId, std::shared_ptr<Texture> texture) {
  Assign(textures_, propertyId, std::move(texture));
  ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(int propertyId) const {
  const auto* p = Find(textures_, propertyId);
  return p ? p->value : nullptr;
}

bool Material::HasProperty(int propertyId) const {
  // Tests for an entry, not its value: a texture set to null still counts.
  return Find(floats_, propertyId) || Find(vectors_, propertyId) || Find(textures_, propertyId);
}

// The first bad line ends the parse and the half-filled material is dropped. A property repeated
// in the text keeps its last value.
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
      // The 1 in w is the alpha of a line that gives three numbers.
      Vector4 v(0, 0, 0, 1);
      if (!(words >> property >> v.x >> v.y >> v.z)) return fail("expected NAME R G B [A]");
      // Left unchecked because the fourth number is optional: at the end of the line the read
      // leaves v.w at 1.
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
  // Checked after the loop, so the shader line may stand anywhere in the text.
  if (!material->GetShader()) return fail("no shader line");
  return material;
}

}  // namespace diner
