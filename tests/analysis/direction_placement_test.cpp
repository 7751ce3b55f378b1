// Direction placement on hand-built stores: the receiving note by kind, the
// first real note after a grace run, dynamics by default-x, words joined on
// one note, the entries that cannot be placed, and the option D listing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/direction_placement.h"
#include "analysis/score_pass.h"
#include "frame/run.h"
#include "frame/utilities.h"
#include "support/harness.h"
#include "support/score_passes.h"

namespace fermino {
namespace {

// One part of two staves (linear staves 0 and 1) in measure 1.
struct Placement {
  Console console;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(console);

  Placement() {
    run->maxpart = 1;
    run->staves[1] = 2;
    run->nostaves = 2;
    run->psmap[0] = {1, 1};
    run->psmap[1] = {1, 2};
  }

  // Slot-0 notes first.. of staff, one per default-x given, in measure 1
  // (or the measure given).
  void Notes(int32_t staff, int32_t first, const std::vector<int16_t>& defaultx,
             int32_t measure = 1) {
    run->maxmeasure = Max(run->maxmeasure, measure);
    run->firstnote0[1][staff][measure] = first;
    run->lastnote0[1][staff][measure] = first + static_cast<int32_t>(defaultx.size()) - 1;
    for (size_t i = 0; i < defaultx.size(); ++i) {
      NoteDesc& n = run->notes.ref(staff - 1, 0, measure, first + static_cast<int32_t>(i));
      n.pitchnote = 'c';
      n.defaultx = defaultx[i];
    }
  }
  void Grace(int32_t staff, int32_t note, int16_t grace, int32_t measure = 1) {
    run->notes.ref(staff - 1, 0, measure, note).grace = grace;
  }

  // A new direction row after note lastnote; returns its number.
  int32_t Row(int32_t lastnote, int32_t staff = 1, int32_t part = 1, int32_t measure = 1) {
    const int32_t d = ++run->maxdir;
    DirectionDesc& row = run->directions.ref(d, 0);
    row.part = part;
    row.staff = staff;
    row.measure = measure;
    row.lastnote = lastnote;
    return d;
  }
  // A new entry of row d; returns its number.
  int32_t Entry(int32_t d, char kind, const std::string& pmx, int16_t defaultx = 0) {
    const int32_t k = ++run->maxdirtype[d];
    DirectionDesc& e = run->directions.ref(d, k);
    e.dirtype = kind;
    e.pmxtext = pmx;
    e.defaultx = defaultx;
    e.lastnote = run->directions.at(d, 0).lastnote;
    return k;
  }

