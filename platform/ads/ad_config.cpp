/*
 * Turns the ads JSON into an AdConfig. Load reads the file and hands its text to Parse, which
 * checks the top-level strings, then the fill time, then the house-ad copy through ReadHouseAds
 * and ReadText. The first malformed field ends the parse with a message naming it, and the
 * caller's configuration is written only after everything has passed.
 */
#include "platform/ads/ad_config.h"

#include <cmath>
#include <filesystem>
#include <iterator>
#include <tuple>

#include "platform/core/paths.h"
#include "platform/core/value.h"
#include "platform/data/json_value.h"

namespace diner {
namespace {

// {"zh": "...", "en": "..."}; false with `error` naming `where` (also when there is none).
bool ReadText(const Value* v, const std::string& where, HouseAdText& out, std::string& error) {
  // Each key is paired with a member pointer so that one loop fills both languages. Both are
  // required: a closing hint with only "zh" fails with "local.closeHint.en: expected a string".
  const std::pair<const char*, std::string HouseAdText::*> languages[] = {{"zh", &HouseAdText::zh},
                                                                          {"en", &HouseAdText::en}};
  for (const auto& [key, field] : languages) {
    // A null or non-object `v` becomes a null `text`, so a missing title reports the same error as
    // a malformed one.
    const Value* text = v && v->IsObject() ? v->Find(key) : nullptr;
    if (!text || !text->IsString()) {
      error = where + "." + key + ": expected a string";
      return false;
    }
    out.*field = text->AsString();
  }
  return true;
}

// "local.houseAds" and "local.closeHint".
bool ReadHouseAds(const Value& local, AdConfig& c, std::string& error) {
  // The order must match AdFormat, because houseAds is indexed by the format's number; the assert
  // below compares only the counts.
  static constexpr const char* kFormats[] = {"interstitial", "rewarded", "rewardedInterstitial",
                                             "banner", "mrec"};
  static_assert(std::size(kFormats) == std::tuple_size_v<decltype(c.houseAds)>);
  if (const Value* ads = local.Find("houseAds")) {
    for (size_t f = 0; f < std::size(kFormats); ++f) {
      const Value* ad = ads->IsObject() ? ads->Find(kFormats[f]) : nullptr;
      if (!ad) continue;
      const std::string where = std::string("local.houseAds.") + kFormats[f];
      const Value* title = ad->IsObject() ? ad->Find("title") : nullptr;
      const Value* body = ad->IsObject() ? ad->Find("body") : nullptr;
      // An ad that is listed needs a title, so an entry that is not an object fails here too; only
      // the body may be left out.
      if (!ReadText(title, where + ".title", c.houseAds[f].title, error)) return false;
      if (body && !ReadText(body, where + ".body", c.houseAds[f].body, error)) return false;
    }
  }
  if (const Value* hint = local.Find("closeHint"))
    return ReadText(hint, "local.closeHint", c.houseAdClose, error);
  return true;
}

}  // namespace

bool AdConfig::Parse(std::string_view text, AdConfig& out, std::string& error) {
  Value root;
  if (!ParseJson(text, root, error)) {
    // The parser's reason may quote the text it read last, and that may be the key.
    error = error.substr(0, error.find(':')) + ": not valid JSON";
    return false;
  }
  if (!root.IsObject()) {
    error = "expected an object";
    return false;
  }
  // Filled apart from `out`, so that a failure halfway leaves the caller's object as it was.
  AdConfig c;
  const std::pair<const char*, std::string AdConfig::*> strings[] = {
      {"sdkKey", &AdConfig::sdkKey},
      {"fixedInterstitialAdUnitId", &AdConfig::fixedInterstitialAdUnitId},
      {"rewardedAdUnitId", &AdConfig::rewardedAdUnitId},
      {"rewardedInterstitialAdUnitId", &AdConfig::rewardedInterstitialAdUnitId},
      {"bannerAdUnitId", &AdConfig::bannerAdUnitId},
      {"mrecAdUnitId", &AdConfig::mrecAdUnitId}};
  for (const auto& [key, field] : strings) {
    const Value* v = root.Find(key);
    if (!v) continue;
    if (!v->IsString()) {
      error = std::string(key) + ": expected a string";
      return false;
    }
    c.*field = v->AsString();
  }
  if (const Value* local = root.Find("local")) {
    const Value* fill = local->IsObject() ? local->Find("fillSeconds") : nullptr;
    if (fill) {
      // Comparing with 0 alone would let NaN and positive infinity through, and an entry due at
      // either would never be filled properly.
      if (!fill->IsNumber() || !std::isfinite(fill->AsNumber()) || fill->AsNumber() < 0) {
        error = "local.fillSeconds: expected a number of seconds, 0 or more";
        return false;
      }
      c.localFillSeconds = static_cast<float>(fill->AsNumber());
    }
    if (local->IsObject() && !ReadHouseAds(*local, c, error)) return false;
  }
  out = std::move(c);
  return true;
}

AdConfig AdConfig::Load(std::string& error) {
  const std::string path = (std::filesystem::path(ContentDir()) / "config" / "ads.json").string();
  AdConfig config;
  std::string text;
  if (!ReadTextFile(path, text, error)) {
    error = "content/config/ads.json: cannot be read (" + error + ")";
    return config;
  }
  if (!Parse(text, config, error)) {
    error = "content/config/ads.json: " + error;
    return AdConfig();
  }
  // Drops whatever the caller's string held before, since an empty `error` is how success is told.
  error.clear();
  return config;
}

}  // namespace diner
