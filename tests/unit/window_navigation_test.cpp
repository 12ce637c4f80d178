// Where the page may take the window, and which downloads are saved.

#include <gtest/gtest.h>

#include <string>

#include "shell/navigation.hpp"

namespace tallyra::shell {
namespace {

struct Case {
  std::string uri;
  PageAction mainFrame;
  PageAction newWindow;
  PageAction anyFrame;
};

constexpr PageAction Load = PageAction::Load;
constexpr PageAction Browser = PageAction::OpenInBrowser;
constexpr PageAction Refuse = PageAction::Refuse;

TEST(WindowNavigation, EachAddressGoesWhereItBelongs) {
  const Case cases[] = {
      // The app origin, in the forms the engine writes it.
      {"tallyra://app/index.html", Load, Refuse, Load},
      {"tallyra://app", Load, Refuse, Load},
      {"tallyra://app/", Load, Refuse, Load},
      {"tallyra://app?x=1", Load, Refuse, Load},
      {"tallyra://app#top", Load, Refuse, Load},
      {"TALLYRA://APP/index.html", Load, Refuse, Load},
      // Other hosts and ports of the scheme are other origins.
      {"tallyra://apple/index.html", Refuse, Refuse, Load},
      {"tallyra://app.example/", Refuse, Refuse, Load},
      {"tallyra://app:8080/", Refuse, Refuse, Load},
      {"tallyra:app/index.html", Refuse, Refuse, Load},
      // The web goes to the browser, from the main frame and from new windows alike.
      {"http://127.0.0.1:8080/outside?q=1#x", Browser, Browser, Load},
      {"https://example.org/", Browser, Browser, Load},
      {"HTTPS://example.org/", Browser, Browser, Load},
      // ... but only what can be handed over as one argument that the engine could have written.
      {"https://", Refuse, Refuse, Load},
      {"https://example.org/a b", Refuse, Refuse, Load},
      {"https://example.org/\n", Refuse, Refuse, Load},
      {"http:example.org", Refuse, Refuse, Load},
      // Local files are refused in every frame; other schemes only where the main frame is known.
      {"file:///etc/passwd", Refuse, Refuse, Refuse},
      {"FILE:///etc/passwd", Refuse, Refuse, Refuse},
      {"about:blank", Refuse, Refuse, Load},
      {"about:srcdoc", Refuse, Refuse, Load},
      {"data:text/html,<h1>x</h1>", Refuse, Refuse, Load},
      {"blob:tallyra://app/5f0c7a2e-0000-4000-8000-000000000000", Refuse, Refuse, Load},
      {"javascript:alert(1)", Refuse, Refuse, Load},
      {"mailto:someone@example.org", Refuse, Refuse, Load},
      {"tallyra-host:interface-stopped", Refuse, Refuse, Load},
      {"", Refuse, Refuse, Load},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    EXPECT_EQ(judgeMainFrame(c.uri), c.mainFrame);
    EXPECT_EQ(judgeNewWindow(c.uri), c.newWindow);
    EXPECT_EQ(judgeNavigation(c.uri), c.anyFrame);
  }
}

TEST(WindowNavigation, DownloadsAreTheAppOriginsOnly) {
  struct Download {
    std::string uri;
    bool saved;                  // while the page has no frame of another origin
    bool savedBesideForeigners;  // once it has loaded one
  };
  const Download downloads[] = {
      {"blob:tallyra://app/5f0c7a2e-0000-4000-8000-000000000000", true, true},
      {"tallyra://app/assets/sample.csv", true, true},
      // A data: address says nothing of who made it.
      {"data:application/json,%7B%7D", true, false},
      {"DATA:text/plain,x", true, false},
      // Blobs and documents of other origins, the web, local files.
      {"blob:http://127.0.0.1:8080/5f0c7a2e-0000-4000-8000-000000000000", false, false},
      {"blob:null/5f0c7a2e-0000-4000-8000-000000000000", false, false},
      {"blob:tallyra://apple/5f0c7a2e", false, false},
      {"http://127.0.0.1:8080/attachment", false, false},
      {"https://example.org/backup.json", false, false},
      {"file:///etc/passwd", false, false},
      {"datax:text/plain,x", false, false},
      {"", false, false},
  };
  for (const Download& d : downloads) {
    SCOPED_TRACE(d.uri);
    EXPECT_EQ(downloadAllowed(d.uri, false), d.saved);
    EXPECT_EQ(downloadAllowed(d.uri, true), d.savedBesideForeigners);
  }
}

TEST(WindowNavigation, FramesOfOtherOriginsAreTold) {
  for (const char* own : {"tallyra://app/frame.html", "blob:tallyra://app/5f0c7a2e"})
    EXPECT_FALSE(isForeignDocument(own)) << own;
  for (const char* foreign :
       {"http://127.0.0.1:8080/frame", "https://example.org/", "data:text/html,x",
        "blob:http://127.0.0.1:8080/5f0c7a2e", "blob:null/5f0c7a2e", "tallyra://apple/"})
    EXPECT_TRUE(isForeignDocument(foreign)) << foreign;
}

TEST(WindowNavigation, AddressesAreLoggedPrintableAndBounded) {
  EXPECT_EQ(addressForLog("https://example.org/a?b=c"), "https://example.org/a?b=c");
  EXPECT_EQ(addressForLog("data:text/plain,a\nb\x7f\xd0\x96"), "data:text/plain,a?b???");
  std::string huge = "data:text/plain," + std::string(1 << 20, 'x');
  std::string logged = addressForLog(huge);
  EXPECT_LT(logged.size(), 200u);
  EXPECT_EQ(logged.substr(logged.size() - 3), "...");
}

}  // namespace
}  // namespace tallyra::shell
