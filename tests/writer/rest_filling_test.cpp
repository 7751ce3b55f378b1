// Invisible rests that complete a voice slot: the chain before each note
// that follows a gap, the chain after the slot's last timed note, and the
// console lines of a slot that is filled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/console.h"
#include "frame/run.h"
#include "support/golden.h"
#include "writer/rest_filling.h"

namespace fermino {
namespace {

// One record of the slot: note number, time span, and what it is.
// kEmpty holds neither pitch nor rest (it is never written); kEmptyChord
// and kEmptyGrace are a chord member and a grace note without pitch.
enum Kind { kNote, kChord, kGrace, kGraceChord, kRest, kForward, kEmpty, kEmptyChord, kEmptyGrace };
struct Entry {
  int32_t n;
  int16_t from, to;
  Kind kind = kNote;
  int16_t duration = 0;  // 0: the length of the span
};

// What one record should carry after the filling.
struct Chains {
  int32_t n;
  const char* before;
  const char* after;
  int16_t duration = -1;  // the record's duration afterwards; -1: not checked
};

struct Case {
  const char* name;
  int16_t divisions;
  int16_t measuredur;
  int16_t voicetime;
  int32_t notefrom, noteto;
  std::vector<Entry> entries;
  std::vector<Chains> expected;  // every stored record, in note order
};

// One part, one staff (ps 0); slot 1 of measure 3.
struct Slot {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  static constexpr int32_t kMeasure = 3, kPs = 0, kSlot = 1;

  Slot(int16_t divisions, int16_t measuredur, int16_t voicetime) {
    fermino::Run& x = *run;
    x.maxpart = 1;
    x.nostaves = 1;
    x.psmap[0] = {1, 1};
    x.attributes[1].divisions = divisions;
    x.measures[kMeasure].measuredur[1] = measuredur;
    x.measures[kMeasure].voicetime[kPs][kSlot] = voicetime;
  }

  void Put(const Entry& e) {
    NoteDesc& nd = run->notes.ref(kPs, kSlot, kMeasure, e.n);
    nd.from = e.from;
    nd.to = e.to;
    nd.duration = e.duration != 0 || e.from <= 0 ? e.duration : static_cast<int16_t>(e.to - e.from + 1);
    if (e.kind == kEmptyChord) nd.chord = 'z';
    if (e.kind == kEmptyGrace) nd.grace = 1;
    if (e.kind == kRest || e.kind == kForward) {
      nd.rest = 'r';
      if (e.kind == kForward) nd.blind = 'b';
    } else if (e.kind == kNote || e.kind == kChord || e.kind == kGrace || e.kind == kGraceChord) {
      nd.pitchnote = 'c';
      if (e.kind == kChord || e.kind == kGraceChord) nd.chord = 'z';
      if (e.kind == kGrace) nd.grace = 1;
      if (e.kind == kGraceChord) nd.grace = -1;
    }
  }

