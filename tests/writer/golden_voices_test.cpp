// Whole conversions of one-staff scores with more voices than PMX writes,
// each output file compared byte for byte with one worked out by hand: a
// third voice in the rests of voice 2 (a chord among them, sounding before
// voice 2's note and after its own rest) and in the rests of voice 1 (whose
// rest held a words direction); a third voice in unison with voice 1, one
// over a note of each other voice; four voices, the third merged in one
// measure and dropped in the next; slurs into another voice line and into a
// dropped voice beside slurs kept in one line and over the bar line; a clef
// change read after a note of a dropped voice, written on the lines that stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/golden.h"

namespace fermino {
namespace {

const testing::GoldenCase kCases[] = {
    {"golden_voices/merged.xml", "", "merged.pmx"},
    {"golden_voices/unison.xml", "", "unison.pmx"},
    {"golden_voices/overlap.xml", "", "overlap.pmx"},
    {"golden_voices/four_voices.xml", "", "four_voices.pmx"},
    {"golden_voices/slurs.xml", "", "slurs.pmx"},
    {"golden_voices/clef_dropped.xml", "", "clef_dropped.pmx"},
};

TEST(GoldenVoices, WholeOutputFiles) {
  testing::ExpectOutputFiles("golden_voices", kCases);
}

TEST(GoldenVoices, ConsoleNamesEveryMergeDropAndSlur) {
  const std::string merged = "\n third voice merged into the line of voice : staff, measure, voice ";
  const std::string dropped = "\n more than 2 voices, lines dropped : staff, measure, voices ";
  const std::string slurs = "\n slurs between lines or into a dropped voice, not written :";
  struct Case {
    const char* score;
    std::vector<std::string> lines;
    const char* absent;
  };
  const Case cases[] = {
      {"merged.xml", {merged + "    0    1    2", merged + "    0    2    1"}, "lines dropped"},
      {"unison.xml", {dropped + "    0    1    3"}, "merged"},
      {"four_voices.xml", {merged + "    0    1    2", dropped + "    0    1    4", dropped + "    0    2    4"}, "slurs"},
      {"slurs.xml", {slurs + "    2", dropped + "    0    2    3"}, "merged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    const testing::Converted o = testing::ConvertFixture(std::string("golden_voices/") + c.score);
    ASSERT_EQ(o.status, 0) << o.console;
    for (const std::string& line : c.lines) EXPECT_NE(o.console.find(line + "\n"), std::string::npos) << line;
    EXPECT_EQ(o.console.find(c.absent), std::string::npos) << o.console;
  }
}

}  // namespace
}  // namespace fermino
