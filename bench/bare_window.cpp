// The anchor of bench_launch: a window and an OpenGL context opened the way the game opens
// them (platform/render/detail/sdl_window.cpp: 1280 × 720, a 3.3 core context, double
// buffered, 24-bit depth, 8-bit stencil), with nothing of the game in the process.
//
//   bare_window              presents one cleared frame, says so on stderr and exits
//   bare_window --frames N   then draws N frames of a lit triangle (bench/bare_gl.h), the
//                            peak memory of a GL window that draws
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/bare_gl.h"

namespace {

// What the game's log says once its first frame is on the screen (app/frame_loop.cpp).
constexpr const char* kFirstFrameLine = "First frame drawn";

void DrawLitTriangle(diner::BareMesh& mesh, GLuint program, int w, int h) {
  const float lightPos[4] = {0, 0, -1, 0}, lightColor[4] = {1, 0.9f, 0.8f, 4};
  const GLint model = diner::BeginBareLitFrame(program, w, h, diner::Matrix4x4::Identity(),
                                               lightPos, lightColor, 1);
  glUniformMatrix4fv(model, 1, GL_FALSE, diner::Matrix4x4::Identity().Data());
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 0;
  if (argc == 3 && std::strcmp(argv[1], "--frames") == 0) frames = std::atoi(argv[2]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const int w = 1280, h = 720;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_MakeCurrent(window, context);
  glViewport(0, 0, w, h);
  glClearColor(0.1f, 0.1f, 0.15f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::fprintf(stderr, "%s\n", kFirstFrameLine);
  std::fflush(stderr);

  if (frames > 0) {
    diner::MeshData triangle;
    triangle.positions = {{-0.5f, -0.5f, 0}, {0, 0.5f, 0}, {0.5f, -0.5f, 0}};
    triangle.normals.assign(3, diner::Vector3(0, 0, -1));
    triangle.indices = {0, 1, 2};
    diner::BareMesh mesh = diner::UploadBareMesh(triangle);
    const GLuint program =
        diner::CompileBareProgram(diner::kBareLitVertex, diner::kBareColorFragment);
    for (int i = 0; i < frames; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      DrawLitTriangle(mesh, program, w, h);
      SDL_GL_SwapWindow(window);
    }
    glFinish();
    mesh.Release();
    glDeleteProgram(program);
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
