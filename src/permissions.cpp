/*
 * Builds the fixed permission catalogue for the shell's services and the dialog service, resolves
 * grants into per-command allow and deny tables, and judges each page call against those tables.
 * Each ServiceDefinition becomes an allow-/deny- permission pair per command plus a default set.
 * The shell as a whole gets a default set naming each shell service's default. That catalogue is
 * resolved against an empty grant list, so the tables come out empty. resolvePermission walks set
 * members recursively and files each grant's rule under "service|command". judgePageCall reads
 * those tables after checking the run key and the call's form.
 */
#include "permissions.hpp"

#include <array>
#include <initializer_list>

namespace tallyra {

namespace {

// One service of the catalogue: its commands, and which of them its default set allows.
struct ServiceDefinition {
  std::string_view name;
  // Each command listed here gets an allow- entry in the service's default set as well as its
  // allow/deny pair.
  std::initializer_list<std::string_view> defaultCommands;
  // These commands get only their allow/deny pair and stay out of the default set.
  std::initializer_list<std::string_view> otherCommands;
};

// The application as a whole: its identity, its visibility and its data stores.
const ServiceDefinition kApplication{
    "shell:application",
    {"name", "version", "identifier", "shell-version", "bundle-kind", "supports-multiple-windows",
     "add-listener", "remove-listener"},
    {"show", "hide", "set-theme", "set-dock-visibility", "default-window-icon", "list-data-stores",
     "remove-data-store", "exit"}};

// With an empty second list, every command of the service is in its default set.
const ServiceDefinition kEvents{"shell:events", {"listen", "unlisten", "emit", "emit-to"}, {}};

const ServiceDefinition kImages{
    "shell:images", {"new", "from-bytes", "from-path", "rgba", "size"}, {}};

const ServiceDefinition kMenus{"shell:menus",
                               {"new",
                                "append",
                                "prepend",
                                "insert",
                                "remove",
                                "remove-at",
                                "items",
                                "get",
                                "popup",
                                "create-default",
                                "set-as-app-menu",
                                "set-as-window-menu",
                                "text",
                                "set-text",
                                "is-enabled",
                                "set-enabled",
                                "set-accelerator",
                                "is-checked",
                                "set-checked",
                                "set-icon",
                                "set-as-windows-menu",
                                "set-as-help-menu"},
                               {}};

const ServiceDefinition kPaths{"shell:paths",
                               {"resolve-directory", "resolve", "normalize", "join", "dirname",
                                "extname", "basename", "is-absolute"},
                               {}};

const ServiceDefinition kResources{"shell:resources", {"close"}, {}};

const ServiceDefinition kTray{"shell:tray",
                              {"new", "get-by-id", "remove-by-id", "set-icon", "set-menu",
                               "set-tooltip", "set-title", "set-visible", "set-temp-dir-path",
                               "set-icon-as-template", "set-show-menu-on-left-click", "rect"},
                              {}};

// Only listing, reading position and size, and toggling devtools are in the default set; creating
// and changing web views get just their pairs.
const ServiceDefinition kWebViews{
    "shell:web-views",
    {"list", "position", "size", "toggle-devtools"},
    {"create", "create-window", "set-position", "set-size", "set-focus", "set-zoom",
     "set-background-color", "set-auto-resize", "hide", "show", "close", "reparent",
     "clear-browsing-data", "print"}};

// Reading a window's or a monitor's state is in the default set; of the changes, only the
// maximise toggle (which a double click on a drag region asks for) is.
const ServiceDefinition kWindows{"shell:windows",
                                 {"list",
                                  "scale-factor",
                                  "inner-position",
                                  "outer-position",
                                  "inner-size",
                                  "outer-size",
                                  "is-fullscreen",
                                  "is-minimized",
                                  "is-maximized",
                                  "is-focused",
                                  "is-decorated",
                                  "is-resizable",
                                  "is-maximizable",
                                  "is-minimizable",
                                  "is-closable",
                                  "is-visible",
                                  "is-enabled",
                                  "is-always-on-top",
                                  "title",
                                  "theme",
                                  "current-monitor",
                                  "primary-monitor",
                                  "available-monitors",
                                  "monitor-from-point",
                                  "cursor-position",
                                  "activity-name",
                                  "scene-identifier",
                                  "toggle-maximize"},
                                 {"create",
                                  "center",
                                  "request-user-attention",
                                  "set-enabled",
                                  "set-resizable",
                                  "set-maximizable",
                                  "set-minimizable",
                                  "set-closable",
                                  "set-title",
                                  "maximize",
                                  "unmaximize",
                                  "minimize",
                                  "unminimize",
                                  "show",
                                  "hide",
                                  "close",
                                  "destroy",
                                  "set-decorations",
                                  "set-shadow",
                                  "set-effects",
                                  "set-always-on-top",
                                  "set-always-on-bottom",
                                  "set-visible-on-all-workspaces",
                                  "set-content-protected",
                                  "set-size",
                                  "set-min-size",
                                  "set-max-size",
                                  "set-size-constraints",
                                  "set-position",
                                  "set-fullscreen",
                                  "set-simple-fullscreen",
                                  "set-focus",
                                  "set-focusable",
                                  "set-skip-taskbar",
                                  "set-cursor-grab",
                                  "set-cursor-visible",
                                  "set-cursor-icon",
                                  "set-cursor-position",
                                  "set-ignore-cursor-events",
                                  "start-dragging",
                                  "start-resize-dragging",
                                  "set-progress-bar",
                                  "set-badge-count",
                                  "set-badge-label",
                                  "set-overlay-icon",
                                  "set-icon",
                                  "set-title-bar-style",
                                  "set-theme",
                                  "set-background-color",
                                  "set-window-buttons-position",
                                  "set-title-hidden"}};

// Named by kDialogService rather than a "shell:" name, and absent from kShellServices, so the
// shell-wide default set never reaches it.
const ServiceDefinition kDialogs{kDialogService, {"message", "open", "save"}, {}};

// The services that belong to the shell, in the order the shell's own default set names them.
const std::array<const ServiceDefinition*, 9> kShellServices{&kPaths,     &kEvents,      &kWindows,
                                                             &kWebViews,  &kApplication, &kImages,
                                                             &kResources, &kMenus,       &kTray};

// For example "set-title" becomes "allow-set-title"; denyName likewise gives "deny-set-title".
std::string allowName(std::string_view command) {
  return "allow-" + std::string(command);
}
std::string denyName(std::string_view command) {
  return "deny-" + std::string(command);
}

// A pair of permissions: one allows the command, the other denies it.
void addPair(ServicePermissions& service, std::string_view name, std::string_view command) {
  // The permission's name and its command may differ: addPair(dialogs, "ask", "message") yields
  // "allow-ask", which allows "message".
  Permission allow;
  allow.name = allowName(name);
  allow.allowedCommands = {std::string(command)};
  Permission deny;
  deny.name = denyName(name);
  deny.deniedCommands = {std::string(command)};
  // emplace leaves an existing entry of the same name untouched, so a second pair with a name
  // already present does not replace the first.
  service.permissions.emplace(allow.name, std::move(allow));
  service.permissions.emplace(deny.name, std::move(deny));
}

void addCommand(ServicePermissions& service, std::string_view command) {
  addPair(service, command, command);
}

// Default set members are unqualified allow- names; resolvePermission prefixes them with the
// service name. For kResources: members {"allow-close"}, permissions "allow-close" and
// "deny-close".
ServicePermissions buildService(const ServiceDefinition& definition) {
  ServicePermissions service;
  service.defaultSet.name = "default";
  for (std::string_view command : definition.defaultCommands) {
    service.defaultSet.members.push_back(allowName(command));
    addCommand(service, command);
  }
  for (std::string_view command : definition.otherCommands) addCommand(service, command);
  return service;
}

// The dialog service keeps two older permission names, for asking and for confirming, that allow
// or deny the message-box command as well.
void addOlderDialogNames(ServicePermissions& dialogs) {
  // Adds "allow-ask", "deny-ask", "allow-confirm" and "deny-confirm", all for the "message"
  // command, beside the plain "allow-message" and "deny-message".
  for (std::string_view older : {"ask", "confirm"}) addPair(dialogs, older, "message");
}

std::string_view schemeOf(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string_view scheme = url.substr(0, colon);
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Safe to index because colon is at least 1 here, so the scheme has at least one character.
  if (!letter(scheme[0])) return {};
  for (char c : scheme)
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return {};
  return scheme;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Folds ASCII letters only; other bytes must match exactly.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// A pattern where '*' matches any run of characters and everything else matches itself.
bool matchesPattern(std::string_view pattern, std::string_view text) {
  // Greedy wildcard match that backtracks to the last '*'. With pattern "ma*n" and text "main",
  // the star is recorded at p=2 with mark=2. 'n' against 'i' fails, so p goes back to 3 and t to
  // 3. 'n' then matches and p ends at 4, the pattern's size, which is a match.
  size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      // Lets the last star absorb one more character of text and retries the rest of the pattern
      // from just after that star.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Trailing stars were skipped above, so "abc*" matches "abc". An empty pattern matches only
  // empty text.
  return p == pattern.size();
}

// An empty pattern list matches nothing, so a rule with no window or web view patterns grants
// nothing by labels.
bool anyMatches(const std::vector<std::string>& patterns, std::string_view text) {
  for (const std::string& pattern : patterns)
    if (matchesPattern(pattern, text)) return true;
  return false;
}

bool originMatches(const ResolvedRule& rule, bool local, std::string_view url) {
  // A local caller is judged only by rule.local, and a remote caller only by the address patterns;
  // remoteUrls never admit a local page.
  return local ? rule.local : anyMatches(rule.remoteUrls, url);
}

// The key is compared in full whatever its content, so the time taken says nothing about how
// much of a guess was right.
bool sameKey(std::string_view given, std::string_view expected) {
  // Only the length check returns early. For equal lengths every byte pair is XORed into
  // difference, so any differing byte leaves it non-zero.
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < given.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

// Command names come from the page: the standard error line shows them only in a short, plain
// form so that a page cannot write arbitrary text (or lines) into the log.
std::string printable(std::string_view text) {
  constexpr size_t kShown = 64;
  std::string shown;
  // Keeps at most the first 64 bytes and replaces anything outside printable ASCII (including
  // newlines and bytes of multi-byte characters) with '?'. A 70-byte name shows as 64 characters
  // plus "...".
  for (char c : text.substr(0, kShown)) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > kShown) shown += "...";
  return shown;
}

// Command names longer than this are refused as malformed before any table lookup.
constexpr size_t kLongestCommand = 256;

void resolvePermission(const std::map<std::string, ServicePermissions>& catalogue,
                       std::string_view identifier, const ResolvedRule& rule, GrantTables& tables,
                       int depth) {
  // Sets may name other sets; the catalogue nests them one level deep, so a bound of a few
  // levels only guards against a set that names itself.
  if (depth > 4) return;
  // Splits at the last colon: "shell:paths:default" gives service "shell:paths" and permission
  // "default". Without a colon the service name is empty, which the catalogue built here never
  // holds, so nothing resolves.
  size_t colon = identifier.rfind(':');
  std::string_view serviceName = identifier.substr(0, colon == std::string_view::npos ? 0 : colon);
  std::string_view permissionName =
      colon == std::string_view::npos ? identifier : identifier.substr(colon + 1);
  auto service = catalogue.find(std::string(serviceName));
  if (service == catalogue.end()) return;
  const ServicePermissions& definitions = service->second;

  const std::vector<std::string>* members = nullptr;
  // "default" always means the service's defaultSet; any other name is tried as a named set first,
  // then as a single permission.
  if (permissionName == "default") {
    members = &definitions.defaultSet.members;
  } else if (auto set = definitions.sets.find(std::string(permissionName));
             set != definitions.sets.end()) {
    members = &set->second.members;
  }
  if (members) {
    for (const std::string& member : *members) {
      // Bare members get the current service as prefix: "allow-close" in "shell:resources" becomes
      // "shell:resources:allow-close". Qualified ones such as "shell:paths:default" pass through.
      // Resolving "shell:default" thus reaches commands at depth 2.
      std::string qualified =
          member.find(':') == std::string::npos ? std::string(serviceName) + ":" + member : member;
      resolvePermission(catalogue, qualified, rule, tables, depth + 1);
    }
    // A name that matched a set resolves only through its members and is not also looked up as a
    // permission.
    return;
  }

  auto permission = definitions.permissions.find(std::string(permissionName));
  if (permission == definitions.permissions.end()) return;
  // Commands are keyed as "service|command", the form calls use: "shell:paths" with "join" becomes
  // "shell:paths|join".
  std::string prefix = std::string(serviceName) + kServiceSeparator;
  for (const std::string& command : permission->second.allowedCommands)
    tables.allowedCommands[prefix + command].push_back(rule);
  for (const std::string& command : permission->second.deniedCommands)
    tables.deniedCommands[prefix + command].push_back(rule);
}

}  // namespace

PagePermissions buildPagePermissions() {
  PagePermissions data;

  ServicePermissions shell;
  shell.defaultSet.name = "default";
  // Members follow kShellServices order, e.g. "shell:paths:default" first; kDialogs is not among
  // them.
  for (const ServiceDefinition* service : kShellServices)
    shell.defaultSet.members.push_back(std::string(service->name) + ":default");
  data.catalogue.emplace(kShellService, std::move(shell));

  for (const ServiceDefinition* service : {&kApplication, &kEvents, &kImages, &kMenus, &kPaths,
                                           &kResources, &kTray, &kWebViews, &kWindows, &kDialogs}) {
    ServicePermissions built = buildService(*service);
    // Only the dialog service gets the extra ask/confirm names.
    if (service == &kDialogs) addOlderDialogNames(built);
    data.catalogue.emplace(service->name, std::move(built));
  }

  // No window, web view, origin or address is granted anything.
  data.grants = {};
  // With no grants, resolveGrants returns empty tables, so every call that needs a grant is
  // refused.
  data.tables = resolveGrants(data.catalogue, data.grants);
  return data;
}

GrantTables resolveGrants(const std::map<std::string, ServicePermissions>& catalogue,
                          std::span<const Grant> grants) {
  GrantTables tables;
  for (const Grant& grant : grants) {
    // One rule per grant, shared by every command its permission identifiers reach; an identifier
    // that names nothing adds nothing.
    ResolvedRule rule{grant.local, grant.remoteUrls, grant.windows, grant.webviews};
    for (const std::string& identifier : grant.permissions)
      resolvePermission(catalogue, identifier, rule, tables, 0);
  }
  return tables;
}

bool isLocalCaller(std::string_view url, std::span<const std::string_view> localSchemes) {
  std::string_view scheme = schemeOf(url);
  // An address with no readable scheme counts as remote.
  if (scheme.empty()) return false;
  for (std::string_view local : localSchemes)
    if (equalsIgnoringCase(scheme, local)) return true;
  return false;
}

Judgement judgePageCall(const PageCall& call, const Caller& caller, const BridgeRun& run,
                        const PagePermissions& permissions) {
  // 1. Classify the caller.
  const bool local = isLocalCaller(caller.url, run.localSchemes);

  // 2. The run key. A call without it, or with another, gets no answer at all.
  std::string named = call.command ? "a call of " + printable(*call.command) : "a call";
  // The key is checked before the call's form, so a call without a key is dropped even when
  // malformed; its malformed reason only reaches the standard error line.
  if (!call.key) {
    std::string why = call.malformed.empty() ? "" : " (" + call.malformed + ")";
    return {Verdict::Dropped, "page bridge: dropped " + named + ": it carries no key" + why};
  }
  // A wrong key is also dropped without any answer, before any malformed reason or command name is
  // judged.
  if (!sameKey(*call.key, run.runKey))
    return {Verdict::Dropped,
            "page bridge: dropped " + named + ": its key does not match this run's key"};

  // Reasons for malformed calls are returned to the page only once the key matched.
  if (!call.malformed.empty()) return {Verdict::Refused, "malformed call: " + call.malformed};
  if (!call.command) return {Verdict::Refused, "malformed call: it names no command"};
  const std::string& command = *call.command;
  if (command.size() > kLongestCommand)
    return {Verdict::Refused, "malformed call: the command name is longer than " +
                                  std::to_string(kLongestCommand) + " characters"};

  // 3. A call to a service, and every call of a remote page, needs a grant.
  const bool toService = command.find(kServiceSeparator) != std::string::npos;
  // Only a local call without a separator skips the grant check and goes to NotFound. A remote
  // call without one must first pass the grant tables. The data-channel fetch skips the check for
  // any caller.
  if ((toService || !local) && command != kDataChannelFetch) {
    // Denials are checked first and win. A denial matches on origin alone, while an allow also
    // needs a window or web view label to match.
    auto denied = permissions.tables.deniedCommands.find(command);
    if (denied != permissions.tables.deniedCommands.end()) {
      for (const ResolvedRule& rule : denied->second)
        if (originMatches(rule, local, caller.url))
          return {Verdict::Refused, "command " + command + " denied for this page"};
    }
    bool granted = false;
    auto allowed = permissions.tables.allowedCommands.find(command);
    if (allowed != permissions.tables.allowedCommands.end()) {
      // The first rule matching both origin and a label pattern grants the call; the remaining
      // rules are not examined.
      for (const ResolvedRule& rule : allowed->second) {
        if (originMatches(rule, local, caller.url) &&
            (anyMatches(rule.windows, caller.windowLabel) ||
             anyMatches(rule.webviews, caller.webviewLabel))) {
          granted = true;
          break;
        }
      }
    }
    // With the empty tables of buildPagePermissions every call reaching this check ends here as
    // Refused.
    if (!granted)
      return {Verdict::Refused,
              "command " + command + " not allowed: no permission grants it to this page"};
  }

  // 4. A call to no service goes to the host's own command handler, which has no commands.
  if (!toService) return {Verdict::NotFound, "command " + command + " does not exist"};
  // Reached only by a call with a separator that passed the grant check, or by the data-channel
  // fetch; it carries an empty message.
  return {Verdict::Accepted, {}};
}

}  // namespace tallyra
