// The note walk on hand-built tag lists: the fields of the note record, the
// note-range tables, the display lookahead of unpitched notes, grace runs,
// where the cursor ends, and notes beyond the store.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/note_records.h"
#include "frame/errors.h"
#include "analysis/score_pass.h"
#include "support/note_lists.h"
#include "support/score_passes.h"

namespace fermino {
namespace {

using testing::NoteList;
using testing::ScoreBeforeScorePass;

TEST(NotesProp, PitchedNoteFields) {
  NoteList t;
  const Tag n = t.Note();
  n->from = 5;
  n->to = 8;
  t.Add("<pitch>");
  t.Add("<step>", "C");
  t.Add("<alter>", "1");
  t.Add("<octave>", "5");
  t.Add("</pitch>");
  t.Add("<duration>", "4");
  t.Add("<voice>", "1");
  t.Add("<type>", "quarter");
  t.Add("<accidental>", "sharp");
  t.Add("<time-modification>");
  t.Add("<actual-notes>", "3");
  t.Add("<normal-notes>", "2");
  t.Add("</time-modification>");
  t.Add("<stem>", "none");
  t.Add("<notations>");
  t.Add("<tuplet>", "", {{"type", "start"}, {"bracket", "yes"}});
  t.Add("</notations>");
  const Tag end = t.Add("</note>");
  t.Add("</measure>");

  EXPECT_EQ(t.Walk(n), end);
  const NoteDesc& r = t.R();
  EXPECT_EQ(r.from, 5);
  EXPECT_EQ(r.to, 8);
  EXPECT_EQ(r.clef, 't');
  EXPECT_EQ(r.pitchnote, 'c');
  EXPECT_EQ(r.pitchoctave, 5);
  EXPECT_EQ(r.duration, 4);
  EXPECT_EQ(r.type, "quarter");
  EXPECT_EQ(r.accidental, "s");
  EXPECT_EQ(r.actual, 3);
  EXPECT_EQ(r.normal, 2);
  EXPECT_EQ(r.stem, 'n');
  EXPECT_EQ(r.tuplettype, "start");
  EXPECT_EQ(r.rest, 0);
  EXPECT_EQ(r.blind, 0);
  EXPECT_EQ(r.chord, 0);
  EXPECT_EQ(r.defaultx, 0);
  EXPECT_EQ(t.run->ps, 0);
  EXPECT_EQ(t.console.text(), "");
}

// A forward as the reader stores it: added "<note>" and "<rest/>", the
// forward's own records, added "</note>".
TEST(NotesProp, ForwardIsABlindRest) {
  NoteList t;
  const Tag n = t.Note();
  t.Add("<rest/>");
  t.Add("<forward>");
  t.Add("<duration>", "2");
  t.Add("<voice>", "1");
  t.Add("</forward>");
  const Tag end = t.Add("</note>");
  t.Add("</measure>");
  EXPECT_EQ(t.Walk(n), end);
  EXPECT_EQ(t.R().rest, 'r');
  EXPECT_EQ(t.R().blind, 'b');
  EXPECT_EQ(t.R().duration, 2);
  EXPECT_EQ(t.R().pitchnote, 0);
}

TEST(NotesProp, RestForms) {
  // A whole-measure rest has attributes and reaches the walk as "<rest>";
  // the display children of a rest are not read.
  NoteList t;
  const Tag whole = t.Note(1);
  t.Add("<rest>", "", {{"measure", "yes"}});
  t.Add("<duration>", "16");
  t.Add("</note>");
  const Tag shown = t.Note(2);
  t.Add("<rest>");
  t.Add("<display-step>", "E");
  t.Add("<display-octave>", "4");
  t.Add("</rest>");
  t.Add("</note>");
  const Tag closing = t.Note(3);
  t.Add("</rest>");
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(whole);
  t.Walk(shown);
  t.Walk(closing);
  EXPECT_EQ(t.R(1).rest, 'r');
  EXPECT_EQ(t.R(1).duration, 16);
  EXPECT_EQ(t.R(2).rest, 'r');
  EXPECT_EQ(t.R(2).pitchnote, 0);
  EXPECT_EQ(t.R(2).pitchoctave, 0);
  EXPECT_EQ(t.R(3).rest, 'r');
}

TEST(NotesProp, NormalTypeReplacesTypeAndTypesAreCut) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<type>", "eighth");
  t.Add("<normal-type>", "quarter");
  t.Add("</note>");
  const Tag b = t.Note(2);
  t.Add("<type>", "quarterly");
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(b);
  EXPECT_EQ(t.R(1).type, "quarter");
  EXPECT_EQ(t.R(2).type, "quarter");
}

TEST(NotesProp, ChordMarkInBothForms) {
  NoteList t;
  const Tag a = t.Note(1);
  t.Add("<chord/>");
  t.Add("</note>");
  const Tag b = t.Note(2);
  t.Add("<chord>", "", {{"id", "x"}});
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(a);
  t.Walk(b);
  EXPECT_EQ(t.R(1).chord, 'z');
  EXPECT_EQ(t.R(2).chord, 'z');
}

// A chord of a piano part whose members stand on both staves: the first
// member on a line that holds no note of its chord is a note of its own,
// with the duration of the chord's first note and no beam; later members
// there, members on the first note's line, grace chords and a member without
// its chord's first note stay chord notes.
TEST(NotesProp, ChordMembersOnTheOtherStaff) {
  NoteList t;
  t.run->nostaves = 2;
  t.run->psmap[1] = {1, 2};
  struct Member {
    int32_t staff, measure;
    bool chord;
    int16_t grace, duration;
    char wantChord;
    int16_t wantDuration;
  } const notes[] = {
      {2, 1, false, 0, 2, 0, 2},    // the chord's first note, staff 2
      {2, 1, true, 0, 2, 'z', 2},   // on its line
      {1, 1, true, 0, 3, 0, 2},     // the first on staff 1: a note of its own
      {1, 1, true, 0, 3, 'z', 3},   // the next there: a chord note
      {2, 1, false, 0, 4, 0, 4},    // a new chord
      {1, 1, true, 0, 4, 0, 4},     // staff 1 holds none of this chord's notes
      {2, 1, false, 1, 0, 0, 0},    // a grace chord
      {1, 1, true, 1, 0, 'z', 0},   // across the staves
      {1, 2, true, 0, 2, 'z', 2},   // a member whose first note is not read
  };
  std::vector<Tag> starts;
  for (const Member& m : notes) {
    const Tag n = t.Note(static_cast<int32_t>(starts.size()) + 1);
    n->staff = m.staff;
    n->grace = m.grace;
    if (m.grace > 0) t.Add("<grace/>");
    if (m.chord) t.Add("<chord/>");
    t.Add("<pitch>");
    t.Add("<step>", "E");
    t.Add("<octave>", "4");
    t.Add("</pitch>");
    if (m.duration > 0) t.Add("<duration>", std::to_string(m.duration));
    t.Add("<beam>", "begin", {{"number", "1"}});
    t.Add("</note>");
    starts.push_back(n);
  }
  t.Add("</measure>");
  for (size_t k = 0; k < starts.size(); ++k) {
    Tag n = starts[k];
    int32_t note = n->note;
    NotesProp(*t.run, 1, notes[k].staff, 0, notes[k].measure, note, n);
    const NoteDesc& r = t.run->notes.at(notes[k].staff - 1, 0, notes[k].measure, note);
    EXPECT_EQ(r.chord, notes[k].wantChord) << "note " << note;
    EXPECT_EQ(r.duration, notes[k].wantDuration) << "note " << note;
    if (r.chord == 0 && r.grace == 0 && notes[k].chord) {
      EXPECT_EQ(r.pmxbeam, "") << "note " << note;
    }
  }
}

TEST(NotesProp, DefaultX) {
  struct Case {
    const char* value;  // nullptr: no attribute
    int16_t want;
  };
  for (const Case& c : {Case{"123.45", 123}, Case{"-12.5", -12}, Case{"12345.6", 12345},
                        Case{"1234567", 12345}, Case{"abc", 0}, Case{nullptr, 0}}) {
    NoteList t;
    const Tag n = c.value != nullptr ? t.Add("<note>", "", {{"default-x", c.value}}) : t.Add("<note>");
    n->note = 1;
    t.Add("</note>");
    t.Add("</measure>");
    t.Walk(n);
    EXPECT_EQ(t.R().defaultx, c.want) << (c.value != nullptr ? c.value : "none");
  }
}

TEST(NotesProp, UnpitchedDisplayLookahead) {
  NoteList t;
  const Tag n = t.Note();
  t.Add("<unpitched>");
  t.Add("<display-step>", "E");
  t.Add("<display-octave>", "4");
  t.Add("</unpitched>");
  t.Add("<duration>", "2");
  const Tag end = t.Add("</note>");
  t.Add("</measure>");
  EXPECT_EQ(t.Walk(n), end);
  EXPECT_EQ(t.R().pitchnote, 'e');
  EXPECT_EQ(t.R().pitchoctave, 4);
  EXPECT_EQ(t.R().duration, 2);
}

TEST(NotesProp, UnpitchedWithoutDisplayGoesOnTwoRecordsLater) {
  // The lookahead steps over two records whatever they are, and the checks
  // go on with the record it lands on: here the duration.
  NoteList t;
  const Tag n = t.Note();
  t.Add("<unpitched>");
  t.Add("</unpitched>");
  t.Add("<duration>", "3");
  t.Add("<type>", "half");
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(n);
  EXPECT_EQ(t.R().pitchnote, 0);
  EXPECT_EQ(t.R().duration, 3);
  EXPECT_EQ(t.R().type, "half");
}

TEST(NotesProp, UnpitchedLookaheadStopsAtTheNotesEnd) {
  // An unpitched element closed in its start tag has no end record: the
  // lookahead must not run into the next note.
  NoteList t;
  const Tag n = t.Note(1);
  t.Add("<unpitched>", "", {{"x", "1"}});
  const Tag end = t.Add("</note>");
  const Tag next = t.Note(2);
  t.Add("<step>", "G");
  t.Add("</note>");
  t.Add("</measure>");
  EXPECT_EQ(t.Walk(n), end);
  t.Walk(next);
  EXPECT_EQ(t.R(1).pitchnote, 0);
  EXPECT_EQ(t.R(2).pitchnote, 'g');
}

TEST(NotesProp, NoteRanges) {
  NoteList t;
  Tag notes[6];
  for (int32_t k = 0; k < 6; ++k) {
    notes[k] = t.Note(k + 3);
    t.Add("</note>");
  }
  t.Add("</measure>");
  // Notes 3, 5 and 4 in slot 0, 7 and 6 in slot 1, 8 in slot 2.
  t.Walk(notes[0], 0);
  t.Walk(notes[2], 0);
  t.Walk(notes[1], 0);
  t.Walk(notes[4], 1);
  t.Walk(notes[3], 1);
  t.Walk(notes[5], 2);
  EXPECT_EQ(t.run->firstnote0[1][1][1], 3);
  EXPECT_EQ(t.run->lastnote0[1][1][1], 5);
  EXPECT_EQ(t.run->firstnote1[1][1][1], 6);
  EXPECT_EQ(t.run->lastnote1[1][1][1], 7);
  EXPECT_EQ(t.run->firstnote0[1][2][1], 100);  // other staff untouched
  EXPECT_EQ(t.run->lastnote0[1][1][2], 0);     // other measure untouched
  EXPECT_EQ(t.R(8, 2).to, 0);                  // slot 2 has its record
  EXPECT_EQ(t.run->notes.records(), 6u);
}

// A run of three grace notes whose second has a chord member, then the main
// note: positions 1, 2, 3 (the member), 4, 0.
TEST(NotesProp, GraceRunWithChordMember) {
  NoteList t;
  const struct {
    const char* step;
    int16_t grace;
    bool chord;
  } run[] = {{"C", 1, false}, {"E", 2, false}, {"G", 3, true}, {"A", 4, false}, {"B", 0, false}};
  Tag n[5];
  for (int k = 0; k < 5; ++k) {
    n[k] = t.Note(k + 1);
    n[k]->grace = run[k].grace;
    if (run[k].chord) n[k]->chord = 'c';
    if (run[k].grace > 0) t.Add("<grace/>");
    if (run[k].chord) t.Add("<chord/>");
    t.Add("<pitch>");
    t.Add("<step>", run[k].step);
    t.Add("<octave>", "5");
    t.Add("</pitch>");
    t.Add("<type>", "16th");
    t.Add("</note>");
  }
  t.Add("</measure>");
  for (Tag m : n) t.Walk(m);

  const int16_t want[] = {1, 2, -1, 4, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.R(k + 1).grace, want[k]) << "note " << k + 1;
    EXPECT_EQ(t.R(k + 1).pitchnote, LowerCh(run[k].step[0])) << "note " << k + 1;
    EXPECT_EQ(t.R(k + 1).type, "16th") << "note " << k + 1;
  }
  // Only the first gets the run token.
  EXPECT_EQ(t.R(1).pmxgrace[0], 'G');
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(t.R(k).pmxgrace, "") << "note " << k;
  EXPECT_EQ(t.R(3).chord, 'z');
}

