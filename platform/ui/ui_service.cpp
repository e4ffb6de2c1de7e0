#include "platform/ui/ui_service.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/core/small_sort.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/detail/dev_layer.h"
#include "platform/ui/detail/element_walk.h"
#include "platform/ui/detail/font_atlas.h"
#include "platform/ui/detail/gl_backend.h"
#include "platform/ui/detail/hit_list.h"
#include "platform/ui/detail/painter.h"
#include "platform/ui/detail/text_layouter.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"
#include "platform/ui/vertical_layout.h"

namespace diner {

struct UiService::Impl {
  struct CachedLayout {
    TextLayout layout;
    int64_t frame = 0;  // last frame it was asked for
  };
  detail::ElementTypes types;
  std::unordered_map<std::string, CachedLayout> labelLayouts;
  std::unique_ptr<detail::FontAtlas> font;
  std::unique_ptr<detail::Painter> painter;
  std::unique_ptr<detail::GlBackend> gl;
  bool glFailed = false;
  int64_t renderLayoutFrame = -1;  // the frame whose render phase has laid out
  // The root canvases, one list for each walk that gathers them, kept from frame to frame.
  std::vector<Canvas*> pointerCanvases, paintCanvases;
  detail::HitList hits;  // what catches the pointer, built again when the interface changed
  // Layout's: the layouts and scroll views under a canvas, parents first, each layout with the
  // layout of its parent (or null), gathered again when the world's structure changed.
  std::vector<VerticalLayout*> layouts;
  std::vector<const VerticalLayout*> arrangers;
  std::vector<ScrollView*> scrolls;
  uint64_t layoutStructure = 0;
  uint64_t fontGeneration = 1;            // bumped when text measures differently
  std::function<void()> devWidgets;       // SetDevLayer
  std::unique_ptr<detail::DevLayer> dev;  // made for the first layer; after `font`, gone first

