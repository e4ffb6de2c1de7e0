// The developer inspector (F1 in a run with --dev): a window over the game with the object
// tree, and the chosen object's components with their registered fields and state, live.
// Bools, ints, floats, enums, vectors and colours are edited through the registry as scene
// files write them; the chosen object is outlined in the view (its layer left alone).
// While open the pointer and keyboard are the inspector's: the cursor is free and the player
// neither looks nor acts. Closing gives the cursor back as the game last asked for it.
#pragma once

#include <memory>

#include "platform/core/service.h"
#include "platform/devtools/inspector_model.h"

namespace diner {

class InspectorWindow;

class Inspector final : public Service {
 public:
  explicit Inspector(World& world);
  ~Inspector() override;

  // The world's inspector; null in runs without --dev.
  static Inspector* Of(const World& world);

  bool IsOpen() const { return open_; }
  void Open();
  void Close();
  void Toggle() { open_ ? Close() : Open(); }

  InspectorModel& Model() { return model_; }
  const InspectorModel& Model() const { return model_; }
  // Chooses `object` (null: none) and, while open, outlines it.
  void Select(GameObject* object);

  //---- Service hooks -----------------------------------------------------------------------------
  // F1 opens and closes; while open, takes the pointer and the keyboard for this frame.
  void OnInputPhase() override;
  void OnSceneUnloading() override;

 private:
  // The outline follows the choice while open and is gone while closed.
  void UpdateOutline();
  // Keeps the cursor free; a change the game asked for meanwhile is what closing gives back
  // (a request for the free cursor itself cannot be told from ours, and is not kept).
  void HoldCursor();
  void NoteCursorRequest();
  // Reads the world and draws the window, once a frame from the interface's developer layer.
  void DrawFrame();

  World& world_;
  InspectorModel model_;
  std::unique_ptr<InspectorWindow> window_;
  bool open_ = false;
  bool cursorLocked_ = false;  // the cursor closing gives back
  bool cursorVisible_ = true;
};

}  // namespace diner
