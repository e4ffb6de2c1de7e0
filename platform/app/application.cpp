/*
 * Passes the game's quit and reload requests on to the world, and filters web addresses before an
 * opener sees them. An address joins opened_ once the opener accepts it, or directly when there is
 * no opener; refused and failed ones leave no record.
 */
#include "platform/app/application.h"

#include <cctype>

#include "platform/core/world.h"

namespace diner {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (url.size() == rest) return false;
  // The unsigned cast keeps UTF-8 bytes from 0x80 up from comparing as negative and being refused.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

Application::Application(World& world, std::unique_ptr<UrlOpener> opener)
    : world_(world), opener_(std::move(opener)) {}

Application* Application::Of(const World& world) {
  return world.GetService<Application>();
}

void Application::Quit() {
  world_.RequestQuit();
}

bool Application::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    world_.log.Warning("Not opened: \"" + std::string(url) + "\" is not an http or https address");
    return false;
  }
  std::string address(url);
  if (opener_) {
    std::string error;
    if (!opener_->Open(address, error)) {
      world_.log.Warning("The browser could not open " + address + " (" + error + ")");
      return false;
    }
  } else {
    world_.log.Info("Would open " + address + " (no browser in a headless run)");
  }
  opened_.push_back(std::move(address));
  return true;
}

void Application::ReloadActiveScene() {
  world_.ReloadScene();
}

}  // namespace diner
