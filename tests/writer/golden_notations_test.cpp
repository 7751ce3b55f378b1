// Whole conversions of scores full of notations, each output file compared
// byte for byte with one worked out by hand: ties (on a chord and across a bar
// line), slurs (two starts and two stops on one note, option X), beams
// (secondary beams, a chord member, a beam crossing the staves of a piano part
// in both of its shapes), triplets (with a rest and a note worth two units),
// grace runs (slashed, with a chord member, ending a measure; with and without
// option G), single- and two-note tremolos, an arpeggio, staccato, accent,
// fermatas and accidentals; beams hopping between the staves on every note,
// grace flag digits, editorial accidentals and a dotted two-note tremolo;
// beam ends inside tuplets and at the end of a voice line, a stemless note,
// grace runs with accidentals and a slur from a later grace note, and a
// tuplet of 24 notes, the most PMX takes; cue notes left out; two-note
// tremolos with one note left out.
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
// two-note tremolo of dotted halves. token_rules: a beam ending inside a
// triplet closed on its last record (a rest), a stemless flat, beams still
// open at a measure's last note (one on a chord member) closed there and
// their end in the next measure left out, a grace run whose first note has a
// sharp and whose second a cautionary natural and a slur start. long_tuplet:
// 24 32nds in the time of 16 under one beam. cue_notes: two cue notes and a cue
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
    {"golden_notes/token_rules.xml", "", "token_rules.pmx"},
    {"golden_notes/long_tuplet.xml", "", "long_tuplet.pmx"},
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