  detail::FontAtlas& Font(Log& log) {
    if (!font) {
      font = std::make_unique<detail::FontAtlas>();
      font->Build(log);
    }
    return *font;
  }
};

namespace {

constexpr float kRepeatDelay = 0.45f;     // seconds a key is held before it repeats
constexpr float kRepeatInterval = 0.04f;  // seconds between repeats
constexpr size_t kLayoutCacheSize = 512;  // labels kept laid out before unused ones go

// Whether the interface lays `object` out: under an enabled canvas, nothing on the way being
// destroyed.
bool UnderCanvas(const GameObject& object) {
  bool canvas = false;
  for (const GameObject* o = &object; o; o = o->Parent()) {
    if (o->IsDestroying()) return false;
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) canvas = true;
  }
  return canvas;
}

template <class T>
void ParentsFirst(std::vector<T*>& components) {
  SmallStableSort(components, [](const T* a, const T* b) {
    return detail::Depth(a->Owner()) < detail::Depth(b->Owner());
  });
}

// The object that gets presses for a hit: the hit itself or its nearest ancestor with handlers.
GameObject* HandlerObject(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent()) {
    if (!detail::HandlersOf(*o).empty()) return o;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

template <class Fn>
void Deliver(GameObject* object, Fn fn) {
  if (!object) return;
  for (PointerHandler* h : detail::HandlersOf(*object))
    fn(*h);
}

}  // namespace

UiService::UiService(World& world, bool drawing)
    : world_(world), drawing_(drawing), impl_(std::make_unique<Impl>()) {}

UiService::~UiService() = default;

GameObject* UiService::Hovered() const {
  return hovered_.Get();
}
GameObject* UiService::Pressed() const {
  return pressed_.Get();
}
TextInput* UiService::Focused() const {
  return focused_.Get();
}

void UiService::SetFocus(TextInput* field) {
  if (field && !field->IsActiveAndEnabled()) field = nullptr;
  focused_ = field;
  repeatKey_ = Key::None;
}

void UiService::SetOpenDropdown(Dropdown* dropdown) {
  Dropdown* old = openDropdown_.Get();
  openDropdown_ = dropdown;
  if (old && old != dropdown && old->IsOpen()) old->Close();
}

//---- Layout and text -----------------------------------------------------------------------------

void UiService::Layout() {
  // The layouts from the world's index rather than a walk over every element, parents first
  // (a child's width comes from its parent's arrangement); each arranges only when what it
  // reads changed.
  Impl& d = *impl_;
  if (d.layoutStructure != world_.StructureVersion()) {
    d.layoutStructure = world_.StructureVersion();
    world_.EnabledInto(d.layouts);
    std::erase_if(d.layouts, [](const VerticalLayout* l) { return !UnderCanvas(l->Owner()); });
    ParentsFirst(d.layouts);
    d.arrangers.clear();
    for (const VerticalLayout* layout : d.layouts) {
      const GameObject* parent = layout->Owner().Parent();
      d.arrangers.push_back(parent ? parent->GetComponent<VerticalLayout>() : nullptr);
    }
    world_.EnabledInto(d.scrolls);
    std::erase_if(d.scrolls, [](const ScrollView* s) { return !UnderCanvas(s->Owner()); });
    ParentsFirst(d.scrolls);
  }
  for (size_t i = 0; i < d.layouts.size(); ++i) {
    VerticalLayout* layout = d.layouts[i];
    const VerticalLayout* arranger = d.arrangers[i];
    // A fitting layout inside another is arranged by its parent, with the width it gets there.
    if (layout->fitHeight && arranger && arranger->IsEnabled()) continue;
    layout->ArrangeIfChanged(d.fontGeneration);
  }
  for (ScrollView* scroll : d.scrolls)
    scroll->ApplyPosition();
}

void UiService::LayoutForRender() {
  // Whichever comes first of our render phase and the render service's draw call lays out
  // what Update and LateUpdate changed; the other one reuses it.
  if (impl_->renderLayoutFrame == world_.time.frameCount) return;
  Layout();
  impl_->renderLayoutFrame = world_.time.frameCount;
}

TextLayout UiService::LayoutText(const std::vector<TextRun>& runs, float fontSize, float wrapWidth,
                                 float lineSpacing) {
  detail::FontAtlas& font = impl_->Font(world_.log);
  return detail::LayoutRuns(runs, fontSize, wrapWidth, lineSpacing, detail::FontAtlas::kBaseSize,
                            [&font](char32_t cp) { return font.Advance(cp); });
}

const TextLayout& UiService::LayoutLabel(const Label& label, float width) {
  const float wrapWidth = label.wrap ? std::max(0.0f, width) : 0;
  const float numbers[] = {
      label.fontSize, wrapWidth,     label.lineSpacing, label.color.r,
      label.color.g,  label.color.b, label.color.a,     label.richText ? 1.0f : 0};
  std::string key(sizeof numbers, '\0');
  std::memcpy(key.data(), numbers, sizeof numbers);
  key += label.text;
  Impl::CachedLayout& entry = impl_->labelLayouts[key];
  if (entry.frame == 0) {
    const std::vector<TextRun> runs = label.richText
                                          ? ParseRichText(label.text, label.color)
                                          : std::vector<TextRun>{{label.text, label.color}};
    entry.layout = LayoutText(runs, label.fontSize, wrapWidth, label.lineSpacing);
  }
  entry.frame = world_.time.frameCount + 1;  // never 0, the mark of a new entry
  return entry.layout;
}

int UiService::GlyphCount() {
  return impl_->Font(world_.log).GlyphCount();
}

const std::string& UiService::FontFile() {
  return impl_->Font(world_.log).FilePath();
}

int UiService::RebuildFont() {
  impl_->painter.reset();
  impl_->labelLayouts.clear();
  ++impl_->fontGeneration;
  detail::FontAtlas& font = impl_->Font(world_.log);
  font.Build(world_.log);
  return font.GlyphCount();
}

//---- Drawing -------------------------------------------------------------------------------------

int UiService::Paint(int width, int height) {
  detail::FontAtlas& font = impl_->Font(world_.log);
  if (!impl_->painter)
    impl_->painter = std::make_unique<detail::Painter>(*this, font, impl_->types);
  detail::RootCanvases(world_, impl_->types, impl_->paintCanvases);
  impl_->painter->Build(impl_->paintCanvases, width, height, world_.time.unscaledTime);
  return impl_->painter->List().VtxBuffer.Size;
}

int UiService::BuildDrawLists(int width, int height) {
  Layout();
  return Paint(width, height);
}

void UiService::DrawFrame(int width, int height) {
  if (impl_->glFailed) return;
  LayoutForRender();
  Paint(width, height);
  if (!impl_->gl) {
    impl_->gl = std::make_unique<detail::GlBackend>();
    if (!impl_->gl->Ready()) {
      world_.log.Error(std::string("Interface: ") + impl_->gl->Error() + "; nothing is drawn");
      impl_->glFailed = true;
      return;
    }
  }
  impl_->gl->Draw(impl_->painter->List(), impl_->painter->Textures(), *impl_->font, width, height);
  if (!impl_->devWidgets) return;
  BuildDevLayer(width, height);
  if (const ImDrawData* data = impl_->dev->DrawData())
    for (int i = 0; i < data->CmdListsCount; ++i)
      impl_->gl->Draw(*data->CmdLists[i], {}, *impl_->font, width, height);
}

void UiService::SetDevLayer(std::function<void()> widgets) {
  impl_->devWidgets = std::move(widgets);
}

bool UiService::HasDevLayer() const {
  return static_cast<bool>(impl_->devWidgets);
}

void UiService::BuildDevLayer(int width, int height) {
  detail::FontAtlas& font = impl_->Font(world_.log);
  if (!impl_->dev) impl_->dev = std::make_unique<detail::DevLayer>(font);
  impl_->dev->Build(world_, width, height, impl_->devWidgets);
}

//---- Input ---------------------------------------------------------------------------------------

void UiService::OnInputPhase() {
  Layout();
  RoutePointer();
  RouteKeyboard();
  padFocus_.Update(world_, impl_->types, world_.time.unscaledDeltaTime);
}

void UiService::UpdateHover(GameObject* hit, const PointerEvent& e) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = hit; o; o = o->Parent())
    chain.push_back(o);
  auto contains = [](const std::vector<Ref<GameObject>>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r == o; });
  };
  const std::vector<Ref<GameObject>> old = std::move(hoverChain_);
  hoverChain_ = chain;
  for (const Ref<GameObject>& r : old)
    if (r && !contains(chain, r.Get()))
      Deliver(r.Get(), [&](PointerHandler& h) { h.OnPointerExit(e); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (*it && !contains(old, it->Get()))
      Deliver(it->Get(), [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

bool UiService::RouteOpenDropdown(const PointerEvent& e, bool down, bool up) {
  if (swallowPress_) {
    if (up || !world_.input.GetMouseButton(0)) swallowPress_ = false;
    return true;
  }
  Dropdown* open = openDropdown_.Get();
  if (open && (!open->IsActiveAndEnabled() || !open->IsOpen())) {
    openDropdown_ = nullptr;
    open = nullptr;
  }
  if (!open) return false;
  const Canvas* canvas = open->Owner().GetComponentInParent<Canvas>();
  const int option = canvas ? open->OptionAt(canvas->WindowToCanvas(e.position)) : -1;
  open->hoveredOption_ = option;
  // The open list shuts out the rest of the interface until a press closes it.
  UpdateHover(nullptr, e);
  if (down) {
    open->Close();
    if (option >= 0) open->SetValue(option);
    swallowPress_ = !up;
  }
  return true;
}

void UiService::RoutePointer() {
  Input& in = world_.input;
  const bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0);
  const bool held = in.GetMouseButton(0);
  PointerEvent e;
  e.position = in.PointerPosition();
  e.delta = {e.position.x - lastPointer_.x, lastPointer_.y - e.position.y};
  const bool moved = e.position != lastPointer_;
  lastPointer_ = e.position;
  pointerTaken_ = false;

  if (in.CursorLocked()) {
    // A locked cursor belongs to the game's look: nothing is under it for the interface.
    routed_.valid = false;
    UpdateHover(nullptr, e);
    hovered_ = nullptr;
    if (GameObject* pressed = pressed_.Get())
      Deliver(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    pressed_ = nullptr;
    swallowPress_ = false;
    return;
  }
  if (RouteOpenDropdown(e, down, up)) {
    routed_.valid = false;
    pointerTaken_ = true;
    in.TakePointer();
    return;
  }

  // Nothing moved, pressed or changed since the last routing: it would find what it found.
  const bool stale = impl_->hits.Stale(world_);
  if (!stale && routed_.valid && !moved && !down && !up && held == routed_.held) {
    pointerTaken_ = routed_.taken;
    if (pointerTaken_) in.TakePointer();
    return;
  }
  if (stale) {
    detail::RootCanvases(world_, impl_->types, impl_->pointerCanvases);
    impl_->hits.Build(world_, impl_->pointerCanvases, impl_->types);
  }
  const detail::HitList::Entry* hit = impl_->hits.At(e.position);
  GameObject* hitObject = hit ? hit->object.Get() : nullptr;
  const bool blocking = hit && hit->blocking;
  GameObject* target = HandlerObject(hitObject);
  UpdateHover(hitObject, e);
  hovered_ = target;

  const bool wasPressed = pressed_.Get() != nullptr;
  if (down) {
    pressed_ = target;
    e.pressed = target;
    TextInput* focused = focused_.Get();
    if (focused && &focused->Owner() != target) SetFocus(nullptr);
    Deliver(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
  }
  GameObject* pressed = pressed_.Get();
  e.pressed = pressed;
  if (pressed && held && moved && !down) Deliver(pressed, [&](PointerHandler& h) { h.OnDrag(e); });
  if (pressed && (up || !held)) {
    Deliver(pressed, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (up && target == pressed) Deliver(pressed, [&](PointerHandler& h) { h.OnPointerClick(e); });
    pressed_ = nullptr;
  }
  pointerTaken_ = target || blocking || wasPressed || pressed;
  if (pointerTaken_) in.TakePointer();
  // What a frame with nothing new takes: the pointer over the same target, no press ending.
  routed_ = {true, held, target || blocking || pressed_.Get() != nullptr};
}

void UiService::RouteKeyboard() {
  TextInput* field = focused_.Get();
  // A developer tool that took the keyboard has the typing too.
  if (!field || world_.input.KeyboardTaken()) return;
  if (!field->IsActiveAndEnabled()) {
    focused_ = nullptr;
    return;
  }
  Input& in = world_.input;
  const float dt = world_.time.unscaledDeltaTime;
  auto pressedOrRepeated = [&](Key key) {
    if (in.GetKeyDown(key)) {
      repeatKey_ = key;
      repeatTimer_ = kRepeatDelay;
      return true;
    }
    if (repeatKey_ != key || !in.GetKey(key)) return false;
    repeatTimer_ -= dt;
    if (repeatTimer_ > 0) return false;
    repeatTimer_ += kRepeatInterval;
    return true;
  };

  if (!in.TypedText().empty()) field->InsertText(in.TypedText());
  if (pressedOrRepeated(Key::Backspace)) field->Backspace();
  if (pressedOrRepeated(Key::Delete)) field->DeleteForward();
  if (pressedOrRepeated(Key::Left)) field->MoveCaret(-1);
  if (pressedOrRepeated(Key::Right)) field->MoveCaret(1);
  if (in.GetKeyDown(Key::Home)) field->MoveCaret(-(1 << 30));
  if (in.GetKeyDown(Key::End)) field->MoveCaretToEnd();
  const bool submit = in.GetKeyDown(Key::Return);
  std::vector<Key> passed;
  for (Key key : {Key::Up, Key::Down, Key::Escape, Key::Tab, Key::PageUp, Key::PageDown})
    if (in.GetKeyDown(key)) passed.push_back(key);
  in.TakeKeyboard();
  if (submit) field->Submit();
  for (Key key : passed)
    field->onKey.Invoke(key);
}

void UiService::OnRenderPhase() {
  Layout();
  // Windowed, DrawFrame builds the layer; headless, nothing draws, but the tool still runs.
  if (impl_->devWidgets && !drawing_) BuildDevLayer(world_.screen.Width(), world_.screen.Height());
}

void UiService::OnEndOfFrame() {
  // Text outside the generated glyph list (typed by the player, say) shows from the next frame.
  if (impl_->font && impl_->font->WantsRebuild()) {
    impl_->font->Build(world_.log);
    impl_->labelLayouts.clear();
    ++impl_->fontGeneration;
  }
  if (impl_->labelLayouts.size() <= kLayoutCacheSize) return;
  const int64_t now = world_.time.frameCount + 1;
  std::erase_if(impl_->labelLayouts, [now](const auto& e) { return e.second.frame < now; });
}

void UiService::OnSceneUnloading() {
  impl_->hits.Clear();
  routed_.valid = false;
  hoverChain_.clear();
  hovered_ = pressed_ = nullptr;
  focused_ = nullptr;
  openDropdown_ = nullptr;
  swallowPress_ = false;
}

}  // namespace diner
