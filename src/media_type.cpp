/*
 * Guesses a document's media type from its leading bytes and, for served paths, from the path's
 * suffix as well. Small byte matchers (at, startsWith, within) feed format-specific predicates,
 * which are paired with type names in kSignatures, a constant table scanned in order.
 * mediaTypeBySignature returns the first entry that matches. mediaTypeFor tries text suffixes
 * first, then the signature, then a few fixed suffixes, then a default. Nothing here holds mutable
 * state.
 */
#include "media_type.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

namespace tallyra {

namespace {

using Bytes = std::span<const uint8_t>;

// True when `magic` stands at `offset` of the bytes.
bool at(Bytes bytes, size_t offset, std::string_view magic) {
  // Subtracting instead of adding keeps offset + magic.size() from overflowing. Example: 10 bytes,
  // offset 8, magic "ftyp": 10 - 8 = 2 < 4, so false. An offset past the end is false, never an
  // out-of-range read.
  if (bytes.size() < offset || bytes.size() - offset < magic.size()) return false;
  // Each magic char is cast to uint8_t before comparing, so high bytes such as "\xFF" match the
  // unsigned input bytes even where char is signed.
  return std::equal(magic.begin(), magic.end(), bytes.begin() + static_cast<ptrdiff_t>(offset),
                    [](char m, uint8_t b) { return static_cast<uint8_t>(m) == b; });
}

bool startsWith(Bytes bytes, std::string_view magic) {
  return at(bytes, 0, magic);
}

// True when `needle` occurs anywhere in the first `limit` bytes.
bool within(Bytes bytes, size_t limit, std::string_view needle) {
  // Buffers shorter than `limit` are searched whole; the cap keeps the search to the header
  // region.
  Bytes head = bytes.first(std::min(limit, bytes.size()));
  return std::search(head.begin(), head.end(), needle.begin(), needle.end(),
                     [](uint8_t b, char n) { return b == static_cast<uint8_t>(n); }) != head.end();
}

// ISO base media files ("ftyp" box first) tell their kind by the major brand.
bool ftypBrand(Bytes bytes, std::initializer_list<std::string_view> brands) {
  // The box size takes bytes 0–3, the type "ftyp" bytes 4–7, and the four-byte major brand starts
  // at 8. Example: "\0\0\0\x18ftypheic…" matches the brand "heic".
  if (!at(bytes, 4, "ftyp")) return false;
  return std::any_of(brands.begin(), brands.end(),
                     [&](std::string_view brand) { return at(bytes, 8, brand); });
}

bool isoMedia(Bytes bytes) {
  // This accepts any ftyp file with a full brand, whatever that brand is, so it serves as the
  // catch-all for video/mp4. It must stay after every brand-specific ftyp entry in the table.
  return at(bytes, 4, "ftyp") && bytes.size() >= 12;
}

bool riff(Bytes bytes, std::string_view form) {
  // Bytes 4–7 hold the chunk size, which is not checked; only the four-byte form type at offset 8
  // tells WEBP, WAVE and AVI apart.
  return startsWith(bytes, "RIFF") && at(bytes, 8, form);
}

// Matroska and WebM share the EBML header and differ in the document type inside it.
bool ebml(Bytes bytes, std::string_view docType) {
  // The document type is not parsed out of the EBML elements. The first 64 bytes are searched for
  // it as plain text.
  return startsWith(bytes, "\x1A\x45\xDF\xA3") && within(bytes, 64, docType);
}

bool zip(Bytes bytes) {
  return startsWith(bytes, "PK\x03\x04");
}

// Office Open XML documents are ZIP archives whose entries live under a folder named after the
// application; the folder's entries follow "[Content_Types].xml" and "_rels/" near the start.
bool officeOpenXml(Bytes bytes, std::string_view folder) {
  // This walks ZIP local file headers from the start, following at most 8 entries.
  if (!zip(bytes)) return false;
  size_t offset = 0;
  // The walk also ends as soon as the next offset does not hold a local-header signature.
  for (int entry = 0; entry < 8 && at(bytes, offset, "PK\x03\x04"); ++entry) {
    // A local header is 30 fixed bytes; a truncated header ends the walk with no match.
    if (bytes.size() < offset + 30) return false;
    auto word = [&](size_t where) {
      // This reads a little-endian 16-bit field relative to the current entry. `offset` is
      // captured by reference, so after the jump at the end of the loop it reads the next entry.
      return static_cast<size_t>(bytes[offset + where] | (bytes[offset + where + 1] << 8));
    };
    // This reads a little-endian 32-bit field as two words; the compressed size sits at offset 18.
    auto dword = [&](size_t where) { return word(where) | (word(where + 2) << 16); };
    // The name length is at 26 and the extra-field length at 28; the name starts right after the
    // 30-byte header.
    size_t nameLength = word(26);
    size_t extraLength = word(28);
    // A prefix match on the entry name, e.g. "word/document.xml" matches "word/".
    if (at(bytes, offset + 30, folder)) return true;
    // Entries written with a data descriptor give no size up front; stop there.
    if (word(6) & 0x08) return false;
    // Example: name "[Content_Types].xml" (19 bytes), no extra field, compressed size 400, so the
    // next header is 30 + 19 + 0 + 400 = 449 bytes further on.
    offset += 30 + nameLength + extraLength + dword(18);
  }
  // Such archives are still caught by the plain application/zip entry further down the table.
  return false;
}

bool mpegAudio(Bytes bytes) {
  // An ID3 tag prefix counts as MPEG audio whatever follows it.
  if (startsWith(bytes, "ID3")) return true;
  if (bytes.size() < 2 || bytes[0] != 0xFF) return false;
  // Frame sync followed by MPEG-1, -2 or -2.5 layer III.
  return bytes[1] == 0xFB || bytes[1] == 0xFA || bytes[1] == 0xF3 || bytes[1] == 0xF2 ||
         bytes[1] == 0xE3 || bytes[1] == 0xE2;
}

bool adtsAudio(Bytes bytes) {
  // These second bytes don't overlap mpegAudio's set, so the order of the two entries doesn't
  // change results.
  return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] == 0xF1 || bytes[1] == 0xF9);
}

