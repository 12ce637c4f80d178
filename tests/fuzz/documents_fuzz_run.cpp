// A bounded fuzz run without libFuzzer: URL texts built from a seeded random generator (pieces of
// real app-origin URLs, percent-escapes good and bad, bytes that are not UTF-8) and random
// mutations of them, fed to the same target. The same seed gives the same run.
//
//   documents_fuzz_run [ITERATIONS [SEED]]

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const char* const kPieces[] = {"tallyra://app",
                               "tallyra://app/",
                               "/",
                               "//",
                               "index",
                               "index.html",
                               ".html",
                               "/index.html",
                               "assets",
                               "assets/",
                               "app.js",
                               "style.css",
                               "module.wasm",
                               "icons/icon.png",
                               "docs",
                               "broken.js",
                               "caf%C3%A9.txt",
                               "?",
                               "#",
                               "?q=1",
                               "#frag",
                               "%",
                               "%2",
                               "%2F",
                               "%2D",
                               "%E9",
                               "%C3",
                               "%ff",
                               "%00",
                               "%%",
                               "%zz",
                               ".",
                               "..",
                               "../",
                               ".JS",
                               ".ICO",
                               ".mp4",
                               ".bin",
                               ".rtf",
                               "\xFF",
                               "\xC3",
                               "\xE2\x82",
                               "\xF0\x9F\x98\x80",
                               "\xED\xA0\x80",
                               " ",
                               "\t",
                               "\\",
                               "INDEX.HTML",
                               "https://x/"};

std::string generate(std::mt19937_64& random) {
  std::string url;
  if (random() % 2) url = "tallyra://app";
  const size_t pieces = random() % 12;
  for (size_t i = 0; i < pieces; ++i) {
    if (random() % 5 == 0)
      url.push_back(static_cast<char>(random() % 256));
    else
      url += kPieces[random() % std::size(kPieces)];
  }
  return url;
}

void mutate(std::string& url, std::mt19937_64& random) {
  const size_t edits = 1 + random() % 4;
  for (size_t i = 0; i < edits; ++i) {
    const size_t at = url.empty() ? 0 : random() % (url.size() + 1);
    switch (random() % 4) {
      case 0:
        url.insert(url.begin() + static_cast<ptrdiff_t>(at), static_cast<char>(random() % 256));
        break;
      case 1:
        if (at < url.size()) url.erase(at, 1 + random() % 3);
        break;
      case 2:
        if (at < url.size()) url[at] = static_cast<char>(random() % 256);
        break;
      default:
        url.insert(at, kPieces[random() % std::size(kPieces)]);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long iterations = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100000;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20260101;
  std::mt19937_64 random(seed);
  std::string previous;
  for (unsigned long i = 0; i < iterations; ++i) {
    std::string url = generate(random);
    if (!previous.empty() && random() % 3 == 0) {
      url = previous;
      mutate(url, random);
    }
    // Now and then a long text, far beyond any real address.
    if (random() % 1000 == 0) url.append(5000 + random() % 5000, "/%a."[random() % 4]);
    // A buffer of the exact size, as libFuzzer hands over, so a read past the text's end is
    // caught rather than landing on a string's spare capacity.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[url.size()]);
    std::memcpy(exact.get(), url.data(), url.size());
    LLVMFuzzerTestOneInput(exact.get(), url.size());
    previous = std::move(url);
  }
  std::printf("%lu URL texts answered (seed %lu)\n", iterations, seed);
  return 0;
}
