// Download names and the folder they are saved in.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/downloads.hpp"
#include "temp_folder.hpp"
#include "utf8.hpp"

namespace tallyra::shell {
namespace {

namespace fs = std::filesystem;

using test_support::TempFolder;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(WindowDownloads, SuggestedNamesAreMadeSafe) {
  const std::pair<std::string, std::string> cases[] = {
      {"backup.json", "backup.json"},
      {"Выписка за март.csv", "Выписка за март.csv"},
      // No folder separators: the name stays one name in the download folder.
      {"../../.config/autostart/evil.desktop", "_.._.config_autostart_evil.desktop"},
      {"a\\b/c.txt", "a_b_c.txt"},
      {"/etc/passwd", "_etc_passwd"},
      // No hidden files, no "." or "..".
      {".bashrc", "bashrc"},
      {" . .profile ", "profile"},
      {"..", "download"},
      {".", "download"},
      {"", "download"},
      {"   ", "download"},
      // Control characters, and bytes that are not UTF-8.
      {"line\nbreak\t.txt", "line_break_.txt"},
      {std::string("nul\0.txt", 8), "nul_.txt"},
      {"bad\xff\xfe.txt", "bad\xef\xbf\xbd\xef\xbf\xbd.txt"},
  };
  for (const auto& [suggested, safe] : cases) EXPECT_EQ(safeDownloadName(suggested), safe);
}

TEST(WindowDownloads, LongNamesAreCutAtACharacterAndKeepTheirExtension) {
  // Two-byte letters, so that the limit falls inside a character.
  std::string cyrillic;
  for (int i = 0; i < 150; ++i) cyrillic += "ж";
  std::string safe = safeDownloadName(cyrillic + ".json");
  EXPECT_LE(safe.size(), kMostDownloadNameBytes);
  EXPECT_TRUE(isValidUtf8(safe));
  EXPECT_EQ(safe.substr(safe.size() - 5), ".json");
  EXPECT_GE(safe.size(), kMostDownloadNameBytes - 1);

  // An "extension" too long to be one is cut with the rest.
  std::string dotted = "report." + std::string(300, 'x');
  safe = safeDownloadName(dotted);
  EXPECT_EQ(safe.size(), kMostDownloadNameBytes);
  EXPECT_EQ(safe, dotted.substr(0, kMostDownloadNameBytes));

  // Every numbered form of the longest name still fits a file system's 255-byte limit.
  EXPECT_LE(numberedName(safe, kMostNumberedNames).size(), 255u);
}

TEST(WindowDownloads, RepeatedNamesAreNumberedBeforeTheExtension) {
  EXPECT_EQ(numberedName("backup.json", 1), "backup (1).json");
  EXPECT_EQ(numberedName("backup.json", 12), "backup (12).json");
  EXPECT_EQ(numberedName("notes", 2), "notes (2)");
  EXPECT_EQ(numberedName("archive.tar.gz", 1), "archive.tar (1).gz");
}

TEST(WindowDownloads, ReservingNeverOverwritesAndTakesTheNextFreeName) {
  TempFolder folder;
  write(folder.path() / "backup.json", "earlier");
  fs::create_directory(folder.path() / "backup (1).json");
  fs::create_symlink(folder.path() / "missing", folder.path() / "backup (2).json");

  auto first = reserveDownloadFile(folder.path(), "backup.json");
  ASSERT_TRUE(first) << first.error().describe();
  EXPECT_EQ(*first, folder.path() / "backup (3).json");
  auto second = reserveDownloadFile(folder.path(), "backup.json");
  ASSERT_TRUE(second) << second.error().describe();
  EXPECT_EQ(*second, folder.path() / "backup (4).json");

  // What was there is as it was; the reserved names are empty files, and the dangling link was
  // not followed.
  EXPECT_EQ(read(folder.path() / "backup.json"), "earlier");
  EXPECT_TRUE(fs::is_directory(folder.path() / "backup (1).json"));
  EXPECT_TRUE(fs::is_symlink(folder.path() / "backup (2).json"));
  EXPECT_FALSE(fs::exists(folder.path() / "missing"));
  EXPECT_TRUE(fs::is_regular_file(*first));
  EXPECT_EQ(fs::file_size(*first), 0u);
}

TEST(WindowDownloads, AFolderThatTakesNothingIsAnErrorThatNamesThePath) {
  TempFolder folder;
  write(folder.path() / "file", "x");
  for (const fs::path& unusable : {folder.path() / "gone", folder.path() / "file"}) {
    auto reserved = reserveDownloadFile(unusable, "backup.json");
    ASSERT_FALSE(reserved) << unusable;
    EXPECT_NE(reserved.error().describe().find((unusable / "backup.json").string()),
              std::string::npos)
        << reserved.error().describe();
  }
}

TEST(WindowDownloads, AFailedDownloadReleasesOnlyItsEmptyFile) {
  TempFolder folder;
  auto reserved = reserveDownloadFile(folder.path(), "backup.json");
  ASSERT_TRUE(reserved);
  releaseDownloadFile(*reserved);
  EXPECT_FALSE(fs::exists(*reserved));

  // Once something is in it, the file is no longer the reservation.
  write(folder.path() / "kept.json", "data");
  releaseDownloadFile(folder.path() / "kept.json");
  EXPECT_EQ(read(folder.path() / "kept.json"), "data");
}

TEST(WindowDownloads, TheFolderIsTheUsersDownloadFolderOrHome) {
  TempFolder root;
  const fs::path home = root.path() / "home";
  fs::create_directory(home);
  const fs::path downloads = root.path() / "Загрузки";

  // None configured, or not an absolute path: home.
  EXPECT_EQ(chooseDownloadFolder(nullptr, home), home);
  EXPECT_EQ(chooseDownloadFolder("", home), home);
  EXPECT_EQ(chooseDownloadFolder("Downloads", home), home);
  // Configured but not made yet: made.
  EXPECT_EQ(chooseDownloadFolder(downloads.c_str(), home), downloads);
  EXPECT_TRUE(fs::is_directory(downloads));
  // A file in its place: home, and the file stays.
  const fs::path blocked = root.path() / "blocked";
  write(blocked, "x");
  EXPECT_EQ(chooseDownloadFolder(blocked.c_str(), home), home);
  EXPECT_EQ(read(blocked), "x");
}

}  // namespace
}  // namespace tallyra::shell
