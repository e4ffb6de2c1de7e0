// Small components that count the hooks they receive, and stand-ins for the customer and the
// sauce bottle (found by the game through their registered names).
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"

#include "interaction/grab_object.h"
#include "interaction/interactable.h"
#include "interaction/trigger_object.h"

namespace diner::test {

class CountingInteractable : public Interactable {
  DINER_COMPONENT(CountingInteractable)

 public:
  int presses = 0, releases = 0, drags = 0, startUses = 0, uses = 0, stopUses = 0;
  int layerAtSecondStart = -1;

  void SecondStart() override { layerAtSecondStart = Owner().Layer(); }
  void PressVirtual() override { ++presses; }
  void ReleaseVirtual() override { ++releases; }
  void DragVirtual() override { ++drags; }
  void StartUseVirtual() override { ++startUses; }
  void UseVirtual() override { ++uses; }
  void StopUseVirtual() override { ++stopUses; }
};

// Records every hook call as "kind:item".
class CountingStation : public TriggerObject {
  DINER_COMPONENT(CountingStation)

 public:
  std::vector<std::string> calls;
  int contacts = 0;

  void OnTriggerOrCollision(GrabObject& item) override {
    ++contacts;
    calls.push_back("contact:" + item.Owner().Name());
  }
  void OnTriggerExitEvent(GrabObject& item) override {
    calls.push_back("exit:" + item.Owner().Name());
  }
  void OnGrabObjEquiped(GrabObject& item) override {
    calls.push_back("equip:" + Owner().Name() + ":" + item.Owner().Name());
  }
};

// A grab object whose hand hooks and cut reaction are counted.
class CountingGrab : public GrabObject {
  DINER_COMPONENT(CountingGrab)

 public:
  int cuts = 0, startUses = 0, uses = 0, stopUses = 0, releases = 0;

  void CutVirtual() override { ++cuts; }
  void StartUseVirtual() override { ++startUses; }
  void UseVirtual() override { ++uses; }
  void StopUseVirtual() override { ++stopUses; }
  void ReleaseVirtual() override { ++releases; }
};

// Stands in for the customer until the real one is registered under "Customer".
class CustomerStandIn : public TriggerObject {
  DINER_COMPONENT(CustomerStandIn)
};

// Adds a "Customer" component: the real one if the game has it, else the stand-in.
Component* AddCustomer(GameObject& object);

}  // namespace diner::test
