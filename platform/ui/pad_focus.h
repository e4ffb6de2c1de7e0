// Menus with the gamepad: one button, slider or dropdown of the shown screens has the pad's
// focus, drawn as a frame around it. The d-pad or the left stick moves the focus to the
// nearest element that way, A clicks a button, left and right step a slider or a dropdown.
// B is left to the game (it goes back). The focus is there while the cursor is shown (the
// menus) and a pad has been used; moving the mouse hands the menus back to the pointer.
// Owned by the UiService, run in its input phase.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_rect.h"

namespace diner {

class GameObject;
class Input;
class ScrollView;
class World;

namespace detail {
class ElementTypes;
}

class PadFocus {
 public:
  // Seconds a direction is held before it repeats, then between repeats.
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.15f;
  static constexpr float kStickPush = 0.5f;  // of the left stick's throw, to move the focus

  // One frame: reads the pad, moves the focus, clicks, steps; takes the pad buttons it used.
  void Update(World& world, detail::ElementTypes& types, float dt);
  // The element with the focus; null when none (or the pointer has the menus).
  GameObject* Focused() const { return focused_.Get(); }
  void Clear() { focused_.Reset(), active_ = false; }

  // One element the focus can go to this frame.
  struct Target {
    GameObject* object = nullptr;
    Vector2 centre;  // canvas units
    UiRect rect;
    ScrollView* scroll = nullptr;  // the scroll view it is in, scrolled to show it
    UiRect viewRect;               // that view's rectangle
  };

 private:
  // The direction asked this frame (x right, y up), after the repeat; zero when none.
  Vector2 Direction(Input& input, float dt);
  static std::vector<Target> Targets(World& world, detail::ElementTypes& types);
  static const Target* Nearest(const std::vector<Target>& targets, const Target& from,
                               Vector2 direction);
  // Left or right on a slider or a dropdown: true when it took the step.
  static bool Step(GameObject& object, int sign);
  static void Confirm(GameObject& object);

  Ref<GameObject> focused_;
  bool active_ = false;  // a pad has moved the focus since the pointer last moved
  Vector2 lastPointer_;
  Vector2 heldDirection_;
  float repeatTimer_ = 0;
};

}  // namespace diner
