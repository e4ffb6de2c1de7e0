// Shaders by name ("Diner/Lit", "PostEffect/Fog"): GLSL ES 3.0 sources per pass. Built-in
// shaders are registered by the render service; more are read from content/shaders/NAME.glsl,
// a file whose vertex and fragment stages follow "//@vertex" and "//@fragment" lines (a
// "//@pass" line starts another pass; a "//@include NAME" line takes NAME.glsl's text, one
// level deep). A file with a fragment stage only is a full-screen
// effect: its vertex stage passes aPosition through and hands `in vec2 vUv` to it. Headless
// runs find shaders the same way.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace diner {

class World;

struct ShaderPass {
  std::string vertexSource;    // GLSL ES 3.0 body without the #version line
  std::string fragmentSource;  // idem
};

struct Shader {
  static constexpr const char* kAssetPrefix = "shader";

  std::string name;
  std::vector<ShaderPass> passes;  // pass 0 is what Blit through a material uses

  // The shader named `name`, or null when there is none; the caller reports a missing one.
  static std::shared_ptr<const Shader> Find(World& world, std::string_view name);
  // A stable small integer for a property name, the same for the whole run.
  static int PropertyToID(std::string_view propertyName);
  static const std::string& PropertyName(int id);
  // Splits a shader file's text into passes; an empty list when it has no stage markers.
  // A pass without a vertex stage gets `defaultVertex` (the full-screen stage for effects).
  static std::vector<ShaderPass> ParseSource(std::string_view text,
                                             std::string_view defaultVertex = {});
};

}  // namespace diner
