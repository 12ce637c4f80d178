// The media types the app origin answers with: signatures of the kinds a user interface ships,
// and the order of the rules (text suffix, then signature, then suffix fallback).

#include <gtest/gtest.h>

#include <string>

#include "media_type.hpp"

namespace tallyra {
namespace {

std::span<const uint8_t> bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string zipEntry(std::string_view name, std::string_view content = {}) {
  std::string header("PK\x03\x04\x14\0\0\0\0\0\0\0\0\0\0\0\0\0", 18);
  auto le32 = [](size_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  };
  auto le16 = [](size_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  };
  return header + le32(content.size()) + le32(content.size()) + le16(name.size()) + le16(0) +
         std::string(name) + std::string(content);
}

TEST(MediaTypeBySignature, KnowsTheFormatsAUserInterfaceShips) {
  struct Case {
    std::string bytes;
    std::string_view type;
  };
  const std::string ftyp = std::string(
      "\0\0\0\x18"
      "ftyp",
      8);
  const Case cases[] = {
      {"\x89PNG\r\n\x1A\n rest", "image/png"},
      {"\xFF\xD8\xFF\xE0 jfif", "image/jpeg"},
      {"GIF89a....", "image/gif"},
      {"GIF87a....", "image/gif"},
      {std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), "image/webp"},
      {std::string("\0\0\1\0\1\0\x20\x20", 8), "image/vnd.microsoft.icon"},
      {ftyp + "avif", "image/avif"},
      {std::string("\0asm\1\0\0\0", 8), "application/wasm"},
      {"%PDF-1.7\n", "application/pdf"},
      {zipEntry("readme.txt", "hi"), "application/zip"},
      {zipEntry("mimetype", "application/epub+zip"), "application/epub+zip"},
      {zipEntry("[Content_Types].xml", "<x/>") + zipEntry("word/document.xml"),
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
      {zipEntry("[Content_Types].xml", "<x/>") + zipEntry("xl/workbook.xml"),
       "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
      {"\x1F\x8B\x08\0\0\0\0\0", "application/gzip"},
      {"wOFF\0\1\0\0", "font/woff"},
      {"wOF2\0\1\0\0", "font/woff2"},
      {std::string("\0\1\0\0\0\x10\0\x80", 8), "font/ttf"},
      {"OTTO\0\x0A\0\x80", "font/otf"},
      {"ID3\x04\0\0\0\0", "audio/mpeg"},
      {"\xFF\xFB\x90\x64", "audio/mpeg"},
      {ftyp + "isom", "video/mp4"},
      {ftyp + "M4A ", "audio/mp4"},
      {"\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01\x42\x82\x84webm", "video/webm"},
      {"\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01\x42\x82\x88matroska", "video/x-matroska"},
      {"OggS\0\2", "audio/ogg"},
      {"SQLite format 3" + std::string(1, '\0'), "application/vnd.sqlite3"},
      {"\x7F"
       "ELF\2\1\1",
       "application/x-executable"},
      // Text signatures: HTML tags in any case after leading whitespace, XML, shell scripts.
      {"<!doctype html><html>", "text/html"},
      {"\n\t  <HTML lang=ru>", "text/html"},
      {"<!-- built --><div>", "text/html"},
      {"<p>hello</p>", "text/html"},
      {"<?xml version=\"1.0\"?><svg/>", "text/xml"},
      {"#!/bin/sh\necho hi\n", "text/x-shellscript"},
      // A narrower form wins over the one it is built on.
      {"#!AMR\n", "audio/amr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    EXPECT_EQ(mediaTypeBySignature(bytes(c.bytes)), std::optional(c.type));
  }
}

TEST(MediaTypeBySignature, RecognisesNothingInPlainTextOrShortInput) {
  const std::string noMatch[] = {"",
                                 "hello world",
                                 "{\"name\": \"Tallyra\"}",
                                 "<htmlx>",  // a tag name must end at a space or ">"
                                 "<html",    // nor may the input end inside it
                                 "\x89PN",   // a cut-off signature
                                 std::string("\0as", 3)};
  for (const std::string& text : noMatch) {
    SCOPED_TRACE(text);
    EXPECT_EQ(mediaTypeBySignature(bytes(text)), std::nullopt);
  }
}

TEST(MediaTypeFor, TextSuffixesComeFirstThenSignaturesThenSuffixFallbacks) {
  const std::string png = "\x89PNG\r\n\x1A\n";
  const std::string html = "<!doctype html>";
  const std::string plain = "plain words";
  struct Case {
    std::string_view path;
    const std::string& content;
    std::string_view type;
  };
  const Case cases[] = {
      // The suffix decides for text formats, whatever the bytes are.
      {"assets/app.js", png, "text/javascript"},
      {"assets/app.CSS", html, "text/css"},
      {"x.styl", plain, "text/css"},
      {"x.sass", plain, "text/css"},
      {"x.html", png, "text/html"},
      // The last "." of the whole path marks the suffix, even inside a folder's name.
      {"styles.css/file", plain, "text/html"},
      // Otherwise the signature, for any suffix or none.
      {"icons/icon.png", png, "image/png"},
      {"image.jpg", png, "image/png"},
      {"index", html, "text/html"},
      {"manifest.webmanifest", html, "text/html"},
      // No signature: the fallbacks.
      {"index", plain, "application/octet-stream"},
      {"blob.BIN", plain, "application/octet-stream"},
      {"favicon.ico", plain, "image/vnd.microsoft.icon"},
      {"clip.mp4", plain, "video/mp4"},
      {"letter.rtf", plain, "application/rtf"},
      {"manifest.webmanifest", plain, "text/html"},
      {"trailing.", plain, "text/html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path));
    EXPECT_EQ(mediaTypeFor(c.path, bytes(c.content)), c.type);
  }
}

}  // namespace
}  // namespace tallyra
