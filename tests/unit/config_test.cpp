/*
 * Checks that buildAppContext returns the fixed shell configuration the product ships with, and
 * that parseSemVer accepts or refuses version text. Each configuration test builds a fresh
 * ShellConfig and compares its product identity, package data, icon list, security options, single
 * window and default window icon against literal values. Values that come from build settings are
 * compared with the build constants, not with literals. The version tests feed accepted strings
 * through parseSemVer and toString, so each must come back character for character.
 */
#include <gtest/gtest.h>

#include "build_settings.hpp"
#include "config.hpp"

namespace tallyra {
namespace {

TEST(BuildAppContext, ProductIdentityAndPackage) {
  ShellConfig config = buildAppContext();
  EXPECT_EQ(config.productName, "Tallyra");
  EXPECT_EQ(config.productVersion, "0.1.0");
  EXPECT_EQ(config.packageVersion, (SemVer{0, 1, 0, "", ""}));
  EXPECT_EQ(config.packageVersion.toString(), "0.1.0");
  // The identifier comes from the build constant, so only its match and that it is not empty are
  // checked here.
  EXPECT_EQ(config.bundleIdentifier, build::kBundleIdentifier);
  EXPECT_FALSE(config.bundleIdentifier.empty());
  EXPECT_EQ(config.packageName, "tallyra-desktop");
  EXPECT_EQ(config.packageDescription, "Tallyra for Mac");
  EXPECT_EQ(config.packageAuthors, "");
  EXPECT_EQ(config.frontendLocation, build::kFrontendLocation);
  EXPECT_EQ(config.bundleIcons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                          "icons/128x128@2x.png", "icons/icon.icns",
                                                          "icons/icon.png"}));
}

TEST(BuildAppContext, SecuritySettingsAddNothing) {
  ShellConfig config = buildAppContext();
  EXPECT_FALSE(config.contentSecurityPolicy.has_value());
  EXPECT_FALSE(config.developmentContentSecurityPolicy.has_value());
  EXPECT_FALSE(config.responseHeaders.has_value());
  EXPECT_FALSE(config.freezePrototype);
}

TEST(BuildAppContext, TheOneWindow) {
  ShellConfig config = buildAppContext();
  ASSERT_EQ(config.windows.size(), 1u);
  const WindowSettings& window = config.windows[0];
  EXPECT_EQ(window.label, "main");
  EXPECT_TRUE(window.createAtStart);
  EXPECT_EQ(window.startDocument, "index.html");
  EXPECT_TRUE(window.centered);
  EXPECT_EQ(window.width, 1100.0);
  EXPECT_EQ(window.height, 780.0);
  EXPECT_EQ(window.minWidth, 420.0);
  EXPECT_EQ(window.minHeight, 600.0);
  EXPECT_FALSE(window.maxWidth.has_value());
  EXPECT_FALSE(window.maxHeight.has_value());
  EXPECT_EQ(window.title, "Tallyra");
  // The flags are joined in one expectation, so a failure does not say which flag was wrong.
  EXPECT_TRUE(window.resizable && window.maximizable && window.minimizable && window.closable);
  EXPECT_TRUE(window.decorations && window.visible && window.focused && window.shadow);
  EXPECT_FALSE(window.fullscreen || window.maximized || window.transparent);
  EXPECT_FALSE(window.theme.has_value()) << "the window follows the system appearance";
  EXPECT_FALSE(window.incognito) << "web data must survive restarts";
  EXPECT_FALSE(window.zoomHotkeysEnabled);
  EXPECT_FALSE(window.devtools);
  EXPECT_FALSE(window.dataStoreIdentifier.has_value());
  EXPECT_FALSE(window.userAgent.has_value());
  EXPECT_FALSE(window.x.has_value() || window.y.has_value());
}

TEST(BuildAppContext, DefaultWindowIconIsTheProductIconAt32) {
  ShellConfig config = buildAppContext();
  EXPECT_EQ(config.defaultWindowIcon.width, 32u);
  EXPECT_EQ(config.defaultWindowIcon.height, 32u);
  // 32 pixels by 32 pixels by 4 bytes (RGBA) gives 4096 bytes.
  ASSERT_EQ(config.defaultWindowIcon.rgba.size(), 4096u);
  // The icon is opaque in its middle and transparent in its rounded corner.
  const auto pixel = [&](int x, int y) {
    // Rows are stored top to bottom at 4 bytes a pixel: (16, 16) starts at (16 * 32 + 16) * 4 =
    // 2112, and byte 3 of the span is alpha.
    return config.defaultWindowIcon.rgba.subspan((y * 32 + x) * 4, 4);
  };
  EXPECT_EQ(pixel(16, 16)[3], 255);
  EXPECT_EQ(pixel(0, 0)[3], 0);
}

TEST(ParseSemVer, AcceptsTheStandardForms) {
  struct Case {
    const char* text;
    SemVer expected;
  } cases[] = {
      {"0.1.0", {0, 1, 0, "", ""}},
      {"10.20.30", {10, 20, 30, "", ""}},
      {"1.0.0-rc.1", {1, 0, 0, "rc.1", ""}},
      {"1.0.0+build.7", {1, 0, 0, "", "build.7"}},
      {"1.0.0-alpha-1+001", {1, 0, 0, "alpha-1", "001"}},
      {"18446744073709551615.0.0", {18446744073709551615ull, 0, 0, "", ""}},
  };
  for (const Case& c : cases) {
    auto parsed = parseSemVer(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed.value(), c.expected) << c.text;
    // The round trip requires toString to rebuild the exact text, prerelease and build parts
    // included.
    EXPECT_EQ(parsed.value().toString(), c.text);
  }
}

TEST(ParseSemVer, RefusesWhatIsNotASemanticVersion) {
  // Each string breaks one rule: too few or too many parts, a leading zero in a number or in a
  // numeric prerelease part, an empty prerelease or build part, surrounding space, a prefix, a
  // non-digit, or one past the largest 64-bit value accepted above.
  for (const char* text :
       {"", "1", "1.0", "1.0.0.0", "01.0.0", "1.0.0-", "1.0.0-01", "1.0.0+", "1..0", "v1.0.0",
        " 1.0.0", "1.0.0 ", "1.0.0-a..b", "18446744073709551616.0.0", "1.0.x"}) {
    EXPECT_FALSE(parseSemVer(text).ok()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace tallyra