  const NoteDesc& At(int32_t n) const { return run->notes.at(kPs, kSlot, kMeasure, n); }
};

// Divisions 4 and a 4/4 measure of 16 unless said otherwise.
const Case kCases[] = {
    {"half note on beat three", 4, 16, 8, 1, 1, {{1, 9, 16}}, {{1, " r2b ", ""}}},
    {"quarter at the start", 4, 16, 4, 1, 1, {{1, 1, 4}}, {{1, "", " r2b r4b "}}},
    {"gap between two notes", 4, 16, 8, 2, 3, {{2, 1, 4}, {3, 9, 12}}, {{2, "", ""}, {3, " r4b ", " r4b "}}},
    {"dotted gap and rest", 4, 16, 10, 1, 2, {{1, 7, 10, kRest}, {2, 11, 14}},
     {{1, " r4b r8b ", ""}, {2, "", " r8b "}}},
    {"complete slot with a gap", 4, 16, 16, 1, 2, {{1, 1, 4}, {2, 9, 20}}, {{1, "", ""}, {2, "", ""}}},
    {"slot longer than the measure", 4, 16, 20, 1, 1, {{1, 5, 24}}, {{1, "", ""}}},
    {"chord members open no gap", 4, 16, 8, 1, 3, {{1, 1, 4}, {2, 1, 4, kChord}, {3, 5, 8}},
     {{1, "", ""}, {2, "", ""}, {3, "", " r2b "}}},
    {"gap before a grace note goes to the next note", 4, 16, 8, 1, 2, {{1, 0, 0, kGrace}, {2, 5, 8}},
     {{1, "", ""}, {2, " r4b ", " r2b "}}},
    {"early end before a trailing grace note", 4, 16, 4, 1, 2, {{1, 1, 4}, {2, 0, 0, kGrace}},
     {{1, "", " r2b r4b "}, {2, "", ""}}},
    // A line of grace notes alone: the whole measure follows its last grace
    // note that is written (a grace chord member writes nothing).
    {"grace notes alone", 4, 16, 0, 1, 2, {{1, 0, 0, kGrace}, {2, 0, 0, kGrace}},
     {{1, "", ""}, {2, "", " r0b "}}},
    {"grace notes alone ending in a grace chord", 4, 12, 0, 1, 3,
     {{1, 0, 0, kGrace}, {2, 0, 0, kGrace}, {3, 0, 0, kGraceChord}},
     {{1, "", ""}, {2, "", " r2b r4b "}, {3, "", ""}}},
    {"no written record gives no chain", 4, 16, 0, 1, 2, {{1, 0, 0, kEmptyGrace}, {2, 0, 0, kEmptyGrace}},
     {{1, "", ""}, {2, "", ""}}},
    // A note that holds neither pitch nor rest is not written, so its time
    // is filled like a gap.
    {"record without pitch or rest", 4, 16, 8, 1, 2, {{1, 1, 4, kEmpty}, {2, 9, 12}},
     {{1, "", ""}, {2, " r2b ", " r4b "}}},
    // The slot's time counts the unwritten record, so the slot looks
    // complete; without it a gap remains.
    {"unwritten record in a slot whose time fills the measure", 4, 16, 16, 1, 3,
     {{1, 1, 4}, {2, 5, 8, kEmpty}, {3, 9, 16}}, {{1, "", ""}, {2, "", ""}, {3, " r4b ", ""}}},
    {"unwritten record at the end", 4, 16, 16, 1, 2, {{1, 1, 12}, {2, 13, 16, kEmpty}},
     {{1, "", " r4b "}, {2, "", ""}}},
    // Chord members, grace notes and records without a position take no
    // time of their own even without pitch.
    {"unwritten chord member, grace note and unplaced record take nothing", 4, 16, 16, 1, 4,
     {{1, 1, 16}, {2, 1, 16, kEmptyChord}, {3, 1, 16, kEmptyGrace}, {4, 0, 0, kEmpty, 4}},
     {{1, "", ""}, {2, "", ""}, {3, "", ""}, {4, "", ""}}},
    {"3/4 with divisions 1", 1, 3, 1, 4, 4, {{4, 2, 2}}, {{4, " r4b ", " r4b "}}},
    // What a chain cannot write (less than a 64th) goes to the line's next
    // chain. Divisions 48 (a 64th is 3), a measure of 192.
    {"a remainder goes to the next gap", 48, 192, 96, 1, 2, {{1, 5, 52}, {2, 55, 102}},
     {{1, " r6b ", ""}, {2, " r6b ", " r4b r8b r1b r3b "}}},
    {"a gap of 0 keeps the carry for the end", 48, 192, 96, 1, 2, {{1, 5, 52}, {2, 53, 100}},
     {{1, " r6b ", ""}, {2, "", " r4b r8b r1b r3b r6b "}}},
    {"a forward takes the carry into its duration", 48, 192, 146, 1, 3,
     {{1, 5, 52}, {2, 53, 54, kForward}, {3, 55, 150}},
     {{1, " r6b ", ""}, {2, "", "", 3}, {3, "", " r8b r1b r3b "}}},
    {"a forward's own remainder is carried", 48, 192, 100, 1, 2, {{1, 1, 4, kForward}, {2, 5, 100}},
     {{1, "", "", 4}, {2, "", " r4b r8b r1b r3b r6b "}}},
    {"a carry with no end gap is dropped", 48, 192, 188, 1, 1, {{1, 5, 192}}, {{1, " r6b ", ""}}},
    {"a forward without length takes no carry", 48, 192, 48, 1, 2, {{1, 5, 52}, {2, 53, 52, kForward}},
     {{1, " r6b ", ""}, {2, "", " r2b r8b r1b r3b r6b ", 0}}},
    // 31 whole notes: the longest chain, 125 characters, before the note;
    // a 32nd whole note goes on as the carry.
    {"a gap of 31 whole notes", 1, 128, 4, 1, 1, {{1, 125, 128}},
     {{1, " r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b"
          " r0b r0b r0b r0b r0b ",
       ""}}},
    {"a gap of 32 whole notes", 1, 136, 4, 1, 1, {{1, 129, 132}},
     {{1, " r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b r0b"
          " r0b r0b r0b r0b r0b ",
       " r0b r0b "}}},
    // 1024 per quarter: the gap of 4080 is six pieces and 48 left; with them
    // the forward of 16 is a 64th.
    {"a gap and a forward of rounded lengths", 1024, 4096, 16, 1, 1, {{1, 4081, 4096, kForward}},
     {{1, " r2b r4b r8b r1b r3b r6b ", "", 64}}},
    {"empty range", 4, 16, 0, 100, 0, {}, {}},
};

TEST(FillRests, ChainsOfTheExamples) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Slot s(c.divisions, c.measuredur, c.voicetime);
    for (const Entry& e : c.entries) s.Put(e);
    const size_t records = s.run->notes.records();
    FillRests(*s.run, c.notefrom, c.noteto, Slot::kMeasure, Slot::kPs, Slot::kSlot);
    for (const Chains& x : c.expected) {
      SCOPED_TRACE("note " + std::to_string(x.n));
      EXPECT_EQ(std::string(s.At(x.n).restbefore), x.before);
      EXPECT_EQ(std::string(s.At(x.n).restafter), x.after);
      if (x.duration >= 0) EXPECT_EQ(s.At(x.n).duration, x.duration);
    }
    // Records are only ever filled in, never created (note 0 included).
    EXPECT_EQ(s.run->notes.records(), records);
    EXPECT_TRUE(s.At(0).restafter.empty());
  }
}

