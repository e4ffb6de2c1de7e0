// The application around the game: quitting, opening a web page in the system browser and
// reloading the active scene. Headless runs keep what was asked instead of opening a browser,
// so tests can read it back. Reached through Application::Of(world).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace diner {

class World;

class Application final : public Service {
 public:
  // How a web address reaches the system browser (SDL's URL opener in a real run).
  class UrlOpener {
   public:
    virtual ~UrlOpener() = default;
    // Hands the address over; false with `error` set when the system refused it.
    virtual bool Open(const std::string& url, std::string& error) = 0;
  };

  // `opener` null: nothing is opened, the addresses are only kept (headless).
  Application(World& world, std::unique_ptr<UrlOpener> opener);
  // The world's application service, or null when the world runs without one.
  static Application* Of(const World& world);

  // Asks the frame loop to stop after this frame.
  void Quit();
  // Opens an http:// or https:// address in the system browser. Anything else (another
  // scheme, spaces or control characters, an empty text) is refused with a warning and
  // never reaches the system. True when the address was handed over.
  bool OpenUrl(std::string_view url);
  // Loads the active scene again at the end of this frame; stored settings survive.
  void ReloadActiveScene();

  // Every address handed over, in order (the headless record).
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

 private:
  World& world_;
  std::unique_ptr<UrlOpener> opener_;
  std::vector<std::string> opened_;
};

// True for an address of the http or https scheme (either case) with something after "//"
// and no whitespace or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace diner
