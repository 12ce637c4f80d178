// answerAppRequest for the largest documents a user interface ships, against the limit: a bare
// Brotli decode of the same bytes into a buffer of the right size. Each answer decodes its
// document anew (nothing is cached), so the ratio shows what the lookup, the growing output
// buffer, the media type and, for HTML, the UTF-8 pass add to the decode.
//
// The documents are made here with the sizes of the real ones: a main script of 881,430 bytes,
// a WebAssembly module of 868,907 bytes and a start document of 12,406 bytes, compressed at
// quality 11 like the build does.

#include <benchmark/benchmark.h>
#include <brotli/decode.h>
#include <brotli/encode.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "documents.hpp"

namespace {

using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

// Script-like text: identifiers, keywords and numbers in varying order, which compresses about
// as well as minified JavaScript.
Bytes scriptLike(size_t size, std::mt19937& random) {
  static const char* const kWords[] = {"function", "return",  "const",  "let",       "await",
                                       "async",    "this",    "null",   "undefined", "=>",
                                       "if",       "else",    "for",    "new",       "Promise",
                                       "ledger",   "account", "amount", "rate",      "currency",
                                       "state",    "props",   "render", "commit",    "store"};
  std::string text;
  while (text.size() < size) {
    text += kWords[random() % std::size(kWords)];
    switch (random() % 6) {
      case 0:
        text.append("(").append(std::to_string(random() % 100000)).append(")");
        break;
      case 1:
        text += ".";
        break;
      case 2:
        text += "{";
        break;
      case 3:
        text += "};";
        break;
      case 4:
        text += ",";
        break;
      default:
        text.append(" ").append(1, static_cast<char>('a' + random() % 26));
        text.append(std::to_string(random() % 1000)).append("=");
    }
  }
  text.resize(size);
  return Bytes(text.begin(), text.end());
}

// Module-like bytes: the WebAssembly header, then code-like runs mixed with noise.
Bytes moduleLike(size_t size, std::mt19937& random) {
  Bytes bytes = {0x00, 0x61, 0x73, 0x6D, 0x01, 0x00, 0x00, 0x00};
  while (bytes.size() < size) {
    if (random() % 3 == 0) {
      for (int i = 0; i < 16; ++i) bytes.push_back(static_cast<uint8_t>(random()));
    } else {
      static const uint8_t kOps[] = {0x20, 0x00, 0x20, 0x01, 0x6A, 0x21, 0x02, 0x41, 0x10,
                                     0x28, 0x02, 0x00, 0x36, 0x02, 0x04, 0x0B, 0x10, 0x05};
      const size_t start = random() % 8;
      bytes.insert(bytes.end(), kOps + start, kOps + std::size(kOps));
    }
  }
  bytes.resize(size);
  return bytes;
}

Bytes startDocument(size_t size, std::mt19937& random) {
  std::string text = "<!doctype html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">";
  const Bytes body = scriptLike(size, random);
  text.append(body.begin(), body.end());
  text.resize(size);
  return Bytes(text.begin(), text.end());
}

Bytes compress(const Bytes& bytes) {
  Bytes out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  size_t size = out.size();
  BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                        bytes.size(), bytes.data(), &size, out.data());
  out.resize(size);
  return out;
}

struct Corpus {
  std::vector<std::string> paths = {"/assets/index-BtjwiGK-.js", "/assets/sqlite3-Con_VOcu.wasm",
                                    "/index.html"};
  std::vector<Bytes> plain;
  std::vector<Bytes> streams;
  std::vector<tallyra::EmbeddedDocument> documents;
  tallyra::DocumentTable table;

  Corpus() {
    std::mt19937 random(7);
    plain = {scriptLike(881430, random), moduleLike(868907, random), startDocument(12406, random)};
    for (const Bytes& bytes : plain) streams.push_back(compress(bytes));
    for (size_t i = 0; i < paths.size(); ++i) documents.push_back({paths[i], streams[i]});
    table = {documents, {}};
  }
};

const Corpus& corpus() {
  static const Corpus instance;
  return instance;
}

// The limit: one decode of the stream into a buffer that already has the right size.
void bareDecode(const Bytes& stream, Bytes& out) {
  size_t size = out.size();
  if (BrotliDecoderDecompress(stream.size(), stream.data(), &size, out.data()) !=
      BROTLI_DECODER_RESULT_SUCCESS)
    std::abort();
  benchmark::DoNotOptimize(out.data());
}

void BM_BareBrotliDecode(benchmark::State& state) {
  const Corpus& c = corpus();
  const size_t index = static_cast<size_t>(state.range(0));
  Bytes out(c.plain[index].size());
  for (auto _ : state) bareDecode(c.streams[index], out);
  state.SetLabel(c.paths[index]);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.plain[index].size()));
}

// Each iteration times one answer and, right after it, one bare decode of the same stream, so
// both see the same caches and clock; the counter is the ratio of the two totals.
void BM_AnswerAppRequest(benchmark::State& state) {
  const Corpus& c = corpus();
  const size_t index = static_cast<size_t>(state.range(0));
  const std::string url = std::string(tallyra::kAppOrigin) + c.paths[index];
  Bytes out(c.plain[index].size());
  double answerSeconds = 0;
  double decodeSeconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    tallyra::AppResponse response = tallyra::answerAppRequest(c.table, url);
    benchmark::DoNotOptimize(response.body.data());
    auto middle = Clock::now();
    bareDecode(c.streams[index], out);
    auto end = Clock::now();
    if (response.body.size() != c.plain[index].size()) state.SkipWithError("wrong document");
    const double answer = std::chrono::duration<double>(middle - start).count();
    answerSeconds += answer;
    decodeSeconds += std::chrono::duration<double>(end - middle).count();
    state.SetIterationTime(answer);
  }
  state.SetLabel(c.paths[index] + " (" + std::to_string(c.streams[index].size()) + " -> " +
                 std::to_string(c.plain[index].size()) + " bytes)");
  state.counters["ratio_to_bare_decode"] = answerSeconds / decodeSeconds;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * c.plain[index].size()));
}

BENCHMARK(BM_BareBrotliDecode)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnswerAppRequest)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
