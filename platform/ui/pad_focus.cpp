#include "platform/ui/pad_focus.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/detail/element_walk.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"

namespace diner {
namespace {

using detail::ElementParts;
using detail::ElementState;

constexpr float kPointerMoved = 2;  // pixels of mouse travel that hand the menus back

void Collect(GameObject& object, const ElementState& parent, detail::ElementTypes& types,
             std::vector<GameObject*>& objects, std::vector<UiRect>& rects) {
  const ElementParts parts = detail::PartsOf(object, types);
  const ElementState s = detail::Enter(parent, parts);
  if (!s.pointerable || s.alpha <= 0) return;
  const bool focusable = (parts.button && parts.button->interactable) ||
                         (parts.slider && parts.slider->interactable) ||
                         (parts.dropdown && parts.dropdown->interactable);
  if (focusable && s.clip.Contains(s.rect.Center())) {
    objects.push_back(&object);
    rects.push_back(s.rect);
  }
  ElementState inner = s;
  inner.clip = detail::ChildClip(s, parts);
  for (const auto& child : object.Children())
    if (child->ActiveSelf() && !child->IsDestroying())
      Collect(*child, inner, types, objects, rects);
}

}  // namespace

std::vector<PadFocus::Target> PadFocus::Targets(World& world, detail::ElementTypes& types) {
  std::vector<GameObject*> objects;
  std::vector<UiRect> rects;
  for (Canvas* canvas : detail::RootCanvases(world, types))
    Collect(canvas->Owner(), detail::CanvasState(*canvas), types, objects, rects);
  std::vector<Target> targets;
  for (size_t i = 0; i < objects.size(); ++i)
    targets.push_back({objects[i], rects[i].Center(), rects[i]});
  return targets;
}

const PadFocus::Target* PadFocus::Nearest(const std::vector<Target>& targets, const Target& from,
                                          Vector2 direction) {
  const Target* best = nullptr;
  float bestScore = 0;
  bool bestInRow = false;
  for (const Target& t : targets) {
    if (t.object == from.object) continue;
    const Vector2 d = t.centre - from.centre;
    const float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1) continue;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    // Menus are columns of rows: going down reaches the next row wherever its first element
    // sits, going sideways stays in the row.
    const float sideWeight = direction.y != 0 ? 0.5f : 2.0f;
    const float score = along + sideWeight * across;
    // Sideways, an element of the same row beats any other.
    const bool inRow =
        direction.x != 0 && t.rect.y < from.rect.YMax() && from.rect.y < t.rect.YMax();
    if (bestInRow && !inRow) continue;
    if (!best || (inRow && !bestInRow) || score < bestScore)
      best = &t, bestScore = score, bestInRow = inRow;
  }
  return best;
}

Vector2 PadFocus::Direction(Input& input, float dt) {
  Vector2 held;
  const Vector2 stick(input.GetPadAxis(PadAxis::LeftX), -input.GetPadAxis(PadAxis::LeftY));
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
  repeatTimer_ = kRepeatInterval;
  return held;
}

bool PadFocus::Step(GameObject& object, int sign) {
  if (Slider* slider = object.GetComponent<Slider>(); slider && slider->IsActiveAndEnabled()) {
    const float step = slider->wholeNumbers ? 1 : (slider->maxValue - slider->minValue) / 20;
    slider->SetValue(slider->value + step * static_cast<float>(sign));
    return true;
  }
  if (Dropdown* d = object.GetComponent<Dropdown>(); d && d->IsActiveAndEnabled()) {
    const int last = static_cast<int>(d->options.size()) - 1;
    if (last >= 0) d->SetValue(std::clamp(d->value + sign, 0, last));
    return true;
  }
  return false;
}

void PadFocus::Confirm(GameObject& object) {
  if (Button* button = object.GetComponent<Button>(); button && button->IsActiveAndEnabled())
    button->Click();
}

void PadFocus::Update(World& world, detail::ElementTypes& types, float dt) {
  Input& input = world.input;
  const Vector2 pointer = input.PointerPosition();
  const bool pointerMoved = (pointer - lastPointer_).Length() > kPointerMoved;
  lastPointer_ = pointer;
  // In play the cursor is hidden and the pad walks; the menus show it.
  if (!input.PadConnected() || !input.CursorVisible() || pointerMoved) {
    Clear();
    heldDirection_ = {};
    return;
  }
  const bool confirm = input.GetPadButtonDown(PadButton::A);
  const Vector2 direction = Direction(input, dt);
  if (!active_ && !confirm && direction.x == 0 && direction.y == 0) return;

  const std::vector<Target> targets = Targets(world, types);
  const Target* current = nullptr;
  for (const Target& t : targets)
    if (t.object == focused_.Get()) current = &t;
  if (!current) {
    // The first pad touch, or the screen changed under the focus: the top-left element.
    focused_.Reset();
    active_ = !targets.empty();
    const Target* first = nullptr;
    for (const Target& t : targets)
      if (!first || t.centre.y > first->centre.y + 1 ||
          (std::fabs(t.centre.y - first->centre.y) <= 1 && t.centre.x < first->centre.x))
        first = &t;
    if (first) focused_ = first->object;
    if (confirm) input.TakePadButton(PadButton::A);  // the first press only shows the focus
    return;
  }
  if (confirm) {
    input.TakePadButton(PadButton::A);
    Confirm(*current->object);
    return;
  }
  if (direction.x == 0 && direction.y == 0) return;
  if (direction.x != 0 && Step(*current->object, direction.x > 0 ? 1 : -1)) return;
  if (const Target* next = Nearest(targets, *current, direction)) focused_ = next->object;
}

}  // namespace diner
