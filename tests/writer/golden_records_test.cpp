// Whole conversions of small scores for the rules of the note and direction
// records: the tuplets PMX cannot write, refused with their line.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

// A triplet of eighths inside a triplet of quarters, and a two-note tremolo
// as the last two notes of a triplet: one console line, exit 2, no output.
TEST(GoldenRecords, TupletsPMXCannotWriteAreRefused) {
  struct Case {
    const char* score;
    const char* line;
  } const cases[] = {
      {"golden_records/nested_tuplets.xml",
       "\nrefused: measure 1 of part 1: a tuplet inside another tuplet; PMX has no nested tuplets\n"},
      {"golden_records/tremolo_in_tuplet.xml",
       "\nrefused: measure 1 of part 1: a two-note tremolo inside a tuplet; PMX has no tremolo "
       "inside a tuplet\n"},
  };
  for (const Case& c : cases) {
    const testing::Converted o = testing::ConvertFixture(c.score);
    EXPECT_EQ(o.status, 2) << c.score;
    EXPECT_NE(o.console.find(c.line), std::string::npos) << o.console;
    EXPECT_EQ(o.output, "") << c.score;
  }
}

}  // namespace
}  // namespace fermino
