#include "platform/render/render_module.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <type_traits>

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/data/json_value.h"
#include "platform/render/detail/builtin_shaders.h"
#include "platform/render/detail/model_files.h"
#include "platform/render/material.h"
#include "platform/render/primitive_mesh.h"
#include "platform/render/render_service.h"
#include "platform/render/volume.h"

namespace diner {

namespace {

// Names come from data: refuse anything that could leave the content folders.
bool SafeName(std::string_view name) {
  return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
         name.find('\\') == std::string_view::npos;
}

// A file of the content folders, read with the cap of scene files. False with no message
// when there is none; a file that is there but cannot be read is logged.
bool ReadFile(World& world, const std::filesystem::path& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  std::string error;
  if (ReadTextFile(path.string(), out, error)) return true;
  world.log.Error(path.string() + ": cannot be read (" + error + ")");
  return false;
}

// Loads content/FOLDER/NAME.EXT through `parse`; a file that does not parse is logged and
// loads as nothing, so the scene that names it stops with a clear message. `missing` is what
// a name without a file gives.
template <class T, class Parse, class Missing = std::nullptr_t>
void RegisterTextLoader(World& world, const char* prefix, const char* folder, const char* ext,
                        Parse parse, Missing missing = nullptr) {
  world.assets.RegisterLoader(prefix, [&world, folder, ext, parse, missing](std::string_view name) {
    std::shared_ptr<void> none;
    if (!SafeName(name)) return none;
    const std::string file = std::string(folder) + "/" + std::string(name) + ext;
    std::string text;
    if (!ReadFile(world, std::filesystem::path(ContentDir()) / file, text)) {
      if constexpr (std::is_same_v<Missing, std::nullptr_t>)
        return none;
      else
        return std::shared_ptr<void>(missing(name));
    }
    std::string error;
    std::shared_ptr<T> asset = parse(text, error);
    if (!asset) {
      world.log.Error("content/" + file + " " + error);
      return none;
    }
    if constexpr (requires { asset->name; }) asset->name = std::string(name);
    return std::shared_ptr<void>(asset);
  });
}

std::filesystem::path ShaderFile(std::string_view name) {
  return std::filesystem::path(ContentDir()) / "shaders" / (std::string(name) + ".glsl");
}

// Puts the text of the shader file NAME.glsl in place of each "//@include NAME" line, so that
// effects share their functions. One level: an included file's own includes stay comments.
// False, logged, when an included file is missing.
bool ExpandIncludes(World& world, std::string_view file, std::string& text) {
  static constexpr std::string_view kInclude = "//@include ";
  for (size_t at = text.find(kInclude); at != std::string::npos; at = text.find(kInclude, at)) {
    if (at > 0 && text[at - 1] != '\n') {
      at += kInclude.size();
      continue;
    }
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string name = text.substr(at + kInclude.size(), end - at - kInclude.size());
    std::string included;
    if (!SafeName(name) || !ReadFile(world, ShaderFile(name), included)) {
      world.log.Error("content/shaders/" + std::string(file) + ".glsl: included '" + name +
                      "' is not there");
      return false;
    }
    text.replace(at, end - at, included);
    at += included.size();
  }
  return true;
}

void RegisterShaders(World& world) {
  auto builtins = std::make_shared<std::map<std::string, std::shared_ptr<Shader>, std::less<>>>();
  for (auto& s : detail::BuiltinShaders())
    (*builtins)[s->name] = s;
  world.assets.RegisterLoader(Shader::kAssetPrefix, [&world, builtins](std::string_view name) {
    std::shared_ptr<void> none;
    if (auto it = builtins->find(name); it != builtins->end())
      return std::shared_ptr<void>(it->second);
    if (!SafeName(name)) return none;
    std::string text;
    if (!ReadFile(world, ShaderFile(name), text) || !ExpandIncludes(world, name, text)) return none;
    auto shader = std::make_shared<Shader>();
    shader->name = std::string(name);
    shader->passes = Shader::ParseSource(text, detail::FullScreenVertex());
    return shader->passes.empty() ? none : std::shared_ptr<void>(shader);
  });
}

// A name without a PNG is a model's own texture, so a .mat can draw a model's texture its way.
void RegisterTextures(World& world, std::shared_ptr<detail::ModelFiles> models) {
  world.assets.RegisterLoader(Texture::kAssetPrefix, [&world, models](std::string_view name) {
    std::shared_ptr<void> none;
    if (name == "White") return std::shared_ptr<void>(Texture::Solid(Color::White()));
    if (!SafeName(name)) return none;
    const std::string file = std::string(name) + ".png";
    for (const auto& dir : {std::filesystem::path(GeneratedDir()) / "textures",
                            std::filesystem::path(ContentDir()) / "textures"}) {
      // A symlink loop or a folder that cannot be searched is a texture that is not there.
      std::error_code ec;
      if (!std::filesystem::exists(dir / file, ec)) continue;
      std::string error;
      auto t = Texture::LoadPng((dir / file).string(), error);
      if (!t) {
        world.log.Error("Texture " + std::string(name) + ": " + error);
        return none;
      }
      t->name = std::string(name);
      return std::shared_ptr<void>(t);
    }
    return std::shared_ptr<void>(models->ModelTexture(name));
  });
}

// A model without a .mat of its name draws with its own material.
void RegisterMaterials(World& world, std::shared_ptr<detail::ModelFiles> models) {
  RegisterTextLoader<Material>(
      world, Material::kAssetPrefix, "materials", ".mat",
      [&world](std::string_view text, std::string& error) {
        return Material::Parse(world, text, error);
      },
      [models](std::string_view name) { return models->ModelMaterial(name); });
}

// The primitives by name, then the model files.
void RegisterMeshes(World& world, std::shared_ptr<detail::ModelFiles> models) {
  static const std::map<std::string, PrimitiveShape, std::less<>> kShapes = {
      {"Box", PrimitiveShape::Box},         {"Cube", PrimitiveShape::Box},
      {"Sphere", PrimitiveShape::Sphere},   {"Cylinder", PrimitiveShape::Cylinder},
      {"Capsule", PrimitiveShape::Capsule}, {"Plane", PrimitiveShape::Plane},
      {"Quad", PrimitiveShape::Quad}};
  world.assets.RegisterLoader(MeshData::kAssetPrefix, [models](std::string_view name) {
    auto it = kShapes.find(name);
    if (it == kShapes.end())
      return SafeName(name) ? std::shared_ptr<void>(models->Mesh(name)) : std::shared_ptr<void>();
    const Vector3 size = it->second == PrimitiveShape::Capsule ? Vector3(1, 2, 1) : Vector3::One();
    return std::shared_ptr<void>(std::make_shared<MeshData>(BuildPrimitive(it->second, size, 16)));
  });
}

// The model files go once the loads of a scene or of a frame are done: the assets keep what was
// made from them, and a whole file kept behind those is megabytes.
class ModelFileRelease final : public Service {
 public:
  explicit ModelFileRelease(std::shared_ptr<detail::ModelFiles> models)
      : models_(std::move(models)) {}
  void OnSceneLoaded() override { models_->Forget(); }
  void OnEndOfFrame() override { models_->Forget(); }

 private:
  std::shared_ptr<detail::ModelFiles> models_;
};

}  // namespace

void InstallRender(World& world, const EngineOptions& options) {
  RegisterShaders(world);
  auto models = std::make_shared<detail::ModelFiles>(world);
  RegisterTextures(world, models);
  RegisterMaterials(world, models);
  RegisterMeshes(world, models);
  world.AddService(std::make_unique<ModelFileRelease>(models));
  RegisterTextLoader<VolumeProfile>(
      world, VolumeProfile::kAssetPrefix, "volumes", ".volume",
      [](std::string_view text, std::string& error) { return VolumeProfile::Parse(text, error); },
      [&world](std::string_view name) {
        const std::string n(name);
        world.log.Warning("content/volumes/" + n + ".volume is missing; volume:" + n + " is empty");
        return std::make_shared<VolumeProfile>();
      });
  if (options.touch) world.input.SetTouchMode(true);
  world.AddService(std::make_unique<RenderService>(world, options));
}

}  // namespace diner