TEST(NotesProp, CursorAtTheEndOfTheList) {
  // No "</note>" before the end of the list: the walk stops on the last
  // record, having read everything before it.
  NoteList t;
  const Tag n = t.Note();
  t.Add("<step>", "D");
  const Tag last = t.Add("<octave>", "3");
  EXPECT_EQ(t.Walk(n), last);
  EXPECT_EQ(t.R().pitchnote, 'd');
  EXPECT_EQ(t.R().pitchoctave, 0);  // the last record is never handled

  // A "<note>" record that is itself the last: set-up only.
  NoteList u;
  const Tag alone = u.Note();
  alone->to = 4;
  EXPECT_EQ(u.Walk(alone), alone);
  EXPECT_EQ(u.R().to, 4);
  EXPECT_EQ(u.run->lastnote0[1][1][1], 1);

  // An unpitched lookahead that meets the end of the list stays on it.
  NoteList v;
  const Tag un = v.Note();
  v.Add("<unpitched>");
  const Tag tail = v.Add("<display-step>", "F");
  EXPECT_EQ(v.Walk(un), tail);
  EXPECT_EQ(v.R().pitchnote, 'f');
}

TEST(NotesProp, LyricsWithOptionL) {
  for (const bool optionL : {false, true}) {
    NoteList t;
    if (optionL) Incl(t.run->outputset, kOptionL);
    const Tag n = t.Note();
    t.Add("<lyric>", "", {{"number", "1"}});
    t.Add("<syllabic>", "single");
    t.Add("<text>", "la");
    t.Add("</lyric>");
    t.Add("<staccato>");
    const Tag end = t.Add("</note>");
    t.Add("</measure>");
    EXPECT_EQ(t.Walk(n), end);
    EXPECT_EQ(t.run->verses[0][1], optionL ? "la " : "");
    EXPECT_EQ(t.run->nstr[0], optionL ? 1 : 0);
    EXPECT_EQ(t.R().staccato, " o. ");  // the walk goes on after the lyric
  }
}

