// The bare OpenGL loop's program: the engine's lit shader maths (ambient and eight point
// lights per vertex) with nothing but GL calls, the anchor of the window benchmarks.
#pragma once

#include <epoxy/gl.h>

namespace diner {

// The same meshes, lights and shader maths drawn with nothing but GL calls.
inline const char* kBareVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uLightPos[8];
uniform vec4 uLightColor[8];
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(uModel) * aNormal);
  vec3 light = vec3(0.25);
  for (int i = 0; i < 8; ++i) {
    vec3 d = uLightPos[i].xyz - world.xyz;
    float dist = length(d);
    float t = clamp(1.0 - dist / uLightColor[i].a, 0.0, 1.0);
    light += uLightColor[i].rgb * t * t * max(dot(n, d / max(dist, 1e-4)), 0.0);
  }
  vColor = vec4(light * vec3(0.7, 0.6, 0.5), 1.0);
  gl_Position = uViewProj * world;
}
)";
inline const char* kBareFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

inline GLuint CompileBare() {
  auto stage = [](GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
  };
  GLuint p = glCreateProgram();
  const GLuint vs = stage(GL_VERTEX_SHADER, kBareVertex),
               fs = stage(GL_FRAGMENT_SHADER, kBareFragment);
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  return p;
}

}  // namespace diner