TEST(FillRests, RecordsOfOtherSlotsInTheRangeAreNotCreated) {
  // Notes 1 and 3 belong to this slot, note 2 to another one.
  Slot s(4, 16, 8);
  s.Put({1, 1, 4});
  s.Put({3, 9, 12});
  FillRests(*s.run, 1, 3, Slot::kMeasure, Slot::kPs, Slot::kSlot);
  EXPECT_EQ(s.run->notes.records(), 2u);
  EXPECT_EQ(std::string(s.At(3).restbefore), " r4b ");
  EXPECT_EQ(std::string(s.At(3).restafter), " r4b ");
}

TEST(FillRests, ConsoleLinesOfAFilledSlot) {
  struct Case {
    int16_t divisions, measuredur, voicetime;
    Entry note;
    const char* console;
  } cases[] = {
      {4, 16, 8, {1, 9, 16},
       "\nFillrests: notefrom. noteto     1    1"
       "\n    3    0    1    1"
       "\ndivisions :     4duration :     8pmx-decomposition :  r2b "
       "\n    0    3 note delta : "
       "\n    1    0"},
      // A gap of 4 at 48 divisions leaves 1 over: the end gap of 92 is
      // written and printed as 93.
      {48, 192, 96, {1, 5, 100},
       "\nFillrests: notefrom. noteto     1    1"
       "\n    3    0    1    1"
       "\ndivisions :    48duration :     4pmx-decomposition :  r6b "
       "\n    0    3 note delta : "
       "\n    1   93"
       "\ndivisions :    48duration :    93pmx-decomposition :  r4b r8b r1b r3b r6b "},
  };
  for (const Case& c : cases) {
    Slot s(c.divisions, c.measuredur, c.voicetime);
    s.Put(c.note);
    FillRests(*s.run, 1, 1, Slot::kMeasure, Slot::kPs, Slot::kSlot);
    EXPECT_EQ(s.con.text(), c.console) << c.divisions;
  }
}

TEST(FillRests, CompleteSlotIsSilent) {
  Slot s(4, 16, 16);
  s.Put({1, 1, 16});
  FillRests(*s.run, 1, 1, Slot::kMeasure, Slot::kPs, Slot::kSlot);
  EXPECT_EQ(s.con.text(), "");
}

