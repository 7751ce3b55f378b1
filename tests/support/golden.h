// Test support: whole conversions of fixture scores, their output files
// compared byte for byte with expected files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"
#include "support/play_check.h"

namespace fermino::testing {

// One conversion of a fixture score into a scratch folder.
struct Converted {
  int status = 0;
  std::string console;
  std::string output;  // the output file's bytes, empty when none was written
};

// Converts tests/fixtures/<score>; `tokens` (option letters, then the measure
// limit) follow the two file names on the command line.
inline Converted ConvertFixture(const std::string& score, const std::string& tokens = "") {
  ScratchDir dir;
  const std::string out = dir.File("score.pmx");
  const Outcome o = RunFermino(Fixture(score) + " " + out + (tokens.empty() ? "" : " " + tokens));
  return {o.status, o.console, ReadFile(out)};
}

// The conversion of `score` with `tokens` ends normally and writes exactly the
// bytes of tests/fixtures/<expected>, which plays the notes of `score`.
inline void ExpectOutputFile(const std::string& score, const std::string& tokens, const std::string& expected) {
  SCOPED_TRACE(score + " [" + tokens + "]");
  const Converted c = ConvertFixture(score, tokens);
  ASSERT_EQ(c.status, 0) << c.console;
  EXPECT_EQ(c.output, ReadFile(Fixture(expected)));
  ExpectPlaysItsSource(Fixture(score), Fixture(expected));
}

// One whole conversion of a table of golden tests.
struct GoldenCase {
  const char* score;     // under tests/fixtures
  const char* tokens;    // option letters, then the measure limit
  const char* expected;  // under tests/fixtures/<folder of the table>
};

// Each case converts and writes exactly its expected file.
template <size_t N>
void ExpectOutputFiles(const std::string& folder, const GoldenCase (&cases)[N]) {
  for (const GoldenCase& c : cases) ExpectOutputFile(c.score, c.tokens, folder + "/" + c.expected);
}

}  // namespace fermino::testing
