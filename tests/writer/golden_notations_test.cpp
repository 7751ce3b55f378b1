// Whole conversions of scores full of notations, each output file compared
// byte for byte with one worked out by hand: ties (on a chord and across a bar
// line), slurs (two starts and two stops on one note, option X), beams
// (secondary beams, a chord member, a beam crossing the staves of a piano part
// in both of its shapes), triplets (with a rest and a note worth two units),
// grace runs (slashed, with a chord member, ending a measure; with and without
// option G), single- and two-note tremolos, an arpeggio, staccato, accent,
// fermatas and accidentals; beams hopping between the staves on every note,
// grace flag digits, editorial accidentals and a dotted two-note tremolo;
// cue notes left out; two-note tremolos with one note left out.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

// notations: ties in either order and a stop without an open tie, slurs,
// beams with a chord member and secondary beams, tremolos, fermatas,
// staccato, accent, an arpeggiated chord. piano: cross-staff beams (one
// ending on the other staff, closed there), a chord with accidentals, a
// chord tied across the bar line. graces: grace runs before a note, with a
// chord member and at the end of a measure, triplets, a two-note tremolo.
// crossing: a beam changing staff on every note, one leaving chords on staff
// 1, a begin on one staff and its end on the other; every piece is closed on
// its own staff. marks: grace notes of 64ths and quarters, editorial
// accidentals that are cautionary or in parentheses (two with stems), a
// two-note tremolo of dotted halves. cue_notes: two cue notes and a cue
// chord member after a half rest, left out and filled with a blind rest.
// tremolo_left_out: a tremolo pair whose first note is invisible and one
// whose second is; each visible note is written as a plain quarter.
const testing::GoldenCase kCases[] = {
    {"notes/notations.xml", "", "notations.pmx"},
    {"notes/notations.xml", "X", "notations_x.pmx"},
    {"golden_notes/piano.xml", "", "piano.pmx"},
    {"golden_notes/graces.xml", "", "graces.pmx"},
    {"golden_notes/graces.xml", "G", "graces_g.pmx"},
    {"golden_notes/crossing.xml", "", "crossing.pmx"},
    {"golden_notes/marks.xml", "", "marks.pmx"},
    {"golden_notes/cue_notes.xml", "", "cue_notes.pmx"},
    {"golden_notes/tremolo_left_out.xml", "", "tremolo_left_out.pmx"},
};

TEST(GoldenNotations, WholeOutputFiles) {
  testing::ExpectOutputFiles("golden_notes", kCases);
}

TEST(GoldenNotations, GraceChordMemberOnTheConsole) {
  const testing::Converted c = testing::ConvertFixture("golden_notes/graces.xml");
  ASSERT_EQ(c.status, 0) << c.console;
  EXPECT_NE(c.console.find("\ngrace = -1    0    2    3"), std::string::npos) << c.console;
}

}  // namespace
}  // namespace fermino
