// The interface service: lays out every canvas, routes the pointer and the keyboard to the
// elements, and draws them through Dear ImGui draw lists onto the window (headless runs do
// everything but the drawing). Frame order: in the input phase, layout, pointer events and
// text typing, then Input::TakePointer / TakeKeyboard when the interface used them; in the
// render phase, layout again and (windowed) the draw lists, drawn after the 3D scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/ui/ui_rect.h"

namespace diner {

class Canvas;
class Dropdown;
class GameObject;
class Label;
class TextInput;
class World;
struct TextRun;

// One laid-out glyph of a label, for drawing and for tests.
struct GlyphPlacement {
  char32_t codePoint = 0;
  float x = 0, y = 0;  // left of the glyph and top of its line, from the text block's top-left
  float advance = 0;
  Color color;
  int line = 0;
};

class UiService : public Service {
 public:
  UiService(World& world, bool drawing);
  ~UiService() override;

  //---- State for game code and tests ----------------------------------------------------------
  // The object whose handler gets presses under the pointer now; null when none.
  GameObject* Hovered() const;
  // The object pressed and not yet released; null when none.
  GameObject* Pressed() const;
  // The field that has the keyboard; null when none.
  TextInput* Focused() const;
  void SetFocus(TextInput* field);  // null clears
  // True when the interface took the pointer this frame.
  bool PointerOverInterface() const { return pointerTaken_; }

  //---- Layout and text --------------------------------------------------------------------------
  // Lays out every canvas now (vertical layouts, then scroll positions). Cheap to repeat.
  void Layout();
  // Lays `text` out in lines no wider than `wrapWidth` (no wrap when <= 0). The font is
  // built on first use (ASCII plus the generated glyph list).
  std::vector<GlyphPlacement> LayoutText(const std::vector<TextRun>& runs, float fontSize,
                                         float wrapWidth, float lineSpacing, int* lineCount,
                                         Vector2* size);
  // The font's file (found through fontconfig), "" when the built-in fallback is used.
  const std::string& FontFile();
  // Builds the font atlas again; returns its glyph count (benchmarks).
  int RebuildFont();

  //---- Drawing ---------------------------------------------------------------------------------
  // Builds this frame's draw lists for a window of the given size and returns the number of
  // vertices; the windowed backend then hands them to OpenGL. Benchmarks call it headless.
  int BuildDrawLists(int width, int height);

  //---- Service hooks ---------------------------------------------------------------------------
  void OnInputPhase() override;
  void OnRenderPhase() override;
  void OnSceneUnloading() override;

  struct Impl;

 private:
  std::vector<Canvas*> SortedCanvases() const;
  void RoutePointer();
  void RouteKeyboard();

  World& world_;
  bool drawing_;
  std::unique_ptr<Impl> impl_;
  std::vector<Ref<GameObject>> hoverChain_;  // hit object and ancestors, hit first
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  Ref<TextInput> focused_;
  Ref<Dropdown> openDropdown_;
  Vector2 lastPointer_;
  bool pointerTaken_ = false;
  float repeatTimer_ = 0;  // key repeat of Backspace, Delete and the arrows
};

}  // namespace diner
