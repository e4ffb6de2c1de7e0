// The windowed backend: SDL2 window, OpenGL 3.3 core drawing of the camera stages, the
// pipeline's command buffers, the outline, the touch overlay and screenshots.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/world.h"
#include "platform/input/touch_controls.h"
#include "platform/render/camera.h"
#include "platform/render/command_buffer.h"
#include "platform/render/decal.h"
#include "platform/render/detail/gl_api.h"
#include "platform/render/detail/gl_resources.h"
#include "platform/render/detail/render_backend.h"
#include "platform/render/detail/sdl_window.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitive_mesh.h"
#include "platform/render/sky.h"

namespace diner::detail {

namespace {

// Plain GL names with no destructor. Copying a Target copies the names, not the GL objects, so one
// holder at a time is responsible for passing it to ReleaseTarget. A name of 0 means not made, or
// borrowed from another target.
struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  GLint filter = GL_NEAREST;
};

void ReleaseTarget(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteTextures(1, &t.depth);
  // Zeroing the names makes a second release do nothing, and lets checks such as `!kept_.fbo` and
  // `s.scene.fbo` see that the target is gone.
  t = Target();
}

// Allocates level 0 without contents, so the pixels are undefined until something is drawn or
// copied in. The filter has to be set here: GL's default minifying filter reads mipmaps, and a
// texture with level 0 alone would count as incomplete. The texture stays bound to the active
// unit.
GLuint MakeTexture(GLint internal, int w, int h, GLenum format, GLenum type, GLint filter) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// A colour target, with a depth-stencil texture when `depth`; or a colour-only view of
// another target's colour texture when `shareColor` is non-zero.
Target MakeTarget(int w, int h, bool depth, GLint filter, GLuint shareColor = 0) {
  Target t;
  t.width = w;
  t.height = h;
  t.filter = filter;
  t.color =
      shareColor ? shareColor : MakeTexture(GL_RGBA8, w, h, GL_RGBA, GL_UNSIGNED_BYTE, filter);
  glGenFramebuffers(1, &t.fbo);
  // The new framebuffer is still bound on return, so callers bind the target they want to draw to
  // afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  if (depth) {
    t.depth =
        MakeTexture(GL_DEPTH24_STENCIL8, w, h, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
  }
  if (shareColor) t.color = 0;  // not ours to delete
  return t;
}

// Where a camera draws: a colour target with depth and stencil, and two colour-only views
// the passes ping-pong between, the first over the scene's own colour texture.
struct Surface {
  Target scene;
  Target views[2];
  int current = 0;  // the view holding the camera image

  int Width() const { return scene.width; }
  int Height() const { return scene.height; }
  // View 0 borrows the scene's colour texture and keeps 0 as its own name, so the name has to come
  // from `scene`.
  GLuint Color(int view) const { return view == 0 ? scene.color : views[1].color; }
};

void ReleaseSurface(Surface& s) {
  for (Target* t : {&s.scene, &s.views[0], &s.views[1]})
    ReleaseTarget(*t);
  s.current = 0;
}

// Makes `s` at w x h unless it already is.
void EnsureSurface(Surface& s, int w, int h) {
  // A surface that already fits is kept as it is, including its old pixels and `current`;
  // BeginCamera resets `current` and clears the image.
  if (s.scene.fbo && s.Width() == w && s.Height() == h) return;
  ReleaseSurface(s);
  s.scene = MakeTarget(w, h, true, GL_NEAREST);
  // The scene comes first because view 0 wraps its colour texture. Neither view has a depth
  // attachment, so a pass can sample the scene's depth texture while it draws into a view.
  s.views[0] = MakeTarget(w, h, false, GL_NEAREST, s.scene.color);
  s.views[1] = MakeTarget(w, h, false, GL_NEAREST);
}

// The program must be in use, since glUniform calls act on the current program. A uniform the
// shader lacks is skipped.
void SetMatrix(GlProgram& p, const char* name, const Matrix4x4& m) {
  const GLint l = p.Location(name);
  if (l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, m.Data());
}

// The inverse transpose of the model's upper 3x3, for normals under non-uniform scale.
void SetNormalMatrix(const GlProgram& p, const Matrix4x4& model) {
  const GLint l = p.normalMatrix;
  if (l < 0) return;
  // Matrices are stored column first, so reading inv.m[r][c] into column c, row r of `n` does the
  // transpose. A model scaled by (2, 1, 1) gives the diagonal (0.5, 1, 1), which keeps normals
  // perpendicular to the stretched surface; the vertex shaders normalise the result.
  const Matrix4x4 inv = model.Inverse();
  float n[9];
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      n[c * 3 + r] = inv.m[r][c];
  glUniformMatrix3fv(l, 1, GL_FALSE, n);
}

// A frame runs from BeginFrame to EndFrame, with BeginCamera, the draw stages, Execute and
// EndCamera for each camera in between. BeginCamera sets the base state: depth test and culling
// on, depth writes on, blending off. A stage that changes any of this puts it back before it
// returns, so the next stage can rely on it.
class GlBackend final : public RenderBackend {
 public:
  explicit GlBackend(World& world) : world_(world) {}
  ~GlBackend() override {
    if (!window_.IsOpen()) return;  // nothing was made: there is no context to release it in
    for (Surface* s : {&full_, &grid_})
      ReleaseSurface(*s);
    for (Target* t : {&scratch_, &kept_})
      ReleaseTarget(*t);
    for (auto& [id, t] : temps_)
      ReleaseTarget(t);
    for (Target& t : pool_)
      ReleaseTarget(t);
    GlMeshes::Release(sky_);
    // GL ignores the name 0, so these deletes also work when Open gave up before making the
    // buffers.
    for (GLuint* b : {&quadVbo_, &dynamicVbo_})
      glDeleteBuffers(1, b);
    for (GLuint* a : {&quadVao_, &dynamicVao_})
      glDeleteVertexArrays(1, a);
  }

