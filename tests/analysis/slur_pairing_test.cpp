// Slurs whose two ends lie on different voice lines: which pairs are not
// written, and how starts and stops are paired.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/slur_pairing.h"
#include "analysis/voice_merging.h"
#include "reader/tag_queries.h"
#include "support/analysis_passes.h"
#include "support/voice_items.h"

namespace fermino {
namespace {

using testing::AnalysedScore;
using testing::OneMeasure;
using testing::Upto;

// A score taken through the voice merges and the slur pairing.
struct Paired : AnalysedScore {
  explicit Paired(const std::string& xml, SmallSet options = 0) : AnalysedScore(xml, Upto::kTime) {
    run->outputset = options;
    MergeThirdVoices(*run);
    console.ClearText();
    PairSlurs(*run);
  }
  // The slurs left, in list order: "(" or ")" with the note's number.
  std::string slurs() const {
    std::string left;
    int32_t note = 0;
    for (Tag n : records()) {
      if (n->tag == "<note>") note = n->note;
      if (n->tag != "<slur>") continue;
      Text<16> type;
      FindAtt(n, "type", type);
      left += (type == "start" ? "(" : ")") + std::to_string(note);
    }
    return left;
  }
};

const std::string kNotWritten = "\n slurs between lines or into a dropped voice, not written :";
const std::string kOnGrace = "\n slurs ending on a grace note, not written :";

TEST(PairSlurs, PairsOnTwoLinesAreNotWritten) {
  struct Case {
    const char* what;
    std::vector<std::string> notes;  // one staff
    SmallSet options;
    const char* left;  // the slurs left: ( or ) and the note number
    int32_t pairs;  // pairs not written; -1: one pair ending on a grace note
  };
  const Case cases[] = {
      {"in one voice", {"4/1 C5 (1", "4/1 D5 )1", "b:8", "8/2 E4"}, 0, "(1)2", 0},
      {"from voice 1 into voice 2", {"4/1 C5 (1", "4/1 D5", "b:8", "4/2 E4", "4/2 F4 )1"}, 0, "", 1},
      {"option X: voices of one staff are one line",
       {"4/1 C5 (1", "4/1 D5", "b:8", "4/2 E4", "4/2 F4 )1"},
       1u << kOptionX,
       "(1)4",
       0},
      {"into a voice that is not written",
       {"4/1 C5 (1", "4/1 D5", "b:8", "8/2 E4", "b:8", "4/3 G4 )1", "4/3 A4"},
       0,
       "",
       1},
      {"both ends in a voice that is not written",
       {"8/1 C5", "b:8", "8/2 E4", "b:8", "4/3 G4 (1", "4/3 A4 )1"},
       0,
       "(3)4",
       0},
      {"into a third voice merged into voice 2's line",
       {"8/1 C5", "b:8", "4/2 E4 (1", "4/2 R", "b:8", "4/3 R", "4/3 G4 )1"},
       0,
       "(2)5",
       0},
      {"onto a rest that a merge leaves unwritten",
       {"8/1 C5", "b:8", "4/2 E4 (1", "4/2 R )1", "b:8", "4/3 R", "4/3 G4"},
       0,
       "",
       1},
      {"each start takes the next stop of its number",
       {"2/1 C5 (1", "2/1 D5 (2", "2/1 E5 )1", "2/1 F5 )2", "b:8", "4/2 E4 (1", "4/2 F4 )1"},
       0,
       "(1(2)3)4(5)6",
       0},
      {"two open starts of one number: the first takes the first stop",
       {"2/1 C5 (1", "2/1 D5 (1", "4/1 E5 )1", "b:8", "8/2 F4 )1"},
       0,
       "(1)3",
       1},
      {"a slur without number is another slur",
       {"4/1 C5 (1", "4/1 D5 )", "b:8", "4/2 E4", "4/2 F4 )1"},
       0,
       ")2",
       1},
      {"onto a grace note, where no stop can be written",
       {"4/1 C5 (1", "g/1 D5 )1", "4/1 E5", "b:8", "8/2 F4"},
       0,
       "",
       -1},
      {"from a grace note, whose run writes the start",
       {"g/1 D5 (1", "4/1 C5", "4/1 E5 )1", "b:8", "8/2 F4"},
       0,
       "(1)3",
       0},
      {"after a pair on two lines the next pair of its number",
       {"4/1 C5 (1", "4/1 D5", "b:8", "4/2 E4 )1 (1", "4/2 F4 )1"},
       0,
       "(3)4",
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Paired s(OneMeasure(0, {c.notes}), c.options);
    EXPECT_EQ(s.slurs(), c.left);
    const std::string console = c.pairs == 0    ? ""
                                : c.pairs < 0 ? kOnGrace + "    1"
                                              : kNotWritten + "    " + std::to_string(c.pairs);
    EXPECT_EQ(s.console.text(), console);
  }
}

TEST(PairSlurs, StavesAndParts) {
  // A slur from the upper into the lower staff of a piano is on two lines,
  // with option X too. Slurs of one number in two parts are two slurs.
  for (SmallSet options : {0u, 1u << kOptionX}) {
    Paired piano(OneMeasure(0, {{"4/1/1 C5 (1", "4/1/2 C3 )1", "b:8", "8/2/1 E4"}}, 2), options);
    EXPECT_EQ(piano.slurs(), "");
    EXPECT_EQ(piano.console.text(), kNotWritten + "    1");
  }
  Paired duet(OneMeasure(0, {{"4/1 C5 (1", "4/1 D5 )1"}, {"4/1 C4 (1", "4/1 D4 )1"}}));
  EXPECT_EQ(duet.slurs(), "(1)2(1)2");
  EXPECT_EQ(duet.console.text(), "");
}

}  // namespace
}  // namespace fermino
