// Whole conversions of small scores with the tuplets PMX can write only with
// blind rests in them, each output file compared byte for byte with one
// worked out by hand: tuplets whose notes stand on both staves of a piano
// part, tuplets without brackets, tuplets whose first note is invisible,
// more notes than the tuplet's count, a beam still open inside a tuplet that
// a rest ends; and the tuplet note PMX cannot time, refused with its line.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

// All in 2/4 with 6 divisions a quarter (12 in more_notes_than_count).
// across_from_below: a triplet of eighths whose first note stands on the
// lower staff and the two others on the upper, beamed: the lower line writes
// the start and two blind units, the upper a blind start of one unit, and
// neither a beam. across_from_above: the start on the upper staff.
// no_brackets: three triplet eighths with a time modification alone.
// invisible_start: a triplet whose first eighth is invisible: a blind start.
// sextuplet_across: a 6:4 of 16ths with an invisible first note, two 16ths
// on the upper staff and three on the lower: blind starts of one and three
// units and three blind units after the upper notes. part_of_tuplet: a 6:4
// of eighths of which an invisible eighth and two eighths are present: a
// 3:2 over a quarter. more_notes_than_count: six 32nds written as a 3:2 of
// 16ths: an xtuplet of six. beam_to_tuplet_rest: a beam that never ends,
// inside a triplet whose last record is a rest: the rest closes it.
// rests_elsewhere: a triplet whose middle record is a rest on the lower
// staff, which writes nothing of it; a triplet of an invisible note and two
// rests, none of them written.
const testing::GoldenCase kCases[] = {
    {"golden_tuplets/across_from_below.xml", "", "across_from_below.pmx"},
    {"golden_tuplets/across_from_above.xml", "", "across_from_above.pmx"},
    {"golden_tuplets/no_brackets.xml", "", "no_brackets.pmx"},
    {"golden_tuplets/invisible_start.xml", "", "invisible_start.pmx"},
    {"golden_tuplets/sextuplet_across.xml", "", "sextuplet_across.pmx"},
    {"golden_tuplets/part_of_tuplet.xml", "", "part_of_tuplet.pmx"},
    {"golden_tuplets/more_notes_than_count.xml", "", "more_notes_than_count.pmx"},
    {"golden_tuplets/beam_to_tuplet_rest.xml", "", "beam_to_tuplet_rest.pmx"},
    {"golden_tuplets/rests_elsewhere.xml", "", "rests_elsewhere.pmx"},
};

TEST(GoldenTuplets, WholeOutputFiles) { testing::ExpectOutputFiles("golden_tuplets", kCases); }

// Two 32nds inside a triplet of 16ths (48 divisions a quarter): each is half
// a unit, which PMX cannot write. One console line, exit 2, no output.
TEST(GoldenTuplets, NotePMXCannotTimeIsRefused) {
  const testing::Converted o = testing::ConvertFixture("golden_tuplets/unit_pmx_cannot_time.xml");
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.console.find("\nrefused: measure 1 of part 1: a tuplet note of 4 divisions that is not 1, 1.5 or 2 "
                           "units of its tuplet (3:2); PMX cannot write it\n"),
            std::string::npos)
      << o.console;
  EXPECT_EQ(o.output, "");
}

}  // namespace
}  // namespace fermino
