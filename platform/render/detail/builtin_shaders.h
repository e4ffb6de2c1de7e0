// The shaders the renderer itself relies on, kept in the GLES 3.0 subset (no #version line:
// the backend prepends the right one). Attributes: 0 aPosition, 1 aNormal, 2 aUv, 3 aColor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/shader.h"

namespace diner::detail {

// "Diner/Lit", "Diner/Unlit", "Diner/Sky", "Diner/Particle", "Diner/Outline", "Hidden/Blit",
// "Hidden/Overlay".
std::vector<std::shared_ptr<Shader>> BuiltinShaders();
// The full-screen vertex stage of blits and effect files: `out vec2 vUv`.
std::string FullScreenVertex();

}  // namespace diner::detail
