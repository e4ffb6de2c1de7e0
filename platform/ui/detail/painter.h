// Turns the element trees of the canvases into one Dear ImGui draw list in window pixels:
// images, control visuals and glyphs, clipped by scroll views, open dropdown lists on top.
#pragma once

#include <memory>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/ui/detail/element_walk.h"
#include "platform/ui/label.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"

namespace diner {
class UiService;
struct Texture;
}  // namespace diner

namespace diner::detail {

class FontAtlas;

// Texture ids in the draw list: the font atlas, or an index into Textures() plus kFirstImage.
inline constexpr intptr_t kAtlasTexture = 1;
inline constexpr intptr_t kFirstImage = 2;

class Painter {
 public:
  Painter(UiService& ui, FontAtlas& font, ElementTypes& types);

  // Rebuilds the list for a window of width x height pixels. `time` drives the caret blink.
  void Build(const std::vector<Canvas*>& canvases, int width, int height, float time);
  const ImDrawList& List() const { return list_; }
  // The image textures the list refers to, kept alive until the next Build.
  const std::vector<std::shared_ptr<Texture>>& Textures() const { return textures_; }

 private:
  struct Frame {
    float scale = 1;   // pixels per canvas unit
    float height = 0;  // window height, pixels
  };
  void Walk(const GameObject& object, const ElementState& parent, const Frame& f);
  void DrawElement(const ElementParts& parts, const ElementState& s, const Frame& f);
  void DrawText(const std::vector<TextRun>& runs, float fontSize, TextAnchor anchor,
                const UiRect& rect, float alpha, const Frame& f);
  void DrawLayout(const TextLayout& layout, float fontSize, TextAnchor anchor, const UiRect& rect,
                  float alpha, const Frame& f);
  void DrawOpenList(const Dropdown& dropdown, const Frame& f);
  void FillRect(const UiRect& r, Color c, const Frame& f);
  // The gamepad's focus around an element.
  void DrawFocusFrame(const UiRect& r, const Frame& f);
  ImVec2 ToPixels(float x, float y, const Frame& f) const {
    return {x * f.scale, f.height - y * f.scale};
  }

  UiService& ui_;
  FontAtlas& font_;
  ElementTypes& types_;
  ImDrawListSharedData shared_;
  ImDrawList list_;
  std::vector<std::shared_ptr<Texture>> textures_;
  std::vector<const Dropdown*> openLists_;
  float time_ = 0;
};

}  // namespace diner::detail
