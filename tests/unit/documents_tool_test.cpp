// The table that embed_documents generates from a fixture folder when the tests are built,
// checked against the folder's files as they are on disk, with a SHA-256 written here.

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "documents.hpp"

namespace tallyra {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// SHA-256 as FIPS 180-4 writes it down, so the tool's digest is checked against code it does
// not share.
std::array<uint8_t, 32> sha256(const Bytes& message) {
  // Round constants, one per round t of the 64 below, used in this order.
  static constexpr uint32_t k[64] = {
      0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4,
      0xab1c5ed5, 0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe,
      0x9bdc06a7, 0xc19bf174, 0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f,
      0x4a7484aa, 0x5cb0a9dc, 0x76f988da, 0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7,
      0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967, 0x27b70a85, 0x2e1b2138, 0x4d2c6dfc,
      0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85, 0xa2bfe8a1, 0xa81a664b,
      0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070, 0x19a4c116,
      0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
      0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7,
      0xc67178f2};
  // The running hash state, which each 64-byte block adds into.
  uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // Each n used below lies between 1 and 31, so neither shift reaches the full 32 bits.
  auto rotr = [](uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
  Bytes padded = message;
  // Padding is a 0x80 byte, then zeros until the length is 56 modulo 64, which leaves 8 bytes for
  // the length: "abc" pads to one 64-byte block, and the 56-byte test message pads to 128 bytes,
  // two blocks.
  padded.push_back(0x80);
  while (padded.size() % 64 != 56) padded.push_back(0);
  // The length is in bits and is appended most significant byte first.
  const uint64_t bits = static_cast<uint64_t>(message.size()) * 8;
  for (int i = 7; i >= 0; --i) padded.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  for (size_t block = 0; block < padded.size(); block += 64) {
    uint32_t w[64];
    // The first 16 words are read big-endian from the block.
    for (int t = 0; t < 16; ++t)
      w[t] = uint32_t(padded[block + 4 * t]) << 24 | uint32_t(padded[block + 4 * t + 1]) << 16 |
             uint32_t(padded[block + 4 * t + 2]) << 8 | uint32_t(padded[block + 4 * t + 3]);
    // Words 16 to 63 are each built from four earlier words.
    for (int t = 16; t < 64; ++t) {
      uint32_t s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
      uint32_t s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
      w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    // hh stands for the eighth working variable because h already names the state array.
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int t = 0; t < 64; ++t) {
      uint32_t t1 =
          hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[t] + w[t];
      uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      hh = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    // Each block's result adds into the state, and the next block starts from that sum.
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
  }
  std::array<uint8_t, 32> digest;
  // Each state word gives four bytes, most significant first: byte 5 is h[1] >> 16.
  for (int i = 0; i < 32; ++i) digest[i] = static_cast<uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

// 32 bytes make ten full groups of three and a last group of two, so the output is 44 characters
// ending in one "=".
std::string base64(const std::array<uint8_t, 32>& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t chunk = uint32_t(bytes[i]) << 16;
    if (i + 1 < bytes.size()) chunk |= uint32_t(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
    out += kAlphabet[(chunk >> 18) & 63];
    out += kAlphabet[(chunk >> 12) & 63];
    // A missing second or third byte in the last group is written as "=", not as a character.
    out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

// Lower-case hex, two characters per byte, 64 for a digest.
std::string hex(const std::array<uint8_t, 32>& bytes) {
  std::string out;
  for (uint8_t b : bytes) {
    out += "0123456789abcdef"[b >> 4];
    out += "0123456789abcdef"[b & 15];
  }
  return out;
}

Bytes readFile(const fs::path& file) {
  // Binary mode keeps the bytes as stored; a file that does not open gives no bytes.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture folder's files, by their table path.
std::vector<std::pair<std::string, Bytes>> fixtureFiles() {
  std::vector<std::pair<std::string, Bytes>> files;
  const fs::path folder = TALLYRA_DOCUMENTS_FIXTURE;
  // Only regular files count, and each path is made relative with "/" separators and a leading "/"
  // so it matches the table's path form.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      // Appending to a named string rather than "/" + temporary: GCC 12 at -O3 reports a false
      // -Wrestrict for the latter (GCC bug 105329).
      files.emplace_back(
          std::string("/").append(entry.path().lexically_relative(folder).generic_string()),
          readFile(entry.path()));
  // std::string compares its chars as unsigned bytes, so names outside ASCII sort after ASCII
  // ones.
  std::sort(files.begin(), files.end());
  return files;
}

// The empty message, "abc" and the 56-byte message spanning two padded blocks.
TEST(IndependentSha256, MatchesTheStandardTestVectors) {
  EXPECT_EQ(hex(sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(hex(sha256({'a', 'b', 'c'})),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
  EXPECT_EQ(hex(sha256(Bytes(twoBlocks.begin(), twoBlocks.end()))),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(EmbedDocuments, HoldsEveryFileOfTheFolderUnderItsPathInByteOrder) {
  const auto files = fixtureFiles();
  const DocumentTable& table = embeddedDocuments();
  std::vector<std::string> paths;
  for (const EmbeddedDocument& document : table.documents) paths.emplace_back(document.path);
  std::vector<std::string> expected;
  for (const auto& file : files) expected.push_back(file.first);
  // Equal lists mean no file is missing or extra and the order matches.
  EXPECT_EQ(paths, expected);
  EXPECT_TRUE(std::is_sorted(paths.begin(), paths.end()));
  // Nested folders, capitals, spaces and names outside ASCII keep their exact path.
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/assets/nested/worker.js"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/Upper Case.TXT"), paths.end());
  EXPECT_NE(std::find(paths.begin(), paths.end(), "/Данные/записи.json"), paths.end());
}

// The encoder gives the same bytes for the same input and settings, so the stored stream must
// equal a fresh quality-11 encoding with the default window and generic mode.
TEST(EmbedDocuments, StoresEachFileAsABrotliStreamOfQuality11) {
  const DocumentTable& table = embeddedDocuments();
  for (const auto& [path, bytes] : fixtureFiles()) {
    SCOPED_TRACE(path);
    EXPECT_EQ(findDocument(table, path), bytes);
    Bytes expected(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
    size_t size = expected.size();
    ASSERT_TRUE(BrotliEncoderCompress(11, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                                      bytes.data(), &size, expected.data()));
    expected.resize(size);
    // clang before 16 lets no lambda capture a structured binding.
    const std::string& wanted = path;
    auto document = std::find_if(table.documents.begin(), table.documents.end(),
                                 [&wanted](const EmbeddedDocument& d) { return d.path == wanted; });
    ASSERT_NE(document, table.documents.end());
    EXPECT_EQ(Bytes(document->compressed.begin(), document->compressed.end()), expected);
  }
}

// Only files ending in ".js" count, each as a quoted "sha256-" source with the base64 digest,
// sorted.
TEST(EmbedDocuments, CarriesOneSortedHashSourceForEachScript) {
  std::vector<std::string> expected;
  for (const auto& [path, bytes] : fixtureFiles())
    if (path.ends_with(".js")) expected.push_back("'sha256-" + base64(sha256(bytes)) + "'");
  std::sort(expected.begin(), expected.end());
  // The fixture folder holds exactly three scripts.
  ASSERT_EQ(expected.size(), 3u);

  const DocumentTable& table = embeddedDocuments();
  std::vector<std::string> hashes(table.scriptHashes.begin(), table.scriptHashes.end());
  EXPECT_EQ(hashes, expected);
  // "'sha256-" is 8 characters, the base64 digest 44 and the closing quote 1, which gives 53.
  for (const std::string& hash : hashes) EXPECT_EQ(hash.size(), 53u) << hash;
}

}  // namespace
}  // namespace tallyra
