// A manager the rest of the game reaches as T::instance (the player, the game state, the
// audio and the interface): it publishes itself when it comes to exist on an active object
// and is withdrawn when its object goes away.
//
// clang-format off
//   class GameManager : public PublishedComponent<GameManager> { DINER_COMPONENT(GameManager) ... };
//   if (GameManager* manager = GameManager::instance.Get()) ++manager->currentCustomer;
// clang-format on
//
// A manager that overrides Awake or OnDestroy calls these first.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace diner {

template <class T>
class PublishedComponent : public Component {
 public:
  // The scene's one T; reads as none once it is destroyed.
  static inline Ref<T> instance;

  void Awake() override { instance = static_cast<T*>(this); }
  // A newer manager that took over stays published.
  void OnDestroy() override {
    if (instance == static_cast<T*>(this)) instance.Reset();
  }
};

}  // namespace diner