// A tuplet that starts and stops on one note is no tuplet: the note keeps
// its own duration. The stop must close the tuplet this note started (same
// number, or none on both), and only the note's own records count.
TEST(NotesProp, OneNoteTupletIsAnOrdinaryNote) {
  using Tuplet = std::pair<const char*, const char*>;  // type, number (nullptr: none)
  struct Case {
    const char* name;
    std::vector<Tuplet> tuplets;
    int16_t actual, normal;
    const char* tuplettype;
  };
  const Case cases[] = {
      {"start and stop of tuplet 1", {{"start", "1"}, {"stop", "1"}}, 0, 0, ""},
      {"start and stop without numbers", {{"start", nullptr}, {"stop", nullptr}}, 0, 0, ""},
      {"stop of another tuplet", {{"start", "2"}, {"stop", "1"}}, 3, 2, "stop"},
      {"stop with a number, start without", {{"start", nullptr}, {"stop", "1"}}, 3, 2, "stop"},
      {"start only", {{"start", "1"}}, 3, 2, "start"},
      {"stop only", {{"stop", "1"}}, 3, 2, "stop"},
  };
  for (const Case& c : cases) {
    NoteList t;
    const Tag n = t.Note();
    t.Add("<duration>", "3");
    t.Add("<type>", "quarter");
    t.Add("<time-modification>");
    t.Add("<actual-notes>", "3");
    t.Add("<normal-notes>", "2");
    t.Add("</time-modification>");
    t.Add("<notations>");
    for (const auto& [type, number] : c.tuplets) {
      if (number != nullptr) {
        t.Add("<tuplet>", "", {{"number", number}, {"type", type}});
      } else {
        t.Add("<tuplet>", "", {{"type", type}});
      }
    }
    t.Add("</notations>");
    t.Add("</note>");
    t.Add("</measure>");
    t.Walk(n);
    EXPECT_EQ(t.R().actual, c.actual) << c.name;
    EXPECT_EQ(t.R().normal, c.normal) << c.name;
    EXPECT_EQ(t.R().tuplettype, c.tuplettype) << c.name;
    EXPECT_EQ(t.R().duration, 3) << c.name;
  }

  // The number kept from one note does not reach the next: a stop on the
  // following note ends the tuplet as usual.
  NoteList t;
  const Tag first = t.Note(1);
  t.Add("<actual-notes>", "3");
  t.Add("<tuplet>", "", {{"number", "1"}, {"type", "start"}});
  t.Add("</note>");
  const Tag second = t.Note(2);
  t.Add("<actual-notes>", "3");
  t.Add("<tuplet>", "", {{"number", "1"}, {"type", "stop"}});
  t.Add("</note>");
  t.Add("</measure>");
  t.Walk(first);
  t.Walk(second);
  EXPECT_EQ(t.R(1).tuplettype, "start");
  EXPECT_EQ(t.R(2).tuplettype, "stop");
  EXPECT_EQ(t.R(2).actual, 3);
}

