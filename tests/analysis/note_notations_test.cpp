// The notation steps of the note walk on hand-built tag lists: ties in
// either order and inconsistent ones, two slurs, beams of chord members and
// secondary beams, tremolos, fermatas, the arpeggio count and grace runs.
#include <gtest/gtest.h>

#include <string>

#include "analysis/score_pass.h"
#include "support/note_lists.h"
#include "support/score_passes.h"

namespace fermino {
namespace {

using testing::NoteList;

// Adds a note with the given "<tied>" types in its notations.
Tag TiedNote(NoteList& t, int32_t number, std::initializer_list<const char*> types) {
  const Tag n = t.Note(number);
  t.Add("<notations>");
  for (const char* type : types) t.Add("<tied>", "", {{"type", type}});
  t.Add("</notations>");
  t.Add("</note>");
  return n;
}

TEST(TieTokens, StopAndStartOnOneNoteInEitherOrder) {
  for (const bool stopFirst : {true, false}) {
    NoteList t;
    const Tag a = TiedNote(t, 1, {"start"});
    const Tag b = stopFirst ? TiedNote(t, 2, {"stop", "start"}) : TiedNote(t, 2, {"start", "stop"});
    const Tag c = TiedNote(t, 3, {"stop"});
    t.Add("</measure>");
    t.Walk(a);
    t.Walk(b);
    t.Walk(c);
    const std::string order = stopFirst ? "stop first" : "start first";
    EXPECT_EQ(t.R(1).pmxtied, " {0  ") << order;
    // The new tie never takes the number being closed.
    EXPECT_EQ(t.R(2).pmxtied, " {1  ") << order;
    EXPECT_EQ(t.R(2).pmxtied2, " }0 ") << order;
    EXPECT_EQ(t.R(3).pmxtied2, " }1 ") << order;
    EXPECT_EQ(t.R(3).pmxtied, "") << order;
    EXPECT_EQ(t.console.text(), "") << order;
  }
}

TEST(TieTokens, TwoStopsAreInconsistent) {
  NoteList t;
  const Tag a = TiedNote(t, 1, {"start"});
  const Tag b = TiedNote(t, 2, {"stop", "stop"});
  const Tag c = TiedNote(t, 3, {"stop"});
  t.Add("</measure>");
  t.Walk(a);
  t.console.ClearText();
  t.Walk(b, 0, 1);
  EXPECT_EQ(t.console.text(), "\n===========Notesprop: tie inconsistent    0    0    1");
  EXPECT_EQ(t.R(2).pmxtied, "");
  EXPECT_EQ(t.R(2).pmxtied2, "");
  // The open tie is still open for the next stop.
  t.Walk(c);
  EXPECT_EQ(t.R(3).pmxtied2, " }0 ");
}

TEST(TieTokens, StopAfterAStopWithoutTypeIsInconsistentToo) {
  // The second "<tied>" has no type: its buffer stays empty, not a start.
  NoteList t;
  const Tag n = t.Note();
  t.Add("<tied>", "", {{"type", "stop"}});
  t.Add("<tied>", "", {{"orientation", "over"}});
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(n);
  EXPECT_NE(t.console.text().find("tie inconsistent"), std::string::npos);
  EXPECT_EQ(t.R().pmxtied, "");
}

TEST(TieTokens, ContinueAndSlotsAndOrientation) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<tied>", "", {{"type", "continue"}});
  t.Add("<tied>", "", {{"type", "start"}, {"orientation", "under"}});
  t.Add("</note>");
  const Tag b = TiedNote(t, 2, {"start"});
  t.Add("</measure>");
  t.Walk(a, 0);
  t.Walk(b, 1);
  EXPECT_EQ(t.R(1, 0).pmxtied, " {0l ");
  EXPECT_EQ(t.R(2, 1).pmxtied, " {0  ");  // slot 1 numbers on its own
}

TEST(SlurTokens, TwoSlursAndWhatFollows) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<notations>");
  t.Add("<slur>", "", {{"type", "stop"}, {"number", "1"}});
  t.Add("<slur>", "", {{"type", "start"}, {"number", "2"}, {"placement", "above"}});
  t.Add("</notations>");
  t.Add("</note>");
  // A slur followed by a fermata: both are kept.
  const Tag b = t.Note(2);
  t.Add("<slur>", "", {{"type", "start"}});
  t.Add("<fermata>", "", {{"type", "upright"}});
  t.Add("</note>");
  // Three in a row: the third gets a visit of its own and overwrites the
  // first slur; the second slot keeps the second.
  const Tag c = t.Note(3);
  t.Add("<slur>", "", {{"type", "stop"}, {"number", "1"}});
  t.Add("<slur>", "", {{"type", "stop"}, {"number", "2"}});
  t.Add("<slur>", "", {{"type", "start"}, {"number", "3"}});
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(b);
  t.Walk(c);
  EXPECT_EQ(t.R(1).pmxslur, " )B ");
  EXPECT_EQ(t.R(1).pmxslur2, " (Cu ");
  EXPECT_EQ(t.R(2).pmxslur, " (A ");
  EXPECT_EQ(t.R(2).pmxslur2, "");
  EXPECT_EQ(t.R(2).fermata, " of");
  EXPECT_EQ(t.R(3).pmxslur, " (D ");
  EXPECT_EQ(t.R(3).pmxslur2, " )C ");
}

