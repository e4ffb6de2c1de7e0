// Small components that record what the world does to them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace diner::testing {

// Appends "<name>:<hook>" to a shared journal.
class Recorder : public Component {
  DINER_COMPONENT(Recorder)
 public:
  std::string label;                            // name in the journal
  Ref<GameObject> target;                       // a reference, re-pointed by Instantiate
  Ref<Recorder> peer;                           // a component reference
  int counter = 0;                              // bumped by Bump
  std::vector<std::string>* journal = nullptr;  // not registered: stays with the original

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Bump() { ++counter; }
  void Add(int n) { counter += n; }

  void Note(const std::string& hook) {
    if (journal) journal->push_back((label.empty() ? Owner().Name() : label) + ":" + hook);
  }
};

}  // namespace diner::testing
