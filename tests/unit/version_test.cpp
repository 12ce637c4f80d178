/*
 * Checks that version text becomes a key of numbers, one per dot-separated piece, and that the
 * newer-than check compares such keys. A piece reads as 0 when it is empty, holds anything but
 * ASCII digits after at most one leading plus, or exceeds 64 bits. Leading zeros are ignored.
 */
#include "version.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tallyra {
namespace {

struct ParseCase {
  std::string text;
  VersionKey key;
};

TEST(ParseVersion, TurnsEachDotSeparatedPieceIntoANumber) {
  // Trace of "0.1.0-rc.1": splitting on dots gives "0", "1", "0-rc" and "1". The hyphen makes the
  // third piece read as 0, so the key is {0, 1, 0, 1}.
  const ParseCase cases[] = {
      {"0.1.0", {0, 1, 0}},
      {"", {0}},
      {".", {0, 0}},
      {"1..2", {1, 0, 2}},
      {"1.2.", {1, 2, 0}},
      {"0.2.0-beta", {0, 2, 0}},
      {"0.1.0-rc.1", {0, 1, 0, 1}},
      {"V0.2.0", {0, 2, 0}},
      {"+1.+2.3", {1, 2, 3}},
      {"++1", {0}},
      {"+", {0}},
      {"-", {0}},
      {"-1.0", {0, 0}},
      {"1-", {0}},
      {" 1.0", {0, 0}},
      {"1 .0", {0, 0}},
      {"1. 5", {1, 0}},
      {"007.010", {7, 10}},
      {"18446744073709551615", {18446744073709551615ull}},
      {"18446744073709551616", {0}},
      {"99999999999999999999", {0}},
      {"00000000000000001", {1}},
      {"0000000000000000000000018446744073709551615", {18446744073709551615ull}},
      {"1.2,3", {1, 0}},
      {"\xd9\xa1.2", {0, 2}},        // ARABIC-INDIC DIGIT ONE is not an ASCII digit
      {"\xef\xbc\x91.2", {0, 2}},    // FULLWIDTH DIGIT ONE neither
      {std::string("1\0", 2), {0}},  // a NUL byte is just another non-digit
  };
  for (const ParseCase& c : cases) EXPECT_EQ(parseVersion(c.text), c.key) << '"' << c.text << '"';
}

struct OrderCase {
  const char* remote;
  const char* current;
  bool newer;
};

TEST(IsNewerVersion, ComparesNumbersPieceByPieceAndLongerWinsOnATie) {
  // Trace of "0.1.0-rc.1" against "0.1.0": the keys {0, 1, 0, 1} and {0, 1, 0} agree on the first
  // three pieces, and the longer one wins the tie, so the remote counts as newer. For the same
  // reason "." ({0, 0}) is newer than "" ({0}).
  const OrderCase cases[] = {
      {"0.1.0", "0.1.0", false},
      {"0.1.1", "0.1.0", true},
      {"0.10.0", "0.9.0", true},
      {"0.9.0", "0.10.0", false},
      {"1.0", "0.1.0", true},
      {"0.1", "0.1.0", false},
      {"0.1.0.0", "0.1.0", true},
      {"0.1.0", "0.1.0.0", false},
      {"0.1.0-rc.1", "0.1.0", true},
      {"0.2.0-beta", "0.1.0", true},
      {"V0.2.0", "0.1.0", true},
      {" 1.0.0", "0.1.0", false},
      {" 0.2.0", "0.1.0", true},
      {"18446744073709551615", "18446744073709551614", true},
      {"18446744073709551616", "1", false},  // too large reads as 0, never as the largest
      {"", "", false},
      {"", "0", false},
      {".", "", true},
      {"2", "10", false},
  };
  for (const OrderCase& c : cases)
    EXPECT_EQ(isNewerVersion(c.remote, c.current), c.newer)
        << '"' << c.remote << "\" against \"" << c.current << '"';
}

}  // namespace
}  // namespace tallyra
