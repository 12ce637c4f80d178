#pragma once

// The update check as a value: from the feed address, the running version and the HTTP options
// to the box the user is to see. Nothing here shows anything or touches a thread.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "build_settings.hpp"
#include "http_client.hpp"
#include "shell/platform.hpp"

namespace tallyra {

namespace detail {
// Texts joined when the program is compiled. Constants of the update check are read by check
// threads, which may still run while the process exits; a constant without a destructor cannot
// be destroyed under them.
template <const std::string_view&... parts>
struct JoinedText {
  static constexpr auto storage = [] {
    std::array<char, (parts.size() + ...)> text{};
    auto out = text.begin();
    ((out = std::copy(parts.begin(), parts.end(), out)), ...);
    return text;
  }();
  static constexpr std::string_view value{storage.data(), storage.size()};
};
inline constexpr std::string_view kHttps = "https://";
inline constexpr std::string_view kDownloadPath = "/download";
}  // namespace detail

// The product's feed and download page; the site host is a build setting.
inline constexpr std::string_view DEFAULT_UPDATE_URL =
    detail::JoinedText<detail::kHttps, build::kSiteHost, shell::kUpdateFeedPath>::value;
inline constexpr std::string_view DEFAULT_DOWNLOAD_URL =
    detail::JoinedText<detail::kHttps, build::kSiteHost, detail::kDownloadPath>::value;

// The box texts. "{}" marks show where the values go.
inline constexpr std::string_view kUpdateDialogTitle = "Обновление Tallyra";
inline constexpr std::string_view kDownloadButton = "Скачать";
inline constexpr std::string_view kLaterButton = "Позже";
inline constexpr std::string_view kNoVersionFailure = "в файле нет version";

// The variable that points the check at another feed.
inline constexpr const char* kUpdateUrlVariable = "TALLYRA_UPDATE_URL";

// The feed address for a value of TALLYRA_UPDATE_URL (null: unset). A value that is not valid
// UTF-8 counts as unset; any other value, the empty one included, is taken unchanged.
std::string feedAddressFor(const char* variableValue);

// The feed address from the environment of this process.
std::string feedAddress();

// What the feed document says, or why it cannot be used.
struct Manifest {
  std::string version;
  std::string downloadUrl;  // `url` when it begins with "https://", else DEFAULT_DOWNLOAD_URL
};
Result<Manifest> readManifest(std::string_view text);

enum class UpdateBox { NewerVersion, UpToDate, Failure };

// The one box a check leads to, with its complete message.
struct UpdateOutcome {
  UpdateBox box = UpdateBox::Failure;
  std::string message;
  std::string downloadUrl;  // NewerVersion only
};

// Fetches the feed and decides. `currentVersion` is the running program's version text.
UpdateOutcome computeUpdateOutcome(const std::string& feedUrl, std::string_view currentVersion,
                                   const HttpOptions& options);

// The same decision for a fetch that has already happened (its text or its failure).
UpdateOutcome outcomeForFetch(const Result<std::string>& fetched, std::string_view currentVersion);

}  // namespace tallyra
