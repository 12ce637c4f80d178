#pragma once

// The update check as a value: from the feed address, the running version and the HTTP options
// to the box the user is to see. Nothing here shows anything or touches a thread.

#include <optional>
#include <string>
#include <string_view>

#include "http_client.hpp"

namespace tallyra {

// The product's feed and download page; the site host is a build setting.
extern const std::string DEFAULT_UPDATE_URL;
extern const std::string DEFAULT_DOWNLOAD_URL;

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
