// The permission catalogue and the empty grant, as the configuration carries them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config.hpp"
#include "permissions.hpp"

namespace tallyra {
namespace {

// Distinct commands, as commandsOf counts them: system-dialogs has 10 permissions but 3 commands,
// because allow-ask and allow-confirm also name message.
struct ServiceCounts {
  const char* service;
  size_t commands;
  // Elsewhere this is twice the command count, one allowing and one denying permission each, so 79
  // window commands give 158.
  size_t permissions;
  size_t defaultMembers;
};

// The eleven services in the order the catalogue keeps them (the bytes of their names).
const ServiceCounts kExpected[] = {
    {"shell", 0, 0, 9},
    {"shell:application", 16, 32, 8},
    {"shell:events", 4, 8, 4},
    {"shell:images", 5, 10, 5},
    {"shell:menus", 22, 44, 22},
    {"shell:paths", 8, 16, 8},
    {"shell:resources", 1, 2, 1},
    {"shell:tray", 12, 24, 12},
    {"shell:web-views", 18, 36, 4},
    {"shell:windows", 79, 158, 28},
    {"system-dialogs", 3, 10, 3},
};

// Merges the commands named on either side of every permission into a sorted set, so repeats
// collapse; a service without permissions gives an empty set.
std::set<std::string> commandsOf(const ServicePermissions& service) {
  std::set<std::string> commands;
  for (const auto& [name, permission] : service.permissions) {
    commands.insert(permission.allowedCommands.begin(), permission.allowedCommands.end());
    commands.insert(permission.deniedCommands.begin(), permission.deniedCommands.end());
  }
  return commands;
}

// Matches catalogue entries to kExpected rows by position, so a reordering fails just like a wrong
// count.
TEST(PermissionCatalogue, ElevenServicesInOrderWithTheirCounts) {
  PagePermissions data = buildPagePermissions();
  // ASSERT, because the loop indexes kExpected by position and more entries than rows would read
  // past the array.
  ASSERT_EQ(data.catalogue.size(), std::size(kExpected));
  size_t totalCommands = 0, totalPermissions = 0, i = 0;
  for (const auto& [name, service] : data.catalogue) {
    const ServiceCounts& expected = kExpected[i++];
    SCOPED_TRACE(name);
    EXPECT_EQ(name, expected.service);
    EXPECT_EQ(commandsOf(service).size(), expected.commands);
    EXPECT_EQ(service.permissions.size(), expected.permissions);
    // Every service's default set is named default, and no service has other sets or a scope
    // schema.
    EXPECT_EQ(service.defaultSet.name, "default");
    EXPECT_EQ(service.defaultSet.description, "");
    EXPECT_EQ(service.defaultSet.members.size(), expected.defaultMembers);
    EXPECT_TRUE(service.sets.empty());
    EXPECT_FALSE(service.scopeSchema.has_value());
    totalCommands += commandsOf(service).size();
    totalPermissions += service.permissions.size();
  }
  // These are the table's column sums (168 commands, 340 permissions), so a row changed alone
  // breaks them.
  EXPECT_EQ(totalCommands, 168u);
  EXPECT_EQ(totalPermissions, 340u);
}

// Every command has exactly one allowing and one denying permission that name it alone; the
// dialog service adds its two older names for the message box and nothing else is irregular.
TEST(PermissionCatalogue, OnePairOfPermissionsPerCommand) {
  PagePermissions data = buildPagePermissions();
  for (const auto& [serviceName, service] : data.catalogue) {
    SCOPED_TRACE(serviceName);
    std::string previous;
    for (const auto& [name, permission] : service.permissions) {
      // Strict less-than, so a repeated name fails as well as an out-of-order pair.
      EXPECT_LT(previous, name) << "permissions are ordered by the bytes of their names";
      previous = name;
      // The key must equal the permission's own name field.
      EXPECT_EQ(name, permission.name);
      EXPECT_FALSE(permission.description || permission.allowedScope || permission.deniedScope ||
                   permission.platforms || permission.version);
      // Each permission names exactly one command on one side; allow-ask passes, since it names
      // message alone.
      EXPECT_EQ(permission.allowedCommands.size() + permission.deniedCommands.size(), 1u);
    }
    // Every command named anywhere needs allow-<command> and deny-<command>, each naming it alone;
    // message is found through allow-message, not through its older names.
    for (const std::string& command : commandsOf(service)) {
      auto allow = service.permissions.find("allow-" + command);
      auto deny = service.permissions.find("deny-" + command);
      // ASSERT ends the test before a possible end() iterator is dereferenced below.
      ASSERT_NE(allow, service.permissions.end()) << command;
      ASSERT_NE(deny, service.permissions.end()) << command;
      EXPECT_EQ(allow->second.allowedCommands, std::vector<std::string>{command});
      EXPECT_TRUE(allow->second.deniedCommands.empty());
      EXPECT_EQ(deny->second.deniedCommands, std::vector<std::string>{command});
      EXPECT_TRUE(deny->second.allowedCommands.empty());
    }
    // Command names are the service's own kebab-case words.
    for (const std::string& command : commandsOf(service))
      EXPECT_EQ(command.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos)
          << command;
  }
}

TEST(PermissionCatalogue, DialogServiceKeepsTwoOlderNamesForTheMessageBox) {
  PagePermissions data = buildPagePermissions();
  const ServicePermissions& dialogs = data.catalogue.at(std::string(kDialogService));
  std::vector<std::string> names;
  // Collected in iteration order, so the comparison also checks byte order, with allowing names
  // first.
  for (const auto& [name, permission] : dialogs.permissions) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"allow-ask", "allow-confirm", "allow-message",
                                             "allow-open", "allow-save", "deny-ask", "deny-confirm",
                                             "deny-message", "deny-open", "deny-save"}));
  // Both older names map to message, each on its own side.
  for (const char* older : {"ask", "confirm"}) {
    EXPECT_EQ(dialogs.permissions.at(std::string("allow-") + older).allowedCommands,
              std::vector<std::string>{"message"});
    EXPECT_EQ(dialogs.permissions.at(std::string("deny-") + older).deniedCommands,
              std::vector<std::string>{"message"});
  }
  // Only the current allowing names, not allow-ask or allow-confirm.
  EXPECT_EQ(dialogs.defaultSet.members,
            (std::vector<std::string>{"allow-message", "allow-open", "allow-save"}));
  EXPECT_EQ(std::string(kMessageBoxCommand), std::string(kDialogService) + "|message");
}

