// answerAppRequest and findDocument against a small table compressed here, with the same Brotli
// encoder the build tool uses.

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents.hpp"

namespace tallyra {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

Bytes compress(const Bytes& bytes) {
  Bytes out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                                    bytes.size(), bytes.data(), &size, out.data()));
  out.resize(size);
  return out;
}

const std::string kStart = "<!doctype html>\n<html><head><title>start</title></head></html>\n";
const std::string kAbout = "<html><body>about</body></html>";
const std::string kFolderIndex = "<html><body>docs</body></html>";
const std::string kScript = "export const answer = 42;\n";
const std::string kStyle = "body { color: red }\n";
// A valid module: magic and version only.
const std::string kWasm = std::string("\0asm\1\0\0\0", 8);
const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
const std::string kUnknownBytes = std::string("\x01\x02\x03 plain", 9);
// "é" in the path stands for any character outside ASCII.
const std::string kAccentedPath = "/caf\xC3\xA9.txt";

// Owns the compressed bytes a DocumentTable points into.
class Fixture {
 public:
  void add(std::string path, const std::string& text) {
    addCompressed(path, compress(bytesOf(text)));
  }
  void addCompressed(std::string path, Bytes compressed) {
    paths_.push_back(std::move(path));
    streams_.push_back(std::move(compressed));
  }
  DocumentTable table() {
    documents_.clear();
    for (size_t i = 0; i < paths_.size(); ++i) documents_.push_back({paths_[i], streams_[i]});
    return DocumentTable{documents_, {}};
  }

 private:
  std::vector<std::string> paths_;
  std::vector<Bytes> streams_;
  std::vector<EmbeddedDocument> documents_;
};

// The damaged stream of a script: a valid stream with its middle overwritten.
Bytes damagedStream() {
  Bytes stream = compress(bytesOf(std::string(4000, 'x') + "tail"));
  for (size_t i = 2; i < stream.size() - 2; ++i) stream[i] = 0xFF;
  return stream;
}

Fixture standardFixture() {
  Fixture fixture;
  fixture.add("/index.html", kStart);
  fixture.add("/about.html", kAbout);
  fixture.add("/docs/index.html", kFolderIndex);
  fixture.add("/assets/index-BtjwiGK-.js", kScript);
  fixture.add("/assets/index-BKWFJuAx.css", kStyle);
  fixture.add("/assets/module.wasm", kWasm);
  fixture.add("/icons/icon.png", kPng);
  fixture.add("/data", kUnknownBytes);
  fixture.add("/notes.xyz", kUnknownBytes);
  fixture.add("/favicon.ico", kUnknownBytes);
  fixture.add("/clip.mp4", kUnknownBytes);
  fixture.add("/letter.rtf", kUnknownBytes);
  fixture.add("/blob.bin", kUnknownBytes);
  fixture.add(kAccentedPath, "accented");
  fixture.addCompressed("/broken.js", damagedStream());
  return fixture;
}

std::string bodyText(const AppResponse& response) {
  return std::string(response.body.begin(), response.body.end());
}

struct Case {
  std::string url;
  std::string body;  // the document expected in the answer
  std::string type;
};

TEST(AnswerAppRequest, AnswersEachUrlWithItsDocumentOrFallbackAndType) {
  const std::string o = "tallyra://app";
  const Case cases[] = {
      // The start document: the origin itself, "/", the empty path and the document's own path.
      {o, kStart, "text/html"},
      {o + "/", kStart, "text/html"},
      {o + "/index.html", kStart, "text/html"},
      {o + "/index.html?lang=ru#top", kStart, "text/html"},
      {o + "/?q#f", kStart, "text/html"},
      // Second candidate: the path with ".html"; the type comes from the HTML signature.
      {o + "/index", kStart, "text/html"},
      {o + "/about", kAbout, "text/html"},
      // Third candidate: the folder's index document.
      {o + "/docs", kFolderIndex, "text/html"},
      {o + "/docs/", kFolderIndex, "text/html"},
      // A folder without an index: the trailing "/" goes, and no candidate but the start document
      // exists.
      {o + "/assets/", kStart, "text/html"},
      // Suffixes decide for text formats, even for a fallback.
      {o + "/assets/index-BtjwiGK-.js", kScript, "text/javascript"},
      {o + "/assets/index-BtjwiGK-.js?v=2#x", kScript, "text/javascript"},
      {o + "/assets/index-BKWFJuAx.css", kStyle, "text/css"},
      {o + "/sw.js", kStart, "text/javascript"},
      {o + "/app.MJS", kStart, "text/javascript"},
      {o + "/missing.json", kStart, "application/json"},
      {o + "/feed.jsonld", kStart, "application/ld+json"},
      {o + "/picture.svg", kStart, "image/svg+xml"},
      {o + "/readme.txt", kStart, "text/plain"},
      {o + "/table.csv", kStart, "text/csv"},
      {o + "/theme.less", kStart, "text/css"},
      // Percent-escapes are decoded before the lookup: "-" written as "%2D".
      {o + "/assets/index%2DBKWFJuAx.css", kStyle, "text/css"},
      {o + "/caf%C3%A9.txt", "accented", "text/plain"},
      // A lone "%" stays as it is.
      {o + "/100%.txt", kStart, "text/plain"},
      // Lookups are case-sensitive; the suffix is compared in lower case.
      {o + "/INDEX.HTML", kStart, "text/html"},
      // Signatures decide where no text suffix does.
      {o + "/assets/module.wasm", kWasm, "application/wasm"},
      {o + "/icons/icon.png", kPng, "image/png"},
      // Without a signature match: the suffix fallbacks.
      {o + "/data", kUnknownBytes, "application/octet-stream"},
      {o + "/blob.bin", kUnknownBytes, "application/octet-stream"},
      {o + "/favicon.ico", kUnknownBytes, "image/vnd.microsoft.icon"},
      {o + "/clip.mp4", kUnknownBytes, "video/mp4"},
      {o + "/letter.rtf", kUnknownBytes, "application/rtf"},
      {o + "/notes.xyz", kUnknownBytes, "text/html"},
      // A damaged stream counts as absent and falls through to the start document.
      {o + "/broken.js", kStart, "text/javascript"},
      // A URL of another origin gives the empty path.
      {"https://example.com/assets/index-BtjwiGK-.js", kStart, "text/html"},
      {"", kStart, "text/html"},
  };
  Fixture fixture = standardFixture();
  const DocumentTable table = fixture.table();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    AppResponse response = answerAppRequest(table, c.url);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(bodyText(response), c.body);
    using Headers = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(response.headers, (Headers{{"Access-Control-Allow-Origin", "tallyra://app"},
                                         {"Content-Type", c.type}}));
  }
}