  bool Open(const EngineOptions& options, std::string& error) {
    // The window comes first because the GL calls below need its context.
    if (!window_.Open(world_, options, error)) return false;
    lit_ = Shader::Find(world_, "Diner/Lit");
    skyShader_ = Shader::Find(world_, "Diner/Sky");
    particleShader_ = Shader::Find(world_, "Diner/Particle");
    outline_ = Shader::Find(world_, "Diner/Outline");
    overlay_ = Shader::Find(world_, "Hidden/Overlay");
    if (!lit_ || !skyShader_ || !particleShader_ || !outline_ || !overlay_) {
      error = "built-in shaders missing (InstallRender registers them)";
      return false;
    }
    defaultMaterial_ = std::make_shared<Material>(lit_);
    defaultMaterial_->SetColor(Color(0.7f, 0.7f, 0.7f, 1));
    defaultSky_ = std::make_shared<Material>(skyShader_);
    defaultSky_->SetColor("_Color", Color(0.35f, 0.3f, 0.4f, 1));
    defaultSky_->SetColor("_TopColor", Color(0.03f, 0.03f, 0.1f, 1));
    defaultParticle_ = std::make_shared<Material>(particleShader_);
    GlMeshes::Upload(sky_, BuildPrimitive(PrimitiveShape::Sphere, Vector3(2, 2, 2), 16), nullptr);
    BuildQuad();
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    return true;
  }

  bool Windowed() const override { return true; }
  void KeepFrames() override { keepFrames_ = true; }
  bool HasKeptFrame() const override { return hasFrame_; }
  int DrawCalls() const override { return drawCalls_; }

  void PumpEvents(World& world, KeyboardMouseSource& source, GamepadSource& pads,
                  const std::function<void(const TouchEvent&)>& touch) override {
    window_.Pump(world, source, pads, touch);
  }

  void BeginFrame(World& world) override {
    window_.Sync(world);
    drawCalls_ = 0;
    // Targets are made on first use, so a frame without passes costs no off-screen memory.
    const int w = window_.Width(), h = window_.Height();
    // A resize drops the targets that have the window's size; grid_ has its camera's size and is
    // checked in EnsureSurface. Clearing hasFrame_ makes SaveScreenshot report an error until a
    // new frame is kept, instead of reading the released target.
    if (width_ != w || height_ != h) {
      ReleaseSurface(full_);
      ReleaseTarget(kept_);
      width_ = w;
      height_ = h;
      hasFrame_ = false;
    }
    // The caches are purged on every 120th frame rather than on each one, first when frames_
    // reaches 120.
    if (++frames_ % 120 == 0) {
      meshes_.Purge();
      textures_.Purge();
    }
  }

  void BeginCamera(const CameraFrame& f) override {
    // A new stamp makes each program take the camera's uniforms again at its first use in
    // DrawRenderer.
    ++cameraStamp_;
    currentProgram_ = 0;
    const Camera& cam = *f.camera;
    view_ = cam.WorldToCameraMatrix();
    proj_ = cam.ProjectionMatrix();
    // The view is applied first, then the projection, as the matrices multiply column vectors in
    // the shaders.
    viewProj_ = proj_ * view_;
    // A coarse grid is drawn at its own size: no fragment is shaded only to be thrown away.
    const bool grid = f.postWidth > 0 && f.postHeight > 0;
    surface_ = nullptr;
    if (f.offscreen) {
      // For a 1280 x 720 window, a camera with a 320 x 180 grid uses grid_ at 320 x 180, and one
      // without uses full_ at 1280 x 720. Two separate surfaces let both kinds share a frame
      // without remaking targets at each switch.
      surface_ = grid ? &grid_ : &full_;
      EnsureSurface(*surface_, grid ? f.postWidth : width_, grid ? f.postHeight : height_);
      surface_->current = 0;
      shown_ = surface_;
    }
    BindScene();
    const Color c = cam.clearColor;
    glClearColor(c.r, c.g, c.b, 1);
    // glClear obeys the write masks, so stencil and depth writes must be on before it or old
    // values would survive.
    glStencilMask(0xFF);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // our triangles are clockwise seen from the front
    glDisable(GL_BLEND);
  }

  void DrawOpaque(const CameraFrame& f) override { DrawList(f.opaque, f); }

