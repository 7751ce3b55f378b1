// Whole conversions of scores whose time the reader and the analysis must
// keep, each output file compared byte for byte with one worked out by hand:
// invisible notes that keep their place (a rest between two notes, a rest
// before a second voice, two rests in a row, a rest ending the measure) and
// those that take no time (a chord member, a grace note); a second voice
// that enters late or stops early, a backup before grace notes, forwards
// without a voice (right after a backup, and inside a voice), a chord member
// without a voice, and a grace run with a chord member inside it; composite
// meters (3+2 eighths in the first attributes, 2+2+3 in a later block, kept
// in the measure after it) and tuplets of one note (a tuplet started and
// stopped on the same note, with and without tuplet numbers, beside an
// ordinary triplet); divisions that change within a part; meters of several
// beats/beat-type pairs; a key that returns to no sharps or flats; parts of
// different lengths in one measure.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

// invisible: an invisible quarter rest between a quarter and a half; voice 2
// entering after an invisible half rest; an invisible chord member; two
// invisible quarters in a row and an invisible grace note; an invisible half
// rest at the end of a measure (no meter change). The listings of
// options P and A leave the output as it is. voices: the first measure full
// although its second voice enters late (no upbeat); a second voice that
// stops early (no meter change); a backup before a grace note; a voiceless
// forward right after a backup (filled in voice 2 only) and inside voice 2 (a
// blind rest of voice 2); a chord member without a voice (in its chord's
// voice); grace notes C, E (chord member), D counted as two.
// composite_meter: 3+2/8, then 2+2+3/8. one_note_tuplet: tuplets of one note
// beside a triplet. divisions_change: divisions 1, 4 and 2 in three measures,
// all read in 4. meter_pairs: 2/4+1/8 in the header (5/8), 3/8+2/8 with an
// interchangeable 2/4 (no change), 6/8 with an interchangeable 3/4.
// key_return: part 1 from two sharps back to none in measure 2, part 2
// keeping its two sharps without restating them. longest_part: the lower
// part a quarter short in measure 2 (filled), the upper a quarter long in
// measure 3 (a 4/4 bar).
const testing::GoldenCase kCases[] = {
    {"golden_time/invisible.xml", "", "invisible.pmx"},
    {"golden_time/invisible.xml", "PA", "invisible.pmx"},
    {"golden_time/voices.xml", "", "voices.pmx"},
    {"golden_time/composite_meter.xml", "", "composite_meter.pmx"},
    {"golden_time/one_note_tuplet.xml", "", "one_note_tuplet.pmx"},
    {"golden_time/divisions_change.xml", "", "divisions_change.pmx"},
    {"golden_time/meter_pairs.xml", "", "meter_pairs.pmx"},
    {"golden_time/key_return.xml", "", "key_return.pmx"},
    {"golden_time/longest_part.xml", "", "longest_part.pmx"},
};

TEST(GoldenTime, WholeOutputFiles) {
  testing::ExpectOutputFiles("golden_time", kCases);
}

TEST(GoldenTime, TimeOnlyRecordsInTheListings) {
  const testing::Converted c = testing::ConvertFixture("golden_time/invisible.xml", "PA");
  ASSERT_EQ(c.status, 0) << c.console;
  // The invisible quarter of measure 1 (note 2) spans divisions 3 and 4.
  EXPECT_NE(c.console.find("\n   36 :      1 :      1    1|    0    1    2    0    3    4-    0    1    0    0    0    "
                           "0n<hidden-note>print-object=no|\n"),
            std::string::npos)
      << c.console;
  // Five invisible notes keep their time; the chord member and the grace
  // note are gone.
  EXPECT_NE(c.console.find("\n<hidden-note>    5\n"), std::string::npos) << c.console;
  EXPECT_NE(c.console.find("\n<note>    8\n"), std::string::npos) << c.console;
}

}  // namespace
}  // namespace fermino