TEST(BeamSteps, PrimaryAndSecondaryBeams) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<stem>", "up");
  t.Add("<beam>", "begin", {{"number", "1"}});
  t.Add("<beam>", "begin", {{"number", "2"}});
  t.Add("</note>");
  const Tag b = t.Note(2);
  t.Add("<stem>", "up");
  t.Add("<beam>", "end", {{"number", "1"}});
  t.Add("<beam>", "backward hook", {{"number", "2"}});
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(b);
  EXPECT_EQ(t.R(1).pmxbeam, " [u ");
  EXPECT_EQ(t.R(1).beams, 2);  // the last beam's number
  EXPECT_EQ(t.R(2).pmxbeam, " ]");
  EXPECT_EQ(t.R(2).beams, 2);
}

TEST(BeamSteps, ChordMemberFollowsTheBeamButKeepsNoToken) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<stem>", "down");
  t.Add("<beam>", "begin", {{"number", "1"}});
  t.Add("</note>");
  const Tag member = t.Note(2);
  t.Add("<chord/>");
  t.Add("<stem>", "down");
  t.Add("<beam>", "continue", {{"number", "1"}});
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(member);
  EXPECT_EQ(t.R(1).pmxbeam, " [l ");
  EXPECT_EQ(t.R(2).pmxbeam, "");
  EXPECT_EQ(t.R(2).closebeam, "");
  EXPECT_EQ(t.R(2).beams, 1);
  EXPECT_EQ(t.run->lasttype, "continue");  // the builder saw the member's beam
}

TEST(BeamSteps, CrossStaffEndCopiesCloseBeam) {
  NoteList t;
  t.run->nostaves = 2;
  t.run->psmap[1] = {1, 2};
  const Tag a = t.Note(1);
  t.Add("<stem>", "up");
  t.Add("<beam>", "begin", {{"number", "1"}});
  t.Add("</note>");
  const Tag b = t.Note(2);
  b->staff = 2;
  t.Add("<beam>", "continue", {{"number", "1"}});
  t.Add("</note>");
  const Tag c = t.Note(3);
  c->staff = 1;
  t.Add("<beam>", "end", {{"number", "1"}});
  t.Add("</note>");
  t.Add("</measure>");
  int32_t note = 1;
  Tag n = a;
  NotesProp(*t.run, 1, 1, 0, 1, note, n);
  note = 2;
  n = b;
  NotesProp(*t.run, 1, 2, 0, 1, note, n);
  note = 3;
  n = c;
  NotesProp(*t.run, 1, 1, 0, 1, note, n);
  EXPECT_EQ(t.R(1).closebeam, " ]j ");
  EXPECT_EQ(t.run->notes.at(1, 0, 1, 2).pmxbeam, " [jf ");
  EXPECT_EQ(t.run->notes.at(1, 0, 1, 2).closebeam, " ]j ");
  EXPECT_EQ(t.R(3).pmxbeam, " [jf ");
  EXPECT_EQ(t.R(3).closebeam, " ] ");
}

