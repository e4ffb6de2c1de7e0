// The developer layer: a Dear ImGui context of its own for tools drawn with ImGui's widgets
// over the interface. It shares the interface font atlas (its glyphs scaled down to a tool
// size), is fed the world's pointer, wheel, keys and typed text as the devices hold them, and
// leaves its draw lists for the interface's GL backend.
#pragma once

#include <functional>

#include <imgui.h>

namespace diner {
class World;
}

namespace diner::detail {

class FontAtlas;

class DevLayer {
 public:
  // `font` must be built and outlive the layer.
  explicit DevLayer(FontAtlas& font);
  ~DevLayer();
  DevLayer(const DevLayer&) = delete;
  DevLayer& operator=(const DevLayer&) = delete;

  // One ImGui frame of width x height pixels: NewFrame, `widgets`, Render. Costs what the
  // widgets cost; nothing is drawn here.
  void Build(World& world, int width, int height, const std::function<void()>& widgets);
  // The last Build's lists; null before the first.
  const ImDrawData* DrawData() const;

 private:
  void FeedInput(const World& world, int width, int height);

  FontAtlas& font_;
  ImGuiContext* context_ = nullptr;
  bool built_ = false;
};

}  // namespace diner::detail