TEST(PermissionCatalogue, DefaultSetsNameTheirOwnPermissions) {
  PagePermissions data = buildPagePermissions();
  // The shell set names each other service's default set as service:default, in this order rather
  // than byte order.
  EXPECT_EQ(data.catalogue.at("shell").defaultSet.members,
            (std::vector<std::string>{
                "shell:paths:default", "shell:events:default", "shell:windows:default",
                "shell:web-views:default", "shell:application:default", "shell:images:default",
                "shell:resources:default", "shell:menus:default", "shell:tray:default"}));
  for (const auto& [name, service] : data.catalogue) {
    if (name == "shell") continue;
    for (const std::string& member : service.defaultSet.members) {
      // rfind from position 0 matches only at the front, so this is a starts-with test and default
      // sets hold no denials.
      EXPECT_EQ(member.rfind("allow-", 0), 0u) << name << " " << member;
      // Each member must resolve within its own service.
      EXPECT_TRUE(service.permissions.contains(member)) << name << " " << member;
    }
  }
  // Reading the window's size belongs to the windows service's default set; changing it does not.
  const auto& windows = data.catalogue.at("shell:windows").defaultSet.members;
  EXPECT_NE(std::find(windows.begin(), windows.end(), "allow-inner-size"), windows.end());
  EXPECT_NE(std::find(windows.begin(), windows.end(), "allow-toggle-maximize"), windows.end());
  EXPECT_EQ(std::find(windows.begin(), windows.end(), "allow-set-size"), windows.end());
}

TEST(PermissionCatalogue, GrantAndDerivedTablesAreEmpty) {
  PagePermissions data = buildPagePermissions();
  EXPECT_TRUE(data.grants.empty());
  EXPECT_TRUE(data.tables.empty());
  // The configuration carries exactly this data.
  EXPECT_EQ(buildAppContext().pagePermissions, data);
}

}  // namespace
}  // namespace tallyra
