#pragma once

// What the page in a window may ask of the shell's page services, and the judging of one call.
//
// The catalogue describes every permission the shell's services offer; the grant says which of
// them a page actually gets. This host ships the full catalogue and an empty grant, so every call
// of the page to a service is refused. Nothing here changes while the program runs.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallyra {

// One permission: the commands it allows and the commands it denies.
struct Permission {
  std::string name;
  std::vector<std::string> allowedCommands;
  std::vector<std::string> deniedCommands;
  std::optional<std::string> description;
  std::optional<std::string> allowedScope;
  std::optional<std::string> deniedScope;
  std::optional<std::vector<std::string>> platforms;
  std::optional<std::string> version;

  bool operator==(const Permission&) const = default;
};

// A named list of permissions, such as a service's "default" set. Members name permissions of the
// same service ("allow-name") or, for the shell as a whole, other sets ("shell:paths:default").
struct PermissionSet {
  std::string name;
  std::string description;
  std::vector<std::string> members;

  bool operator==(const PermissionSet&) const = default;
};

// Everything one service offers: its default set, its permissions ordered by the bytes of their
// names, further named sets (none in this catalogue) and a scope schema (absent).
struct ServicePermissions {
  PermissionSet defaultSet;
  std::map<std::string, Permission> permissions;
  std::map<std::string, PermissionSet> sets;
  std::optional<std::string> scopeSchema;

  bool operator==(const ServicePermissions&) const = default;
};

// A grant of permissions to pages: which windows and web views (label patterns, '*' matches any
// run of characters), from which callers (local pages, and remote pages whose address matches a
// pattern), and the permission identifiers ("service:permission" or "service:default").
struct Grant {
  std::string identifier;
  std::vector<std::string> windows;
  std::vector<std::string> webviews;
  bool local = true;
  std::vector<std::string> remoteUrls;
  std::vector<std::string> permissions;

  bool operator==(const Grant&) const = default;
};

// Who a resolved allow or deny entry applies to.
struct ResolvedRule {
  bool local = true;
  std::vector<std::string> remoteUrls;
  std::vector<std::string> windows;
  std::vector<std::string> webviews;

  bool operator==(const ResolvedRule&) const = default;
};

// The grants resolved down to commands ("service|command"), and the scopes they carry. Scopes are
// kept as text; this catalogue defines none.
struct GrantTables {
  std::map<std::string, std::vector<ResolvedRule>> allowedCommands;
  std::map<std::string, std::vector<ResolvedRule>> deniedCommands;
  std::map<std::string, std::vector<std::string>> commandScopes;
  std::map<std::string, std::vector<std::string>> globalScopes;
  std::map<std::string, std::vector<std::string>> scopeCache;

  bool empty() const {
    return allowedCommands.empty() && deniedCommands.empty() && commandScopes.empty() &&
           globalScopes.empty() && scopeCache.empty();
  }
  bool operator==(const GrantTables&) const = default;
};

// The page permission data of the configuration.
struct PagePermissions {
  std::map<std::string, ServicePermissions> catalogue;
  std::vector<Grant> grants;
  GrantTables tables;

  bool operator==(const PagePermissions&) const = default;
};

// The services of the catalogue. Shell services live under "shell:"; the name of the shell as a
// whole is "shell" itself.
inline constexpr std::string_view kShellService = "shell";
inline constexpr std::string_view kDialogService = "system-dialogs";

// A call names its service and command as "service|command"; a call without the separator is
// addressed to no service and goes to the host's own command handler.
inline constexpr char kServiceSeparator = '|';

// The one command the page may call without a grant: it fetches data that shell code queued for
// the page on the data channel.
inline constexpr std::string_view kDataChannelFetch = "shell:data-channel|fetch";

// The dialog service's message-box command: what the page's alert() and confirm() call.
inline constexpr std::string_view kMessageBoxCommand = "system-dialogs|message";

// The catalogue of the shell's services and of the dialog service, with an empty grant.
PagePermissions buildPagePermissions();

// Resolves grants against a catalogue into the command tables. Unknown permission identifiers
// resolve to nothing.
GrantTables resolveGrants(const std::map<std::string, ServicePermissions>& catalogue,
                          std::span<const Grant> grants);

// One call of a page as the bridge received it. A field the message lacked (or that had the wrong
// type) is absent.
struct PageCall {
  std::optional<std::string> key;
  std::optional<std::string> command;
  std::string malformed;  // non-empty: why the message could not be read as a call
};

// Where a call came from: the address of the calling page and the labels of its window and web
// view.
struct Caller {
  std::string url;
  std::string windowLabel;
  std::string webviewLabel;
};

// What the bridge knows of this run: its key and the schemes it serves itself.
struct BridgeRun {
  std::string_view runKey;
  std::span<const std::string_view> localSchemes;
};

enum class Verdict {
  Dropped,   // no answer at all; `message` is the line for standard error
  Refused,   // the page's promise rejects with `message`
  NotFound,  // the page's promise rejects with `message`
  Accepted,  // the call goes to its service
};

struct Judgement {
  Verdict verdict;
  std::string message;

  bool operator==(const Judgement&) const = default;
};

// Whether a page address is on a scheme the shell serves itself (the app origin or another
// registered scheme). Anything else, including an address that cannot be read, is remote.
bool isLocalCaller(std::string_view url, std::span<const std::string_view> localSchemes);

// Judges one page call, in order: classify the caller; check the run key; a call to a service or
// from a remote page needs a matching grant and no matching denial (the data-channel fetch is
// exempt); a call to no service goes to the host's own handler, which has no commands.
Judgement judgePageCall(const PageCall& call, const Caller& caller, const BridgeRun& run,
                        const PagePermissions& permissions);

}  // namespace tallyra
