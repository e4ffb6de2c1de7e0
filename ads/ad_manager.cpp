/*
 * Runs the interstitial schedule from a single active manager. Awake claims the shared reference
 * or marks the object as a duplicate, Start finds the rotator and controller and makes the first
 * attempt, and Update makes the timed ones. A placement travels from the rotator into the
 * controller's _adUnitId, which ShowInterstitial then reads. Start-up and level shows set the unit
 * before the attempt, while timed and mid-level shows attempt the current unit and then turn to
 * the next.
 */
#include "ads/ad_manager.h"

#include "ads/ad_controller.h"
#include "ads/ad_data_rotator.h"
#include "platform/core/type_builder.h"
#include "platform/core/world.h"

namespace diner {

DINER_REGISTER(AdManager) {
  type.Base<Component>()
      .Field("adRotator", &AdManager::adRotator)
      .Field("adController", &AdManager::adController)
      .Field("useTimedAds", &AdManager::useTimedAds)
      .Field("adsClamp", &AdManager::adsClamp)
      .Field("offset", &AdManager::offset)
      .Field("currentGameState", &AdManager::currentGameState)
      .State("nextAdTime", &AdManager::nextAdTime_)
      .Operation("startPlay", &AdManager::startPlay)
      .Operation("endPlaying", &AdManager::endPlaying)
      .Operation("showMidInterAd", &AdManager::showMidInterAd)
      .Operation("showLevelStartInter", &AdManager::showLevelStartInter)
      .Operation("showLevelWinInter", &AdManager::showLevelWinInter)
      .Operation("showLevelLooseInter", &AdManager::showLevelLooseInter)
      .Operation("firstGameInvoke", &AdManager::firstGameInvoke);
}

void AdManager::Awake() {
  if (_Instance && _Instance.Get() != this) {
    // The flag keeps Start and Update idle should they still run on this object after Destroy has
    // been requested.
    duplicate_ = true;
    GetWorld().Destroy(&Owner());
    return;
  }
  _Instance = this;
}

void AdManager::Start() {
  if (duplicate_) return;
  // Authored references win; the search fills in only what was left empty.
  if (!adRotator) adRotator = Owner().GetComponentInChildren<AdDataRotator>();
  if (!adController) adController = Owner().GetComponentInChildren<AdController>();
  World& world = GetWorld();
  offset = world.random.Range(adsClamp.x, adsClamp.y);
  currentGameState = GameState::Playing;
  // The timer is set before the controller is tested, so it holds a valid due time even when there
  // are no ads to show.
  nextAdTime_ = world.time.time + offset;
  AdController* controller = adController.Get();
  if (!controller) return;
  // Without a rotator the controller keeps the unit it was authored with.
  if (AdDataRotator* rotator = adRotator.Get())
    controller->_adUnitId = rotator->getMiddleInterData();
  controller->InitializeRewardedInterstitialAds();
  controller->ShowInterstitial();
  // Runs by its registered name and repeats only the show, on whatever unit is current by then.
  Invoke("firstGameInvoke", kSecondTryDelay);
}

void AdManager::Update() {
  if (duplicate_ || !useTimedAds || currentGameState != GameState::Playing) return;
  World& world = GetWorld();
  if (!(world.time.time > nextAdTime_)) return;
  // The next interval counts from now, not from the missed due time, so a long frame or a spell
  // outside Playing leads to one attempt and not a burst. With a clamp of (30, 60) and an attempt
  // at 100 s, the next falls due between 130 and 160 s.
  offset = world.random.Range(adsClamp.x, adsClamp.y);
  nextAdTime_ = world.time.time + offset;
  if (AdController* controller = adController.Get()) controller->ShowInterstitial();
  NextPlacement();
}

void AdManager::firstGameInvoke() {
  if (AdController* controller = adController.Get()) controller->ShowInterstitial();
}

// Needs both helpers; if either is missing, the unit stays as it was.
void AdManager::NextPlacement() {
  AdController* controller = adController.Get();
  AdDataRotator* rotator = adRotator.Get();
  if (!controller || !rotator) return;
  controller->_adUnitId = rotator->getMiddleInterData();
  controller->InitializeRewardedInterstitialAds();
}

// Each call advances the rotation, unlike the three level getters, which only read.
std::string AdManager::getMiddleInterData() {
  AdDataRotator* rotator = adRotator.Get();
  return rotator ? rotator->getMiddleInterData() : "";
}

std::string AdManager::getLevelStartInterData() const {
  const AdDataRotator* rotator = adRotator.Get();
  return rotator ? rotator->_getLevelStartInter() : "";
}

std::string AdManager::getLevelLooseInterData() const {
  const AdDataRotator* rotator = adRotator.Get();
  return rotator ? rotator->_getLevelLooseInter() : "";
}

std::string AdManager::getLevelWinInterData() const {
  const AdDataRotator* rotator = adRotator.Get();
  return rotator ? rotator->_getLevelWinInter() : "";
}

void AdManager::showMidInterAd() {
  if (AdController* controller = adController.Get()) controller->ShowInterstitial();
  NextPlacement();
}

// The unit has to be set first, because ShowInterstitial tests and shows whatever _adUnitId holds.
void AdManager::ShowLevelPlacement(const std::string& placement) {
  AdController* controller = adController.Get();
  if (!controller) return;
  controller->_adUnitId = placement;
  controller->InitializeRewardedInterstitialAds();
  controller->ShowInterstitial();
}

void AdManager::showLevelStartInter() {
  ShowLevelPlacement(getLevelStartInterData());
}

void AdManager::showLevelWinInter() {
  ShowLevelPlacement(getLevelWinInterData());
}

void AdManager::showLevelLooseInter() {
  ShowLevelPlacement(getLevelLooseInterData());
}

}  // namespace diner
