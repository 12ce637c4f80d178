// The ends of the page's web process: reload, or stop after three within a minute.

#include <gtest/gtest.h>

#include <vector>

#include "shell/page_recovery.hpp"

namespace tallyra::shell {
namespace {

using std::chrono::seconds;
using Clock = PageEndCounter::Clock;
constexpr AfterPageEnd Reload = AfterPageEnd::LoadStartDocument;
constexpr AfterPageEnd Stop = AfterPageEnd::ShowStoppedPage;

TEST(WindowPageRecovery, TheThirdEndWithinAMinuteStops) {
  struct Timeline {
    const char* name;
    std::vector<int> at;  // seconds from the start
    std::vector<AfterPageEnd> expected;
  };
  const Timeline timelines[] = {
      {"one end", {0}, {Reload}},
      {"three quick ends", {0, 1, 2}, {Reload, Reload, Stop}},
      {"three at once", {5, 5, 5}, {Reload, Reload, Stop}},
      {"the third just inside the minute", {0, 30, 59}, {Reload, Reload, Stop}},
      {"the third a minute after the first", {0, 30, 60}, {Reload, Reload, Reload}},
      {"ends spread out never stop",
       {0, 40, 80, 120, 160},
       {Reload, Reload, Reload, Reload, Reload}},
      {"an old end drops out of the count", {0, 50, 70, 80}, {Reload, Reload, Reload, Stop}},
      // After a stop the count starts again: the page the user brings back gets three chances.
      {"after a stop", {0, 1, 2, 3, 4, 5}, {Reload, Reload, Stop, Reload, Reload, Stop}},
  };
  for (const Timeline& timeline : timelines) {
    SCOPED_TRACE(timeline.name);
    PageEndCounter counter;
    const Clock::time_point start = Clock::now();
    std::vector<AfterPageEnd> got;
    for (int second : timeline.at) got.push_back(counter.recordEnd(start + seconds(second)));
    EXPECT_EQ(got, timeline.expected);
  }
}

TEST(WindowPageRecovery, TheStoppedPageOffersTheStartDocumentAndRunsNothing) {
  std::string page = stoppedPageHtml("tallyra://app/index.html");
  EXPECT_NE(page.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(page.find("<form action=\"tallyra://app/index.html\" method=\"get\">"),
            std::string::npos);
  EXPECT_NE(page.find("Попробовать снова"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("default-src 'none'"), std::string::npos);

  // The address goes into an attribute: it cannot end it.
  page = stoppedPageHtml("tallyra://app/a\"><script>x</script>&.html");
  EXPECT_NE(
      page.find("action=\"tallyra://app/a&quot;&gt;&lt;script&gt;x&lt;/script&gt;&amp;.html\""),
      std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
}

}  // namespace
}  // namespace tallyra::shell
