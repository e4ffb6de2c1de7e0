// The OpenGL entry points: libepoxy's desktop GL 3.3 core on the desktop, the GLES 3.0 headers
// (WebGL 2) in the browser. The shaders are written in the subset both accept and get the
// version line of the context they run on.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace diner::detail {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core\n";
#endif

}  // namespace diner::detail
