// Clef, meter, key and divisions changes of later attributes blocks, the key
// carry-over and the clef copies for voice slot 1.
#include <gtest/gtest.h>

#include <string>

#include "analysis/attribute_changes.h"
#include "frame/errors.h"
#include "support/tag_records.h"

namespace fermino {
namespace {

using testing::TagRecords;

// One two-staff part: linear staff 0 is the right hand, 1 the left hand.
void TwoStaves(fermino::Run& run) {
  run.maxpart = 1;
  run.nostaves = 2;
  run.psmap[0] = {1, 1};
  run.psmap[1] = {1, 2};
  run.lastclef[0] = 't';
  run.lastclef[1] = 'b';
}

// A note record of the store with its last division.
void Note(fermino::Run& run, int32_t ps, int32_t slot, int32_t measure, int32_t note, int16_t to) {
  run.notes.ref(ps, slot, measure, note).to = to;
}

// An attributes block of part 1 in measure with one clef whose end record
// carries lastnote; returns the "<attributes>" record.
Tag ClefBlock(TagRecords& t, int32_t measure, int32_t lastnote, std::string_view sign,
              std::string_view line) {
  const Tag a = t.Add("<attributes>");
  t.Add("<clef>", {}, {{"number", "2"}});
  t.Add("<sign>", sign);
  t.Add("<line>", line);
  const Tag end = t.Add("</clef>");
  end->lastnote = lastnote;
  t.Add("</attributes>");
  for (Tag n = a; n != nullptr; n = n->next) n->measure = measure;
  return a;
}

TEST(AttributesPropM, ClefChangeAfterTheLatestNote) {
  // Measure 5: right-hand notes 1..4, left-hand notes 5 and 6, then a G clef
  // on line 2; the latest note handled is note 6 on the left hand, slot 0.
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  Note(run, 1, 0, 5, 6, 8);
  run.nvoices[1][5] = 1;
  run.ps = 1;
  Tag n = ClefBlock(t, 5, 6, "G", "2");
  t.Add("</measure>");
  AttributesPropM(run, 0, 5, n);
  EXPECT_EQ(n->tag.view(), "</attributes>");
  EXPECT_EQ(run.lastclef[1], 't');
  EXPECT_EQ(run.lastclef[0], 't');
  EXPECT_EQ(run.notes.at(1, 0, 5, 6).clefchange, 't');
  EXPECT_EQ(run.countclef, 0);
  EXPECT_EQ(t.console.text(), "\n clefsign, clefline, otherclef, pmxsymbol : G    2t");
}

TEST(AttributesPropM, CopyForTheSecondVoice) {
  // Voices 1 and 2 on the left hand; the change is read after a voice-1
  // note (note 3) ending at division 4.
  for (int16_t voice2to : {4, 3}) {
    TagRecords t;
    fermino::Run& run = *t.run;
    TwoStaves(run);
    run.nvoices[1][5] = 2;
    Note(run, 1, 0, 5, 3, 4);
    Note(run, 1, 1, 5, 5, 2);
    Note(run, 1, 1, 5, 6, voice2to);
    Note(run, 1, 1, 5, 7, 8);
    run.firstnote1[1][2][5] = 5;
    run.lastnote1[1][2][5] = 7;
    run.ps = 1;
    Tag n = ClefBlock(t, 5, 3, "F", "3");
    t.Add("</measure>");
    AttributesPropM(run, 0, 5, n);
    ASSERT_EQ(run.countclef, 1);
    const CopyClef& copy = run.clefcopies[1];
    EXPECT_EQ(copy.ps, 1);
    EXPECT_EQ(copy.measure, 5);
    EXPECT_EQ(copy.clefchange, 'r');
    EXPECT_EQ(copy.before, 4);
    CopyClefVoice(run);
    EXPECT_EQ(run.notes.at(1, 0, 5, 3).clefchange, 'r');
    EXPECT_EQ(run.notes.at(1, 1, 5, 5).clefchange, 0);
    EXPECT_EQ(run.notes.at(1, 1, 5, 6).clefchange, voice2to == 4 ? 'r' : 0) << voice2to;
    EXPECT_EQ(run.notes.at(1, 1, 5, 7).clefchange, 0);
  }
}

TEST(AttributesPropM, ClefBeforeTheFirstNoteOfItsMeasure) {
  // Measure 5 begins with the clef change (lastnote 0): it goes on the
  // slot's last note of measure 4 (lastnote0, lastnote1 for slot 1), with a
  // copy for slot 1 against that note. Slot 2 is not written: its change
  // goes on slot 0's note.
  struct Case {
    int32_t slot;
    int32_t takes;  // the slot whose note takes the change
    int32_t note;   // that note
  } cases[] = {{0, 0, 7}, {1, 1, 9}, {2, 0, 7}};
  for (const auto& c : cases) {
    TagRecords t;
    fermino::Run& run = *t.run;
    TwoStaves(run);
    run.nvoices[1][4] = 3;
    run.nvoices[1][5] = 3;
    run.lastnote0[1][2][4] = 7;
    run.lastnote1[1][2][4] = 9;
    Note(run, 1, c.takes, 4, c.note, 16);
    run.ps = 1;
    Tag n = ClefBlock(t, 5, 0, "C", "3");
    t.Add("</measure>");
    AttributesPropM(run, c.slot, 5, n);
    EXPECT_EQ(run.lastclef[1], 'a');
    EXPECT_EQ(run.notes.at(1, c.takes, 4, c.note).clefchange, 'a') << c.slot;
    EXPECT_EQ(run.notes.at(1, c.slot, 5, 0).clefchange, 0);
    ASSERT_EQ(run.countclef, 1) << c.slot;
    EXPECT_EQ(run.clefcopies[1].measure, 4);
    EXPECT_EQ(run.clefcopies[1].before, 16);
  }
}

TEST(AttributesPropM, ClefBeforeAnyNoteOnlyChangesTheStaffClef) {
  // In measure 1, or when the slot has no note in the previous measure.
  for (int32_t measure : {1, 6}) {
    TagRecords t;
    fermino::Run& run = *t.run;
    TwoStaves(run);
    run.nvoices[1][measure] = 2;
    run.nvoices[1][measure - 1] = 2;
    run.ps = 1;
    Tag n = ClefBlock(t, measure, 0, "G", "1");
    t.Add("</measure>");
    AttributesPropM(run, 0, measure, n);
    EXPECT_EQ(run.lastclef[1], 'f');
    EXPECT_EQ(run.countclef, 0);
    EXPECT_EQ(run.notes.records(), 0u) << measure;
  }
}

TEST(AttributesPropM, MeterKeyAndDivisions) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  run.attributes[1].beats = 4;
  run.attributes[1].beattype = 4;
  run.attributes[1].divisions = 2;
  Tag n = t.Add("<attributes>");
  t.Add("<divisions>", "8");
  t.Add("<key>");
  t.Add("<fifths>", "-3");
  t.Add("</key>");
  t.Add("<time>", {}, {{"symbol", "common"}});
  t.Add("<beats>", "3");
  t.Add("<beat-type>", "8");
  t.Add("</time>");
  t.Add("<staves>", "1");
  t.Add("</attributes>");
  t.Add("</measure>");
  AttributesPropM(run, 0, 9, n);
  EXPECT_EQ(n->tag.view(), "</attributes>");
  EXPECT_EQ(run.measures[9].beats, 3);
  EXPECT_EQ(run.measures[9].beattype, 8);
  EXPECT_EQ(run.attributes[1].beats, 4);
  EXPECT_EQ(run.attributes[1].beattype, 4);
  EXPECT_EQ(run.attributes[1].symbol, 0);
  EXPECT_EQ(run.attributes[1].divisions, 8);
  EXPECT_EQ(run.attributes[1].fifths, -3);
  EXPECT_EQ(run.measures[9].keys[1], -3);
  EXPECT_EQ(run.measures[8].keys[1], 0);
  EXPECT_EQ(run.staves[1], 0);
  EXPECT_EQ(t.console.text(), "");
}

// A later composite meter: 2+2+3 beats are 7; a further pair of 3/4 in the
// same time adds 6 eighths.
TEST(AttributesPropM, CompositeMeter) {
  for (const bool plainAfter : {false, true}) {
    TagRecords t;
    fermino::Run& run = *t.run;
    TwoStaves(run);
    Tag n = t.Add("<attributes>");
    t.Add("<time>");
    t.Add("<beats>", "2+2+3");
    t.Add("<beat-type>", "8");
    if (plainAfter) {
      t.Add("<beats>", "3");
      t.Add("<beat-type>", "4");
    }
    t.Add("</time>");
    t.Add("</attributes>");
    t.Add("</measure>");
    AttributesPropM(run, 0, 2, n);
    EXPECT_EQ(run.measures[2].beats, plainAfter ? 13 : 7);
    EXPECT_EQ(run.measures[2].beattype, 8);
  }
}

TEST(AttributesPropM, FirstBlocksAndOtherRecordsAreLeftAlone) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  Tag first = t.Add("<attributes>");
  first->done = true;
  t.Add("<divisions>", "8");
  t.Add("</attributes>");
  const Tag other = t.Add("<divisions>", "4");
  t.Add("</measure>");
  Tag n = first;
  AttributesPropM(run, 0, 1, n);
  EXPECT_EQ(n, first);
  n = other;
  AttributesPropM(run, 0, 1, n);
  EXPECT_EQ(n, other);
  EXPECT_EQ(run.attributes[1].divisions, 0);
}

