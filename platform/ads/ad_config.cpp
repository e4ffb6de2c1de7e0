#include "platform/ads/ad_config.h"

#include <cmath>
#include <filesystem>

#include "platform/core/paths.h"
#include "platform/core/value.h"
#include "platform/data/json_value.h"

namespace diner {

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
      if (!fill->IsNumber() || !std::isfinite(fill->AsNumber()) || fill->AsNumber() < 0) {
        error = "local.fillSeconds: expected a number of seconds, 0 or more";
        return false;
      }
      c.localFillSeconds = static_cast<float>(fill->AsNumber());
    }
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
  error.clear();
  return config;
}

}  // namespace diner
