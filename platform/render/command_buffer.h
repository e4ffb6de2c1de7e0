// Command buffers: the render commands a pass records (temporary targets, global textures,
// copies, draws through a material) and executes on the render context. Buffers come from
// the pipeline's pool by name and go back to it after use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace diner {

class Material;

// A render target: the camera's colour target, its depth texture or a temporary target
// named by a property id (Shader::PropertyToID).
struct RenderTargetIdentifier {
  enum class Kind { None, CameraColor, CameraDepth, Temporary };
  Kind kind = Kind::None;
  int id = 0;  // property id of a temporary target

  static RenderTargetIdentifier CameraColor() { return {Kind::CameraColor, 0}; }
  static RenderTargetIdentifier CameraDepth() { return {Kind::CameraDepth, 0}; }
  static RenderTargetIdentifier Temporary(int propertyId) { return {Kind::Temporary, propertyId}; }
  bool operator==(const RenderTargetIdentifier&) const = default;
};

enum class RenderTextureFormat { Default, DefaultHdr };

struct RenderCommand {
  enum class Type { GetTemporary, ReleaseTemporary, SetGlobalTexture, SetGlobalFloat, Blit };
  Type type = Type::Blit;
  int id = 0;  // property id (GetTemporary, ReleaseTemporary, SetGlobal*)
  int width = 0, height = 0, depthBits = 0;
  FilterMode filter = FilterMode::Point;
  RenderTargetIdentifier source, destination;
  std::shared_ptr<Material> material;  // Blit through a material; null for a plain copy
  int pass = 0;                        // shader pass of that material
  float value = 0;                     // SetGlobalFloat
};

class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = "") : name(std::move(name)) {}
  std::string name;

  // A temporary target of the given size, released when the camera has finished rendering.
  void GetTemporaryRT(int propertyId, int width, int height, int depthBits = 0,
                      FilterMode filter = FilterMode::Point,
                      RenderTextureFormat format = RenderTextureFormat::Default);
  void ReleaseTemporaryRT(int propertyId);
  // Binds a target as a texture every shader can sample under that name.
  void SetGlobalTexture(std::string_view property, RenderTargetIdentifier target);
  void SetGlobalFloat(std::string_view property, float value);
  // Plain copy of `source` into `destination`.
  void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination);
  // Draws `source` into `destination` through `material`'s shader pass `pass`; the source
  // is bound as "_MainTex". The material is shared, not copied: record it after setting it.
  void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
            std::shared_ptr<Material> material, int pass = 0);
  void Clear() { commands_.clear(); }

  const std::vector<RenderCommand>& Commands() const { return commands_; }

 private:
  RenderCommand& Add(RenderCommand::Type type);
  std::vector<RenderCommand> commands_;
};

// Pooled buffers: Get and Release instead of allocating every frame.
class CommandBufferPool {
 public:
  // A cleared buffer carrying `name`; hand it back with Release.
  CommandBuffer* Get(std::string_view name);
  void Release(CommandBuffer* buffer);
  size_t Allocated() const { return all_.size(); }

 private:
  std::vector<std::unique_ptr<CommandBuffer>> all_;
  std::vector<CommandBuffer*> free_;
};

}  // namespace diner