  void DrawSky(const CameraFrame& f) override {
    const Material& m = f.sky && f.sky->material ? *f.sky->material.Get() : *defaultSky_;
    const Shader* shader = m.GetShader() ? m.GetShader() : skyShader_.get();
    GlProgram& p = programs_.Get(*shader, 0, world_.log);
    if (!p.id) return;
    glUseProgram(p.id);
    // The inverse rotation alone, without the camera's position, keeps the dome centred on the
    // viewer however far the camera moves.
    const Matrix4x4 rot = Matrix4x4::Rotate(f.camera->Owner().Rotation().Inverse());
    SetMatrix(p, "uViewRotProj", proj_ * rot);
    ApplyMaterial(p, m, 0);
    // The sky's vertex stage puts z equal to w, which is depth 1, the same value the clear left.
    // GL_LESS would reject it everywhere; GL_LEQUAL lets it fill the pixels no opaque object
    // covered.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // The camera is inside the sphere and sees the back of its triangles.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(sky_.vao);
    glDrawElements(GL_TRIANGLES, sky_.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
  }

  void DrawTransparent(const CameraFrame& f) override {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depth but don't write their own, so
    // they don't cut holes in what is drawn after them. The result depends on draw order: the list
    // as given, then the particles.
    glDepthMask(GL_FALSE);
    DrawList(f.transparent, f);
    for (const ParticleSystem* ps : f.particles)
      DrawParticles(*ps);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  void DrawOutline(const CameraFrame& f) override {
    if (f.outlined.empty()) return;
    GlProgram& p = programs_.Get(*outline_, 0, world_.log);
    if (!p.id) return;
    glUseProgram(p.id);
    SetMatrix(p, "uViewProj", viewProj_);
    glUniform2f(p.Location("uPixelSize"), 1.0f / f.width, 1.0f / f.height);
    // The width grows with the image height but stays at 2 pixels or more: 3 at a height of 720,
    // 4.5 at 1080, and 2 at 360, where the formula alone gives 1.5.
    glUniform1f(p.Location("uWidth"), std::max(2.0f, 3.0f * f.height / 720.0f));
    glUniform4f(p.Location("_Color"), 1.0f, 0.85f, 0.3f, 1.0f);
    // The shell shows only outside the object's own pixels and over everything else.
    glEnable(GL_STENCIL_TEST);
    // DrawList wrote 1 into the stencil where outlined objects are visible. The shell is drawn
    // where the value differs from 1, and the zero write mask keeps shells from changing those
    // marks for each other.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilMask(0x00);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const Renderer* r : f.outlined) {
      GlMesh* mesh = MeshOf(*r);
      if (!mesh) continue;
      const Matrix4x4& model = r->Owner().LocalToWorld();
      SetMatrix(p, "uModel", model);
      SetNormalMatrix(p, model);
      glBindVertexArray(mesh->vao);
      glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
      ++drawCalls_;
    }
    // The full mask has to return, or DrawList could no longer mark pixels.
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
  }

  void Execute(const CommandBuffer& buffer, const CameraFrame& f) override {
    // Commands run strictly in the order they were recorded, so a temporary must be requested
    // before the blits that use it.
    for (const RenderCommand& c : buffer.Commands()) {
      switch (c.type) {
        case RenderCommand::Type::GetTemporary:
          GetTemporary(c);
          break;
        case RenderCommand::Type::ReleaseTemporary:
          ReleaseTemporary(c.id);
          break;
        case RenderCommand::Type::SetGlobalTexture:
          // The identifier is stored, not a texture name, and Blit resolves it at each draw. A
          // global set to the camera colour therefore follows the image as it moves between the
          // two views.
          globalTextures_[Shader::PropertyName(c.id)] = c.source;
          break;
        case RenderCommand::Type::SetGlobalFloat:
          globalFloats_[Shader::PropertyName(c.id)] = c.value;
          break;
        case RenderCommand::Type::Blit:
          Blit(c, f);
          break;
      }
    }
    // Blits leave another framebuffer and viewport bound; later draw stages expect the scene.
    BindScene();
  }

  void EndCamera(const CameraFrame&) override {
    // Temporaries the passes did not release go back to the pool for the next camera. Global
    // textures are dropped with them, since they may name those temporaries; global floats keep
    // their values.
    for (auto& [id, t] : temps_)
      pool_.push_back(t);
    temps_.clear();
    globalTextures_.clear();
  }

  void EndFrame(const TouchControls* touch,
                const std::function<void(int, int)>& interfaceDraw) override {
    const int w = window_.Width(), h = window_.Height();
    // The last camera's image, scaled up to the window with nearest filtering.
    if (shown_) {
      // `current` tells which view the last pass left the image in: 0 after an even number of
      // in-place camera blits, 1 after an odd number.
      const Target& shown = shown_->views[shown_->current];
      glBindFramebuffer(GL_READ_FRAMEBUFFER, shown.fbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, shown.width, shown.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    }
    shown_ = nullptr;
    surface_ = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // Touch controls and interface are drawn after the upscale, so they have the window's full
    // resolution even over a coarse camera image.
    if (touch) DrawTouch(*touch, w, h);
    if (interfaceDraw) {
      // With no vertex array bound, the callback's buffer and attribute calls can't alter the
      // layouts recorded in our own vertex arrays.
      glBindVertexArray(0);
      glUseProgram(0);
      interfaceDraw(w, h);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Screenshots are taken between frames, when the back buffer is gone: copy it first.
    if (keepFrames_) {
      // kept_ is made on the first frame that needs it, and again after BeginFrame released it for
      // a resize.
      if (!kept_.fbo) kept_ = MakeTarget(w, h, false, GL_NEAREST);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_.fbo);
      glBlitFramebuffer(0, 0, w, h, 0, 0, kept_.width, kept_.height, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      hasFrame_ = true;
    }
    window_.Swap();
  }

  bool SaveScreenshot(const std::string& path, std::string& error) override {
    if (!hasFrame_) {
      error = "no frame has been kept yet";
      return false;
    }
    const int w = kept_.width, h = kept_.height;
    std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4), rows(pixels.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.fbo);
    // Rows are read without padding, matching the tightly packed `pixels` vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
      // GL returns the bottom row first and the image file starts at the top, so rows are
      // mirrored: with h = 3, row 0 goes to row 2.
      std::copy_n(&pixels[y * row], row, &rows[(h - 1 - y) * row]);
      // Every fourth byte from 3 on is alpha. It is set to opaque, because blending can leave
      // other values in the frame's alpha that would show as see-through pixels in the image.
      for (size_t x = 3; x < row; x += 4)
        rows[(h - 1 - y) * row + x] = 255;
    }
    if (!Texture::WritePng(path, w, h, rows.data())) {
      error = "cannot write the file";
      return false;
    }
    return true;
  }

 private:
  // The current camera's target: its surface or the window.
  void BindScene() {
    // Framebuffer 0 is the window. The viewport changes with the target, as GL does not adjust it
    // when a framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, surface_ ? surface_->scene.fbo : 0);
    glViewport(0, 0, surface_ ? surface_->Width() : width_,
               surface_ ? surface_->Height() : height_);
  }

  void BuildQuad() {
    // Two triangles over the whole target: position (clip xy), normal unused, uv.
    const float v[] = {-1, -1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1,  -1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1,
                       1,  1,  0, 0, 0, 1, 1, 1, 1, 1, 1, 1, -1, -1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1,
                       1,  1,  0, 0, 0, 1, 1, 1, 1, 1, 1, 1, -1, 1,  0, 0, 0, 1, 0, 1, 1, 1, 1, 1};
    // Each of the six vertices has 12 floats: position, normal, uv and a white colour. The uv runs
    // from 0 to 1 where the position runs from -1 to 1, so a source texture covers the target
    // exactly.
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STATIC_DRAW);
    SetVertexLayout();
    glBindVertexArray(0);
  }

