// The upbeat: the first measure of part 1 measured on its longest voice.
#include <gtest/gtest.h>

#include <string>

#include "support/analysis_passes.h"

namespace fermino {
namespace {

using testing::AnalysedScore;
using testing::AnalysisFixture;
using testing::Score;
using testing::Upto;

// A first measure in divisions 1 and the given meter, of MeasureItems.
std::string FirstMeasure(int beats, int beattype, std::initializer_list<std::string> items) {
  // An item reads duration/voice/staff, with b: for a backup, f: for a forward, and the prefixes c
  // for a chord member, g for a grace note and h for an invisible one. So 3/31/2 is a note of
  // length 3 in voice 31 on staff 2.
  std::string body = testing::MeasureItems(items);
  // Calling pop_back on an empty string is undefined, so the guard covers an item list that yields
  // no text.
  if (!body.empty()) body.pop_back();
  // Measure 2 holds one rest of 7, a length no case below expects, so a result that took in the
  // second measure would stand out.
  return Score({"  <part-list>",
                "  </part-list>",
                "  <part id=\"P1\">",
                "    <measure number=\"1\">",
                "      <attributes>",
                "        <divisions>1</divisions>",
                "        <staves>2</staves>",
                "        <time>",
                "          <beats>" + std::to_string(beats) + "</beats>",
                "          <beat-type>" + std::to_string(beattype) + "</beat-type>",
                "        </time>",
                "      </attributes>",
                body,
                "    </measure>",
                "    <measure number=\"2\">",
                "      <note>",
                "        <rest/>",
                "        <duration>7</duration>",
                "      </note>",
                "    </measure>",
                "  </part>"});
}

// The result counts divisions, not beats, and 0 means that the measure is full or has no notes.
int32_t Upbeat(const std::string& xml) {
  AnalysedScore s(xml, Upto::kPickup);
  return s.run->attributes[1].pickup;
}

TEST(Pickup, ConsoleLinesOfAOneQuarterUpbeat) {
  // The passes stop at kVoices, so the direct call to Pickup below is the one that sets the value.
  // Clearing the console first leaves just the lines of that call to compare.
  AnalysedScore s(FirstMeasure(4, 4, {"1/1/1"}), Upto::kVoices);
  s.console.ClearText();
  Pickup(*s.run, s.run->q, s.run->attributes[1].pickup);
  EXPECT_EQ(s.run->attributes[1].pickup, 1);
  EXPECT_EQ(s.console.text(),
            "\n PROCEDURE Pickup : "
            "\nDuration of 1st measure :     1"
            "\nbeats, beattype and divisions :     4    4    1"
            "\nPickup :     1    4");
}

// The expected value is the length of the longest voice, or 0 when that equals the meter. Voices
// of 2 and 1 in 4/4 give 2, while 3 quarters in 2/4 stay 3. A voice's length is what it holds, not
// where it ends: after a voiceless forward of 3, a note of 1 still gives 1. On two staves, 1 + 2 +
// 1 in one unbroken run gives 4 and so 0, but 2, a backup of 2 and 2 more on the other staff give
// 2.
TEST(Pickup, TheLongestVoiceDecides) {
  struct Case {
    const char* what;
    std::string xml;
    // With divisions 1 this number is also a count of quarter notes.
    int32_t upbeat;
  };
  const Case cases[] = {
      {"four quarters fill 4/4", FirstMeasure(4, 4, {"1/1/1", "1/1/1", "1/1/1", "1/1/1"}), 0},
      {"voice 2 fills it too",
       FirstMeasure(4, 4, {"1/1/1", "1/1/1", "1/1/1", "1/1/1", "b:4", "2/2/1", "2/2/1"}), 0},
      {"voice 1 fills it, voice 2 holds one half",
       FirstMeasure(4, 4, {"1/1/1", "1/1/1", "1/1/1", "1/1/1", "b:4", "2/2/1"}), 0},
      {"the longer of two short voices", FirstMeasure(4, 4, {"2/1/1", "b:2", "1/2/1"}), 2},
      {"a later voice longer than the first", FirstMeasure(4, 4, {"1/1/1", "b:1", "3/2/1"}), 3},
      {"a chord counts once", FirstMeasure(3, 4, {"1/1/1", "c1/1/1", "c1/1/1", "1/1/1"}), 2},
      {"a longer measure is an upbeat too", FirstMeasure(2, 4, {"2/1/1", "1/1/1"}), 3},
      {"staff 2 with a high voice number", FirstMeasure(4, 4, {"1/1/1", "b:1", "3/31/2"}), 3},
      {"an invisible rest counts in its voice", FirstMeasure(4, 4, {"1/1/1", "h3/1/1"}), 0},
      {"a voice entering after an invisible rest", FirstMeasure(4, 4, {"1/1/1", "b:1", "h2/2/1", "1/2/1"}), 3},
      {"a voiceless forward after a backup counts in no voice",
       FirstMeasure(4, 4, {"1/1/1", "b:1", "f:3", "1/2/1"}), 1},
      {"a first measure without notes", FirstMeasure(4, 4, {}), 0},
      // A voice that moves between the staves counts as one run.
      {"one voice over both staves", FirstMeasure(4, 4, {"1/1/1", "2/1/2", "1/1/1"}), 0},
      {"a chord member and a grace note on the way",
       FirstMeasure(4, 4, {"2/1/1", "c2/1/2", "g/1/2", "g/2/2", "2/1/2"}), 0},
      {"a backup ends the run", FirstMeasure(4, 4, {"2/1/1", "b:2", "2/1/2"}), 2},
      {"a note of another voice ends it", FirstMeasure(4, 4, {"1/1/1", "1/2/2", "1/1/2"}), 1},
      {"an invisible note goes on with the run", FirstMeasure(4, 4, {"2/1/1", "h1/1/2", "1/1/1"}), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Upbeat(c.xml), c.upbeat) << c.what;
}

// The same upbeat gives different numbers in different files: a quarter is 4 in upbeat.xml but 1
// in percussion.xml, because each file sets its own divisions.
TEST(Pickup, Fixtures) {
  EXPECT_EQ(Upbeat(AnalysisFixture("upbeat.xml")), 4);      // a quarter in divisions 4
  EXPECT_EQ(Upbeat(AnalysisFixture("two_keys.xml")), 1);    // an eighth of part 1
  EXPECT_EQ(Upbeat(AnalysisFixture("percussion.xml")), 1);  // a quarter in 2/2
  EXPECT_EQ(Upbeat(AnalysisFixture("piano.xml")), 0);       // the bass voice fills it
}

}  // namespace
}  // namespace fermino