TEST(TremoloSteps, SingleAndTwoNoteTremolos) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<ornaments>");
  t.Add("<tremolo>", "3", {{"type", "single"}});
  t.Add("</ornaments>");
  t.Add("</note>");
  const Tag b = t.Note(2);
  t.Add("<beam>", "begin", {{"number", "1"}});
  t.Add("<tremolo>", "3", {{"type", "start"}});
  t.Add("</note>");
  const Tag c = t.Note(3);
  t.Add("<tremolo>", "2");  // no type: nothing stored
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(b);
  t.Walk(c);
  EXPECT_EQ(t.R(1).tremolotype, "single");
  EXPECT_EQ(t.R(1).nobeams, 3);
  EXPECT_EQ(t.R(2).tremolotype, "start");
  EXPECT_EQ(t.R(2).nobeams, 0);
  EXPECT_EQ(t.R(2).beams, 1);
  EXPECT_EQ(t.R(3).tremolotype, "");
  EXPECT_EQ(t.R(3).nobeams, 0);
}

TEST(Articulations, FermataStaccatoAccent) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<fermata>", "", {{"type", "inverted"}});
  t.Add("<staccato>");
  t.Add("<accent>");
  t.Add("</note>");
  const Tag b = t.Note(2);
  t.Add("<fermata/>");  // no attributes: another tag text, no fermata
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(b);
  EXPECT_EQ(t.R(1).fermata, " ofd ");
  EXPECT_EQ(t.R(1).staccato, " o. ");
  EXPECT_EQ(t.R(1).accent, " o> ");
  EXPECT_EQ(t.R(2).fermata, "");
}

TEST(ArpeggioCount, ThreeNoteChordThenAPlainNote) {
  NoteList t;
  Tag n[4];
  for (int k = 0; k < 4; ++k) {
    n[k] = t.Note(k + 1);
    n[k]->arp = static_cast<int16_t>(k < 3 ? k + 1 : 0);
    t.Add("</note>");
  }
  t.Add("</measure>");
  for (Tag m : n) t.Walk(m);
  EXPECT_EQ(t.console.text(), "\nmaxarp    3");
  EXPECT_EQ(t.run->maxarp, 3);
  const int16_t arp[] = {1, 2, 3, 0};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(t.R(k + 1).arp, arp[k]);
    EXPECT_EQ(t.R(k + 1).maxarp, k == 0 ? 3 : 0);
  }
}

TEST(GraceRunToken, RunOfTwo) {
  NoteList t;
  const struct {
    const char* step;
    int16_t grace;
  } notes[] = {{"C", 1}, {"D", 2}, {"E", 0}};
  Tag n[3];
  for (int k = 0; k < 3; ++k) {
    n[k] = t.Note(k + 1);
    n[k]->grace = notes[k].grace;
    if (notes[k].grace > 0) t.Add("<grace/>");
    t.Add("<step>", notes[k].step);
    t.Add("<octave>", "5");
    t.Add("<accidental>", "flat");
    t.Add("<type>", "16th");
    t.Add("<stem>", "down");
    t.Add("</note>");
  }
  t.Add("</measure>");
  for (Tag m : n) t.Walk(m);
  EXPECT_EQ(t.R(1).pmxgrace, "G2m2lc5f ");
  EXPECT_EQ(t.R(1).accidental, "f");
  EXPECT_EQ(t.R(1).stem, 'd');  // its records are visited as usual
  EXPECT_EQ(t.R(2).pmxgrace, "");
  EXPECT_EQ(t.R(2).grace, 2);
  EXPECT_EQ(t.R(3).grace, 0);
}

