// Ad manager: decides when interstitials are shown. It tries once at start-up and again five
// seconds later; then, with timed ads on, at a random interval within adsClamp for as long as
// its game state is Playing, turning the interstitial unit to the next placement after each
// attempt. A missed attempt (nothing ready) waits for the next interval. The first manager
// created is the one that runs; a later one removes its object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace diner {

class AdController;
class AdDataRotator;

enum class GameState { Wait = 0, Playing = 1, End = 2 };
DINER_ENUM_NAMES(GameState, "Wait", "Playing", "End");

class AdManager : public Component {
  DINER_COMPONENT(AdManager)
 public:
  static constexpr float kSecondTryDelay = 5;  // seconds from start-up to the second attempt

  static inline Ref<AdManager> _Instance;  // the first manager created

  Ref<AdDataRotator> adRotator;    // found on this object or below when not authored
  Ref<AdController> adController;  // likewise
  bool useTimedAds = false;        // show interstitials on the timer
  Vector2 adsClamp;                // (min, max) seconds between timed interstitials
  float offset = 0;                // the interval drawn last, seconds (a read-out)
  GameState currentGameState = GameState::Wait;

  void Awake() override;
  void Start() override;
  void Update() override;

  void startPlay() { currentGameState = GameState::Playing; }
  void endPlaying() { currentGameState = GameState::End; }
  bool isPlaying() const { return currentGameState == GameState::Playing; }

  std::string getMiddleInterData();
  std::string getLevelStartInterData() const;
  std::string getLevelLooseInterData() const;
  std::string getLevelWinInterData() const;

  // The interstitial for the current unit, then the next placement.
  void showMidInterAd();
  // The level placement, then the interstitial for it (shown only if already loaded).
  void showLevelStartInter();
  void showLevelWinInter();
  void showLevelLooseInter();

  double NextAdTime() const { return nextAdTime_; }

 private:
  void firstGameInvoke();
  void NextPlacement();
  void ShowLevelPlacement(const std::string& placement);

  double nextAdTime_ = 0;   // game time when the next timed interstitial is due
  bool duplicate_ = false;  // another manager runs: this one does nothing
};

}  // namespace diner
