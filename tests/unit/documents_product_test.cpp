// The interface the product embeds by default, as the host relies on it: a start document that
// carries its own content security policy, has no inline script, and refers only to documents
// of the table by relative paths.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "documents.hpp"

namespace tallyra {
namespace {

std::string startDocument() {
  auto bytes = findDocument(embeddedDocuments(), "index.html");
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(ProductDocuments, StartDocumentDeclaresItsPolicyAndHasNoInlineScript) {
  const std::string html = startDocument();
  ASSERT_FALSE(html.empty()) << "the product table has no readable index.html";
  EXPECT_TRUE(std::regex_search(
      html, std::regex(R"(<meta\s+http-equiv="Content-Security-Policy"\s+content="[^"]+")",
                       std::regex::icase)));
  // Every script element loads a document; none carries code of its own.
  const std::regex script(R"(<script\b([^>]*)>([\s\S]*?)</script>)", std::regex::icase);
  int scripts = 0;
  for (std::sregex_iterator it(html.begin(), html.end(), script), end; it != end; ++it, ++scripts) {
    EXPECT_NE((*it)[1].str().find("src="), std::string::npos) << it->str();
    EXPECT_TRUE(std::regex_match((*it)[2].str(), std::regex(R"(\s*)"))) << it->str();
  }
  EXPECT_GT(scripts, 0);
}

TEST(ProductDocuments, EveryReferenceIsARelativePathOfTheTable) {
  const std::string html = startDocument();
  const std::regex reference(R"re(\b(?:src|href)="([^"]*)")re", std::regex::icase);
  int references = 0;
  for (std::sregex_iterator it(html.begin(), html.end(), reference), end; it != end; ++it) {
    const std::string target = (*it)[1].str();
    SCOPED_TRACE(target);
    ++references;
    ASSERT_TRUE(target.starts_with("./")) << "not a relative path";
    // A reference to a missing document would be answered with the start document instead.
    EXPECT_TRUE(findDocument(embeddedDocuments(), target.substr(1)).has_value());
  }
  EXPECT_GE(references, 4);  // script, style sheet, manifest and icons
}

}  // namespace
}  // namespace tallyra