// A whole score through the passes and the score pass: ties in either
// order and two stops, slurs across notes and two on one note, a chord
// member in a beam, secondary beams, tremolos, articulations, an arpeggio.
TEST(NotationsOnAScore, NotationsFixture) {
  testing::ScoreBeforeScorePass s(testing::ReadFile(testing::Fixture("notes/notations.xml")));
  fermino::Run& run = *s.run;
  s.console.ClearText();
  EnumerateTags(run);
  auto r = [&](int32_t m, int32_t note) -> const NoteDesc& { return run.notes.at(0, 0, m, note); };

  // Measure 1: ties.
  EXPECT_EQ(r(1, 1).pmxtied, " {0  ");
  EXPECT_EQ(r(1, 1).pmxslur, " (Bu ");
  EXPECT_EQ(r(1, 2).pmxtied, " {1u ");  // stop first: the start is numbered first
  EXPECT_EQ(r(1, 2).pmxtied2, " }0 ");
  EXPECT_EQ(r(1, 3).pmxtied, " {0  ");  // start first
  EXPECT_EQ(r(1, 3).pmxtied2, " }1 ");
  EXPECT_EQ(r(1, 4).pmxtied, "");  // two stops
  EXPECT_EQ(r(1, 4).pmxtied2, "");
  EXPECT_EQ(r(1, 4).pmxslur, " )B ");
  EXPECT_NE(s.console.text().find("\n===========Notesprop: tie inconsistent    0    0    1"),
            std::string::npos);
  ASSERT_EQ(run.tiequeue[0][0].numbers.size(), 1u);  // tie 0 stays open
  EXPECT_EQ(run.tiequeue[0][0].numbers.front(), 0);

  // Measure 2: beams and tremolos.
  EXPECT_EQ(r(2, 1).pmxbeam, " [u ");
  EXPECT_EQ(r(2, 1).beams, 2);
  EXPECT_EQ(r(2, 2).chord, 'z');
  EXPECT_EQ(r(2, 2).pmxbeam, "");
  EXPECT_EQ(r(2, 3).pmxbeam, "");
  EXPECT_EQ(r(2, 4).pmxbeam, " ]");
  EXPECT_EQ(r(2, 4).beams, 1);
  EXPECT_EQ(r(2, 5).fermata, " ofd ");
  EXPECT_EQ(r(2, 5).staccato, " o. ");
  EXPECT_EQ(r(2, 5).accent, " o> ");
  EXPECT_EQ(r(2, 5).tremolotype, "single");
  EXPECT_EQ(r(2, 5).nobeams, 3);
  EXPECT_EQ(r(2, 6).tremolotype, "start");
  EXPECT_EQ(r(2, 6).nobeams, 0);
  EXPECT_EQ(r(2, 6).beams, 2);
  EXPECT_EQ(r(2, 6).pmxbeam, " [l ");
  EXPECT_EQ(r(2, 6).staccato, "");  // "<staccato/>" without attributes is another tag
  EXPECT_EQ(r(2, 7).tremolotype, "stop");
  EXPECT_EQ(r(2, 7).pmxbeam, " ]");

  // Measure 3: an arpeggiated chord, then two slurs on one note.
  EXPECT_NE(s.console.text().find("\nmaxarp    3"), std::string::npos);
  EXPECT_EQ(r(3, 1).arp, 1);
  EXPECT_EQ(r(3, 1).maxarp, 3);
  EXPECT_EQ(r(3, 2).arp, 2);
  EXPECT_EQ(r(3, 3).arp, 3);
  EXPECT_EQ(r(3, 3).maxarp, 0);
  EXPECT_EQ(r(3, 4).arp, 0);
  EXPECT_EQ(r(3, 4).pmxslur, " (B ");
  EXPECT_EQ(r(3, 5).pmxslur, " )B ");
  EXPECT_EQ(r(3, 5).pmxslur2, " (Cl ");
  EXPECT_EQ(r(3, 5).fermata, " of");
  EXPECT_EQ(r(4, 1).pmxslur, " )C ");
}

}  // namespace
}  // namespace fermino
