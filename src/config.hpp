#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "documents.hpp"
#include "permissions.hpp"
#include "result.hpp"

namespace tallyra {

// A semantic version (major.minor.patch[-pre][+build]).
struct SemVer {
  uint64_t major = 0;
  uint64_t minor = 0;
  uint64_t patch = 0;
  std::string preRelease;  // empty: none
  std::string build;       // empty: none

  // The standard text form: "1.2.3", "1.2.3-rc.1", "1.2.3+build.5".
  std::string toString() const;
  bool operator==(const SemVer&) const = default;
};

// Strict Semantic Versioning 2.0.0 parse; the error names what is wrong.
Result<SemVer> parseSemVer(std::string_view text);

enum class WindowTheme { FollowSystem, Light, Dark };
enum class TitleBarStyle { Visible, Transparent, Overlay };

// The one window and its web view. Fields that stay at the shell's default are listed too, so the
// record says what the window is rather than leaving it to be inferred.
struct WindowSettings {
  std::string label = "main";
  bool createAtStart = true;
  std::string startDocument = "index.html";  // a path inside the app origin
  bool shellHandlesDrops = true;             // drops never navigate the page
  bool centered = false;
  std::optional<std::string> userAgent;
  std::optional<double> x;
  std::optional<double> y;
  double width = 800.0;
  double height = 600.0;
  std::optional<double> minWidth;
  std::optional<double> minHeight;
  std::optional<double> maxWidth;
  std::optional<double> maxHeight;
  bool preventOverflow = false;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  std::string title = "Tallyra";
  bool fullscreen = false;
  bool focused = true;
  bool focusable = true;
  bool transparent = false;
  bool maximized = false;
  bool visible = true;
  bool decorations = true;
  bool alwaysOnBottom = false;
  bool alwaysOnTop = false;
  bool visibleOnAllWorkspaces = false;
  bool contentProtected = false;
  bool skipTaskbar = false;
  std::optional<WindowTheme> theme;  // none: follow the system appearance
  TitleBarStyle titleBarStyle = TitleBarStyle::Visible;
  bool shadow = true;
  bool incognito = false;  // private browsing: web data not kept
  bool zoomHotkeysEnabled = false;
  bool devtools = false;
  bool linkPreviews = true;
  std::optional<std::string> dataStoreIdentifier;  // none: the default persistent store
  std::optional<std::string> dataFolder;           // none: derived from the bundle identifier
  std::optional<std::string> proxyUrl;
  std::optional<std::string> backgroundColor;
  bool javascriptDisabled = false;
  bool generalAutofill = true;
};

// A bitmap: rows from the top, 4 bytes (R, G, B, A) a pixel.
struct RgbaImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::span<const uint8_t> rgba;
};

// The compiled-in configuration: built once by buildAppContext, read-only afterwards.
struct ShellConfig {
  std::string productName;
  std::string productVersion;
  SemVer packageVersion;
  std::string bundleIdentifier;
  std::string packageName;
  std::string packageDescription;
  std::string packageAuthors;
  std::string frontendLocation;
  std::vector<std::string> bundleIcons;
  std::vector<WindowSettings> windows;
  std::optional<std::string> contentSecurityPolicy;
  std::optional<std::string> developmentContentSecurityPolicy;
  std::optional<std::vector<std::pair<std::string, std::string>>> responseHeaders;
  bool freezePrototype = false;
  RgbaImage defaultWindowIcon;
  DocumentTable documents;
  PagePermissions pagePermissions;
};

// Builds the whole configuration from constants. A version text that is not a semantic version
// is a fatal stop; with the shipped value it cannot happen.
ShellConfig buildAppContext();

// The product icon at 32 by 32, made from icons/32x32.png when the program is built.
RgbaImage builtInWindowIcon();

}  // namespace tallyra
