// The bare OpenGL loops of the window benchmarks: a program from two sources, meshes uploaded
// as position and normal, and the lit shader the engine's "Diner/Lit" is measured against
// (8 point lights, one colour). No engine code between these and GL.
#pragma once

#include <epoxy/gl.h>

#include "platform/core/mesh_data.h"

namespace diner {

inline const char* kBareLitVertex = R"(#version 330 core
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
inline const char* kBareColorFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

inline GLuint CompileBareProgram(const char* vertex, const char* fragment) {
  auto stage = [](GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
  };
  GLuint p = glCreateProgram();
  const GLuint vs = stage(GL_VERTEX_SHADER, vertex), fs = stage(GL_FRAGMENT_SHADER, fragment);
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  return p;
}

struct BareMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei count = 0;  // indices

  void Release() {
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
  }
};

// Positions and normals (up where a mesh has none) interleaved, and the indices.
inline BareMesh UploadBareMesh(const MeshData& m) {
  BareMesh mesh;
  std::vector<float> v;
  v.reserve(m.positions.size() * 6);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3(0, 1, 0);
    const float f[6] = {m.positions[i].x, m.positions[i].y, m.positions[i].z, n.x, n.y, n.z};
    v.insert(v.end(), f, f + 6);
  }
  glGenVertexArrays(1, &mesh.vao);
  glBindVertexArray(mesh.vao);
  glGenBuffers(1, &mesh.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * 4), v.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &mesh.ebo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * 4),
               m.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<const void*>(12));
  glBindVertexArray(0);
  mesh.count = static_cast<GLsizei>(m.indices.size());
  return mesh;
}

// Clears the window's framebuffer and readies `program` (kBareLitVertex) for a frame of lit
// meshes: depth test, back faces culled (clockwise in front, as the engine winds them), no
// blending, the camera and `lights` point lights. Returns where the model matrix goes.
inline GLint BeginBareLitFrame(GLuint program, int w, int h, const Matrix4x4& viewProj,
                               const float* lightPos, const float* lightColor, int lights) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  glClearColor(0.1f, 0.1f, 0.15f, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glUseProgram(program);
  glUniformMatrix4fv(glGetUniformLocation(program, "uViewProj"), 1, GL_FALSE, viewProj.Data());
  glUniform4fv(glGetUniformLocation(program, "uLightPos"), lights, lightPos);
  glUniform4fv(glGetUniformLocation(program, "uLightColor"), lights, lightColor);
  return glGetUniformLocation(program, "uModel");
}

}  // namespace diner
