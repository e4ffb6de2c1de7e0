// Engine services (physics, rendering, audio, ...) plug into the world's frame through these
// hooks; the world calls them in the phase order that platform/core/world.h lists, services
// in the order added.
#pragma once

namespace diner {

class World;
class GameObject;

class Service {
 public:
  virtual ~Service() = default;

  virtual void OnInputPhase() {}                  // after input events are read
  virtual void OnPhysicsStep(float /*dt*/) {}     // one step, then its contact callbacks
  virtual void OnAnimationPhase(float /*dt*/) {}  // animation, then look-at callbacks
  virtual void OnRenderPhase() {}
  virtual void OnEndOfFrame() {}      // after destruction
  virtual void OnSceneLoaded() {}     // after a scene's objects have woken
  virtual void OnSceneUnloading() {}  // before a scene's objects are destroyed
};

}  // namespace diner