TEST(AttributesPropM, BlockWithoutItsEndStopsOnTheLastRecord) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  run.ps = 0;
  Tag n = t.Add("<attributes>");
  t.Add("<fifths>", "2");
  t.Add("<clef>");
  t.Add("<sign>", "F");
  const Tag last = t.Add("<line>", "4");
  AttributesPropM(run, 0, 3, n);
  EXPECT_EQ(n, last);
  EXPECT_EQ(run.measures[3].keys[1], 2);
  EXPECT_EQ(run.lastclef[0], 'b');
}

TEST(AttributesPropM, TwentySeventhClefCopyIsRefused) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  run.nvoices[0][2] = 2;
  run.ps = 0;
  Tag blocks[27];
  for (Tag& b : blocks) b = ClefBlock(t, 2, 1, "G", "2");
  t.Add("</measure>");
  for (int i = 0; i < 26; ++i) AttributesPropM(run, 0, 2, blocks[i]);
  EXPECT_EQ(run.countclef, 26);
  EXPECT_THROW(AttributesPropM(run, 0, 2, blocks[26]), CapacityError);
}

TEST(AttributesPropM, KeysBeyondSevenAreRefused) {
  for (const char* fifths : {"7", "-7", "8", "-8"}) {
    TagRecords t;
    fermino::Run& run = *t.run;
    TwoStaves(run);
    Tag n = t.Add("<attributes>");
    t.Add("<key>");
    t.Add("<fifths>", fifths);
    t.Add("</key>");
    t.Add("</attributes>");
    t.Add("</measure>");
    const std::string f = fifths;
    if (f == "7" || f == "-7") {
      AttributesPropM(run, 0, 6, n);
      EXPECT_EQ(std::to_string(run.measures[6].keys[1]), f);
      continue;
    }
    try {
      AttributesPropM(run, 0, 6, n);
      ADD_FAILURE() << fifths << " not refused";
    } catch (const CapacityError& e) {
      EXPECT_EQ(std::string(e.what()), "refused: measure 6 of part 1: a key of " + f +
                                           " fifths; PMX keys have at most 7 sharps or flats");
    }
  }
}

