/*
 * Runs the inspector's open state: while open it frees the cursor and takes the input in the input
 * phase, then refreshes the model and draws from the interface's developer layer. The cursor state
 * to give back is kept up to date meanwhile, and the outline is derived again from the model
 * wherever the selection may have changed.
 */
#include "platform/devtools/inspector.h"

#include "platform/core/world.h"
#include "platform/devtools/inspector_window.h"
#include "platform/render/render_service.h"
#include "platform/ui/ui_service.h"

namespace diner {

Inspector::Inspector(World& world)
    : world_(world), model_(world), window_(std::make_unique<InspectorWindow>()) {}

Inspector::~Inspector() = default;

Inspector* Inspector::Of(const World& world) {
  return world.GetService<Inspector>();
}

void Inspector::Open() {
  if (open_) return;
  open_ = true;
  const Input& input = world_.input;
  // Saved directly, because NoteCursorRequest ignores a cursor that is already free and would
  // leave the values of the previous opening.
  cursorLocked_ = input.CursorLocked();
  cursorVisible_ = input.CursorVisible();
  HoldCursor();
  if (UiService* ui = world_.GetService<UiService>()) ui->SetDevLayer([this] { DrawFrame(); });
  UpdateOutline();
  world_.log.Debug("Inspector opened (F1 closes it)");
}

void Inspector::Close() {
  if (!open_) return;
  open_ = false;
  // Catches a request made since the last HoldCursor, before the lines below overwrite it.
  NoteCursorRequest();
  world_.input.SetCursorLocked(cursorLocked_);
  world_.input.SetCursorVisible(cursorVisible_);
  if (UiService* ui = world_.GetService<UiService>()) ui->SetDevLayer({});
  UpdateOutline();
  world_.log.Debug("Inspector closed");
}

void Inspector::Select(GameObject* object) {
  model_.Select(object);
  UpdateOutline();
}

void Inspector::UpdateOutline() {
  RenderService* render = RenderService::Of(world_);
  GameObject* wanted = open_ ? model_.Selected() : nullptr;
  if (render && render->OutlinedObject() != wanted) render->SetOutlinedObject(wanted);
}

void Inspector::NoteCursorRequest() {
  // This inspector leaves the cursor free: anything else is the game asking for it since.
  const Input& input = world_.input;
  if (!input.CursorLocked() && input.CursorVisible()) return;
  cursorLocked_ = input.CursorLocked();
  cursorVisible_ = input.CursorVisible();
}

void Inspector::HoldCursor() {
  NoteCursorRequest();
  world_.input.SetCursorLocked(false);
  world_.input.SetCursorVisible(true);
}

void Inspector::OnInputPhase() {
  Input& input = world_.input;
  // Tested before open_, so the frame that opens also takes the input, and the frame that closes
  // leaves it to the game.
  if (input.GetKeyDown(Key::F1)) Toggle();
  if (!open_) return;
  HoldCursor();
  input.TakePointer();
  input.TakeKeyboard();
  UpdateOutline();
}

void Inspector::OnSceneUnloading() {
  model_.Select(nullptr);
  UpdateOutline();
}

void Inspector::DrawFrame() {
  model_.Refresh();
  UpdateOutline();
  window_->Draw(*this);
}

}  // namespace diner
