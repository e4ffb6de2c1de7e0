#include "platform/ui/detail/dev_layer.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/detail/font_atlas.h"

namespace diner::detail {
namespace {

constexpr float kToolFontPixels = 16;  // the tool text size; the atlas holds kBaseSize glyphs

// ImGui reads its editing keys by index into KeysDown; ours are the indices of Key.
void MapKeys(ImGuiIO& io) {
  const std::pair<ImGuiKey, Key> keys[] = {
      {ImGuiKey_Tab, Key::Tab},
      {ImGuiKey_LeftArrow, Key::Left},
      {ImGuiKey_RightArrow, Key::Right},
      {ImGuiKey_UpArrow, Key::Up},
      {ImGuiKey_DownArrow, Key::Down},
      {ImGuiKey_PageUp, Key::PageUp},
      {ImGuiKey_PageDown, Key::PageDown},
      {ImGuiKey_Home, Key::Home},
      {ImGuiKey_End, Key::End},
      {ImGuiKey_Delete, Key::Delete},
      {ImGuiKey_Backspace, Key::Backspace},
      {ImGuiKey_Space, Key::Space},
      {ImGuiKey_Enter, Key::Return},
      {ImGuiKey_Escape, Key::Escape},
      {ImGuiKey_A, Key::A},
      {ImGuiKey_C, Key::C},
      {ImGuiKey_V, Key::V},
      {ImGuiKey_X, Key::X},
      {ImGuiKey_Y, Key::Y},
      {ImGuiKey_Z, Key::Z},
  };
  for (const auto& [imgui, key] : keys)
    io.KeyMap[imgui] = static_cast<int>(key);
}

}  // namespace

DevLayer::DevLayer(FontAtlas& font) : font_(font) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  // Shared, not owned: the context leaves the atlas to the interface.
  context_ = ImGui::CreateContext(&font.Atlas());
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the layout is stored on disk: the working folder is not ours to write.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  MapKeys(io);
  ImGui::StyleColorsDark();
  ImGui::SetCurrentContext(previous);
}

DevLayer::~DevLayer() {
  ImGui::DestroyContext(context_);
}

void DevLayer::FeedInput(const World& world, int width, int height) {
  ImGuiIO& io = ImGui::GetIO();
  const Input& in = world.input;
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DeltaTime = std::max(world.time.unscaledDeltaTime, 1e-4f);
  const Vector2 p = in.PointerPosition();
  io.MousePos = ImVec2(p.x, p.y);
  for (int b = 0; b < 3; ++b)
    io.MouseDown[b] = in.DeviceButton(b);
  io.MouseWheel = in.ScrollDelta();
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    io.KeysDown[k] = in.DeviceKey(static_cast<Key>(k));
  io.KeyCtrl = in.DeviceKey(Key::LeftControl) || in.DeviceKey(Key::RightControl);
  io.KeyShift = in.DeviceKey(Key::LeftShift) || in.DeviceKey(Key::RightShift);
  io.KeyAlt = in.DeviceKey(Key::LeftAlt) || in.DeviceKey(Key::RightAlt);
  if (!in.TypedText().empty()) io.AddInputCharactersUTF8(in.TypedText().c_str());
}

void DevLayer::Build(World& world, int width, int height, const std::function<void()>& widgets) {
  if (width <= 0 || height <= 0) return;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  // A rebuild of the interface font makes a new atlas: follow it every frame.
  io.Fonts = &font_.Atlas();
  io.FontGlobalScale = kToolFontPixels / FontAtlas::kBaseSize;
  FeedInput(world, width, height);
  ImGui::NewFrame();
  if (widgets) widgets();
  ImGui::Render();
  built_ = true;
  ImGui::SetCurrentContext(previous);
}

const ImDrawData* DevLayer::DrawData() const {
  if (!built_) return nullptr;
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(context_);
  const ImDrawData* data = ImGui::GetDrawData();
  ImGui::SetCurrentContext(previous);
  return data;
}

}  // namespace diner::detail