TEST(AnswerAppRequest, HtmlGoesOutAsTextWithIllFormedBytesReplaced) {
  Fixture fixture;
  fixture.add("/index.html", "<p>ok \xFF and \xE2\x82 end</p>");
  fixture.add("/raw.bin", "\xFF\xFE");
  const DocumentTable table = fixture.table();
  EXPECT_EQ(bodyText(answerAppRequest(table, "tallyra://app/index.html")),
            "<p>ok \xEF\xBF\xBD and \xEF\xBF\xBD end</p>");
  // Other documents keep their bytes.
  EXPECT_EQ(bodyText(answerAppRequest(table, "tallyra://app/raw.bin")), "\xFF\xFE");
}

TEST(AnswerAppRequest, IllFormedPercentEscapesBecomeReplacementCharacters) {
  Fixture fixture;
  fixture.add("/index.html", kStart);
  fixture.add("/caf\xEF\xBF\xBD.txt", "replaced");
  const DocumentTable table = fixture.table();
  // "%E9" alone is not UTF-8: it becomes U+FFFD before the lookup.
  EXPECT_EQ(bodyText(answerAppRequest(table, "tallyra://app/caf%E9.txt")), "replaced");
}

TEST(AnswerAppRequest, WithoutAReadableStartDocumentAnswers500) {
  Fixture missing;
  missing.add("/other.html", kAbout);
  Fixture damaged;
  damaged.addCompressed("/index.html", damagedStream());
  for (Fixture* fixture : {&missing, &damaged}) {
    const DocumentTable table = fixture->table();
    AppResponse response = answerAppRequest(table, "tallyra://app/assets/app.js?x=1");
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(bodyText(response), "asset not found: assets/app.js");
    using Headers = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(response.headers, (Headers{{"Access-Control-Allow-Origin", "tallyra://app"},
                                         {"Content-Type", "text/plain"}}));
  }
  // The existing document is still served.
  const DocumentTable table = missing.table();
  EXPECT_EQ(answerAppRequest(table, "tallyra://app/other").status, 200);
}

TEST(FindDocument, DecodesByExactPathWithOrWithoutTheLeadingSlash) {
  Fixture fixture = standardFixture();
  const DocumentTable table = fixture.table();
  EXPECT_EQ(findDocument(table, "about.html"), bytesOf(kAbout));
  EXPECT_EQ(findDocument(table, "/about.html"), bytesOf(kAbout));
  EXPECT_EQ(findDocument(table, "docs/index.html"), bytesOf(kFolderIndex));
  EXPECT_EQ(findDocument(table, "About.html"), std::nullopt);
  EXPECT_EQ(findDocument(table, "//about.html"), std::nullopt);
  EXPECT_EQ(findDocument(table, "docs"), std::nullopt);
  EXPECT_EQ(findDocument(table, ""), std::nullopt);
  EXPECT_EQ(findDocument(table, "broken.js"), std::nullopt);
}

TEST(FindDocument, RejectsTruncatedStreamsAndTrailingBytes) {
  const Bytes large = bytesOf(std::string(300000, 'a') + "the end");
  Bytes whole = compress(large);
  Bytes truncated(whole.begin(), whole.end() - 1);
  Bytes trailing = whole;
  trailing.push_back(0);
  Fixture fixture;
  fixture.addCompressed("/whole", whole);
  fixture.addCompressed("/truncated", truncated);
  fixture.addCompressed("/trailing", trailing);
  fixture.addCompressed("/empty", {});
  const DocumentTable table = fixture.table();
  // The output starts at the compressed size and has to grow many times for this one.
  EXPECT_EQ(findDocument(table, "whole"), large);
  EXPECT_EQ(findDocument(table, "truncated"), std::nullopt);
  EXPECT_EQ(findDocument(table, "trailing"), std::nullopt);
  EXPECT_EQ(findDocument(table, "empty"), std::nullopt);
}

}  // namespace
}  // namespace tallyra
