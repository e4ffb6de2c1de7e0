// What layout, hit testing and drawing share: the interface parts of one object, the state
// a walk down the tree carries (rectangle, clip, alpha, pointer flags), and the canvases.
#pragma once

#include <vector>

#include "platform/ui/ui_rect.h"

namespace diner {
class Button;
class Canvas;
class Dropdown;
class FadeGroup;
class GameObject;
class Image;
class Label;
class PointerHandler;
class RectTransform;
class ScrollView;
class Slider;
class TextInput;
class World;
}  // namespace diner

namespace diner::detail {

// The enabled interface components of one object (null where it has none).
struct ElementParts {
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  FadeGroup* fade = nullptr;
  Image* image = nullptr;
  Label* label = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  Dropdown* dropdown = nullptr;
  TextInput* input = nullptr;
  ScrollView* scroll = nullptr;
  bool handler = false;  // some enabled component is a PointerHandler
};
// One pass over the object's components.
ElementParts PartsOf(const GameObject& object);

struct ElementState {
  UiRect rect;              // canvas units
  UiRect clip;              // what may show, canvas units
  float alpha = 1;          // product of the fade groups above and here
  bool pointerable = true;  // no fade group above turned the pointer off
  bool blocking = false;    // under a fade group that keeps the pointer from the game
};
// The state of an object with `parts` under a parent in state `parent`.
ElementState Enter(const ElementState& parent, const ElementParts& parts);
// The clip its children get (a clipping scroll view narrows it).
UiRect ChildClip(const ElementState& own, const ElementParts& parts);

// The canvases at the top of their trees, active and enabled, lowest sort order first
// (scene order among equals).
std::vector<Canvas*> RootCanvases(const World& world);
// The state a canvas's own object starts with.
ElementState CanvasState(const Canvas& canvas);

// The enabled PointerHandler components of an active object.
std::vector<PointerHandler*> HandlersOf(const GameObject& object);

}  // namespace diner::detail
