/*
 * Lets a gamepad walk the interface's buttons, sliders and dropdowns. Each Update first decides
 * whether the pad or the mouse is in charge, then turns the pad's state into at most one step or
 * confirmation. The targets are collected afresh from the canvases when needed, and the focused
 * object is looked up among them, so a control that has gone loses the focus by itself. Step gets
 * sideways input before Nearest may move the focus, and ScrollIntoView follows each move.
 */
#include "platform/ui/pad_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/detail/element_walk.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace diner {
namespace {

using detail::ElementParts;
using detail::ElementState;

constexpr float kPointerMoved = 2;  // pixels of mouse travel that hand the menus back

struct Scroller {
  ScrollView* view = nullptr;  // the scroll view an element is in; null when none
  UiRect rect;                 // the view's own rectangle
};

void Collect(GameObject& object, const ElementState& parent, const Scroller& scroller,
             detail::ElementTypes& types, std::vector<PadFocus::Target>& out) {
  const ElementParts parts = detail::PartsOf(object, types);
  const ElementState s = detail::Enter(parent, parts);
  // Ends the walk for the whole subtree, not just for this element.
  if (!s.pointerable || s.alpha <= 0) return;
  const bool focusable = (parts.button && parts.button->interactable) ||
                         (parts.slider && parts.slider->interactable) ||
                         (parts.dropdown && parts.dropdown->interactable);
  // What a scroll view hides can be reached: the focus scrolls it into view.
  if (focusable && (scroller.view || s.clip.Contains(s.rect.Center())))
    out.push_back({&object, s.rect.Center(), s.rect, scroller.view, scroller.rect});
  ElementState inner = s;
  inner.clip = detail::ChildClip(s, parts);
  // Children belong to the innermost scroll view; the view's own object still belongs to the outer
  // one.
  const Scroller innerScroller = parts.scroll ? Scroller{parts.scroll, s.rect} : scroller;
  for (const auto& child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroying())
      Collect(*child, inner, innerScroller, types, out);
}

// Two elements of one row: their heights overlap.
bool Overlap(const PadFocus::Target& a, const PadFocus::Target& b) {
  // Strict comparisons, so rows that merely touch stay separate.
  return a.rect.y < b.rect.YMax() && b.rect.y < a.rect.YMax();
}

// Scrolls the target's view so that the whole target shows.
void ScrollIntoView(const PadFocus::Target& t) {
  ScrollView* view = t.scroll;
  if (!view || !view->IsActiveAndEnabled()) return;
  const float hidden = view->HiddenHeight();
  // Also guards the divisions below.
  if (hidden <= 0) return;
  float p = view->VerticalNormalizedPosition();
  // The position is a fraction of the hidden height and rises towards the top: with 400 hidden, a
  // target 100 above the view moves it from 0.5 to 0.75.
  if (t.rect.YMax() > t.viewRect.YMax()) p += (t.rect.YMax() - t.viewRect.YMax()) / hidden;
  if (t.rect.y < t.viewRect.y) p -= (t.viewRect.y - t.rect.y) / hidden;
  view->SetVerticalNormalizedPosition(Clamp01(p));
}

}  // namespace

std::vector<PadFocus::Target> PadFocus::Targets(World& world, detail::ElementTypes& types) {
  std::vector<Target> targets;
  for (Canvas* canvas : detail::RootCanvases(world, types))
    Collect(canvas->Owner(), detail::CanvasState(*canvas), {}, types, targets);
  return targets;
}

const PadFocus::Target* PadFocus::Nearest(const std::vector<Target>& targets, const Target& from,
                                          Vector2 direction) {
  // along is the distance in the pushed direction, across the sideways offset from it; both assume
  // a unit direction along one axis.
  auto along = [&](const Target& t) {
    return (t.centre.x - from.centre.x) * direction.x + (t.centre.y - from.centre.y) * direction.y;
  };
  auto across = [&](const Target& t) {
    return std::fabs((t.centre.x - from.centre.x) * direction.y -
                     (t.centre.y - from.centre.y) * direction.x);
  };
  std::vector<const Target*> ahead;
  for (const Target& t : targets)
    if (t.object != from.object && along(t) > 1) ahead.push_back(&t);
  if (ahead.empty()) return nullptr;
  const Target* best = nullptr;
  if (direction.y != 0) {
    // Menus are columns of rows: up or down goes to the next row, to its element nearest
    // straight on.
    const Target* nearest = ahead.front();
    for (const Target* t : ahead)
      if (along(*t) < along(*nearest)) nearest = t;
    for (const Target* t : ahead)
      if (Overlap(*t, *nearest) && (!best || across(*t) < across(*best))) best = t;
    return best;
  }
  // Sideways stays in the row when the row goes on; else the nearest that way.
  bool bestInRow = false;
  float bestScore = 0;
  for (const Target* t : ahead) {
    const bool row = Overlap(*t, from);
    // Being off course costs double: 100 ahead and 10 aside scores 120 and beats 60 ahead and 40
    // aside at 140. A control in the same row wins over one outside it whatever the scores.
    const float score = along(*t) + 2 * across(*t);
    if (bestInRow && !row) continue;
    if (!best || (row && !bestInRow) || score < bestScore)
      best = t, bestScore = score, bestInRow = row;
  }
  return best;
}