  // Uploads 12-float vertices to the shared dynamic buffer and binds it.
  void BindDynamic(const std::vector<float>& vertices) {
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    // Replacing the whole store on each call lets draws already issued keep the data they were
    // given. The layout is set after the bind because attribute pointers refer to the array buffer
    // bound at that time.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STREAM_DRAW);
    SetVertexLayout();
  }

  // Gives the GPU mesh for a renderer, uploaded or refreshed by the meshes_ cache according to the
  // version numbers passed in. Null means there is nothing to draw: a mesh renderer without a
  // mesh, or a kind other than mesh and decal.
  GlMesh* MeshOf(const Renderer& r) {
    if (r.Kind() == RendererKind::Mesh) {
      const auto* mr = static_cast<const MeshRenderer*>(&r);
      const MeshData* m = mr->Mesh();
      if (!m) return nullptr;
      // One vector is reused for all renderers to avoid an allocation per draw; its contents last
      // until the next mesh renderer.
      std::vector<float>& weights = scratchWeights_;
      weights.resize(static_cast<size_t>(mr->BlendShapeCount()));
      for (size_t i = 0; i < weights.size(); ++i)
        weights[i] = mr->GetBlendShapeWeight(static_cast<int>(i));
      return meshes_.Get(r, *m, mr->MeshVersion(), weights, mr->WeightsVersion());
    }
    if (r.Kind() == RendererKind::Decal) {
      const auto* d = static_cast<const Decal*>(&r);
      DecalMesh& dm = decals_[&r];
      // The map is keyed by address, and a new decal can get the address of a destroyed one. The
      // life token tells them apart, and because the entry holds a reference to the old token, a
      // new token can't share its address.
      if (dm.life != r.LifeToken() || dm.size != d->size || dm.offset != d->offset) {
        dm.life = r.LifeToken();
        dm.size = d->size;
        dm.offset = d->offset;
        dm.mesh = BuildPrimitive(PrimitiveShape::Plane, Vector3(d->size.x, 0, d->size.y));
        for (Vector3& p : dm.mesh.positions)
          p.y += d->offset;
        // The version counts on from the previous value, even for a new decal at an old address,
        // so meshes_ sees a change and does not reuse the old vertices.
        ++dm.version;
      }
      static const std::vector<float> kNoWeights;
      return meshes_.Get(r, dm.mesh, dm.version, kNoWeights, 0);
    }
    return nullptr;
  }

  void SetCameraUniforms(GlProgram& p, const CameraFrame& f) {
    // Camera values are the same for all objects of one camera, so each program takes them once
    // per stamp. The program must already be in use.
    if (p.frameStamp == cameraStamp_) return;
    p.frameStamp = cameraStamp_;
    SetMatrix(p, "uViewProj", viewProj_);
    if (const GLint l = p.Location("uAmbient"); l >= 0)
      glUniform3f(l, f.ambient.r, f.ambient.g, f.ambient.b);
    p.lightCount = -1;  // each draw sets the lights of its object
    const Vector3 right = f.camera->Owner().Right(), up = f.camera->Owner().Up();
    if (const GLint l = p.Location("uCameraRight"); l >= 0)
      glUniform3f(l, right.x, right.y, right.z);
    if (const GLint l = p.Location("uCameraUp"); l >= 0) glUniform3f(l, up.x, up.y, up.z);
  }

