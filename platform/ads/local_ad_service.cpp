/*
 * Imitates an ad network with timers and house ads. Load calls only queue a Pending entry;
 * OnEndOfFrame hands the due ones to Fill, which marks a full-screen unit ready or a view loaded
 * and raises the event. ShowAd uses up a ready unit, puts up the card and pauses the game, and
 * DismissCard undoes the pause and reports the reward and the closing. Banner and MRec strips
 * follow their view's flags through Refresh.
 */
#include "platform/ads/local_ad_service.h"

#include <algorithm>
#include <tuple>

#include "platform/ads/house_ad_card.h"
#include "platform/core/world.h"

namespace diner {

namespace {

// Units are issued as 16 lowercase hex digits; anything else (a placeholder) never fills.
bool IssuedUnit(std::string_view unit) {
  return unit.size() == 16 && std::all_of(unit.begin(), unit.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

bool FullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded ||
         format == AdFormat::RewardedInterstitial;
}

}  // namespace

LocalAdService::LocalAdService(World& world, AdConfig config)
    : AdService(std::move(config)), world_(world) {}

LocalAdService::~LocalAdService() = default;

void LocalAdService::InitializeSdk() {
  // For an initialise entry Fill looks at nothing but the flag; the format and the empty unit are
  // fillers.
  pending_.push_back(
      {world_.time.unscaledTime + Config().localFillSeconds, true, AdFormat::Interstitial, ""});
}

void LocalAdService::LoadAd(AdFormat format, std::string_view adUnitId) {
  // Banner and MRec loads are queued by CreateAdView instead.
  if (!FullScreen(format)) return;
  pending_.push_back(
      {world_.time.unscaledTime + Config().localFillSeconds, false, format, std::string(adUnitId)});
}

bool LocalAdService::IsAdReady(AdFormat format, std::string_view adUnitId) const {
  return std::any_of(ready_.begin(), ready_.end(),
                     [&](const auto& r) { return r.first == format && r.second == adUnitId; });
}

void LocalAdService::ShowAd(AdFormat format, std::string_view adUnitId) {
  if (!FullScreen(format)) return;
  // Must come before the state is saved below: a second card would save a time scale of 0, and
  // closing it would leave the game paused.
  if (CardShown()) {
    Raise(format, AdEvent::DisplayFailed, adUnitId, "AdAlreadyShowing");
    return;
  }
  auto it = std::find_if(ready_.begin(), ready_.end(),
                         [&](const auto& r) { return r.first == format && r.second == adUnitId; });
  if (it == ready_.end()) {
    Raise(format, AdEvent::DisplayFailed, adUnitId, "AdNotReady");
    return;
  }
  ready_.erase(it);  // a shown ad is used up: the game loads the next one
  cardFormat_ = format;
  cardUnit_ = std::string(adUnitId);
  card_ = BuildHouseAdCard(world_, format, HouseAd(format), Config().houseAdClose,
                           [this] { ClickCard(); });
  // Read before the three changes below, for DismissCard to put back.
  savedTimeScale_ = world_.time.timeScale;
  savedCursorLocked_ = world_.input.CursorLocked();
  savedCursorVisible_ = world_.input.CursorVisible();
  world_.time.timeScale = 0;
  world_.input.SetCursorLocked(false);
  world_.input.SetCursorVisible(true);
  Raise(format, AdEvent::Displayed, adUnitId);
  Raise(format, AdEvent::RevenuePaid, adUnitId);
}

void LocalAdService::ClickCard() {
  if (!CardShown()) return;
  // Goes out while the card is still up. If a listener closes the card itself, the call below
  // finds none and does nothing.
  Raise(cardFormat_, AdEvent::Clicked, cardUnit_);
  DismissCard();
}

void LocalAdService::DismissCard() {
  GameObject* card = card_.Get();
  if (!card) return;
  world_.Destroy(card);
  // With the reference cleared and time and cursor restored first, listeners find the game running
  // again, and a Hidden listener may show another ready ad at once.
  card_ = nullptr;
  world_.time.timeScale = savedTimeScale_;
  world_.input.SetCursorLocked(savedCursorLocked_);
  world_.input.SetCursorVisible(savedCursorVisible_);
  const std::string unit = std::move(cardUnit_);
  // Escape and a click both end here, so either earns the reward. It is raised before Hidden, so a
  // listener that waits for the closing already knows whether a reward came.
  if (cardFormat_ != AdFormat::Interstitial) {
    AdEventInfo reward{cardFormat_, AdEvent::RewardReceived, unit, "", "refill", 1};
    AdService::Raise(reward);
  }
  Raise(cardFormat_, AdEvent::Hidden, unit);
}

void LocalAdService::CreateAdView(AdFormat format, std::string_view adUnitId,
                                  AdViewPosition position) {
  if (FullScreen(format)) return;
  View& view = views_[format];
  if (GameObject* o = view.object.Get()) world_.Destroy(o);
  // Creating a view again resets its flags and unit but keeps the background set earlier. The new
  // view stays hidden until ShowAdView, even if the old one was shown.
  view = View{std::string(adUnitId), position, view.background, false, false, nullptr};
  pending_.push_back(
      {world_.time.unscaledTime + Config().localFillSeconds, false, format, std::string(adUnitId)});
}

void LocalAdService::SetAdViewBackgroundColor(AdFormat format, std::string_view adUnitId,
                                              Color color) {
  auto it = views_.find(format);
  if (it == views_.end() || it->second.unit != adUnitId) return;
  it->second.background = color;
  // The colour is given to a strip only when it is built, so one on screen is destroyed here for
  // Refresh to build anew.
  if (GameObject* o = it->second.object.Get()) {
    world_.Destroy(o);
    it->second.object = nullptr;
  }
  Refresh(it->second, format);
}

void LocalAdService::ShowAdView(AdFormat format, std::string_view adUnitId) {
  auto it = views_.find(format);
  if (it == views_.end() || it->second.unit != adUnitId) return;
  // Before the load has finished this only records the wish; Fill calls Refresh later, and the
  // strip appears then.
  it->second.shown = true;
  Refresh(it->second, format);
}

void LocalAdService::HideAdView(AdFormat format, std::string_view adUnitId) {
  auto it = views_.find(format);
  if (it == views_.end() || it->second.unit != adUnitId) return;
  it->second.shown = false;
  Refresh(it->second, format);
}

const HouseAdCopy& LocalAdService::HouseAd(AdFormat format) const {
  // Stops the build if the array and the format count differ, since the format's number is the
  // index.
  static_assert(std::tuple_size_v<decltype(AdConfig::houseAds)> == kAdFormatCount);
  return Config().houseAds[static_cast<size_t>(format)];
}

GameObject* LocalAdService::ViewObject(AdFormat format) const {
  auto it = views_.find(format);
  return it == views_.end() ? nullptr : it->second.object.Get();
}

void LocalAdService::Refresh(View& view, AdFormat format) {
  // A strip exists just while both flags are set. Calling this again with nothing changed neither
  // rebuilds nor destroys it.
  const bool visible = view.shown && view.loaded;
  GameObject* o = view.object.Get();
  if (visible && !o)
    view.object =
        BuildHouseAdStrip(world_, format, HouseAd(format), view.position, view.background);
  else if (!visible && o) {
    world_.Destroy(o);
    view.object = nullptr;
  }
}

void LocalAdService::Fill(const Pending& p) {
  if (p.initialise) {
    // Without a key no event comes. The key is tested when the entry falls due, so it may still be
    // set after InitializeSdk.
    if (hasKey_) initialized.Invoke();
    return;
  }
  if (!IssuedUnit(p.unit)) {
    Raise(p.format, AdEvent::LoadFailed, p.unit, "InvalidAdUnitId");
    return;
  }
  if (!FullScreen(p.format)) {
    auto it = views_.find(p.format);
    // The view may have been created again with another unit since this load was queued; the late
    // fill is then dropped without an event.
    if (it == views_.end() || it->second.unit != p.unit) return;
    it->second.loaded = true;
    Refresh(it->second, p.format);
  } else if (!IsAdReady(p.format, p.unit)) {
    ready_.emplace_back(p.format, p.unit);
  }
  // Loading a unit that is already ready adds no second entry, yet still reports Loaded.
  Raise(p.format, AdEvent::Loaded, p.unit);
}

void LocalAdService::Raise(AdFormat format, AdEvent event, std::string_view unit,
                           std::string code) {
  AdEventInfo info;
  info.format = format;
  info.event = event;
  info.adUnitId = std::string(unit);
  info.errorCode = std::move(code);
  AdService::Raise(info);
}

void LocalAdService::OnInputPhase() {
  if (!CardShown()) return;
  if (world_.input.GetKeyDown(Key::Escape)) DismissCard();
  // The card has the keyboard: Escape must not also open the pause screen below it.
  world_.input.TakeKeyboard();
}

void LocalAdService::OnEndOfFrame() {
  const double now = world_.time.unscaledTime;
  // Due entries leave pending_ before any is filled, because listeners called from Fill may load
  // again and push to pending_, which would break a walk over it. They are filled in the order
  // queued. With a fill time of 1, a load asked at 10.0 is filled at the first end of frame at or
  // after 11.0; one queued by a listener waits for a later frame even with a fill time of 0.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](const Pending& p) {
    if (p.due > now) return false;
    due.push_back(p);
    return true;
  });
  for (const Pending& p : due)
    Fill(p);
}

}  // namespace diner
