// The local stand-in for the ad-mediation service (`--ads local`): initialisation and every
// load finish after the configured fill time (real seconds, so they go on while the game is
// paused), and showing a full-screen ad puts up a house-ad card drawn with the interface
// toolkit over a paused game. A click on the card counts as a click and closes it; Escape
// closes it. Banner and MRec are strips at the top and bottom of the screen. A unit that is
// not of the issued form (16 lowercase hex digits, such as a placeholder) never fills.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/core/ref.h"

namespace diner {

class GameObject;

class LocalAdService final : public AdService {
 public:
  LocalAdService(World& world, AdConfig config);
  ~LocalAdService() override;

  void SetSdkKey(std::string_view key) override { hasKey_ = !key.empty(); }
  void InitializeSdk() override;
  void LoadAd(AdFormat format, std::string_view adUnitId) override;
  bool IsAdReady(AdFormat format, std::string_view adUnitId) const override;
  void ShowAd(AdFormat format, std::string_view adUnitId) override;
  void CreateAdView(AdFormat format, std::string_view adUnitId, AdViewPosition position) override;
  void SetAdViewBackgroundColor(AdFormat format, std::string_view adUnitId, Color color) override;
  void ShowAdView(AdFormat format, std::string_view adUnitId) override;
  void HideAdView(AdFormat format, std::string_view adUnitId) override;

  //---- The card on screen ------------------------------------------------------------------------
  bool CardShown() const { return card_.Get() != nullptr; }
  // The player clicked the card: Clicked, then it closes as with Escape.
  void ClickCard();
  // Closes the card: the reward for rewarded formats, then Hidden; the game resumes.
  void DismissCard();
  // The root object of the card or of a shown view, for tests; null when not shown.
  GameObject* CardObject() const { return card_.Get(); }
  GameObject* ViewObject(AdFormat format) const;

  void OnInputPhase() override;
  void OnEndOfFrame() override;

 private:
  struct Pending {
    double due;  // unscaledTime: real seconds of the loop, deterministic in headless runs
    bool initialise;
    AdFormat format;
    std::string unit;
  };
  struct View {
    std::string unit;
    AdViewPosition position = AdViewPosition::TopCenter;
    Color background = Color(0.1f, 0.1f, 0.12f, 1);
    bool loaded = false, shown = false;
    Ref<GameObject> object;
  };
  void Fill(const Pending& p);
  void Refresh(View& view, AdFormat format);
  // The configured copy of `format`.
  const HouseAdCopy& HouseAd(AdFormat format) const;
  void Raise(AdFormat format, AdEvent event, std::string_view unit, std::string code = "");

  World& world_;
  bool hasKey_ = false;
  std::vector<Pending> pending_;
  std::vector<std::pair<AdFormat, std::string>> ready_;
  std::map<AdFormat, View> views_;
  Ref<GameObject> card_;
  AdFormat cardFormat_ = AdFormat::Interstitial;
  std::string cardUnit_;
  float savedTimeScale_ = 1;
  bool savedCursorLocked_ = false, savedCursorVisible_ = true;
};

}  // namespace diner