uint8_t asciiUpper(uint8_t byte) {
  // Only ASCII letters are changed; bytes of 0x80 and above pass through unchanged, with no locale
  // involved.
  return byte >= 'a' && byte <= 'z' ? static_cast<uint8_t>(byte - 'a' + 'A') : byte;
}

bool isWhitespace(uint8_t byte) {
  // This is tab, LF, FF, CR and space; vertical tab (0x0B) is not included.
  return byte == 0x09 || byte == 0x0A || byte == 0x0C || byte == 0x0D || byte == 0x20;
}

size_t skipWhitespace(Bytes bytes) {
  size_t i = 0;
  while (i < bytes.size() && isWhitespace(bytes[i])) ++i;
  // Returns the index of the first non-whitespace byte, or bytes.size() when all bytes are
  // whitespace.
  return i;
}

// The HTML signatures of the MIME sniffing rules: after leading whitespace, one of these tags
// (in any case) followed by a space or ">".
bool html(Bytes bytes) {
  // The tags are stored in upper case because the input is upper-cased before comparing. Because
  // of the required terminator, "<B" can't match "<BODY", so the order of tags is irrelevant.
  static constexpr std::array<std::string_view, 17> kTags = {"<!DOCTYPE HTML",
                                                             "<HTML",
                                                             "<HEAD",
                                                             "<SCRIPT",
                                                             "<IFRAME",
                                                             "<H1",
                                                             "<DIV",
                                                             "<FONT",
                                                             "<TABLE",
                                                             "<A",
                                                             "<STYLE",
                                                             "<TITLE",
                                                             "<B",
                                                             "<BODY",
                                                             "<BR",
                                                             "<P",
                                                             "<!--"};
  size_t start = skipWhitespace(bytes);
  for (std::string_view tag : kTags) {
    // This requires at least one byte after the tag, so the terminator read below stays in range.
    // Example: "<p>" is 3 bytes, more than the 2 of "<P", so it is checked. Since start ≤ size,
    // the subtraction never wraps; an all-whitespace input skips every tag.
    if (bytes.size() - start <= tag.size()) continue;
    bool same = true;
    for (size_t i = 0; i < tag.size() && same; ++i)
      same = asciiUpper(bytes[start + i]) == static_cast<uint8_t>(tag[i]);
    // This is read even after a mismatch; the length check above keeps it in bounds.
    uint8_t next = bytes[start + tag.size()];
    if (same && (next == ' ' || next == '>')) return true;
  }
  return false;
}

bool xml(Bytes bytes) {
  // Unlike the HTML check, this match is case-sensitive.
  return at(bytes, skipWhitespace(bytes), "<?xml");
}

// A plain function pointer, not std::function, so the captureless lambdas convert and the table
// can be constexpr.
struct Signature {
  std::string_view mediaType;
  bool (*matches)(Bytes);
};