  std::string Distribute() {
    console.ClearText();
    DistributeDirections(*run);
    return console.text();
  }
  const NoteDesc& N(int32_t note, int32_t staff = 1) const {
    return run->notes.at(staff - 1, 0, 1, note);
  }
  // Every placed text of measure 1 (or the measure given), slot 0, as
  // "ps/note D|R:text" lines.
  std::string Placed(int32_t measure = 1) const {
    std::string s;
    for (int32_t ps = 0; ps < 2; ++ps) {
      for (int32_t k = 0; k < kNotes; ++k) {
        const NoteDesc& n = run->notes.at(ps, 0, measure, k);
        const std::string at = std::to_string(ps) + "/" + std::to_string(k);
        if (!n.Dtext().empty()) s += at + " D:" + n.Dtext().str() + "\n";
        if (!n.Rtext().empty()) s += at + " R:" + n.Rtext().str() + "\n";
      }
    }
    return s;
  }
};

// The console line of a first real note after a grace run, given times.
std::string FirstReal(int32_t ps, int32_t measure, int32_t note, int times = 1) {
  const std::string line = "\n first real note at ps, measure, note :    " + std::to_string(ps) +
                           "    " + std::to_string(measure) + "    " + std::to_string(note);
  std::string s;
  for (int i = 0; i < times; ++i) s += line;
  return s;
}

TEST(DistributeDirections, ReceivingNoteByKind) {
  // Slot-0 notes 1..4; L is the note completed before the direction.
  struct Case {
    char kind;
    int32_t L;
    int16_t defaultx;
    std::string placed;
  } const cases[] = {
      {'w', 0, 0, "0/1 D:T\n"}, {'w', 2, 0, "0/2 D:T\n"}, {'w', 6, 0, "0/4 D:T\n"},
      {'p', 0, 0, "0/1 D:T\n"}, {'p', 2, 0, "0/3 D:T\n"}, {'p', 4, 0, "0/4 D:T\n"},
      {'h', 0, 0, "0/1 R:T\n"}, {'h', 3, 0, "0/3 R:T\n"}, {'h', 6, 0, "0/4 R:T\n"},
      {'s', 2, 0, "0/2 R:T\n"}, {'c', 0, 0, "0/1 R:T\n"}, {'c', 5, 0, "0/4 R:T\n"},
      // Dynamics: after the completed note, at its own note when it is the
      // last; default-x is consulted only at the start of the measure.
      {'d', 0, 0, "0/1 R:T\n"}, {'d', 2, 0, "0/3 R:T\n"}, {'d', 2, 300, "0/3 R:T\n"},
      {'d', 4, 0, "0/4 R:T\n"}, {'d', 5, 0, "0/4 R:T\n"}, {'d', 0, -30, "0/1 R:T\n"},
  };
  for (const Case& c : cases) {
    Placement p;
    p.Notes(1, 1, {57, 163, 273, 381});
    p.Entry(p.Row(c.L), c.kind, "T", c.defaultx);
    EXPECT_EQ(p.Distribute(), "") << c.kind << " after " << c.L;
    EXPECT_EQ(p.Placed(), c.placed) << c.kind << " after " << c.L;
  }
}

TEST(DistributeDirections, FirstRealNoteAfterAGraceRun) {
  Placement p;
  p.Notes(1, 1, {10, 20, 30, 40, 50});
  p.Grace(1, 1, 1);
  p.Grace(1, 2, -1);  // a grace chord member
  p.Grace(1, 3, 2);
  const int32_t d = p.Row(0);
  p.Entry(d, 'w', " \\zcharnote{12}{dolce}\\");
  p.Entry(d, 'd', " Dp ");
  p.Entry(p.Row(1), 'p', " \\PED\\ ");
  EXPECT_EQ(p.Distribute(), FirstReal(0, 1, 4, 3));
  EXPECT_EQ(p.Placed(), "0/4 D: \\zcharnote{12}{dolce}\\ \\PED\\ \n0/4 R: Dp \n");
}

// A text written after a grace note would stand inside its grace run: it
// goes to the next written note that is no grace note, else to the last one
// before it. Texts written before a note stay where the rules put them.
TEST(DistributeDirections, AfterTextsLeaveGraceNotes) {
  enum Kind { kNote, kGrace, kMember, kRest, kNone };
  struct Case {
    std::vector<Kind> notes;  // slot-0 notes 1..
    char kind;
    int32_t L;
    int16_t defaultx;
    std::string placed;
  } const cases[] = {
      {{kNote, kGrace, kMember, kNote}, 'd', 1, 0, "0/4 R:T\n"},
      {{kNote, kGrace, kMember, kNote}, 'h', 2, 0, "0/4 R:T\n"},
      {{kNote, kGrace, kMember, kNote}, 's', 3, 0, "0/4 R:T\n"},
      {{kNote, kGrace, kMember, kNote}, 'c', 2, 0, "0/4 R:T\n"},
      {{kGrace, kNone, kRest}, 'd', 0, 15, "0/3 R:T\n"},  // nearest by default-x
      {{kNote, kNote, kGrace, kGrace}, 'd', 2, 0, "0/2 R:T\n"},  // a run ending the measure
      {{kNote, kNote, kGrace, kGrace}, 'h', 5, 0, "0/2 R:T\n"},
      {{kGrace, kGrace}, 'd', 1, 0, "0/2 R:T\n"},  // no real note: it stays
      {{kNote, kGrace, kNote}, 'w', 2, 0, "0/2 D:T\n"},
      {{kNote, kGrace, kNote}, 'p', 1, 0, "0/2 D:T\n"},
  };
  for (const Case& c : cases) {
    Placement p;
    p.Notes(1, 1, std::vector<int16_t>(c.notes.size(), 0));
    for (size_t i = 0; i < c.notes.size(); ++i) {
      NoteDesc& n = p.run->notes.ref(0, 0, 1, static_cast<int32_t>(i) + 1);
      if (c.notes[i] == kGrace) n.grace = static_cast<int16_t>(i + 1);
      if (c.notes[i] == kMember) n.grace = -1;
      if (c.notes[i] == kRest || c.notes[i] == kNone) n.pitchnote = 0;
      if (c.notes[i] == kRest) n.rest = 'r';
    }
    p.run->notes.ref(0, 0, 1, 1).defaultx = 10;
    p.Entry(p.Row(c.L), c.kind, "T", c.defaultx);
    p.Distribute();
    EXPECT_EQ(p.Placed(), c.placed) << c.kind << " after " << c.L;
  }
}

// Staff 1 has notes in measures 1 and 3 (the first a grace note) and none
// in measures 2 and 4; staff 2 has notes in measure 2. A hairpin stop where
// its staff has no note goes to the first real note of the staff's next
// measure with notes, when the staff's latest hairpin start was placed.
TEST(DistributeDirections, HairpinStopInAMeasureWithoutNotes) {
  struct Wedge {
    int32_t measure, staff, L;
    const char* type;
    bool silent = false;  // a second start while one is open has no text
  };
  const std::string moved =
      "\nhairpin stop moved to the next note : part, staff, measure, to measure"
      "    1    1    2    3";
  auto skipped = [](int32_t staff, int32_t measure) {
    return "\nDistributeDirections : no note in part, staff, measure :    1    " +
           std::to_string(staff) + "    " + std::to_string(measure) + " skipped.";
  };
  struct Case {
    const char* name;
    std::vector<Wedge> wedges;
    std::string console;
    std::string placed;  // "measure:" and the placed texts of measures 1..4
  } const cases[] = {
      {"moved", {{1, 1, 1, "crescendo"}, {2, 1, 0, "stop"}}, moved + FirstReal(0, 3, 2),
       "1:0/1 R:crescendo\n3:0/2 R:stop\n"},
      {"moved after a second start without text",
       {{1, 1, 1, "crescendo"}, {1, 1, 2, "crescendo", true}, {2, 1, 0, "stop"}},
       moved + FirstReal(0, 3, 2), "1:0/1 R:crescendo\n3:0/2 R:stop\n"},
      {"no start", {{2, 1, 0, "stop"}}, skipped(1, 2), ""},
      {"the start on the other staff", {{2, 2, 3, "crescendo"}, {2, 1, 0, "stop"}},
       skipped(1, 2), "2:1/3 R:crescendo\n"},
      {"start and stop in the empty measure", {{2, 1, 0, "crescendo"}, {2, 1, 0, "stop"}},
       skipped(1, 2) + skipped(1, 2), ""},
      {"the stop already placed", {{1, 1, 1, "crescendo"}, {1, 1, 2, "stop"}, {2, 1, 0, "stop"}},
       skipped(1, 2), "1:0/1 R:crescendo\n0/2 R:stop\n"},
      {"no later measure with notes", {{3, 1, 1, "diminuendo"}, {4, 1, 0, "stop"}},
       FirstReal(0, 3, 2) + skipped(1, 4), "3:0/2 R:diminuendo\n"},
  };
  for (const Case& c : cases) {
    Placement p;
    p.Notes(1, 1, {57, 163});
    p.Notes(1, 1, {20, 57, 163}, 3);
    p.Grace(1, 1, 1, 3);
    p.Notes(2, 3, {57, 163}, 2);
    p.run->maxmeasure = 4;
    for (const Wedge& w : c.wedges) {
      const int32_t d = p.Row(w.L, w.staff, 1, w.measure);
      p.run->directions.ref(d, p.Entry(d, 'h', w.silent ? "" : w.type)).wedgetype = w.type;
    }
    EXPECT_EQ(p.Distribute(), c.console) << c.name;
    std::string placed;
    for (int32_t m = 1; m <= 4; ++m) {
      if (!p.Placed(m).empty()) placed += std::to_string(m) + ":" + p.Placed(m);
    }
    EXPECT_EQ(placed, c.placed) << c.name;
  }
}

TEST(DistributeDirections, DynamicsAtTheMeasureStartByDefaultX) {
  struct Case {
    int16_t defaultx;
    int32_t note;
  } const cases[] = {{279, 3}, {110, 1}, {1000, 4}, {1, 1}};
  for (const Case& c : cases) {
    Placement p;
    p.Notes(1, 1, {57, 163, 273, 381});
    p.Entry(p.Row(0), 'd', " Df ", c.defaultx);
    p.Distribute();
    EXPECT_EQ(p.N(c.note).Rtext(), " Df ") << c.defaultx;
  }
}

TEST(DistributeDirections, LowerStaffDynamicsByDefaultX) {
  // Staff 2 holds notes 5..8 of the part; its grace note 5 takes part in
  // the search, but a mark found there goes to the note after the grace run.
  Placement p;
  p.Notes(1, 1, {57, 163, 273, 381});
  p.Notes(2, 5, {40, 60, 170, 280});
  p.Grace(2, 5, 1);
  p.Entry(p.Row(0, 2), 'd', " Dmf ", 175);
  p.Entry(p.Row(0, 2), 'd', " Dp ", 38);
  p.Entry(p.Row(0, 2), 'd', " Dff ");
  EXPECT_EQ(p.Distribute(), FirstReal(1, 1, 6, 3));
  EXPECT_EQ(p.Placed(), "1/6 R: Dp  Dff \n1/7 R: Dmf \n");
}

TEST(DistributeDirections, DynamicsAndWedgeAtTheMeasureStart) {
  Placement p;
  p.Notes(1, 1, {57, 163});
  const int32_t d = p.Row(0);
  p.Entry(d, 'd', " Dp ");
  p.Entry(d, 'h', " D<");
  p.Entry(p.Row(2), 'h', " D<+0+3");
  p.Distribute();
  EXPECT_EQ(p.Placed(), "0/1 R: Dp  D<\n0/2 R: D<+0+3\n");
}

TEST(DistributeDirections, WordsOnOneNoteAreJoined) {
  Placement p;
  p.Notes(1, 1, {57, 163});
  const int32_t first = p.Row(1);
  p.Entry(first, 'w', " \\zcharnote{12}{cresc.}\\");
  const int32_t second = p.Row(1);
  p.Entry(second, 'w', " \\zcharnote{-6}{dolce}\\");
  const int32_t third = p.Row(1);
  p.Entry(third, 'w', "");  // words that were empty
  p.Distribute();
  EXPECT_EQ(p.Placed(), "0/1 D: \\zcharnote{12}{cresc. dolce}\\\n");
  EXPECT_EQ(p.run->directions.at(first, 1).pmxtext, " \\zcharnote{12}{cresc.}\\");
  EXPECT_EQ(p.run->directions.at(second, 1).pmxtext, "");
}

TEST(DistributeDirections, PedalAndWordsOnOneNote) {
  Placement p;  // pedal, then words
  p.Notes(1, 1, {57, 163});
  p.Entry(p.Row(0), 'p', " \\PED\\ ");
  p.Entry(p.Row(1), 'w', " \\zcharnote{12}{dolce}\\");
  p.Distribute();
  EXPECT_EQ(p.Placed(), "0/1 D: \\PED\\  \\zcharnote{12}{dolce}\\\n");

  Placement q;  // words, then pedal
  q.Notes(1, 1, {57, 163});
  q.Entry(q.Row(1), 'w', " \\zcharnote{12}{dolce}\\");
  q.Entry(q.Row(0), 'p', " \\DEP\\ ");
  q.Distribute();
  EXPECT_EQ(q.Placed(), "0/1 D: \\zcharnote{12}{dolce}\\ \\DEP\\ \n");
}

TEST(DistributeDirections, JoinedTextsAreCutAt127) {
  Placement p;
  p.Notes(1, 1, {57});
  const std::string a(60, 'a'), b(60, 'b');
  p.Entry(p.Row(0), 'w', " \\zcharnote{12}{" + a + "}\\");
  p.Entry(p.Row(0), 'w', " \\zcharnote{12}{" + b + "}\\");
  p.Distribute();
  const std::string joined = " \\zcharnote{12}{" + a + " " + b + "}\\";
  EXPECT_EQ(p.N(1).Dtext(), joined.substr(0, 127));
}

TEST(DistributeDirections, EntriesThatCannotBePlaced) {
  Placement p;
  p.Notes(1, 1, {57, 163});
  p.Entry(p.Row(0), '\0', "");        // a child the records did not handle
  p.Entry(p.Row(0, 1, 2), 'w', "T");  // a part without staves
  p.Entry(p.Row(0, 3), 'w', "T");     // a staff the part does not have
  p.Entry(p.Row(0, 1, 1, 2), 'w', "T");  // a measure without notes on the staff
  p.Row(0);                           // a direction without entries
  EXPECT_EQ(p.Distribute(),
            "\nDistributeDirections : dirtype unknown."
            "\nDistributeDirections : no staff for part, staff, measure :    2    1    1 skipped."
            "\nDistributeDirections : no staff for part, staff, measure :    1    3    1 skipped."
            "\nDistributeDirections : no note in part, staff, measure :    1    1    2 skipped.");
  EXPECT_EQ(p.Placed(), "");
  EXPECT_EQ(p.run->notes.at(0, 0, 2, 1).Dtext(), "");
}

TEST(DistributeDirections, OptionDListsEveryEntryBeforePlacing) {
  Placement p;
  p.Notes(1, 1, {57, 163});
  p.Grace(1, 1, 1);
  const int32_t d = p.Row(0);
  p.Entry(d, 'd', " Dp ", 12);
  p.Entry(d, 'x', "");
  Incl(p.run->outputset, kOptionD);
  const std::string listing1 =
      "\n OutDir :     1    1    1    1    1|    0|    0|    0|d|||||| Dp |   12";
  const std::string listing2 =
      "\n OutDir :     1    2    1    1    1|    0|    0|    0|x|||||||    0";
  EXPECT_EQ(p.Distribute(), listing1 + FirstReal(0, 1, 2) + listing2 + FirstReal(0, 1, 2) +
                                "\nDistributeDirections : dirtype unknown.");
  EXPECT_EQ(p.Placed(), "0/2 R: Dp \n");
}

// A piano score as a notation program exports it: tempo words with a
// metronome, dynamics with hairpins, words, pedal marks on the lower staff, a
// grace note at a measure start, a lower-staff dynamics mark found by its
// default-x and a coda.
const char kPianoScore[] = "directions/piano_directions.xml";

TEST(DistributeDirections, PianoScoreTextsOnTheNotesTheRulesName) {
  testing::ScoreBeforeScorePass s(testing::ReadFile(testing::Fixture(kPianoScore)));
  EnumerateTags(*s.run);
  s.console.ClearText();
  DistributeDirections(*s.run);
  EXPECT_EQ(s.console.text(), FirstReal(0, 2, 2, 2));

  struct Want {
    int32_t ps, measure, note;
    std::string before, after;
  } const wants[] = {
      {0, 1, 1, " \\zcharnote{12}{Allegro \\metron{\\qu}{96}}\\", " Dp  D<"},
      {0, 1, 2, " \\zcharnote{-6}{dolce}\\", ""},
      {0, 1, 3, "", " D<+0+3"},
      {0, 2, 2, " \\zcharnote{12}{rit.}\\", " oC "},
      {1, 1, 5, " \\PED\\  \\zcharnote{-6}{legato}\\", " Dmf "},
      {1, 1, 7, " \\DEP\\ ", ""},
      {1, 2, 5, "", " Df "},
  };
  std::string want, got;
  for (const Want& w : wants) {
    want += std::to_string(w.ps) + "/" + std::to_string(w.measure) + "/" + std::to_string(w.note) +
            " [" + w.before + "] [" + w.after + "]\n";
  }
  for (int32_t ps = 0; ps < 2; ++ps) {
    for (int32_t m = 1; m <= 2; ++m) {
      for (int32_t k = 0; k < kNotes; ++k) {
        for (int32_t slot = 0; slot < kSlots; ++slot) {
          const NoteDesc& n = s.run->notes.at(ps, slot, m, k);
          if (n.Dtext().empty() && n.Rtext().empty()) continue;
          got += std::to_string(ps) + "/" + std::to_string(m) + "/" + std::to_string(k) + " [" +
                 n.Dtext().str() + "] [" + n.Rtext().str() + "]" + (slot > 0 ? " slot>0" : "") + "\n";
        }
      }
    }
  }
  EXPECT_EQ(got, want);
}

TEST(DistributeDirections, OptionDListingOfAWholeConversion) {
  testing::ScratchDir dir;
  const testing::Outcome o = testing::RunFermino(testing::Fixture(kPianoScore) + " " +
                                                 dir.File("piano.pmx") + " d");
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.console.find("\nmetronome : \\metron{\\qu}{96}\n"), std::string::npos);
  const std::string listing =
      "\nlist all direction-Types"
      "\n OutDir :     1    1    1    1    1|    0|    0|    0|w|h||||Allegro|"
      " \\zcharnote{12}{Allegro}\\|    0"
      "\n OutDir :     1    2    1    1    1|    0|    0|    0|w|h||||\\metron{\\qu}{96}|"
      " \\zcharnote{12}{\\metron{\\qu}{96}}\\|    0"
      "\n OutDir :     2    1    1    1    1|    0|    0|    0|d|l||<p/>||| Dp |  -12"
      "\n OutDir :     2    2    1    1    1|    0|    0|    0|h|l|crescendo|||| D<|    0"
      "\n OutDir :     3    1    1    1    1|    2|    0|    0|w|l||||dolce|"
      " \\zcharnote{-6}{dolce}\\|    0"
      "\n OutDir :     4    1    1    1    1|    3|    0|    0|h|l|stop|||| D<+0+3|    0"
      "\n OutDir :     5    1    1    2    1|    4|    0|    0|d|l||<mf/>||| Dmf |    5"
      "\n OutDir :     6    1    1    2    1|    4|    0|    0|p||||start|| \\PED\\ |    0"
      "\n OutDir :     7    1    1    2    1|    4|    0|    0|w|l||||legato|"
      " \\zcharnote{-6}{legato}\\|    0"
      "\n OutDir :     8    1    1    2    1|    6|    0|    0|p||||stop|| \\DEP\\ |    0"
      "\n OutDir :     9    1    1    1    2|    0|    0|    0|w|h||||rit.|"
      " \\zcharnote{12}{rit.}\\|    0"
      "\n first real note at ps, measure, note :    0    2    2"
      "\n OutDir :    10    1    1    2    2|    0|    0|    0|d|l||<f/>||| Df |  195"
      "\n OutDir :    11    1    1    1    2|    2|    0|    0|c|||||| oC |    0"
      "\n first real note at ps, measure, note :    0    2    2";
  EXPECT_NE(o.console.find(listing), std::string::npos) << o.console;

  // Without the option nothing is listed.
  const testing::Outcome plain = testing::RunFermino(testing::Fixture(kPianoScore) + " " +
                                                     dir.File("plain.pmx"));
  EXPECT_EQ(plain.console.find(" OutDir : "), std::string::npos);
}

}  // namespace
}  // namespace fermino
