/*
 * Records render work as a list of commands and recycles the buffers that hold those lists. The
 * recording methods go through Add, which appends a default RenderCommand of the given type, and
 * then fill in the fields that type uses; nothing is drawn here. The pool owns its buffers in all_
 * and lists the idle ones in free_, so a pointer from Get stays valid as long as the pool lives.
 */
#include "platform/render/command_buffer.h"

#include <algorithm>

#include "platform/render/shader.h"

namespace diner {

// The reference points into commands_, and the next Add may reallocate that vector, so finish
// filling one command before recording another.
RenderCommand& CommandBuffer::Add(RenderCommand::Type type) {
  commands_.emplace_back();
  commands_.back().type = type;
  return commands_.back();
}

void CommandBuffer::GetTemporaryRT(int propertyId, int width, int height, int depthBits,
                                   FilterMode filter, RenderTextureFormat) {
  RenderCommand& c = Add(RenderCommand::Type::GetTemporary);
  c.id = propertyId;
  // Sizes of 0 or below become 1, because the GL backend later divides by a target's width and
  // height.
  c.width = std::max(1, width);
  c.height = std::max(1, height);
  c.depthBits = depthBits;
  c.filter = filter;
}

void CommandBuffer::ReleaseTemporaryRT(int propertyId) {
  RenderCommand& c = Add(RenderCommand::Type::ReleaseTemporary);
  c.id = propertyId;
}

void CommandBuffer::SetGlobalTexture(std::string_view property, RenderTargetIdentifier target) {
  RenderCommand& c = Add(RenderCommand::Type::SetGlobalTexture);
  c.id = Shader::PropertyToID(property);
  c.source = target;
}

void CommandBuffer::SetGlobalFloat(std::string_view property, float value) {
  RenderCommand& c = Add(RenderCommand::Type::SetGlobalFloat);
  c.id = Shader::PropertyToID(property);
  c.value = value;
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination) {
  Blit(source, destination, nullptr, 0);
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         std::shared_ptr<Material> material, int pass) {
  RenderCommand& c = Add(RenderCommand::Type::Blit);
  c.source = source;
  c.destination = destination;
  c.material = std::move(material);
  c.pass = pass;
}

CommandBuffer* CommandBufferPool::Get(std::string_view name) {
  CommandBuffer* b = nullptr;
  if (!free_.empty()) {
    b = free_.back();
    free_.pop_back();
  } else {
    all_.push_back(std::make_unique<CommandBuffer>());
    b = all_.back().get();
  }
  b->Clear();
  b->name = std::string(name);
  return b;
}

void CommandBufferPool::Release(CommandBuffer* buffer) {
  // Null and already idle buffers are ignored: listed twice in free_, one buffer would go to two
  // Get calls at once.
  if (!buffer || std::find(free_.begin(), free_.end(), buffer) != free_.end()) return;
  const bool ours =
      std::any_of(all_.begin(), all_.end(), [buffer](const auto& b) { return b.get() == buffer; });
  if (!ours) return;
  buffer->Clear();
  free_.push_back(buffer);
}

}  // namespace diner
