#include "documents.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "media_type.hpp"
#include "utf8.hpp"

namespace tallyra {

namespace {

constexpr std::string_view kStartDocument = "index.html";

// Decodes one whole Brotli stream. The output starts at the compressed size and grows as needed;
// a damaged or truncated stream, or bytes after its end, give nothing.
std::optional<std::vector<uint8_t>> decodeBrotli(std::span<const uint8_t> compressed) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;
  std::vector<uint8_t> out(std::max<size_t>(compressed.size(), 1));
  size_t availableIn = compressed.size();
  const uint8_t* nextIn = compressed.data();
  size_t written = 0;
  while (true) {
    size_t availableOut = out.size() - written;
    uint8_t* nextOut = out.data() + written;
    BrotliDecoderResult result = BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn,
                                                               &availableOut, &nextOut, nullptr);
    written = out.size() - availableOut;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
      out.resize(out.size() * 2);
      continue;
    }
    if (result != BROTLI_DECODER_RESULT_SUCCESS || availableIn != 0) return std::nullopt;
    out.resize(written);
    return out;
  }
}

std::string_view asText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::optional<std::vector<uint8_t>> findDocument(const DocumentTable& table,
                                                 std::string_view path) {
  // The key is "/" + path unless the path already starts with "/".
  const bool slashed = path.starts_with('/');
  auto matches = [&](const EmbeddedDocument& document) {
    return slashed ? document.path == path
                   : document.path.starts_with('/') && document.path.substr(1) == path;
  };
  // The table holds a handful of documents; a scan costs nothing next to the decode, and does not
  // depend on the table being sorted.
  auto found = std::find_if(table.documents.begin(), table.documents.end(), matches);
  if (found == table.documents.end()) return std::nullopt;
  return decodeBrotli(found->compressed);
}

AppResponse answerAppRequest(const DocumentTable& table, std::string_view url) {
  // Query and fragment play no part.
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  path = path.starts_with(kAppOrigin) ? path.substr(kAppOrigin.size()) : std::string_view{};
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string requested = decodeUtf8Lossy(percentDecode(path));
  if (requested.empty())
    requested = kStartDocument;
  else if (requested.front() == '/')
    requested.erase(0, 1);

  const std::string candidates[] = {requested, requested + ".html", requested + "/index.html",
                                    std::string(kStartDocument)};
  for (const std::string& candidate : candidates) {
    std::optional<std::vector<uint8_t>> document = findDocument(table, candidate);
    if (!document) continue;
    // HTML goes out as text: an ill-formed byte sequence becomes a replacement character.
    if (candidate.ends_with(".html") && !isValidUtf8(asText(*document))) {
      std::string text = decodeUtf8Lossy(asText(*document));
      document->assign(text.begin(), text.end());
    }
    AppResponse response;
    response.headers = {{"Access-Control-Allow-Origin", std::string(kAppOrigin)},
                        {"Content-Type", std::string(mediaTypeFor(requested, *document))}};
    response.body = std::move(*document);
    return response;
  }

  // Only a table without a readable start document gets here.
  AppResponse failure;
  failure.status = 500;
  failure.headers = {{"Access-Control-Allow-Origin", std::string(kAppOrigin)},
                     {"Content-Type", "text/plain"}};
  std::string text = "asset not found: " + requested;
  failure.body.assign(text.begin(), text.end());
  return failure;
}

}  // namespace tallyra
