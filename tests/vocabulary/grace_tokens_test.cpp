// Grace tokens built from the records of a run's first note; the walk also
// sets that note's pitch and accidental in its record.
#include <gtest/gtest.h>

#include <vector>

#include "support/tag_records.h"
#include "vocabulary/grace_tokens.h"

namespace fermino {
namespace {

using testing::TagRecords;

// One grace note as its lines come from the file; nullptr leaves a line out.
struct GraceNote {
  const char* slash;  // "<grace/>" without it, "<grace>" with it
  const char* step;
  const char* octave;
  const char* type;
  const char* stem;
  const char* accidental = nullptr;
  bool chord = false;
  bool marked = false;  // the accidental cautionary and editorial
};

// Stores the grace notes and a main note after them; returns the first
// grace note's "<note>" record.
Tag StoreRun(TagRecords& t, const std::vector<GraceNote>& run) {
  Tag first = nullptr;
  for (const auto& g : run) {
    const Tag note = t.Add("<note>", {}, {{"default-x", "12"}});
    if (first == nullptr) first = note;
    if (g.chord) t.Add("<chord/>");
    if (g.slash != nullptr) {
      t.Add("<grace>", {}, {{"slash", g.slash}});
    } else {
      t.Add("<grace/>");
    }
    t.Add("<pitch>");
    if (g.step != nullptr) t.Add("<step>", g.step);
    if (g.octave != nullptr) t.Add("<octave>", g.octave);
    t.Add("</pitch>");
    t.Add("<voice>", "1");
    if (g.type != nullptr) t.Add("<type>", g.type);
    if (g.accidental != nullptr && g.marked) {
      t.Add("<accidental>", g.accidental, {{"cautionary", "yes"}, {"editorial", "yes"}});
    } else if (g.accidental != nullptr) {
      t.Add("<accidental>", g.accidental);
    }
    if (g.stem != nullptr) t.Add("<stem>", g.stem);
    t.Add("</note>");
  }
  t.Add("<note>");
  t.Add("<pitch>");
  t.Add("<step>", "D");
  t.Add("<octave>", "3");
  t.Add("</pitch>");
  t.Add("<duration>", "2");
  t.Add("<type>", "quarter");
  t.Add("<accidental>", "flat");
  t.Add("<stem>", "down");
  t.Add("</note>");
  t.Add("</measure>");
  t.Add("</part>");
  return first;
}

TEST(grace, Tokens) {
  struct Case {
    std::vector<GraceNote> run;
    int32_t maxgrace;
    bool optionG;
    const char* want;
    char wantStep;
    int16_t wantOctave;
    const char* wantAccidental;
  } cases[] = {
      {{{"yes", "B", "4", "eighth", "up"}}, 1, false, "G1m1xub4 ", 'b', 4, ""},
      {{{nullptr, "C", "5", "16th", "down"}, {nullptr, "D", "5", "16th", "down"}},
       2, true, "G2m2slc5 ", 'c', 5, ""},
      {{{nullptr, "A", "5", "32nd", nullptr, "sharp"},
        {nullptr, "B", "5", "32nd", nullptr},
        {nullptr, "D", "6", "32nd", nullptr, nullptr, true},
        {nullptr, "C", "6", "32nd", nullptr}},
       3, false, "G3m3a5s ", 'a', 5, "s"},
      {{{nullptr, "E", "5", "64th", "up"}}, 1, false, "G1m4ue5 ", 'e', 5, ""},
      // Types without flags, or beyond the four PMX knows, get the digit 0.
      {{{nullptr, "B", "4", "quarter", nullptr}}, 1, false, "G1m0b4 ", 'b', 4, ""},
      {{{nullptr, "B", "4", "128th", nullptr}}, 1, false, "G1m0b4 ", 'b', 4, ""},
      {{{nullptr, "G", "4", "eighth", "none"}}, 1, false, "G1m1g4 ", 'g', 4, ""},
      {{{"no", "E", "4", "eighth", "up"}}, 1, false, "G1m1ue4 ", 'e', 4, ""},
      {{{"yes", "F", "4", "eighth", "down", "natural"}}, 1, true, "G1m1sxlf4n ", 'f', 4, "n"},
      // The token takes the accidental's letters only: PMX reads nothing else
      // inside a grace run.
      {{{nullptr, "C", "5", "eighth", nullptr, "double-flat"}}, 1, false, "G1m1c5ff ", 'c', 5, "ff"},
      {{{nullptr, "C", "5", "eighth", nullptr, "sharp", false, true}}, 1, false, "G1m1c5s ", 'c', 5, "sc oes "},
      {{{nullptr, "C", "5", "eighth", nullptr, "quarter-sharp", false, true}}, 1, false, "G1m1c5 ", 'c', 5, "c"},
      // Comparisons are exact: these get the digit 0, no slash mark, no side.
      {{{"YES", "A", "3", "Eighth", "Up"}}, 1, false, "G1m0a3 ", 'a', 3, ""},
      // What comes after the first note's "</note>" is not read.
      {{{nullptr, "B", "4", nullptr, nullptr}, {"yes", "C", "5", "eighth", "up", "flat"}},
       2, false, "G2m0b4 ", 'b', 4, ""},
      {{{nullptr, "C", "10", "eighth", "up"}}, 12, false, "G12m1uc10 ", 'c', 10, ""},
  };
  for (const auto& c : cases) {
    TagRecords t;
    if (c.optionG) Incl(t.run->outputset, kOptionG);
    const Tag first = StoreRun(t, c.run);
    Text<32> res = "left over from before";
    grace(*t.run, first, 4, 1, 9, 3, c.maxgrace, res);
    EXPECT_EQ(res.view(), c.want);
    EXPECT_EQ(res[Length(c.want)], '\0');
    const NoteDesc& r = t.run->notes.at(4, 1, 9, 3);
    EXPECT_EQ(r.pitchnote, c.wantStep) << c.want;
    EXPECT_EQ(r.pitchoctave, c.wantOctave) << c.want;
    EXPECT_EQ(r.accidental.view(), c.wantAccidental) << c.want;
    EXPECT_EQ(t.run->notes.records(), 1u);
    EXPECT_EQ(t.console.text(), "");
  }
}

// The walk handles a record only while it has a successor: the list's last
// record is not read.
TEST(grace, WalkStopsBeforeTheLastRecord) {
  TagRecords t;
  const Tag first = t.Add("<note>");
  t.Add("<grace/>");
  t.Add("<step>", "C");
  t.Add("<octave>", "5");
  Text<32> res;
  grace(*t.run, first, 0, 0, 1, 1, 1, res);
  EXPECT_EQ(res.view(), "G1m0c0 ");
}

}  // namespace
}  // namespace fermino
