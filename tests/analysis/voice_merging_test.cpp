// A third voice merged into the line of another voice: when it is, into
// which slot, what the merge records, and where a voice stays unwritten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/voice_merging.h"
#include "support/analysis_passes.h"
#include "support/voice_items.h"

namespace fermino {
namespace {

using testing::AnalysedScore;
using testing::Upto;

// One staff in the key of `fifths`, one 4/4 measure in divisions 2.
std::string Staff(int fifths, std::vector<std::string> items) { return testing::OneMeasure(fifths, {items}); }

// The voices of the staff after the merge decision: the slot whose line
// writes the third voice (-1: not written), and the console.
struct Merged : AnalysedScore {
  explicit Merged(const std::string& xml) : AnalysedScore(xml, Upto::kTime) {
    console.ClearText();
    MergeThirdVoices(*run);
  }
  int32_t third() const { return WrittenSlot(*run, 0, 3, 1); }
};

TEST(MergeThirdVoices, WhenAndWhere) {
  struct Case {
    const char* what;
    std::string xml;
    int32_t slot;  // of the third voice's line, -1 when not written
  };
  // Voice 1 holds the measure; voice 2 rests in its first half.
  const std::string v1 = "8/1 C5", rests = "4/2 R", late = "4/2 E4";
  const Case cases[] = {
      {"in voice 2's rests", Staff(0, {v1, "b:8", rests, late, "b:8", "2/3 G4", "2/3 A4", "4/3 R"}), 1},
      {"a chord in voice 2's rests", Staff(0, {v1, "b:8", rests, late, "b:8", "4/3 G4", "c4/3 B4", "4/3 R"}), 1},
      {"over voice 2's note", Staff(0, {v1, "b:8", rests, late, "b:8", "2/3 G4", "4/3 A4", "2/3 R"}), -1},
      {"over voice 2's note, in voice 1's rests",
       Staff(0, {"8/1 R", "b:8", "8/2 E4", "b:8", "2/3 G4", "6/3 R"}), 0},
      {"rests only", Staff(0, {v1, "b:8", rests, late, "b:8", "8/3 R"}), -1},
      {"a grace note", Staff(0, {v1, "b:8", rests, late, "b:8", "g/3 F4", "4/3 G4", "4/3 R"}), -1},
      {"a triplet", Staff(0, {v1, "b:8", rests, late, "b:8", "1/3 G4 tup", "1/3 A4 tup", "1/3 B4 tup", "6/3 R"}),
       -1},
      {"a tie", Staff(0, {v1, "b:8", rests, late, "b:8", "2/3 G4 -", "2/3 G4", "4/3 R"}), -1},
      {"voice 2 has a grace note",
       Staff(0, {"8/1 R", "b:8", "g/2 D4", rests, late, "b:8", "4/3 G4", "4/3 R"}), 0},
      {"voice 2 rests in a triplet",
       Staff(0, {v1, "b:8", "1/2 R tup", "1/2 R tup", "1/2 R tup", "1/2 R", "4/2 E4", "b:8", "2/3 G4", "6/3 R"}),
       -1},
      {"voice 2 beamed over the rest that a beamed pair sounds in",
       Staff(0, {v1, "b:8", "1/2 E4 [", "2/2 R", "1/2 F4 ]", "4/2 R", "b:8", "1/3 R", "1/3 G4 [", "1/3 A4 ]",
                 "5/3 R"}),
       -1},
      {"voice 2 beamed over the rest that a note sounds in",
       Staff(0, {v1, "b:8", "1/2 E4 [", "2/2 R", "1/2 F4 ]", "4/2 R", "b:8", "1/3 R", "2/3 G4", "5/3 R"}), 1},
      {"a sharp the key does not give", Staff(0, {v1, "b:8", rests, late, "b:8", "4/3 F#4", "4/3 R"}), -1},
      {"a sharp with its accidental", Staff(0, {v1, "b:8", rests, late, "b:8", "4/3 F#4 acc", "4/3 R"}), 1},
      {"a sharp of the key", Staff(1, {v1, "b:8", rests, late, "b:8", "4/3 F#4", "4/3 R"}), 1},
      {"a natural against the key", Staff(1, {v1, "b:8", rests, late, "b:8", "4/3 F4", "4/3 R"}), -1},
      {"a half alteration rounds to the even 0", Staff(0, {v1, "b:8", rests, late, "b:8", "4/3 F{0.5}4", "4/3 R"}),
       1},
      {"1.5 rounds to 2", Staff(2, {v1, "b:8", rests, late, "b:8", "4/3 F{1.5}4", "4/3 R"}), -1},
      {"-1.5 rounds to -2, not as voice 1's B flat",
       Staff(0, {"4/1 C5", "4/1 Bb4", "b:8", rests, late, "b:8", "4/3 B{-1.5}4 acc", "4/3 R"}), -1},
      {"-0.5 rounds to 0", Staff(0, {v1, "b:8", rests, late, "b:8", "4/3 B{-0.5}4", "4/3 R"}), 1},
      {"voice 1 spells the pitch otherwise",
       Staff(0, {"4/1 F4", "4/1 C5", "b:8", rests, late, "b:8", "4/3 F#4 acc", "4/3 R"}), -1},
      {"a unison with voice 1", Staff(0, {"8/1 G4", "b:8", rests, late, "b:8", "4/3 G4", "4/3 R"}), -1},
      {"the same pitch at another time",
       Staff(0, {"4/1 C5", "4/1 G4", "b:8", rests, late, "b:8", "4/3 G4", "4/3 R"}), 1},
      {"in the upbeat, whose lines are not filled",
       Staff(0, {"4/1 C5", "b:4", "2/2 R", "2/2 E4", "b:4", "1/3 R", "1/3 G4", "2/3 R"}), -1},
      {"a unison in a chord", Staff(0, {v1, "c8/1 G4", "b:8", rests, late, "b:8", "4/3 E4", "c4/3 G4", "4/3 R"}),
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Merged s(c.xml);
    EXPECT_EQ(s.third(), c.slot);
    const std::string line = " third voice merged into the line of voice : staff, measure, voice ";
    if (c.slot < 0) {
      EXPECT_EQ(s.console.text(), "");
    } else {
      EXPECT_EQ(s.console.text(), "\n" + line + "    0    1    " + std::to_string(c.slot + 1));
    }
  }
}

TEST(MergeThirdVoices, RecordsTheLineAndGrowsItsTime) {
  // Voice 2: a half rest, a quarter E4, a quarter rest (notes 2-4); voice
  // 3: a quarter rest, a quarter G4, a half rest (notes 5-7). The G4 sounds
  // in voice 2's half rest; the rest after E4 stays.
  Merged s(Staff(0, {"8/1 C5", "b:8", "4/2 R", "2/2 E4", "2/2 R", "b:8", "2/3 R", "2/3 G4", "4/3 R"}));
  const MergedVoice& merge = s.run->merged[0][1];
  EXPECT_EQ(merge.slot, 1);
  EXPECT_EQ(merge.own, 0b11100u);
  EXPECT_EQ(merge.third, 0b11100000u);
  EXPECT_EQ(merge.hidden, 0b10100100u);
  EXPECT_EQ(s.run->measures[1].voicetime[0][1], 16);  // 8 of its own, 8 of the third voice
  EXPECT_TRUE(HiddenByMerge(*s.run, 0, 1, 2));
  EXPECT_FALSE(HiddenByMerge(*s.run, 0, 1, 4));
  EXPECT_EQ(WrittenSlot(*s.run, 0, 1, 1), 0);
  EXPECT_EQ(WrittenSlot(*s.run, 0, 2, 1), 1);
}

TEST(MergeThirdVoices, FourthVoiceIsNeverWritten) {
  // Voice 3 merges into voice 2's rests; voice 4 has the same shape but
  // is never written. Voice 4's F4 does not count against voice 3's F#4.
  Merged s(Staff(0, {"8/1 C5", "b:8", "4/2 R", "4/2 E4", "b:8", "4/3 F#4 acc", "4/3 R", "b:8", "4/4 F4",
                     "4/4 R"}));
  EXPECT_EQ(s.third(), 1);
  EXPECT_EQ(WrittenSlot(*s.run, 0, 4, 1), -1);
}

}  // namespace
}  // namespace fermino