  // The lights of the object drawn with `mesh` at `model`, set only when they differ from the
  // ones the program holds. Unused slots are black point lights far away.
  void SetObjectLights(GlProgram& p, const GlMesh& mesh, const Matrix4x4& model,
                       const CameraFrame& f) {
    int set[kMaxLights];
    // The mesh's box is moved to world space so that lights are chosen by where this object
    // stands. `set` receives indices into f.lights, and entries from `count` on are not filled.
    const int count = SelectLights(f.lights, mesh.box.Transformed(model), kMaxLights, set);
    if (p.TakeLightSet(set, count)) return;
    float pos[kMaxLights * 4], col[kMaxLights * 4];
    for (int i = 0; i < kMaxLights; ++i) {
      // With two lights chosen, slots 0 and 1 come from f.lights and the rest get the filler. Its
      // range of 1 matters even though it is black, because the shader divides the distance by the
      // range.
      const LightData l =
          i < count ? f.lights[set[i]] : LightData{Vector4(0, -1e6f, 0, 1), Vector4(0, 0, 0, 1)};
      const float a[4] = {l.position.x, l.position.y, l.position.z, l.position.w};
      const float b[4] = {l.color.x, l.color.y, l.color.z, l.color.w};
      std::copy(a, a + 4, pos + i * 4);
      std::copy(b, b + 4, col + i * 4);
    }
    if (p.lightPos >= 0) glUniform4fv(p.lightPos, kMaxLights, pos);
    if (p.lightColor >= 0) glUniform4fv(p.lightColor, kMaxLights, col);
  }

