// The application service: only web addresses reach the browser, refusals are logged, and
// quitting and reloading go through the world.
#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/core/world.h"

namespace diner {
namespace {

// Checks an Application that is handed its way of opening addresses as an object, here one that
// records each address it gets and answers as told. OpenUrl filters first, then calls the opener,
// and lists the address in OpenedUrls only when that succeeds; a refusal goes to the world's log.
// With a null opener the address is listed and nothing is opened. Quit only sets a request on the
// world.
class RecordingOpener : public Application::UrlOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& seen, bool works)
      : seen_(seen), works_(works) {}
  bool Open(const std::string& url, std::string& error) override {
    seen_.push_back(url);
    if (!works_) error = "no browser";
    return works_;
  }

 private:
  std::vector<std::string>& seen_;
  bool works_;
};

TEST(Application, OnlyHttpAndHttpsAddressesReachTheBrowser) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/zorvik/games", true},
      {"http://example.org/a?b=c", true},
      {"HTTPS://EXAMPLE.ORG/zorvik", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"", false},
      {"xdg-open https://example.org", false},
  };
  World world;
  // The opener keeps a reference to this vector, so it is declared before the app and outlives it.
  std::vector<std::string> seen;
  Application app(world, std::make_unique<RecordingOpener>(seen, true));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const size_t before = seen.size();
    const size_t logged = world.log.History().size();
    EXPECT_EQ(app.OpenUrl(c.url), c.opened);
    EXPECT_EQ(seen.size(), before + (c.opened ? 1 : 0));
    if (!c.opened) {
      // Exactly one new entry per refusal; the assert also keeps back() from reading an older
      // message.
      ASSERT_EQ(world.log.History().size(), logged + 1);
      EXPECT_EQ(world.log.History().back().type, LogType::Warning);
    }
  }
  EXPECT_EQ(app.OpenedUrls().size(), 3u);
}

TEST(Application, ABrowserThatRefusesIsReportedAndNotRecorded) {
  World world;
  std::vector<std::string> seen;
  Application app(world, std::make_unique<RecordingOpener>(seen, false));
  EXPECT_FALSE(app.OpenUrl("https://example.org/zorvik/games"));
  // The address did get past the filter, so the false came from the opener.
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_TRUE(app.OpenedUrls().empty());
  EXPECT_NE(world.log.History().back().message.find("no browser"), std::string::npos);
}

TEST(Application, HeadlessKeepsTheAddressAndQuitAsksTheLoop) {
  World world;
  Application app(world, nullptr);
  EXPECT_TRUE(app.OpenUrl("https://example.org/zorvik/games"));
  EXPECT_EQ(app.OpenedUrls(), std::vector<std::string>{"https://example.org/zorvik/games"});
  EXPECT_FALSE(world.QuitRequested());
  app.Quit();
  EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
}  // namespace diner