// A pitch whose step and octave stand on the pitch's own line is refused
// with one line naming the note's measure and part, also on the first note
// of a grace run (whose token reads the same step and octave records); a
// pitch on lines of its own is read.
TEST(NotesProp, PitchOnOneLineIsRefused) {
  const std::string line =
      ": a pitch written on one line with its tags; one tag per line is needed";
  struct Case {
    const char* name;
    int16_t grace;
    int32_t part, measure;
  };
  for (const Case& c : {Case{"a note", 0, 1, 3}, Case{"a grace run's first note", 1, 2, 7}}) {
    NoteList t;
    t.run->nostaves = 2;
    t.run->psmap[1] = {2, 1};
    Tag n = t.Note(4);
    n->grace = c.grace;
    if (c.grace > 0) t.Add("<grace/>");
    t.Add("<pitch>", "<step>D</step><octave>4</octave>");
    t.Add("<duration>", "2");
    t.Add("</note>");
    t.Add("</measure>");
    int32_t note = 4;
    try {
      NotesProp(*t.run, c.part, 1, 0, c.measure, note, n);
      ADD_FAILURE() << "not refused: " << c.name;
    } catch (const CapacityError& e) {
      EXPECT_EQ(std::string(e.what()), "refused: measure " + std::to_string(c.measure) + " of part " +
                                           std::to_string(c.part) + line)
          << c.name;
      EXPECT_EQ(e.status(), kExitCapacity);
    }
  }

  // A text after "<pitch>" without a tag in it, and a step on its own
  // line, are no refusal.
  NoteList t;
  const Tag n = t.Note();
  t.Add("<pitch>", "C4");
  t.Add("<step>", "C");
  t.Add("<octave>", "4");
  t.Add("</pitch>");
  const Tag end = t.Add("</note>");
  t.Add("</measure>");
  EXPECT_EQ(t.Walk(n), end);
  EXPECT_EQ(t.R().pitchnote, 'c');
  EXPECT_EQ(t.R().pitchoctave, 4);
}