// Checked in order, the first match wins: narrower forms come before the containers they are
// built on (ODF and EPUB before ZIP, WebM before Matroska, AMR before shell scripts).
constexpr Signature kSignatures[] = {
    // Images.
    {"image/jpeg", [](Bytes b) { return startsWith(b, "\xFF\xD8\xFF"); }},
    {"image/png", [](Bytes b) { return startsWith(b, "\x89PNG\r\n\x1A\n"); }},
    {"image/gif", [](Bytes b) { return startsWith(b, "GIF87a") || startsWith(b, "GIF89a"); }},
    {"image/webp", [](Bytes b) { return riff(b, "WEBP"); }},
    {"image/jp2",
     [](Bytes b) { return startsWith(b, std::string_view("\0\0\0\x0CjP  \r\n\x87\n", 12)); }},
    {"image/jxl",
     [](Bytes b) {
       // This matches either a bare codestream start or the 12-byte container signature; the
       // explicit lengths keep the embedded NULs.
       return startsWith(b, "\xFF\x0A") ||
              startsWith(b, std::string_view("\0\0\0\x0CJXL \r\n\x87\n", 12));
     }},
    {"image/x-canon-cr2",
     [](Bytes b) { return startsWith(b, std::string_view("II*\0", 4)) && at(b, 8, "CR"); }},
    {"image/tiff",
     [](Bytes b) {
       // CR2 files begin with the same little-endian TIFF header, which is why the CR2 entry
       // stands before this one.
       return startsWith(b, std::string_view("II*\0", 4)) ||
              startsWith(b, std::string_view("MM\0*", 4));
     }},
    {"image/bmp", [](Bytes b) { return startsWith(b, "BM") && b.size() >= 14; }},
    {"image/vnd.ms-photo", [](Bytes b) { return startsWith(b, "II\xBC"); }},
    {"image/vnd.adobe.photoshop", [](Bytes b) { return startsWith(b, "8BPS"); }},
    {"image/vnd.microsoft.icon",
     [](Bytes b) { return startsWith(b, std::string_view("\0\0\1\0", 4)); }},
    {"image/avif",
     [](Bytes b) {
       return ftypBrand(b, {"avif", "avis"});
     }},
    {"image/heic",
     [](Bytes b) {
       return ftypBrand(b, {"heic", "heix", "heim", "heis", "hevc", "hevx"});
     }},
    {"image/heif",
     [](Bytes b) {
       return ftypBrand(b, {"mif1", "msf1"});
     }},
    // Audio.
    {"audio/mp4",
     [](Bytes b) {
       // Brands are always four bytes, so the three-letter ones carry a trailing space.
       return ftypBrand(b, {"M4A ", "M4B ", "F4A "});
     }},
    {"audio/midi", [](Bytes b) { return startsWith(b, "MThd"); }},
    {"audio/mpeg", mpegAudio},
    {"audio/aac", adtsAudio},
    {"audio/ogg", [](Bytes b) { return startsWith(b, "OggS"); }},
    {"audio/flac", [](Bytes b) { return startsWith(b, "fLaC"); }},
    {"audio/wav", [](Bytes b) { return riff(b, "WAVE"); }},
    {"audio/aiff", [](Bytes b) { return startsWith(b, "FORM") && at(b, 8, "AIFF"); }},
    {"audio/amr", [](Bytes b) { return startsWith(b, "#!AMR"); }},
    {"audio/x-ape", [](Bytes b) { return startsWith(b, "MAC "); }},
    {"audio/x-dsf", [](Bytes b) { return startsWith(b, "DSD "); }},
    // Video.
    {"video/x-m4v",
     [](Bytes b) {
       return ftypBrand(b, {"M4V ", "M4VH", "M4VP"});
     }},
    {"video/quicktime", [](Bytes b) { return ftypBrand(b, {"qt  "}) || at(b, 4, "moov"); }},
    {"video/3gpp",
     [](Bytes b) {
       return ftypBrand(b, {"3gp4", "3gp5", "3gp6", "3ge6", "3gg6"});
     }},
    {"video/mp4", isoMedia},
    {"video/webm", [](Bytes b) { return ebml(b, "webm"); }},
    {"video/x-matroska", [](Bytes b) { return ebml(b, "matroska"); }},
    {"video/x-msvideo", [](Bytes b) { return riff(b, "AVI "); }},
    {"video/x-ms-wmv", [](Bytes b) { return startsWith(b, "\x30\x26\xB2\x75\x8E\x66\xCF\x11"); }},
    {"video/mpeg",
     [](Bytes b) {
       return startsWith(b, std::string_view("\0\0\1\xBA", 4)) ||
              startsWith(b, std::string_view("\0\0\1\xB3", 4));
     }},
    {"video/x-flv", [](Bytes b) { return startsWith(b, "FLV\x01"); }},
    // Fonts.
    {"font/woff", [](Bytes b) { return startsWith(b, "wOFF"); }},
    {"font/woff2", [](Bytes b) { return startsWith(b, "wOF2"); }},
    {"font/ttf", [](Bytes b) { return startsWith(b, std::string_view("\0\1\0\0\0", 5)); }},
    {"font/otf", [](Bytes b) { return startsWith(b, "OTTO"); }},
    {"font/collection", [](Bytes b) { return startsWith(b, "ttcf"); }},
    {"application/vnd.ms-fontobject", [](Bytes b) { return b.size() > 36 && at(b, 34, "LP"); }},
    // Documents and archives built on ZIP, before ZIP itself.
    {"application/epub+zip",
     [](Bytes b) { return zip(b) && at(b, 30, "mimetypeapplication/epub+zip"); }},
    {"application/vnd.oasis.opendocument.text",
     [](Bytes b) {
       // The ODF check requires the first entry's name to be exactly "mimetype" with no extra
       // field. Its stored content then follows at once, so the name and the type read back to
       // back from offset 30.
       return zip(b) && at(b, 30, "mimetypeapplication/vnd.oasis.opendocument.text");
     }},
    {"application/vnd.oasis.opendocument.spreadsheet",
     [](Bytes b) {
       return zip(b) && at(b, 30, "mimetypeapplication/vnd.oasis.opendocument.spreadsheet");
     }},
    {"application/vnd.oasis.opendocument.presentation",
     [](Bytes b) {
       return zip(b) && at(b, 30, "mimetypeapplication/vnd.oasis.opendocument.presentation");
     }},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.document",
     [](Bytes b) { return officeOpenXml(b, "word/"); }},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
     [](Bytes b) { return officeOpenXml(b, "xl/"); }},
    {"application/vnd.openxmlformats-officedocument.presentationml.presentation",
     [](Bytes b) { return officeOpenXml(b, "ppt/"); }},
    {"application/zip",
     [](Bytes b) { return zip(b) || startsWith(b, "PK\x05\x06") || startsWith(b, "PK\x07\x08"); }},
    {"application/x-ole-storage",
     [](Bytes b) { return startsWith(b, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"); }},
    {"application/pdf", [](Bytes b) { return startsWith(b, "%PDF-"); }},
    {"application/rtf", [](Bytes b) { return startsWith(b, "{\\rtf"); }},
    {"application/postscript", [](Bytes b) { return startsWith(b, "%!"); }},
    {"application/x-tar", [](Bytes b) { return at(b, 257, "ustar"); }},
    {"application/vnd.rar", [](Bytes b) { return startsWith(b, "Rar!\x1A\x07"); }},
    {"application/gzip", [](Bytes b) { return startsWith(b, "\x1F\x8B\x08"); }},
    {"application/x-bzip2", [](Bytes b) { return startsWith(b, "BZh"); }},
    {"application/x-7z-compressed", [](Bytes b) { return startsWith(b, "7z\xBC\xAF\x27\x1C"); }},
    {"application/x-xz",
     [](Bytes b) {
       // The literal is split because "7" is a hex digit and would otherwise extend the "\xFD"
       // escape. The length 6 keeps the trailing NUL.
       return startsWith(b, std::string_view("\xFD"
                                             "7zXZ\0",
                                             6));
     }},
    {"application/zstd", [](Bytes b) { return startsWith(b, "\x28\xB5\x2F\xFD"); }},
    {"application/x-lz4", [](Bytes b) { return startsWith(b, "\x04\x22\x4D\x18"); }},
    {"application/x-lzip", [](Bytes b) { return startsWith(b, "LZIP"); }},
    {"application/x-compress",
     [](Bytes b) { return startsWith(b, "\x1F\x9D") || startsWith(b, "\x1F\xA0"); }},
    {"application/vnd.ms-cab-compressed", [](Bytes b) { return startsWith(b, "MSCF"); }},
    {"application/vnd.debian.binary-package",
     [](Bytes b) { return startsWith(b, "!<arch>\ndebian-binary"); }},
    {"application/x-unix-archive", [](Bytes b) { return startsWith(b, "!<arch>\n"); }},
    {"application/x-rpm", [](Bytes b) { return startsWith(b, "\xED\xAB\xEE\xDB"); }},
    {"application/x-cpio", [](Bytes b) { return startsWith(b, "07070"); }},
    {"application/vnd.sqlite3",
     [](Bytes b) { return startsWith(b, std::string_view("SQLite format 3\0", 16)); }},
    {"application/x-google-chrome-extension", [](Bytes b) { return startsWith(b, "Cr24"); }},
    {"application/x-shockwave-flash",
     [](Bytes b) {
       // The b.size() > 3 guard makes the fourth-byte read safe; that byte must be below 0x40.
       return (startsWith(b, "FWS") || startsWith(b, "CWS")) && b.size() > 3 && b[3] < 0x40;
     }},
    {"application/dicom", [](Bytes b) { return at(b, 128, "DICM"); }},
    // Programs.
    {"application/wasm", [](Bytes b) { return startsWith(b, std::string_view("\0asm", 4)); }},
    {"application/x-executable",
     [](Bytes b) {
       // The split keeps "E", a hex digit, out of the "\x7F" escape.
       return startsWith(b,
                         "\x7F"
                         "ELF");
     }},
    {"application/vnd.microsoft.portable-executable", [](Bytes b) { return startsWith(b, "MZ"); }},
    {"application/x-mach-binary",
     [](Bytes b) {
       // These are the 32- and 64-bit magics in both byte orders.
       return startsWith(b, "\xFE\xED\xFA\xCE") || startsWith(b, "\xFE\xED\xFA\xCF") ||
              startsWith(b, "\xCE\xFA\xED\xFE") || startsWith(b, "\xCF\xFA\xED\xFE");
     }},
    {"application/x-llvm-bitcode", [](Bytes b) { return startsWith(b, "BC\xC0\xDE"); }},
    {"application/vnd.android.dex", [](Bytes b) { return startsWith(b, "dex\n"); }},
    {"application/x-nintendo-nes-rom", [](Bytes b) { return startsWith(b, "NES\x1A"); }},
    // Text.
    {"text/html", html},
    {"text/xml", xml},
    {"text/x-shellscript", [](Bytes b) { return startsWith(b, "#!"); }},
};

// Takes the text after the last "." and lowers ASCII letters only. Example: "Index.HTML" gives
// "html". With no dot, or a trailing dot, the result is empty.
std::string lowerSuffix(std::string_view path) {
  size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  std::string suffix(path.substr(dot + 1));
  for (char& c : suffix)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return suffix;
}

}  // namespace

// Entries are tried in table order and the first match is returned. An empty span matches no entry
// and yields nullopt.
std::optional<std::string_view> mediaTypeBySignature(std::span<const uint8_t> bytes) {
  for (const Signature& signature : kSignatures)
    if (signature.matches(bytes)) return signature.mediaType;
  return std::nullopt;
}

std::string_view mediaTypeFor(std::string_view requestedPath, std::span<const uint8_t> bytes) {
  struct SuffixType {
    std::string_view suffix;
    std::string_view mediaType;
  };
  static constexpr SuffixType kTextSuffixes[] = {
      {"css", "text/css"},          {"less", "text/css"},
      {"sass", "text/css"},         {"styl", "text/css"},
      {"csv", "text/csv"},          {"html", "text/html"},
      {"js", "text/javascript"},    {"mjs", "text/javascript"},
      {"json", "application/json"}, {"jsonld", "application/ld+json"},
      {"svg", "image/svg+xml"},     {"txt", "text/plain"}};
  static constexpr SuffixType kFallbackSuffixes[] = {{"bin", "application/octet-stream"},
                                                     {"ico", "image/vnd.microsoft.icon"},
                                                     {"mp4", "video/mp4"},
                                                     {"rtf", "application/rtf"}};

  // This looks for a dot anywhere in the path, while lowerSuffix takes the last one. So
  // "v1.2/page" counts as suffixed, with suffix "2/page", which matches no table.
  const bool hasSuffix = requestedPath.find('.') != std::string_view::npos;
  const std::string suffix = lowerSuffix(requestedPath);
  // Text formats have no signatures, so their suffix overrides the bytes. Example: "tool.js"
  // starting with "#!" is still text/javascript.
  if (hasSuffix)
    for (const SuffixType& entry : kTextSuffixes)
      if (entry.suffix == suffix) return entry.mediaType;

  // The signature table has no plain-text entry, so a match is always a more precise answer
  // than the suffix fallbacks below.
  if (auto guessed = mediaTypeBySignature(bytes)) return *guessed;

  // A path without any dot whose bytes match no signature falls back to a generic binary type.
  if (!hasSuffix) return "application/octet-stream";
  // Fixed suffixes apply only when the bytes gave no answer, e.g. a "clip.mp4" lacking "ftyp" at
  // offset 4.
  for (const SuffixType& entry : kFallbackSuffixes)
    if (entry.suffix == suffix) return entry.mediaType;
  // Every other suffixed path with unknown bytes, such as "notes.md", is answered as HTML.
  return "text/html";
}

}  // namespace tallyra
