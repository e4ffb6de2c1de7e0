#include "platform/render/render_module.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/paths.h"
#include "platform/core/world.h"
#include "platform/render/detail/builtin_shaders.h"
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

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

void RegisterShaders(World& world) {
  auto builtins = std::make_shared<std::map<std::string, std::shared_ptr<Shader>, std::less<>>>();
  for (auto& s : detail::BuiltinShaders())
    (*builtins)[s->name] = s;
  world.assets.RegisterLoader(Shader::kAssetPrefix, [builtins](std::string_view name) {
    std::shared_ptr<void> none;
    if (auto it = builtins->find(name); it != builtins->end())
      return std::shared_ptr<void>(it->second);
    if (!SafeName(name)) return none;
    std::string text;
    if (!ReadFile(std::filesystem::path(ContentDir()) / "shaders" / (std::string(name) + ".glsl"),
                  text))
      return none;
    auto shader = std::make_shared<Shader>();
    shader->name = std::string(name);
    shader->passes = Shader::ParseSource(text, detail::FullScreenVertex());
    return shader->passes.empty() ? none : std::shared_ptr<void>(shader);
  });
}

void RegisterTextures(World& world) {
  world.assets.RegisterLoader(Texture::kAssetPrefix, [&world](std::string_view name) {
    std::shared_ptr<void> none;
    if (name == "White") return std::shared_ptr<void>(Texture::Solid(Color::White()));
    if (!SafeName(name)) return none;
    const std::string file = std::string(name) + ".png";
    for (const auto& dir : {std::filesystem::path(GeneratedDir()) / "textures",
                            std::filesystem::path(ContentDir()) / "textures"}) {
      if (!std::filesystem::exists(dir / file)) continue;
      std::string error;
      auto t = Texture::LoadPng((dir / file).string(), error);
      if (!t) {
        world.log.Error("Texture " + std::string(name) + ": " + error);
        return none;
      }
      t->name = std::string(name);
      return std::shared_ptr<void>(t);
    }
    return none;
  });
}

void RegisterMaterials(World& world) {
  world.assets.RegisterLoader(Material::kAssetPrefix, [&world](std::string_view name) {
    std::shared_ptr<void> none;
    if (!SafeName(name)) return none;
    std::string text;
    const auto path =
        std::filesystem::path(ContentDir()) / "materials" / (std::string(name) + ".mat");
    if (!ReadFile(path, text)) return none;
    std::string error;
    auto m = Material::Parse(world, text, error);
    if (!m) {
      world.log.Error("content/materials/" + std::string(name) + ".mat " + error);
      return none;
    }
    m->name = std::string(name);
    return std::shared_ptr<void>(m);
  });
}

void RegisterMeshes(World& world) {
  static const std::map<std::string, PrimitiveShape, std::less<>> kShapes = {
      {"Box", PrimitiveShape::Box},         {"Cube", PrimitiveShape::Box},
      {"Sphere", PrimitiveShape::Sphere},   {"Cylinder", PrimitiveShape::Cylinder},
      {"Capsule", PrimitiveShape::Capsule}, {"Plane", PrimitiveShape::Plane},
      {"Quad", PrimitiveShape::Quad}};
  world.assets.RegisterLoader(MeshData::kAssetPrefix, [](std::string_view name) {
    auto it = kShapes.find(name);
    if (it == kShapes.end()) return std::shared_ptr<void>();
    const Vector3 size = it->second == PrimitiveShape::Capsule ? Vector3(1, 2, 1) : Vector3::One();
    return std::shared_ptr<void>(std::make_shared<MeshData>(BuildPrimitive(it->second, size, 16)));
  });
}

}  // namespace

void InstallRender(World& world, const EngineOptions& options) {
  RegisterShaders(world);
  RegisterTextures(world);
  RegisterMaterials(world);
  RegisterMeshes(world);
  world.assets.RegisterLoader(VolumeProfile::kAssetPrefix, [&world](std::string_view name) {
    std::shared_ptr<void> none;
    if (!SafeName(name)) return none;
    std::string text;
    const auto path =
        std::filesystem::path(ContentDir()) / "volumes" / (std::string(name) + ".volume");
    if (!ReadFile(path, text)) return std::shared_ptr<void>(std::make_shared<VolumeProfile>());
    std::string error;
    auto profile = VolumeProfile::Parse(text, error);
    if (!profile) world.log.Error("content/volumes/" + std::string(name) + ".volume " + error);
    return profile ? std::shared_ptr<void>(profile) : none;
  });
  if (options.touch) world.input.SetTouchMode(true);
  world.AddService(std::make_unique<RenderService>(world, options));
}

}  // namespace diner
