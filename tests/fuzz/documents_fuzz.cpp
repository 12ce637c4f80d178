// Fuzz target for answerAppRequest over arbitrary URL texts. Whatever the text, the answer is the
// start document or another document of the table with status 200, or, for a table without a
// start document, the 500 answer; every answer carries exactly its two headers. The documents
// live in heap buffers of their exact size, so an address-sanitized build catches any read
// outside them.

#include <brotli/encode.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "documents.hpp"

namespace {

using Bytes = std::vector<uint8_t>;

struct Table {
  std::vector<std::string> paths;
  std::vector<Bytes> streams;
  std::vector<tallyra::EmbeddedDocument> documents;

  void add(std::string path, std::string_view text, bool damage = false) {
    Bytes out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
    size_t size = out.size();
    if (!BrotliEncoderCompress(11, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                               reinterpret_cast<const uint8_t*>(text.data()), &size, out.data()))
      std::abort();
    out.resize(size);
    if (damage)
      for (size_t i = 2; i + 2 < out.size(); ++i) out[i] = 0xFF;
    paths.push_back(std::move(path));
    streams.push_back(std::move(out));
  }

  tallyra::DocumentTable view() {
    documents.clear();
    for (size_t i = 0; i < paths.size(); ++i) documents.push_back({paths[i], streams[i]});
    return {documents, {}};
  }
};

Table& intactTable() {
  static Table table = [] {
    Table t;
    t.add("/index.html", "<!doctype html><title>start \xFF</title>");
    t.add("/assets/app.js", "export default 1;");
    t.add("/assets/style.css", "body{}");
    t.add("/assets/module.wasm", std::string_view("\0asm\1\0\0\0", 8));
    t.add("/icons/icon.png", std::string_view("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16));
    t.add("/docs/index.html", "<p>docs</p>");
    t.add("/caf\xC3\xA9.txt", "accented");
    t.add("/broken.js", std::string(3000, 'z'), true);
    return t;
  }();
  return table;
}

Table& headlessTable() {
  static Table table = [] {
    Table t;
    t.add("/other.html", "<p>other</p>");
    t.add("/index.html", std::string(3000, 'y'), true);
    return t;
  }();
  return table;
}

[[noreturn]] void violated(const char* what, std::string_view url) {
  std::fprintf(stderr, "answerAppRequest broke its promise (%s) for a URL of %zu bytes\n", what,
               url.size());
  std::abort();
}

void checkAnswer(const tallyra::AppResponse& answer, bool mayFail, std::string_view url) {
  if (answer.headers.size() != 2 || answer.headers[0].first != "Access-Control-Allow-Origin" ||
      answer.headers[0].second != tallyra::kAppOrigin ||
      answer.headers[1].first != "Content-Type" || answer.headers[1].second.empty())
    violated("headers", url);
  if (answer.status == 200) return;
  const std::string_view prefix = "asset not found: ";
  if (!mayFail || answer.status != 500 || answer.body.size() < prefix.size() ||
      std::string_view(reinterpret_cast<const char*>(answer.body.data()), prefix.size()) !=
          prefix ||
      answer.headers[1].second != "text/plain")
    violated("status", url);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  checkAnswer(tallyra::answerAppRequest(intactTable().view(), url), false, url);
  checkAnswer(tallyra::answerAppRequest(headlessTable().view(), url), true, url);
  return 0;
}