  // Sets the material's values; textures from unit `unit` on. "_MainTex" defaults to white.
  int ApplyMaterial(GlProgram& p, const Material& m, int unit) {
    if (const GLint l = p.Location("_Color"); l >= 0) {
      const Color c = m.color();
      glUniform4f(l, c.r, c.g, c.b, c.a);
    }
    for (const auto& [id, v] : m.Floats())
      if (const GLint l = p.Location(Shader::PropertyName(id)); l >= 0) {
        // Integer uniforms (pattern indices) take the float property as an integer.
        if (p.IsInt(l))
          glUniform1i(l, static_cast<GLint>(v));
        else
          glUniform1f(l, v);
      }
    for (const auto& [id, v] : m.Vectors())
      if (id != Material::ColorId())
        if (const GLint l = p.Location(Shader::PropertyName(id)); l >= 0)
          glUniform4f(l, v.x, v.y, v.z, v.w);
    bool mainBound = false;
    for (const auto& [id, t] : m.Textures()) {
      // A texture the shader doesn't use takes up no unit, so units stay consecutive: two used
      // textures starting at unit 1 take 1 and 2, and 3 is returned as the next free one.
      const GLint l = p.Location(Shader::PropertyName(id));
      if (l < 0) continue;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(t));
      p.SetSampler(l, unit++);
      mainBound |= id == Material::MainTexId();
    }
    // Shaders with uHasTexture skip the sample themselves and need no white texture. The last
    // value sent is remembered in the program to save repeated uniform calls.
    if (p.hasTexture >= 0) {
      if (p.hasTextureValue != (mainBound ? 1 : 0))
        glUniform1i(p.hasTexture, p.hasTextureValue = mainBound ? 1 : 0);
    } else if (!mainBound) {
      // Shaders that always sample get white.
      if (const GLint t = p.Location("_MainTex"); t >= 0) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures_.White());
        p.SetSampler(t, unit++);
      }
    }
    // Code elsewhere, such as GetTemporary, binds textures without choosing a unit, so unit 0 is
    // made active again.
    glActiveTexture(GL_TEXTURE0);
    return unit;
  }

  // Draws renderers, marking the outlined ones' pixels in the stencil buffer.
  void DrawList(const std::vector<const Renderer*>& list, const CameraFrame& f) {
    // Sky, outline, particles and blits change the GL program without updating currentProgram_, so
    // the cached state can't be carried over from an earlier list.
    currentProgram_ = 0;
    currentMaterial_ = nullptr;
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // The reference 1 is written only where both the stencil and the depth test pass, so hidden
    // parts of an outlined object leave no mark.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Stencil writes only for the outlined; the test is off for everything else.
    int stencil = -1;
    for (const Renderer* r : list) {
      const int want = IsOutlined(*r, f) ? 1 : 0;
      // The starting value -1 equals neither 0 nor 1, so the first renderer sets the GL state
      // whatever it was before.
      if (want != stencil)
        (stencil = want) ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
      DrawRenderer(*r, f);
    }
    glDisable(GL_STENCIL_TEST);
  }

  void DrawRenderer(const Renderer& r, const CameraFrame& f) {
    GlMesh* mesh = MeshOf(r);
    if (!mesh) return;
    const Material* m = r.SharedMaterial();
    if (!m) m = defaultMaterial_.get();
    const Shader* shader = m->GetShader() ? m->GetShader() : lit_.get();
    GlProgram& p = programs_.Get(*shader, 0, world_.log);
    if (!p.id) return;
    if (p.id != currentProgram_) {
      glUseProgram(currentProgram_ = p.id);
      // Uniform values belong to a program, so after a switch the material must be sent again even
      // if it is the same one.
      currentMaterial_ = nullptr;
    }
    SetCameraUniforms(p, f);
    const Matrix4x4& model = r.Owner().LocalToWorld();
    // The model matrix, normal matrix and lights belong to the object and are refreshed for each
    // draw, outside the material check below.
    if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, model.Data());
    SetNormalMatrix(p, model);
    if (p.lightPos >= 0 || p.lightColor >= 0) SetObjectLights(p, *mesh, model, f);
    // Renderers sharing a material in a row set its values once.
    if (m != currentMaterial_ || m->Version() != currentMaterialVersion_) {
      ApplyMaterial(p, *m, 0);
      currentMaterial_ = m;
      currentMaterialVersion_ = m->Version();
    }
    const bool decal = r.Kind() == RendererKind::Decal;
    if (decal) {
      glEnable(GL_POLYGON_OFFSET_FILL);
      // Negative offsets pull the decal's depth towards the camera, so it wins against the surface
      // behind it, in addition to its own lift along the normal. It is switched off after the draw
      // so other meshes keep their true depth.
      glPolygonOffset(-1, -4);
    }
    glBindVertexArray(mesh->vao);
    glDrawElements(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    if (decal) glDisable(GL_POLYGON_OFFSET_FILL);
  }

  void DrawParticles(const ParticleSystem& ps) {
    const auto& particles = ps.Particles();
    if (particles.empty()) return;
    std::vector<float>& v = scratchVertices_;
    v.clear();
    // Six vertices of 12 floats per particle: 10 particles need 720 floats, drawn as 60 vertices.
    v.reserve(particles.size() * 6 * 12);
    static const float kCorners[6][2] = {{-0.5f, -0.5f}, {0.5f, 0.5f},  {0.5f, -0.5f},
                                         {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    for (const Particle& p : particles) {
      // The share of life used up: age 0.5 of 2 gives 0.25. A lifetime of 0 or less would divide
      // by zero or go backwards, so it counts as finished and takes the end size and colour.
      const float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1;
      const float size = LerpUnclamped(ps.startSize, ps.endSize, t);
      const Color c = Lerp(ps.startColor, ps.endColor, t);
      for (const auto& k : kCorners) {
        // The particle vertex stage reads the corner from the normal slot and the size from the
        // first uv component, so the ordinary mesh layout serves here too. All six vertices share
        // the particle's centre, and the shader spreads them to face the camera.
        const float vertex[12] = {p.position.x, p.position.y, p.position.z, k[0], k[1], 0, size, 0,
                                  c.r,          c.g,          c.b,          c.a};
        v.insert(v.end(), vertex, vertex + 12);
      }
    }
    const Material& m = ps.material ? *ps.material.Get() : *defaultParticle_;
    const Shader* shader = m.GetShader() ? m.GetShader() : particleShader_.get();
    GlProgram& prog = programs_.Get(*shader, 0, world_.log);
    if (!prog.id) return;
    glUseProgram(prog.id);
    SetMatrix(prog, "uViewProj", viewProj_);
    // With columns stored first, these three values are the first row of the view matrix, which is
    // the camera's right axis in world space; the next line takes its up axis from the second row.
    const Vector3 right = Vector3(view_.m[0][0], view_.m[1][0], view_.m[2][0]);
    const Vector3 up = Vector3(view_.m[0][1], view_.m[1][1], view_.m[2][1]);
    glUniform3f(prog.Location("uCameraRight"), right.x, right.y, right.z);
    glUniform3f(prog.Location("uCameraUp"), up.x, up.y, up.z);
    ApplyMaterial(prog, m, 0);
    glDisable(GL_CULL_FACE);
    BindDynamic(v);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 12));
    ++drawCalls_;
    glEnable(GL_CULL_FACE);
  }

  void DrawTouch(const TouchControls& touch, int w, int h) {
    const TouchRig& rig = touch.Rig();
    std::vector<float>& v = scratchVertices_;
    v.clear();
    const float a = Clamp01(touch.opacity);
    // Adds a filled circle as 24 triangles around the centre, 72 vertices in all. The last
    // triangle ends at the full turn, so the circle closes.
    auto disc = [&v](Vector2 c, float r, Color col) {
      constexpr int kSides = 24;
      for (int i = 0; i < kSides; ++i) {
        const float a0 = 2 * kPi * i / kSides, a1 = 2 * kPi * (i + 1) / kSides;
        const Vector2 pts[3] = {c, c + Vector2(std::cos(a0), std::sin(a0)) * r,
                                c + Vector2(std::cos(a1), std::sin(a1)) * r};
        for (const Vector2& p : pts) {
          const float vertex[12] = {p.x, p.y, 0, 0, 0, 1, 0, 0, col.r, col.g, col.b, col.a};
          v.insert(v.end(), vertex, vertex + 12);
        }
      }
    };
    disc(rig.StickCentre(), rig.StickRadius(), Color(1, 1, 1, a * 0.5f));
    disc(rig.StickKnob(), rig.StickRadius() * 0.45f, Color(1, 1, 1, a));
    // Indexed by button number, so a new TouchButton needs a colour here as well.
    const Color colours[] = {Color(0.3f, 0.5f, 1), Color(0.3f, 1, 0.4f), Color(1, 0.35f, 0.3f)};
    for (int b = 0; b < static_cast<int>(TouchButton::Count); ++b) {
      const auto button = static_cast<TouchButton>(b);
      // A held button is twice as opaque, up to 1: an opacity of 0.3 becomes 0.6, and 0.7 becomes
      // 1.
      const float alpha = rig.ButtonHeld(button) ? std::min(1.0f, a * 2) : a;
      disc(rig.ButtonCentre(button), rig.ButtonRadius(),
           colours[b] * 1.0f + Color(0, 0, 0, alpha - 1));
    }
    GlProgram& p = programs_.Get(*overlay_, 0, world_.log);
    if (!p.id) return;
    glUseProgram(p.id);
    glUniform2f(p.Location("uScreen"), static_cast<float>(w), static_cast<float>(h));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    BindDynamic(v);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 12));
    ++drawCalls_;
    glDisable(GL_BLEND);
  }

  //---- Command buffers ---------------------------------------------------------------------------

  void GetTemporary(const RenderCommand& c) {
    // An id names one target at a time. Asking for it again first returns the old target to the
    // pool, where the search below may pick it up at once. Reused targets are not cleared, so a
    // pass must not expect empty pixels.
    ReleaseTemporary(c.id);
    const GLint filter = c.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    for (auto it = pool_.begin(); it != pool_.end(); ++it)
      if (it->width == c.width && it->height == c.height && (it->depth != 0) == (c.depthBits > 0)) {
        Target t = *it;
        pool_.erase(it);
        glBindTexture(GL_TEXTURE_2D, t.color);
        // The pooled texture still has the filter of its last user, and size and depth alone
        // decide the match, so the filter is set anew.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        t.filter = filter;
        temps_[c.id] = t;
        return;
      }
    temps_[c.id] = MakeTarget(c.width, c.height, c.depthBits > 0, filter);
  }

  void ReleaseTemporary(int id) {
    auto it = temps_.find(id);
    // Releasing an unknown id, or the same one twice, does nothing, so a target can't enter the
    // pool a second time.
    if (it == temps_.end()) return;
    pool_.push_back(it->second);
    temps_.erase(it);
  }

  // The target behind an identifier; null for an unknown temporary.
  const Target* TargetOf(RenderTargetIdentifier id) const {
    switch (id.kind) {
      case RenderTargetIdentifier::Kind::CameraColor:
        return surface_ ? &surface_->views[surface_->current] : nullptr;
      case RenderTargetIdentifier::Kind::Temporary: {
        auto it = temps_.find(id.id);
        return it == temps_.end() ? nullptr : &it->second;
      }
      // The camera's depth ends here: passes can sample it through TextureOf, but can't blit into
      // it or copy it with a plain blit.
      default:
        return nullptr;
    }
  }

  GLuint TextureOf(RenderTargetIdentifier id) const {
    if (id.kind == RenderTargetIdentifier::Kind::CameraDepth)
      return surface_ ? surface_->scene.depth : 0;
    // The camera colour goes through Color() because view 0's own colour name is 0, and TargetOf
    // would lead to that.
    if (id.kind == RenderTargetIdentifier::Kind::CameraColor)
      return surface_ ? surface_->Color(surface_->current) : 0;
    const Target* t = TargetOf(id);
    return t ? t->color : 0;
  }

  // Copies colour only, scaled to fit when the sizes differ, and leaves both framebuffer bindings
  // changed.
  void Copy(const Target& from, const Target& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.fbo);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                      from.width == to.width ? GL_NEAREST : GL_LINEAR);
  }

  void Blit(const RenderCommand& c, const CameraFrame& f) {
    const Target* dst = TargetOf(c.destination);
    // Without a surface there is no camera colour target, so blits into it are skipped when the
    // camera draws straight to the window.
    if (!dst) return;
    if (!c.material) {
      const Target* src = TargetOf(c.source);
      // Copying a target onto itself would change nothing, and GL leaves overlapping copies
      // undefined.
      if (src && src != dst) Copy(*src, *dst);
      return;
    }
    const Shader* shader = c.material->GetShader();
    if (!shader) return;
    GLuint source = TextureOf(c.source);
    // Reading and writing one texture is undefined. The camera image is drawn into the
    // other view of its surface, which then holds it; a temporary goes through a scratch copy.
    const bool pingPong = c.source == c.destination &&
                          c.destination.kind == RenderTargetIdentifier::Kind::CameraColor;
    if (pingPong) {
      // `source` was taken from the current view above, so switching only the destination
      // separates reading from writing.
      dst = &surface_->views[1 - surface_->current];
    } else if (c.source == c.destination) {
      if (scratch_.width != dst->width || scratch_.height != dst->height) {
        ReleaseTarget(scratch_);
        scratch_ = MakeTarget(dst->width, dst->height, false, GL_NEAREST);
      }
      Copy(*dst, scratch_);
      source = scratch_.color;
    }
    GlProgram& p = programs_.Get(*shader, c.pass, world_.log);
    // Returning before `current` flips leaves the camera image in the view that still holds it
    // when the shader fails.
    if (!p.id) return;
    glBindFramebuffer(GL_FRAMEBUFFER, dst->fbo);
    glViewport(0, 0, dst->width, dst->height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(p.id);
    // Unit 0 is left free for the source, which is bound as "_MainTex" further down.
    int unit = ApplyMaterial(p, *c.material, 1);
    // Globals are applied after the material, so a global overrides a material value of the same
    // name. "_MainTex" is left out because it stands for the blit's source.
    for (const auto& [name, target] : globalTextures_) {
      const GLint l = p.Location(name);
      if (l < 0 || name == "_MainTex") continue;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, TextureOf(target));
      p.SetSampler(l, unit++);
    }
    if (f.camera->depthTextureMode & kDepthTextureDepth)
      if (const GLint l = p.Location("_CameraDepthTexture"); l >= 0) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, surface_->scene.depth);
        p.SetSampler(l, unit++);
      }
    for (const auto& [name, value] : globalFloats_)
      if (const GLint l = p.Location(name); l >= 0) glUniform1f(l, value);
    // This comes last so that it replaces the texture, or the white default, that ApplyMaterial
    // may have bound for "_MainTex".
    if (const GLint l = p.Location("_MainTex"); l >= 0) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, source);
      p.SetSampler(l, 0);
    }
    if (const GLint l = p.Location("_ProjectionParams"); l >= 0)
      glUniform4f(l, f.camera->nearClipPlane, f.camera->farClipPlane, 0, 0);
    // For a 1280 x 720 window and a 320 x 180 target this sends (320, 180, 4, 4).
    if (const GLint l = p.Location("_ScreenParams"); l >= 0)
      // z, w: window pixels per target pixel, for patterns sized in window pixels.
      glUniform4f(l, static_cast<float>(dst->width), static_cast<float>(dst->height),
                  static_cast<float>(width_) / static_cast<float>(dst->width),
                  static_cast<float>(height_) / static_cast<float>(dst->height));
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++drawCalls_;
    // The other view now holds the camera image, so the next command reads from it.
    if (pingPong) surface_->current ^= 1;
    glActiveTexture(GL_TEXTURE0);
    // Restores the state BeginCamera set, as draw stages may follow this buffer.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
  }

  // The vertices built for one decal, with the size, offset and life token they were built from,
  // so MeshOf can tell when they are out of date.
  struct DecalMesh {
    std::shared_ptr<Life> life;
    Vector2 size;
    float offset = 0;
    MeshData mesh;
    uint64_t version = 0;
  };

  World& world_;
  // Declared before the GL caches: members are destroyed in reverse order, so the caches go while
  // the window still exists.
  SdlWindow window_;
  GlPrograms programs_;
  GlMeshes meshes_;
  GlTextures textures_;
  std::shared_ptr<const Shader> lit_, skyShader_, particleShader_, outline_, overlay_;
  std::shared_ptr<Material> defaultMaterial_, defaultSky_, defaultParticle_;
  GlMesh sky_;
  GLuint quadVao_ = 0, quadVbo_ = 0, dynamicVao_ = 0, dynamicVbo_ = 0;
  Surface full_;                // cameras drawn at the window's size
  Surface grid_;                // cameras drawn at their coarse grid
  Surface* surface_ = nullptr;  // the current camera's; null: it draws straight to the window
  Surface* shown_ = nullptr;    // the last off-screen camera's this frame
  // scratch_ holds the copy for blits that read and write the same temporary; kept_ holds the last
  // finished frame for screenshots.
  Target scratch_, kept_;
  int width_ = 0, height_ = 0;  // the window's drawable size this frame
  // Temporaries in use, by property id. A target is either here or idle in pool_, not in both, so
  // the destructor releases it once.
  std::unordered_map<int, Target> temps_;
  std::vector<Target> pool_;
  std::unordered_map<std::string, RenderTargetIdentifier> globalTextures_;
  std::unordered_map<std::string, float> globalFloats_;
  std::unordered_map<const Renderer*, DecalMesh> decals_;
  // Working memory shared by DrawParticles and DrawTouch; each clears it, fills it and uploads it
  // before returning.
  std::vector<float> scratchVertices_;
  std::vector<float> scratchWeights_;
  // Set by BeginCamera and valid until the next camera begins.
  Matrix4x4 view_, proj_, viewProj_;
  uint64_t cameraStamp_ = 0;
  uint64_t frames_ = 0;
  int drawCalls_ = 0;
  bool hasFrame_ = false;                      // kept_ holds a finished frame
  bool keepFrames_ = false;                    // a screenshot was asked for: keep every frame
  GLuint currentProgram_ = 0;                  // inside DrawList: skips redundant glUseProgram
  const Material* currentMaterial_ = nullptr;  // inside DrawList: skips repeated values
  uint64_t currentMaterialVersion_ = 0;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateGlBackend(World& world, const EngineOptions& options,
                                               std::string& error) {
  auto backend = std::make_unique<GlBackend>(world);
  // On failure `error` says why, and the partly opened backend is destroyed here.
  if (!backend->Open(options, error)) return nullptr;
  return backend;
}

}  // namespace diner::detail