TEST(NotesProp, NotesBeyondTheStoreAreRefused) {
  struct Case {
    int32_t part, staff, measure, note;
    const char* limit;
  };
  for (const Case& c : {Case{1, 1, 1, 64, "limit 63"}, Case{1, 1, 400, 1, "limit 399"},
                        Case{1, 3, 1, 1, "limit 2"}, Case{3, 1, 1, 1, "no such staff"}}) {
    NoteList t;
    t.run->nostaves = 3;
    t.run->psmap[1] = {1, 2};
    t.run->psmap[2] = {2, 1};
    Tag n = t.Note(c.note);
    t.Add("</note>");
    t.Add("</measure>");
    int32_t note = c.note;
    try {
      NotesProp(*t.run, c.part, c.staff, 0, c.measure, note, n);
      ADD_FAILURE() << "not refused: " << c.limit;
    } catch (const CapacityError& e) {
      EXPECT_NE(std::string(e.what()).find(c.limit), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
      EXPECT_EQ(e.status(), kExitCapacity);
    }
    EXPECT_EQ(t.run->notes.records(), 0u);
  }
}

// A whole score through the passes and the score pass: a note with
// default-x, a forward, a chord with an accidental, a whole-measure rest, a
// grace run with a chord member, an unpitched triplet note with its normal
// type and a rest with display children.
TEST(NotesPropOnAScore, WalkFixture) {
  ScoreBeforeScorePass s(testing::ReadFile(testing::Fixture("notes/walk.xml")));
  fermino::Run& run = *s.run;
  EnumerateTags(run);
  auto r = [&](int32_t m, int32_t note) -> const NoteDesc& { return run.notes.at(0, 0, m, note); };

  EXPECT_EQ(run.lastclef[0], 't');
  EXPECT_EQ(r(1, 1).clef, 't');
  EXPECT_EQ(r(1, 1).pitchnote, 'c');
  EXPECT_EQ(r(1, 1).pitchoctave, 5);
  EXPECT_EQ(r(1, 1).defaultx, 83);
  EXPECT_EQ(r(1, 1).stem, 'u');
  EXPECT_EQ(r(1, 1).from, 1);
  EXPECT_EQ(r(1, 1).to, 2);

  EXPECT_EQ(r(1, 2).rest, 'r');  // the forward
  EXPECT_EQ(r(1, 2).blind, 'b');
  EXPECT_EQ(r(1, 2).duration, 2);
  EXPECT_EQ(r(1, 2).from, 3);
  EXPECT_EQ(r(1, 2).to, 4);

  EXPECT_EQ(r(1, 3).defaultx, -12);
  EXPECT_EQ(r(1, 3).type, "half");
  EXPECT_EQ(r(1, 3).chord, 0);
  EXPECT_EQ(r(1, 4).chord, 'z');
  EXPECT_EQ(r(1, 4).pitchnote, 'g');
  EXPECT_EQ(r(1, 4).accidental, "s");
  EXPECT_EQ(run.firstnote0[1][1][1], 1);
  EXPECT_EQ(run.lastnote0[1][1][1], 4);

  EXPECT_EQ(r(2, 1).rest, 'r');  // whole-measure rest
  EXPECT_EQ(r(2, 1).duration, 8);

  EXPECT_EQ(r(3, 1).grace, 1);
  EXPECT_EQ(r(3, 1).pmxgrace, "G2m2xud5 ");
  EXPECT_EQ(r(3, 1).pitchnote, 'd');
  EXPECT_EQ(r(3, 2).grace, 2);
  EXPECT_EQ(r(3, 2).pmxgrace, "");
  EXPECT_EQ(r(3, 3).grace, -1);
  EXPECT_EQ(r(3, 3).chord, 'z');
  EXPECT_EQ(r(3, 4).grace, 0);
  EXPECT_EQ(r(3, 4).duration, 4);

  EXPECT_EQ(r(3, 5).pitchnote, 'e');  // unpitched, display step
  EXPECT_EQ(r(3, 5).pitchoctave, 4);
  EXPECT_EQ(r(3, 5).actual, 3);
  EXPECT_EQ(r(3, 5).normal, 2);
  EXPECT_EQ(r(3, 5).type, "eighth");
  EXPECT_EQ(r(3, 5).tuplettype, "start");
  EXPECT_EQ(r(3, 5).duration, 1);

  EXPECT_EQ(r(3, 6).rest, 'r');  // display children of a rest are not read
  EXPECT_EQ(r(3, 6).pitchnote, 0);
  EXPECT_EQ(r(3, 6).type, "quarter");
  EXPECT_EQ(run.firstnote0[1][1][3], 1);
  EXPECT_EQ(run.lastnote0[1][1][3], 6);
  EXPECT_EQ(run.notes.records(), 11u);
}

}  // namespace
}  // namespace fermino
