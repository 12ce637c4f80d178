#include "shell/page_recovery.hpp"

namespace tallyra::shell {

namespace {

// The page is the host's, not the interface's: it has no script, loads nothing and may send its
// one form only to the app origin. `color-scheme` lets the engine draw it light or dark as the
// desktop prefers.
constexpr std::string_view kStoppedPage = R"HTML(<!doctype html>
<html lang="ru">
<head>
<meta charset="utf-8">
<meta name="color-scheme" content="light dark">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; form-action tallyra:">
<title>Интерфейс остановился</title>
<style>
body { margin: 0; min-height: 100vh; display: flex; align-items: center; justify-content: center;
       font: 15px/1.5 system-ui, sans-serif; }
main { max-width: 28rem; padding: 2rem; text-align: center; }
h1 { font-size: 1.4rem; font-weight: 600; margin: 0 0 0.75rem; }
p { margin: 0 0 1.5rem; }
button { font: inherit; padding: 0.5rem 1.25rem; }
</style>
</head>
<body>
<main>
<h1>Интерфейс остановился</h1>
<p>Страница приложения трижды за минуту завершилась аварийно, поэтому программа больше не
перезапускает её сама.</p>
<form action="@RETRY@" method="get"><button type="submit" autofocus>Попробовать снова</button></form>
</main>
</body>
</html>
)HTML";

std::string escapeAttribute(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

AfterPageEnd PageEndCounter::recordEnd(Clock::time_point when) {
  while (!recent_.empty() && when - recent_.front() >= kWindow) recent_.pop_front();
  recent_.push_back(when);
  if (recent_.size() < kEndsThatStop) return AfterPageEnd::LoadStartDocument;
  recent_.clear();
  return AfterPageEnd::ShowStoppedPage;
}

std::string stoppedPageHtml(std::string_view retryAddress) {
  constexpr std::string_view marker = "@RETRY@";
  std::string page(kStoppedPage);
  page.replace(page.find(marker), marker.size(), escapeAttribute(retryAddress));
  return page;
}

}  // namespace tallyra::shell
