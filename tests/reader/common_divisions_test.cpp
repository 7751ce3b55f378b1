// A part whose divisions change is brought to their least common multiple.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errors.h"
#include "reader/common_divisions.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::MusicXMLRun;
using testing::Score;

// A part of measures, each given as its lines.
std::string Part(const std::string& id, const std::vector<std::vector<std::string>>& measures) {
  // Each entry must already be a complete element, because it is only indented and put between the
  // measure tags.
  std::string r = "  <part id=\"" + id + "\">\n";
  for (const auto& m : measures) {
    r += "    <measure>\n";
    for (const std::string& l : m) r += "      " + l + "\n";
    r += "    </measure>\n";
  }
  return r + "  </part>";
}

std::string Divisions(int d) {
  return "<attributes>\n        <divisions>" + std::to_string(d) + "</divisions>\n      </attributes>";
}
std::string Note(int duration) {
  return "<note>\n        <rest/>\n        <duration>" + std::to_string(duration) + "</duration>\n      </note>";
}
std::string Element(const std::string& name, int duration) {
  return "<" + name + ">\n        <duration>" + std::to_string(duration) + "</duration>\n      </" + name + ">";
}

// The texts of the "<divisions>" and "<duration>" records of part, in order.
std::vector<std::string> Texts(const MusicXMLRun& x, int part) {
  // The records are read in their own order, so divisions and durations come out interleaved as
  // they stand in the score, and scaled texts can be compared one by one.
  std::vector<std::string> r;
  for (Tag n : x.records()) {
    if (n->part == part && (n->tag == "<divisions>" || n->tag == "<duration>")) {
      r.push_back(std::string(n->between.view()));
    }
  }
  return r;
}

// The factor differs by measure. With 2 divisions it is 6 / 2 = 3, so durations 2, 2, 1, 1 become
// 6, 6, 3, 3. With 3 it is 2, so 3 and 1 become 6 and 2. The last measure is back at factor 3, and
// 4 becomes 12.
TEST(CommonDivisions, APartWhoseDivisionsChangeReadsTheirCommonMultiple) {
  // Part 1: 2 divisions, then 3, then 2 again: all in 6. Part 2 keeps its 4.
  MusicXMLRun x(Score({Part("P1", {{Divisions(2), Note(2), Element("backup", 2), Element("forward", 1), Note(1)},
                                    {Divisions(3), Note(3), Note(1)},
                                    {Divisions(2), Note(4)}}),
                       Part("P2", {{Divisions(4), Note(4)}, {Divisions(4), Note(8)}})}));
  // Clearing the text first means that the empty console expected below speaks for CommonDivisions
  // alone.
  x.console.ClearText();
  CommonDivisions(*x.run);
  EXPECT_EQ(Texts(x, 1), (std::vector<std::string>{"6", "6", "6", "3", "3", "6", "6", "2", "6", "12"}));
  EXPECT_EQ(Texts(x, 2), (std::vector<std::string>{"4", "4", "4", "8"}));
  EXPECT_EQ(x.console.text(), "");
}

TEST(CommonDivisions, OneValueLeavesThePartAsItIs) {
  // A divisions of 0 counts for nothing; the texts stay as written.
  MusicXMLRun x(Score({Part("P1", {{Divisions(2), Note(2)}, {Divisions(0), Note(3)}, {Divisions(2), Note(2)}})}));
  CommonDivisions(*x.run);
  // Were the 0 counted, no common multiple could be formed. It is left in place, as is the
  // duration 3 that follows it.
  EXPECT_EQ(Texts(x, 1), (std::vector<std::string>{"2", "2", "0", "3", "2", "2"}));
}

TEST(CommonDivisions, Refusals) {
  struct Case {
    std::string part, refusal;
  };
  // The limits are tested at their edges. 8191 and 2 give 16382, above the largest divisions
  // allowed. With 1 and 8191 the factor is 8191: a duration of 4 becomes 32764, under the signed
  // 16-bit limit of 32767, while 5 becomes 40955 and is refused.
  const Case cases[] = {
      {Part("P1", {{Divisions(8191), Note(1)}, {Divisions(2), Note(1)}}),
       "refused: part 1: its divisions change and their common multiple 16382 lies outside 1..8191"},
      {Part("P1", {{Divisions(1), Note(4)}, {Divisions(8191), Note(1)}}), ""},  // 32764 fits
      {Part("P1", {{Divisions(1), Note(5)}, {Divisions(8191), Note(1)}}),
       "refused: measure 1 of part 1: a duration of 40955 beyond 16 bits in the common divisions 8191"},
  };
  for (const Case& c : cases) {
    MusicXMLRun x(Score({c.part}));
    // The string stays empty unless CapacityError is caught, so the case with an empty refusal
    // checks that nothing was thrown.
    std::string refusal;
    try {
      CommonDivisions(*x.run);
    } catch (const CapacityError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal);
  }
}

}  // namespace
}  // namespace fermino
