/*
 * Makes the navigation decisions with plain prefix tests rather than a URL parser: schemes and the
 * origin are matched without regard to ASCII case, and the judges build only on isAppAddress,
 * isWebAddress and hasScheme.
 */
#include "shell/navigation.hpp"

#include <algorithm>

#include "documents.hpp"

namespace tallyra::shell {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // Only A to Z are lowered, so bytes outside ASCII must match exactly.
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
           return lower(a) == lower(b);
         });
}

bool hasScheme(std::string_view uri, std::string_view scheme) {
  // The scheme must be followed by a colon: "blob:x" has the scheme "blob", but "blobs:x" and a
  // bare "blob" do not.
  return startsWithNoCase(uri, scheme) && uri.size() > scheme.size() && uri[scheme.size()] == ':';
}

bool isAppBlob(std::string_view uri) {
  return hasScheme(uri, "blob") && isAppAddress(uri.substr(5));
}

}  // namespace

bool isAppAddress(std::string_view uri) {
  if (!startsWithNoCase(uri, kAppOrigin)) return false;
  std::string_view rest = uri.substr(kAppOrigin.size());
  // "tallyra://apple/" and "tallyra://app:8080/" name other origins.
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

bool isWebAddress(std::string_view uri) {
  std::string_view rest;
  if (startsWithNoCase(uri, "http://"))
    rest = uri.substr(7);
  else if (startsWithNoCase(uri, "https://"))
    rest = uri.substr(8);
  else
    return false;
  return !rest.empty() && std::none_of(uri.begin(), uri.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

PageAction judgeNavigation(std::string_view uri) {
  return hasScheme(uri, "file") ? PageAction::Refuse : PageAction::Load;
}

PageAction judgeMainFrame(std::string_view uri) {
  if (isAppAddress(uri)) return PageAction::Load;
  if (isWebAddress(uri)) return PageAction::OpenInBrowser;
  return PageAction::Refuse;
}

PageAction judgeNewWindow(std::string_view uri) {
  return isWebAddress(uri) ? PageAction::OpenInBrowser : PageAction::Refuse;
}

bool isForeignDocument(std::string_view uri) {
  return !isAppAddress(uri) && !isAppBlob(uri);
}

bool downloadAllowed(std::string_view uri, bool pageHasForeignFrame) {
  if (isAppAddress(uri) || isAppBlob(uri)) return true;
  return hasScheme(uri, "data") && !pageHasForeignFrame;
}

std::string addressForLog(std::string_view uri) {
  constexpr size_t kMostLoggedBytes = 160;
  std::string text;
  // Counts bytes, not characters, so the cut can fall inside a multibyte character, whose bytes
  // all become "?" anyway.
  for (char c : uri.substr(0, kMostLoggedBytes)) {
    auto byte = static_cast<unsigned char>(c);
    text += byte >= 0x20 && byte < 0x7f ? c : '?';
  }
  if (uri.size() > kMostLoggedBytes) text += "...";
  return text;
}

}  // namespace tallyra::shell
