// What layout, hit testing and drawing share: the interface parts of one object, the state
// a walk down the tree carries (rectangle, clip, alpha, pointer flags), and the canvases.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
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
class VerticalLayout;
class World;
class Component;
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
  VerticalLayout* layout = nullptr;
  bool handler = false;  // some enabled component is a PointerHandler
};

// Which interface roles a component's class plays, worked out once per class: a walk asks
// for every component of every element each frame, and casts cost more than a lookup.
class ElementTypes {
 public:
  enum : uint32_t {
    kCanvas = 1 << 0,
    kRect = 1 << 1,
    kFade = 1 << 2,
    kImage = 1 << 3,
    kLabel = 1 << 4,
    kButton = 1 << 5,
    kSlider = 1 << 6,
    kDropdown = 1 << 7,
    kInput = 1 << 8,
    kScroll = 1 << 9,
    kLayout = 1 << 10,
    kHandler = 1 << 11
  };
  uint32_t RolesOf(const Component& c);

 private:
  std::unordered_map<const std::type_info*, uint32_t> roles_;
};

// One pass over the object's enabled components.
ElementParts PartsOf(const GameObject& object, ElementTypes& types);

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
std::vector<Canvas*> RootCanvases(const World& world, ElementTypes& types);
// The same into `out`, whose room the caller keeps: what runs every frame.
void RootCanvases(const World& world, ElementTypes& types, std::vector<Canvas*>& out);
// The state a canvas's own object starts with.
ElementState CanvasState(const Canvas& canvas);

// How many parents `object` has.
int Depth(const GameObject& object);

// The enabled PointerHandler components of an active object.
std::vector<PointerHandler*> HandlersOf(const GameObject& object);

}  // namespace diner::detail