TEST(FillRests, FillingUsesThePartOfTheStaff) {
  // Linear staff 1 belongs to part 2, with its own divisions and length.
  Slot s(4, 16, 0);
  fermino::Run& x = *s.run;
  x.maxpart = 2;
  x.nostaves = 2;
  x.psmap[1] = {2, 1};
  x.attributes[2].divisions = 2;
  x.measures[3].measuredur[2] = 6;  // 3/4
  x.measures[3].voicetime[1][0] = 2;
  x.notes.ref(1, 0, 3, 1).pitchnote = 'd';
  x.notes.ref(1, 0, 3, 1).from = 1;
  x.notes.ref(1, 0, 3, 1).to = 2;
  FillRests(x, 1, 1, 3, 1, 0);
  EXPECT_EQ(std::string(x.notes.at(1, 0, 3, 1).restafter), " r2b ");
}

// Gaps of a line inside tuplets, at 12 divisions a quarter: a triplet of
// eighths on beat one (group 1) and one on beat two (group 2), their other
// notes on another line or invisible. Inside a tuplet a gap is written in
// blind units, a tuplet that starts in a gap gets a blind start, and what
// lies between gets the usual chain when it is longer than the tolerance.
TEST(FillRests, GapsInsideTuplets) {
  struct Member {
    Entry entry;
    int32_t group;  // 0 none
    bool silent = false;
  };
  const struct Case {
    const char* name;
    int16_t measuredur;
    std::vector<Member> members;
    std::vector<Chains> expected;
    bool blindstart = false;  // of the last member
  } cases[] = {
      {"after the start, units of the tuplet, then the usual chain", 24, {{{1, 1, 4}, 1}}, {{1, "", " rb rb  r4b "}}},
      {"a remainder after the tuplet within the tolerance is dropped", 13, {{{1, 1, 4}, 1}}, {{1, "", " rb rb "}}},
      {"a note after an invisible start", 24, {{{1, 5, 8}, 1}}, {{1, " r4bx3 ", " rb  r4b "}}, true},
      {"a tuplet that starts on another line after a chain", 24, {{{1, 17, 20}, 2}},
       {{1, " r4b  r4bx3 ", " rb "}}, true},
      {"units that are not whole leave the usual chain", 24, {{{1, 1, 4}, 1}, {{2, 11, 12}, 1}},
       {{1, "", ""}, {2, " r8b ", " r4b "}}},
      {"rests not written on the line: the last carries the chain", 24,
       {{{1, 1, 4, kRest}, 1, true}, {{2, 5, 8, kRest}, 1, true}}, {{1, "", ""}, {2, "", " r2b "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int16_t time = 0;  // the slot's time counts the rests not written
    for (const Member& m : c.members) time = static_cast<int16_t>(time + m.entry.to - m.entry.from + 1);
    Slot s(12, c.measuredur, time);
    for (int16_t start : {0, 12}) {
      TupletGroup g;
      g.start = start;
      g.span = g.written = 12;
      g.actual = 3;
      g.normal = 2;
      g.count = 3;
      g.tolerance = 1;
      g.used = true;
      s.run->tupletgroups.push_back(g);
    }
    for (const Member& m : c.members) {
      s.Put(m.entry);
      NoteDesc& nd = s.run->notes.ref(Slot::kPs, Slot::kSlot, Slot::kMeasure, m.entry.n);
      nd.group = m.group;
      nd.silent = m.silent;
    }
    FillRests(*s.run, 1, c.members.back().entry.n, Slot::kMeasure, Slot::kPs, Slot::kSlot);
    for (const Chains& x : c.expected) {
      SCOPED_TRACE("note " + std::to_string(x.n));
      EXPECT_EQ(std::string(s.At(x.n).restbefore), x.before);
      EXPECT_EQ(std::string(s.At(x.n).restafter), x.after);
    }
    EXPECT_EQ(s.At(c.members.back().entry.n).blindstart, c.blindstart);
  }
}

// Whole conversions. long_chains: a forward and a gap of a half down to a
// 64th, six pieces each. rounded: lengths an exporter rounded at 1024 per
// quarter (a forward of 16 after a gap of 4080; a voice entering 6 divisions
// late), whose remainders join the next chain. breves: the breve in 4/2, the
// dotted breve in 6/2. grace_staff: a lower staff holding two grace notes
// alone, filled after them.
const testing::GoldenCase kGolden[] = {
    {"rests/long_chains.xml", "", "long_chains.pmx"},
    {"rests/rounded.xml", "", "rounded.pmx"},
    {"rests/breves.xml", "", "breves.pmx"},
    {"rests/grace_staff.xml", "", "grace_staff.pmx"},
};

TEST(RestsGolden, WholeOutputFiles) {
  testing::ExpectOutputFiles("rests", kGolden);
}

}  // namespace
}  // namespace fermino