// Gives a step at once on a new direction, the next after kRepeatDelay, and further ones at
// kRepeatInterval.
Vector2 PadFocus::Direction(Input& input, float dt) {
  Vector2 held;
  // The stick's y is negated to match the canvas, where up is positive.
  const Vector2 stick(input.GetPadAxis(PadAxis::LeftX), -input.GetPadAxis(PadAxis::LeftY));
  // Vertical is tested first, so a diagonal push counts as up or down.
  if (input.GetPadButton(PadButton::DPadUp) || stick.y > kStickPush)
    held = {0, 1};
  else if (input.GetPadButton(PadButton::DPadDown) || stick.y < -kStickPush)
    held = {0, -1};
  else if (input.GetPadButton(PadButton::DPadLeft) || stick.x < -kStickPush)
    held = {-1, 0};
  else if (input.GetPadButton(PadButton::DPadRight) || stick.x > kStickPush)
    held = {1, 0};
  for (PadButton b :
       {PadButton::DPadUp, PadButton::DPadDown, PadButton::DPadLeft, PadButton::DPadRight})
    input.TakePadButton(b);
  if (held.x == 0 && held.y == 0) {
    // Forgetting the direction makes the next push act immediately instead of waiting for the
    // repeat timer.
    heldDirection_ = {};
    return {};
  }
  if (held.x != heldDirection_.x || held.y != heldDirection_.y) {
    heldDirection_ = held;
    repeatTimer_ = kRepeatDelay;
    return held;
  }
  repeatTimer_ -= dt;
  if (repeatTimer_ > 0) return {};
  // Restarted rather than accumulated, so a long frame yields one step, not a burst.
  repeatTimer_ = kRepeatInterval;
  return held;
}

bool PadFocus::Step(GameObject& object, int sign) {
  if (Slider* slider = object.GetComponent<Slider>(); slider && slider->IsActiveAndEnabled()) {
    // A twentieth of the range unless whole numbers are asked for: 0 to 10 moves by 0.5.
    const float step = slider->wholeNumbers ? 1 : (slider->maxValue - slider->minValue) / 20;
    slider->SetValue(slider->value + step * static_cast<float>(sign));
    return true;
  }
  if (Dropdown* d = object.GetComponent<Dropdown>(); d && d->IsActiveAndEnabled()) {
    const int last = static_cast<int>(d->options.size()) - 1;
    // The check keeps std::clamp from an upper bound of -1. True is returned even at either end or
    // with no options, so sideways input does not leave a dropdown.
    if (last >= 0) d->SetValue(std::clamp(d->value + sign, 0, last));
    return true;
  }
  return false;
}

void PadFocus::Confirm(GameObject& object) {
  // Sliders and dropdowns ignore the confirm button; they are changed sideways through Step.
  if (Button* button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled())
    button->Click();
}

void PadFocus::Update(World& world, detail::ElementTypes& types, float dt) {
  Input& input = world.input;
  const Vector2 pointer = input.PointerPosition();
  const bool pointerMoved = (pointer - lastPointer_).Length() > kPointerMoved;
  // Updated on each call, so the threshold applies to travel since the last Update, not to slow
  // drift adding up.
  lastPointer_ = pointer;
  // In play the cursor is hidden and the pad walks; the menus show it.
  if (!input.PadConnected() || !input.CursorVisible() || pointerMoved) {
    Clear();
    // A direction still held when the pad takes over again then counts as a new push.
    heldDirection_ = {};
    return;
  }
  const bool confirm = input.GetPadButtonDown(PadButton::A);
  const Vector2 direction = Direction(input, dt);
  // Until a press arrives there is no focus to show, and the targets need not be collected.
  if (!active_ && !confirm && direction.x == 0 && direction.y == 0) return;

  const std::vector<Target> targets = Targets(world, types);
  const Target* current = nullptr;
  for (const Target& t : targets)
    if (t.object == focused_.Get()) current = &t;
  if (!current) {
    // The first pad touch, or the screen changed under the focus: the top-left element.
    focused_.Reset();
    // With no targets the focus stays inactive and waits for another press.
    active_ = !targets.empty();
    const Target* first = nullptr;
    // Highest centre first; centres within 1 unit count as one row, where the leftmost wins. At
    // heights 500.4 and 500 with x 300 and 100, the second is chosen.
    for (const Target& t : targets)
      if (!first || t.centre.y > first->centre.y + 1 ||
          (std::fabs(t.centre.y - first->centre.y) <= 1 && t.centre.x < first->centre.x))
        first = &t;
    if (first) {
      focused_ = first->object;
      ScrollIntoView(*first);
    }
    if (confirm) input.TakePadButton(PadButton::A);  // the first press only shows the focus
    return;
  }
  if (confirm) {
    // Taken before the click runs, and nothing uses the targets afterwards, since the button's
    // listeners may change the screen.
    input.TakePadButton(PadButton::A);
    Confirm(*current->object);
    return;
  }
  if (direction.x == 0 && direction.y == 0) return;
  // A slider or dropdown consumes left and right, so the focus leaves it by up or down.
  if (direction.x != 0 && Step(*current->object, direction.x > 0 ? 1 : -1)) return;
  // With nothing in that direction the focus stays where it is; there is no wrap-around.
  if (const Target* next = Nearest(targets, *current, direction)) {
    focused_ = next->object;
    ScrollIntoView(*next);
  }
}

}  // namespace diner
