#include "feed.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "utf8.hpp"
#include "version.hpp"

namespace tallyra {

namespace {

using Json = nlohmann::json;

// Reads the feed document as a stream of events and keeps only the two top-level members that
// matter. Building the whole tree would let a hostile feed (ten megabytes of "[") cost gigabytes;
// the event parser checks the same grammar with a bit per nesting level. Like the tree, a member
// given twice takes its last value.
class ManifestReader final : public nlohmann::json_sax<Json> {
 public:
  std::optional<std::string> version;
  std::optional<std::string> url;
  std::string failure;

  bool null() override { return member(nullptr); }
  bool boolean(bool) override { return member(nullptr); }
  bool number_integer(number_integer_t) override { return member(nullptr); }
  bool number_unsigned(number_unsigned_t) override { return member(nullptr); }
  bool number_float(number_float_t, const string_t&) override { return member(nullptr); }
  bool string(string_t& value) override { return member(&value); }
  bool binary(binary_t&) override { return member(nullptr); }

  bool start_object(std::size_t) override {
    if (depth_ == 0) topIsObject_ = true;
    return open();
  }
  bool start_array(std::size_t) override { return open(); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) {
      if (name == "version")
        pending_ = Pending::Version;
      else if (name == "url")
        pending_ = Pending::Url;
      else
        pending_ = Pending::Other;
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    failure = error.what();
    return false;
  }

 private:
  enum class Pending { None, Version, Url, Other };

  // A value that is a direct member of the top-level object; null when it is not a string.
  bool member(const std::string* value) {
    if (depth_ == 1 && topIsObject_) {
      std::optional<std::string> stored;
      if (value) stored = *value;
      if (pending_ == Pending::Version) version = std::move(stored);
      if (pending_ == Pending::Url) url = std::move(stored);
      pending_ = Pending::None;
    }
    return true;
  }

  bool open() {
    member(nullptr);  // a container is never a string
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  size_t depth_ = 0;
  bool topIsObject_ = false;
  Pending pending_ = Pending::None;
};

// nlohmann's texts start with an internal tag such as "[json.exception.parse_error.101] "; the
// user sees the description after it, which holds the line and column.
std::string readerDescription(std::string_view what) {
  if (what.starts_with("[json.exception.")) {
    size_t end = what.find("] ");
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  auto value = values.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 2) == "{}" && value != values.end()) {
      text += *value++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

constexpr std::string_view kNewerMessage =
    "Доступна новая версия Tallyra {} (у вас {}). Данные сохранятся: скачайте её и замените "
    "приложение.";
constexpr std::string_view kUpToDateMessage = "У вас последняя версия: {}.";
constexpr std::string_view kFailureMessage = "Не удалось проверить обновления: {}";

}  // namespace

std::string feedAddressFor(const char* variableValue) {
  if (variableValue && isValidUtf8(variableValue)) return variableValue;
  return std::string(DEFAULT_UPDATE_URL);
}

std::string feedAddress() {
  return feedAddressFor(std::getenv(kUpdateUrlVariable));
}

Result<Manifest> readManifest(std::string_view text) {
  ManifestReader reader;
  bool parsed = false;
  try {
    parsed = Json::sax_parse(text, &reader);
  } catch (const std::exception& error) {
    // The event parser reports through parse_error; this only guards against anything else it
    // may throw (running out of memory), which must not end the program.
    return Error{readerDescription(error.what())};
  }
  if (!parsed) return Error{readerDescription(reader.failure)};
  if (!reader.version) return Error{std::string(kNoVersionFailure)};
  Manifest manifest;
  manifest.version = std::move(*reader.version);
  manifest.downloadUrl = reader.url && reader.url->starts_with("https://")
                             ? std::move(*reader.url)
                             : std::string(DEFAULT_DOWNLOAD_URL);
  return manifest;
}

UpdateOutcome outcomeForFetch(const Result<std::string>& fetched, std::string_view currentVersion) {
  UpdateOutcome outcome;
  Result<Manifest> manifest =
      fetched ? readManifest(fetched.value()) : Result<Manifest>(fetched.error());
  if (!manifest) {
    outcome.box = UpdateBox::Failure;
    // Descriptions may quote bytes of the feed; the box must only ever get well-formed text.
    outcome.message = fill(kFailureMessage, {decodeUtf8Lossy(manifest.error().describe())});
    return outcome;
  }
  if (isNewerVersion(manifest->version, currentVersion)) {
    outcome.box = UpdateBox::NewerVersion;
    outcome.message = fill(kNewerMessage, {manifest->version, currentVersion});
    outcome.downloadUrl = std::move(manifest->downloadUrl);
  } else {
    outcome.box = UpdateBox::UpToDate;
    outcome.message = fill(kUpToDateMessage, {currentVersion});
  }
  return outcome;
}

UpdateOutcome computeUpdateOutcome(const std::string& feedUrl, std::string_view currentVersion,
                                   const HttpOptions& options) {
  return outcomeForFetch(fetchText(feedUrl, options), currentVersion);
}

}  // namespace tallyra
