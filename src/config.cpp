/*
 * Fills one ShellConfig from fixed constants and build settings: the product identity, the bundle
 * icons and a single centred main window, then the version record, the page permissions, the
 * built-in window icon and the embedded document table.
 */
#include "config.hpp"

#include "build_settings.hpp"
#include "fatal.hpp"

namespace tallyra {

namespace {

constexpr std::string_view kProductName = "Tallyra";
constexpr std::string_view kProductVersion = "0.1.0";

}  // namespace

ShellConfig buildAppContext() {
  ShellConfig config;
  config.productName = std::string(kProductName);
  config.productVersion = std::string(kProductVersion);
  config.bundleIdentifier = std::string(build::kBundleIdentifier);
  config.packageName = "tallyra-desktop";
  config.packageDescription = "Tallyra for Mac";
  config.packageAuthors = "";
  config.frontendLocation = std::string(build::kFrontendLocation);
  config.bundleIcons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                        "icons/icon.icns", "icons/icon.png"};

  WindowSettings window;
  window.label = "main";
  window.startDocument = "index.html";
  window.centered = true;
  window.width = 1100.0;
  window.height = 780.0;
  window.minWidth = 420.0;
  window.minHeight = 600.0;
  window.title = "Tallyra";
  config.windows.push_back(std::move(window));

  // The version record is parsed from the productVersion text itself, so the two describe the same
  // version, and this parse runs before the permissions, icon and documents are filled in.
  auto version = parseSemVer(config.productVersion);
  if (!version) fatalStop("invalid package version: " + version.error().describe());
  config.packageVersion = std::move(version).value();

  config.pagePermissions = buildPagePermissions();
  config.defaultWindowIcon = builtInWindowIcon();
  config.documents = embeddedDocuments();
  return config;
}

}  // namespace tallyra
