// The interface service: lays out every canvas, routes the pointer and the keyboard to the
// elements, and draws them through Dear ImGui draw lists onto the window (headless runs do
// everything but the drawing). Frame order: in the input phase, layout, pointer events and
// text typing, then Input::TakePointer / TakeKeyboard when the interface used them; in the
// render phase, layout again and (windowed) the draw lists, drawn after the 3D scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"
#include "platform/ui/pad_focus.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_rect.h"

namespace diner {

class Canvas;
class Dropdown;
class GameObject;
class Label;
class TextInput;
class World;
struct PointerEvent;
struct TextRun;

class UiService : public Service {
 public:
  // `drawing`: a window is there to draw into (the render hook calls DrawFrame).
  UiService(World& world, bool drawing);
  ~UiService() override;
  bool Drawing() const { return drawing_; }

  // The language the command line chose for this run's texts ("zh", "en"); empty: the game's
  // stored choice holds.
  std::string runLanguage;

  //---- State for game code and tests -------------------------------------------------------------
  // The object whose handler gets presses under the pointer now; null when none.
  GameObject* Hovered() const;
  // The object pressed and not yet released; null when none.
  GameObject* Pressed() const;
  // The field that has the keyboard; null when none.
  TextInput* Focused() const;
  void SetFocus(TextInput* field);  // null clears
  // The dropdown whose list is open, at most one (Dropdown::Open and Close keep it).
  Dropdown* OpenDropdown() const { return openDropdown_.Get(); }
  void SetOpenDropdown(Dropdown* dropdown);
  // The element the gamepad has focused in the menus; null when none.
  GameObject* PadFocused() const { return padFocus_.Focused(); }
  // True when the interface took the pointer this frame.
  bool PointerOverInterface() const { return pointerTaken_; }

  //---- Layout and text ---------------------------------------------------------------------------
  // Lays out every canvas now (vertical layouts, then scroll positions). Cheap to repeat.
  void Layout();
  // Lays runs out in lines no wider than `wrapWidth` (no wrap when <= 0), breaking at spaces
  // and between CJK characters. The font is built on first use (ASCII plus the generated
  // glyph list). Linear in the text's length.
  TextLayout LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                        float lineSpacing = 1);
  // A label's text laid out at `width`, cached by text and settings until a frame passes
  // without it (labels are measured and drawn several times a frame). The reference lives
  // until the end of the frame.
  const TextLayout& LayoutLabel(const Label& label, float width);
  // The font's file (found through fontconfig), "" when the built-in fallback is used.
  const std::string& FontFile();
  // Builds the font atlas again; returns its glyph count (benchmarks).
  int RebuildFont();
  // Glyphs in the atlas: ASCII, Latin-1, the glyph list, and text shown outside the list,
  // which is added at the end of the frame that first shows it.
  int GlyphCount();

  //---- Drawing -----------------------------------------------------------------------------------
  // Builds this frame's draw lists for a window of the given size and returns the number of
  // vertices; the windowed backend then hands them to OpenGL. Benchmarks call it headless.
  int BuildDrawLists(int width, int height);
  //---- The developer layer -----------------------------------------------------------------------
  // Dear ImGui's own windows over every canvas, for developer tools: `widgets` runs once a
  // frame in the render phase, between ImGui's NewFrame and Render, in a context of its own
  // that shares the interface font and is fed the frame's pointer, wheel, keys and typed text.
  // Headless runs build the windows too (and draw nothing), so a tool behaves the same there.
  // The layer does not take the input: its tool does (Input::TakePointer, TakeKeyboard).
  // An empty function removes the layer.
  void SetDevLayer(std::function<void()> widgets);
  bool HasDevLayer() const;

  // Builds and draws with OpenGL; the render service's interface hook calls it with the
  // context current. Not for headless runs.
  void DrawFrame(int width, int height);

  //---- Service hooks -----------------------------------------------------------------------------
  void OnInputPhase() override;
  void OnRenderPhase() override;
  void OnEndOfFrame() override;
  void OnSceneUnloading() override;

 private:
  struct Impl;

  void RoutePointer();
  void RouteKeyboard();
  void LayoutForRender();
  int Paint(int width, int height);
  void BuildDevLayer(int width, int height);
  bool RouteOpenDropdown(const PointerEvent& e, bool down, bool up);
  void UpdateHover(GameObject* hit, const PointerEvent& e);

  World& world_;
  bool drawing_;
  std::unique_ptr<Impl> impl_;
  std::vector<Ref<GameObject>> hoverChain_;  // hit object and ancestors, hit first
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  Ref<TextInput> focused_;
  Ref<Dropdown> openDropdown_;
  PadFocus padFocus_;
  Vector2 lastPointer_;
  bool pointerTaken_ = false;
  // The last full routing: the button as it found it and whether a frame with nothing new
  // takes the pointer; not valid after a frame the cursor was locked or a dropdown list had it.
  struct Routed {
    bool valid = false;
    bool held = false;
    bool taken = false;
  } routed_;
  bool swallowPress_ = false;  // the press that closed a dropdown list, until it ends
  Key repeatKey_ = Key::None;  // key repeat of Backspace, Delete and the arrows
  float repeatTimer_ = 0;
};

}  // namespace diner