TEST(AttributesPropM, OutsideTheStoreIsRefused) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  run.ps = 1;
  Tag block = ClefBlock(t, 2, 64, "G", "2");  // note 64 lies outside the store
  Tag far = t.Add("<attributes>");
  t.Add("<beats>", "2");
  t.Add("</attributes>");
  t.Add("</measure>");
  Tag n = block;
  EXPECT_THROW(AttributesPropM(run, 0, 2, n), CapacityError);
  n = far;
  EXPECT_THROW(AttributesPropM(run, 0, 400, n), CapacityError);
}

TEST(FillMeasures, KeysCarryOverMeasuresWithoutKeyData) {
  TagRecords t;
  fermino::Run& run = *t.run;
  run.maxpart = 2;
  run.maxmeasure = 14;
  auto& m = run.measures;
  // The keys given: (measure, part, fifths).
  const int given[][3] = {{1, 1, 1}, {1, 2, 1}, {9, 1, 3}, {9, 2, 3},
                          {11, 2, -2},             // only part 2 gives a key: part 1 keeps its own
                          {13, 1, 0}, {13, 2, 0}}; // a return to no sharps or flats is a key too
  for (const auto& [measure, part, fifths] : given) {
    m[measure].keys[part] = static_cast<int16_t>(fifths);
    m[measure].keyparts |= 1u << part;
  }
  FillMeasures(run);
  // Keys of parts 1 and 2 in measures 1..15.
  const int want[][2] = {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},  {1, 1},  {1, 1}, {1, 1},
                         {3, 3}, {3, 3}, {3, -2}, {3, -2}, {0, 0}, {0, 0}};
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(m[i].keys[1], want[i - 1][0]) << i;
    EXPECT_EQ(m[i].keys[2], want[i - 1][1]) << i;
  }
  EXPECT_EQ(m[15].keys[2], 0);  // beyond the last measure
}

TEST(CopyClefVoice, SlotWithoutNotesIsPassedOver) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoStaves(run);
  run.countclef = 1;
  run.clefcopies[1].ps = 0;
  run.clefcopies[1].measure = 3;
  run.clefcopies[1].clefchange = 'b';
  run.clefcopies[1].before = 4;
  Note(run, 0, 1, 3, 2, 4);  // a slot-1 record outside the slot's range
  CopyClefVoice(run);
  EXPECT_EQ(run.notes.at(0, 1, 3, 2).clefchange, 0);
  // The first matching note of the range takes the change, and only it.
  run.firstnote1[1][1][3] = 2;
  run.lastnote1[1][1][3] = 4;
  Note(run, 0, 1, 3, 4, 4);
  CopyClefVoice(run);
  EXPECT_EQ(run.notes.at(0, 1, 3, 2).clefchange, 'b');
  EXPECT_EQ(run.notes.at(0, 1, 3, 4).clefchange, 0);
}

}  // namespace
}  // namespace fermino
