// Judging one page call: the four steps, in order, against the shipped data and against grants
// made up for the test (which show that the refusals come from the empty grant, not from a
// judge that refuses everything).

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "documents.hpp"
#include "permissions.hpp"

namespace tallyra {
namespace {

// Twenty characters, the length of a run key, and the key each case carries by default.
constexpr std::string_view kKey = "0123456789abcdefghij";
// Only the app's own scheme counts as local for these runs.
constexpr std::array<std::string_view, 1> kSchemes{kAppScheme};
const BridgeRun kRun{kKey, kSchemes};

// A page on the app origin in the window labelled main.
const Caller kApp{std::string(kAppOrigin) + "/index.html", "main", "main"};
// A page on a remote https address, with the same labels.
const Caller kRemote{"https://tallyra.example/index.html", "main", "main"};

// Carries this run's key unless told otherwise; nullopt for either part models a message lacking
// it, and no malformed note is set.
PageCall call(std::optional<std::string> command,
              std::optional<std::string> key = std::string(kKey)) {
  return PageCall{std::move(key), std::move(command), {}};
}

struct Case {
  const char* what;
  PageCall call;
  Caller caller;
  Verdict verdict;
  std::string message;
};

TEST(JudgePageCall, ShippedDataRefusesEveryServiceCall) {
  const PagePermissions data = buildPagePermissions();
  // The cases trace the order of the steps. The key is checked first, so even the exempt fetch and
  // a message with no command are dropped. A missing or over-long command name is then refused as
  // malformed. The data-channel fetch is then accepted from any page. A name without a bar is a
  // host command, not found from local pages but refused from remote ones. Service calls, known or
  // not, are refused because no grant names them.
  const Case cases[] = {
      {"the window's size, although in the windows default set", call("shell:windows|inner-size"),
       kApp, Verdict::Refused,
       "command shell:windows|inner-size not allowed: no permission grants it to this page"},
      {"the message box", call("system-dialogs|message"), kApp, Verdict::Refused,
       "command system-dialogs|message not allowed: no permission grants it to this page"},
      {"the maximise toggle of a drag region", call("shell:windows|toggle-maximize"), kApp,
       Verdict::Refused,
       "command shell:windows|toggle-maximize not allowed: no permission grants it to this page"},
      {"a service the shell does not have", call("no-such-service|run"), kApp, Verdict::Refused,
       "command no-such-service|run not allowed: no permission grants it to this page"},
      {"a command of the host's own", call("save-ledger"), kApp, Verdict::NotFound,
       "command save-ledger does not exist"},
      {"an empty command name", call(""), kApp, Verdict::NotFound, "command  does not exist"},
      {"a remote page calling the host", call("save-ledger"), kRemote, Verdict::Refused,
       "command save-ledger not allowed: no permission grants it to this page"},
      {"a remote page calling a service", call("shell:windows|inner-size"), kRemote,
       Verdict::Refused,
       "command shell:windows|inner-size not allowed: no permission grants it to this page"},
      {"the data-channel fetch", call(std::string(kDataChannelFetch)), kApp, Verdict::Accepted, ""},
      {"the data-channel fetch of a remote page", call(std::string(kDataChannelFetch)), kRemote,
       Verdict::Accepted, ""},
      {"a wrong key", call("shell:windows|inner-size", "0123456789abcdefghiJ"), kApp,
       Verdict::Dropped,
       "page bridge: dropped a call of shell:windows|inner-size: its key does not match this "
       "run's key"},
      {"a wrong key on the exempt fetch", call(std::string(kDataChannelFetch), "x"), kApp,
       Verdict::Dropped,
       "page bridge: dropped a call of shell:data-channel|fetch: its key does not match this "
       "run's key"},
      {"a prefix of the key", call("save-ledger", std::string(kKey.substr(0, 19))), kApp,
       Verdict::Dropped,
       "page bridge: dropped a call of save-ledger: its key does not match this run's key"},
      {"no key", call("system-dialogs|message", std::nullopt), kApp, Verdict::Dropped,
       "page bridge: dropped a call of system-dialogs|message: it carries no key"},
      {"no key and no command", call(std::nullopt, std::nullopt), kRemote, Verdict::Dropped,
       "page bridge: dropped a call: it carries no key"},
      {"the right key but no command", call(std::nullopt), kApp, Verdict::Refused,
       "malformed call: it names no command"},
      {"a command name of 300 characters", call(std::string(300, 'a')), kApp, Verdict::Refused,
       "malformed call: the command name is longer than 256 characters"},
  };
  // Both the verdict and the exact message must match.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Judgement judged = judgePageCall(c.call, c.caller, kRun, data);
    EXPECT_EQ(judged.verdict, c.verdict);
    EXPECT_EQ(judged.message, c.message);
  }
}

// The log line of a dropped call shows the page's command only in a short, single-line form.
TEST(JudgePageCall, DroppedLineCannotCarryPageText) {
  const PagePermissions data = buildPagePermissions();
  // A 505-character command with an embedded newline, sent with a wrong key.
  Judgement judged = judgePageCall(call("evil\n" + std::string(500, 'x'), "bad"), kApp, kRun, data);
  EXPECT_EQ(judged.verdict, Verdict::Dropped);
  // The drop message stays on one line and under 160 characters, so the page's text is shortened;
  // evil?xxx shows the newline turned into a question mark.
  EXPECT_EQ(judged.message.find('\n'), std::string::npos);
  EXPECT_LT(judged.message.size(), 160u);
  EXPECT_NE(judged.message.find("evil?xxx"), std::string::npos);
}

// The scheme match ignores case and host, but the name must be the whole scheme followed by ://,
// so longer names, bare names, a missing scheme or a leading digit fail.
TEST(JudgePageCall, LocalCallersAreThoseOnTheShellsOwnSchemes) {
  struct {
    const char* url;
    bool local;
  } cases[] = {
      {"tallyra://app/index.html", true},
      {"TALLYRA://app/", true},
      {"tallyra://other/", true},
      {"tallyra-x://app/", false},
      {"https://tallyra.example/", false},
      {"about:blank", false},
      {"", false},
      {"tallyra", false},
      {"://app", false},
      {"1tallyra://app", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isLocalCaller(c.url, kSchemes), c.local) << c.url;
}

// A grant made up for the test: the windows service's default set for the window "main" on local
// pages, and a denial of the title for every page.
PagePermissions withGrants(std::vector<Grant> grants) {
  // Swaps in the made-up grants and rebuilds the derived tables from them and the catalogue, so
  // tables and grants stay in step.
  PagePermissions data = buildPagePermissions();
  data.grants = std::move(grants);
  data.tables = resolveGrants(data.catalogue, data.grants);
  return data;
}

TEST(JudgePageCall, AGrantWouldAllowWhatItNames) {
  Grant windows;
  windows.identifier = "main-window";
  // A window pattern: ma* covers main but not settings.
  windows.windows = {"ma*"};
  // Entries are service:permission names, or service:default for a whole default set.
  windows.permissions = {"shell:windows:default", "shell:windows:deny-title",
                         "system-dialogs:allow-confirm"};
  const PagePermissions data = withGrants({windows});
  EXPECT_FALSE(data.tables.empty());

  // The same local page in another window, which ma* does not match.
  const Caller other{kApp.url, "settings", "settings"};
  struct {
    const char* command;
    Caller caller;
    Verdict verdict;
  } cases[] = {
      {"shell:windows|inner-size", kApp, Verdict::Accepted},
      {"shell:windows|toggle-maximize", kApp, Verdict::Accepted},
      {"system-dialogs|message", kApp, Verdict::Accepted},  // through its older name
      {"shell:windows|set-size", kApp, Verdict::Refused},   // not in the default set
      {"shell:windows|title", kApp, Verdict::Refused},      // denied, although in the set
      {"shell:windows|inner-size", other, Verdict::Refused},
      {"shell:windows|inner-size", kRemote, Verdict::Refused},
      {"shell:menus|new", kApp, Verdict::Refused},
  };
  // Inner-size and toggle-maximize come from the default set and message comes through
  // allow-confirm; title is refused because the grant's own deny outweighs its set's allow.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " from " + c.caller.windowLabel + " " + c.caller.url);
    EXPECT_EQ(judgePageCall(call(c.command), c.caller, kRun, data).verdict, c.verdict);
  }
  // A denial gets its own message, unlike the no-grant refusal of the shipped data.
  EXPECT_EQ(judgePageCall(call("shell:windows|title"), kApp, kRun, data).message,
            "command shell:windows|title denied for this page");
}

TEST(JudgePageCall, ARemoteGrantNamesItsAddressesAndTheShellSetNamesEveryService) {
  Grant remote;
  remote.identifier = "site";
  // Every web view, but only remote pages under the listed address.
  remote.webviews = {"*"};
  remote.local = false;
  remote.remoteUrls = {"https://tallyra.example/*"};
  // The shell default set names every other service's default set, so paths and tray commands are
  // granted too.
  remote.permissions = {"shell:default"};
  const PagePermissions data = withGrants({remote});
  EXPECT_EQ(judgePageCall(call("shell:paths|join"), kRemote, kRun, data).verdict,
            Verdict::Accepted);
  EXPECT_EQ(judgePageCall(call("shell:tray|rect"), kRemote, kRun, data).verdict, Verdict::Accepted);
  // The local page is outside the grant: the grant is not local and its address pattern does not
  // fit.
  EXPECT_EQ(judgePageCall(call("shell:paths|join"), kApp, kRun, data).verdict, Verdict::Refused);
  // A remote address outside the pattern is refused as well.
  const Caller elsewhere{"https://elsewhere.example/", "main", "main"};
  EXPECT_EQ(judgePageCall(call("shell:paths|join"), elsewhere, kRun, data).verdict,
            Verdict::Refused);
  // Granted or not, a wrong key still gets no answer.
  EXPECT_EQ(judgePageCall(call("shell:paths|join", "nope"), kRemote, kRun, data).verdict,
            Verdict::Dropped);
}

}  // namespace
}  // namespace tallyra
