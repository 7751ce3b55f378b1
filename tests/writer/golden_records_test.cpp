// Whole conversions of small scores for the rules of the note and direction
// records, each output file compared byte for byte with one worked out by
// hand: chords whose members stand on both staves of a piano part, dynamics
// and hairpins that would stand inside a grace run, a hairpin stop in a
// measure where its staff has no note; and the tuplets PMX cannot write,
// refused with their line.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

// chords: chords of eighths, a quarter and a half on staff 2 whose upper
// notes stand on staff 1, where the first of them is a note of its own; in
// measure 2 such a member after a note of its line. grace_directions: mf and
// p written after notes that a grace run follows, a crescendo written after a
// grace note in mid-measure; each goes to the note after the run, or to the
// note before a run that ends the measure. hairpin_stop: a crescendo whose
// stop stands in a measure where staff 1 has only a backup and a forward,
// then a diminuendo two measures later.
const testing::GoldenCase kCases[] = {
    {"golden_records/chords.xml", "", "chords.pmx"},
    {"golden_records/grace_directions.xml", "", "grace_directions.pmx"},
    {"golden_records/hairpin_stop.xml", "", "hairpin_stop.pmx"},
};

TEST(GoldenRecords, WholeOutputFiles) {
  testing::ExpectOutputFiles("golden_records", kCases);
}

TEST(GoldenRecords, HairpinStopMovedOnTheConsole) {
  const testing::Converted c = testing::ConvertFixture("golden_records/hairpin_stop.xml");
  ASSERT_EQ(c.status, 0) << c.console;
  EXPECT_NE(c.console.find("\nhairpin stop moved to the next note : part, staff, measure, to measure"
                           "    1    1    2    3\n"),
            std::string::npos)
      << c.console;
  EXPECT_EQ(c.console.find("skipped"), std::string::npos) << c.console;
}

// A triplet of eighths inside a triplet of quarters, a two-note tremolo as
// the last two notes of a triplet, and the same tremolo with its second note
// invisible (its first, written plain, still stands for the tremolo): one
// console line, exit 2, no output.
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
      {"golden_records/plain_tremolo_in_tuplet.xml",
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
