// The score pass: its walk over the tag list, the handlers it calls, the
// nominal measure lengths and the cursors it leaves.
#include <gtest/gtest.h>

#include <string>

#include "analysis/score_pass.h"
#include "frame/errors.h"
#include "support/harness.h"
#include "support/score_passes.h"
#include "support/tag_records.h"

namespace fermino {
namespace {

using testing::ScoreBeforeScorePass;
using testing::TagRecords;

// A score of tests/fixtures/scorepass taken through the score pass.
struct Scored : ScoreBeforeScorePass {
  explicit Scored(const std::string& name, SmallSet options = 0)
      : ScoreBeforeScorePass(testing::ReadFile(testing::Fixture("scorepass/" + name)), options) {
    EnumerateTags(*run);
  }
  const NoteDesc& R(int32_t ps, int32_t slot, int32_t measure, int32_t note) const {
    return run->notes.at(ps, slot, measure, note);
  }
};

// Two parts of one staff each.
void TwoParts(fermino::Run& run, int32_t maxmeasure) {
  run.maxpart = 2;
  run.nostaves = 2;
  run.maxmeasure = maxmeasure;
  run.psmap[0] = {1, 1};
  run.psmap[1] = {2, 1};
}

TEST(EnumerateTags, SingleRecordListStillCompletesTheMeasures) {
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoParts(run, 3);
  run.attributes[1].divisions = 2;
  run.attributes[2].divisions = 4;
  run.measures[1].beats = 3;
  run.measures[1].beattype = 4;
  run.measures[1].keys[1] = 2;
  run.measures[2].beats = 3;
  run.measures[2].beattype = 8;
  const Tag only = t.Add("<attributes>");
  only->measure = 1;
  t.console.ClearText();
  EnumerateTags(run);
  EXPECT_EQ(t.console.text(),
            "\nEnumerateTags : part, staff, voice, measure, note, tag, names/values, between");
  EXPECT_EQ(run.measures[1].measuredur[1], 6);
  EXPECT_EQ(run.measures[1].measuredur[2], 12);
  EXPECT_EQ(run.measures[2].measuredur[1], 3);
  EXPECT_EQ(run.measures[2].measuredur[2], 6);
  // No meter at all: length 0.
  EXPECT_EQ(run.measures[3].measuredur[1], 0);
  EXPECT_EQ(run.measures[3].measuredur[2], 0);
  // Keys carried on.
  EXPECT_EQ(run.measures[3].keys[1], 2);
  // The cursors as the measure loops leave them.
  EXPECT_EQ(run.ps, 2);
  EXPECT_EQ(run.measure, 4);
  EXPECT_EQ(run.part, 2);
}

TEST(EnumerateTags, LengthsUseTheLastDivisionsOfEachPart) {
  // Part 1 changes its divisions from 2 to 6 in measure 3; every measure of
  // part 1, the earlier ones included, is measured in 6.
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoParts(run, 3);
  run.attributes[1].divisions = 2;
  run.attributes[2].divisions = 1;
  for (int m = 1; m <= 3; ++m) {
    run.measures[m].beats = 2;
    run.measures[m].beattype = 4;
  }
  const Tag first = t.Add("<attributes>");
  first->done = true;
  t.Add("<divisions>", "2");
  t.Add("</attributes>");
  t.Add("<attributes>");
  t.Add("<divisions>", "6");
  t.Add("<time>");
  t.Add("<beats>", "5");
  t.Add("</time>");
  t.Add("</attributes>");
  const Tag second = t.Add("<attributes>");
  second->part = 2;
  t.Add("<divisions>", "3");
  t.Add("</attributes>");
  t.Add("</score-partwise>");
  for (Tag n = t.run->q.first; n != nullptr; n = n->next) n->measure = 3;
  for (Tag n = second; n != nullptr; n = n->next) n->part = 2;
  EnumerateTags(run);
  EXPECT_EQ(run.attributes[1].divisions, 6);
  EXPECT_EQ(run.attributes[2].divisions, 3);
  EXPECT_EQ(run.measures[1].measuredur[1], 12);
  EXPECT_EQ(run.measures[2].measuredur[1], 12);
  EXPECT_EQ(run.measures[3].measuredur[1], 30);
  EXPECT_EQ(run.measures[1].measuredur[2], 6);
  EXPECT_EQ(run.measures[3].measuredur[2], 15);
}

TEST(EnumerateTags, LengthBeyondSixteenBitsIsRefused) {
  struct Case {
    int16_t beats, divisions;
    bool refused;
  } cases[] = {{4, 2047, false}, {4, 2048, true}, {1, 8191, false}, {-4, 2048, false}, {-4, 2049, true}};
  for (const auto& c : cases) {
    TagRecords t;
    fermino::Run& run = *t.run;
    TwoParts(run, 1);
    run.attributes[1].divisions = c.divisions;
    run.measures[1].beats = c.beats;
    run.measures[1].beattype = 4;
    t.Add("<part>");
    if (c.refused) {
      EXPECT_THROW(EnumerateTags(run), CapacityError) << c.beats << " " << c.divisions;
    } else {
      EnumerateTags(run);
      EXPECT_EQ(run.measures[1].measuredur[1], c.beats * c.divisions) << c.beats << " " << c.divisions;
    }
  }
}

TEST(EnumerateTags, TheLastRecordIsOfferedOnlyWhenAHandlerStopsOnIt) {
  // A block without its end: the handler stops on the last record, which the
  // measure handler then sees.
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoParts(run, 2);
  t.Add("<attributes>");
  t.Add("<time>");
  t.Add("<beats>", "3");
  t.Add("<bar-style>", "light-light");
  for (Tag n = t.run->q.first; n != nullptr; n = n->next) n->measure = 2;
  EnumerateTags(run);
  EXPECT_EQ(run.measures[2].beats, 3);
  EXPECT_EQ(run.measures[2].pmxbarstyle.view(), " Rd ");

  // Without a handler the last record is never taken up.
  TagRecords u;
  TwoParts(*u.run, 2);
  u.Add("<repeat>", {}, {{"direction", "forward"}});
  u.Add("<bar-style>", "light-light");
  EnumerateTags(*u.run);
  EXPECT_EQ(u.run->measures[1].pmxrepeat.view(), " Rl ");
  EXPECT_EQ(u.run->measures[1].pmxbarstyle.view(), "");
}

TEST(EnumerateTags, FirstBlockChildrenAreWalkedOneByOne) {
  // A block already read as the part's first: the walk takes up its records
  // itself, so they reach the measure handler (and a bar-style among them
  // is taken), but its divisions are not read again.
  TagRecords t;
  fermino::Run& run = *t.run;
  TwoParts(run, 1);
  run.attributes[1].divisions = 2;
  const Tag first = t.Add("<attributes>");
  first->done = true;
  t.Add("<divisions>", "8");
  t.Add("<bar-style>", "light-light");
  t.Add("</attributes>");
  t.Add("</score-partwise>");
  EnumerateTags(run);
  EXPECT_EQ(run.attributes[1].divisions, 2);
  EXPECT_EQ(run.measures[1].pmxbarstyle.view(), " Rd ");
}

TEST(EnumerateTags, MoreMeasuresThanTheStoreIsRefused) {
  TagRecords t;
  TwoParts(*t.run, 400);
  t.Add("<part>");
  EXPECT_THROW(EnumerateTags(*t.run), CapacityError);
}

// A piano part (linear staves 0 and 1, divisions 2, 4/4). Measure 2: right
// hand notes 1..4, a backup, left-hand notes 5 and 6, a G clef for staff 2,
// left-hand notes 7 and 8.
TEST(ScorePassFixture, ClefChangeAfterTheLatestNote) {
  Scored s("clef_changes.xml");
  EXPECT_EQ(s.R(1, 0, 1, 5).clef, 'b');
  EXPECT_EQ(s.R(1, 0, 2, 5).clef, 'b');
  EXPECT_EQ(s.R(1, 0, 2, 6).clef, 'b');
  EXPECT_EQ(s.R(1, 0, 2, 6).clefchange, 't');
  EXPECT_EQ(s.R(1, 0, 2, 7).clef, 't');
  EXPECT_EQ(s.R(1, 0, 2, 8).clef, 't');
  for (int note : {5, 7, 8}) EXPECT_EQ(s.R(1, 0, 2, note).clefchange, 0) << note;
  for (int note = 1; note <= 4; ++note) {
    EXPECT_EQ(s.R(0, 0, 2, note).clef, 't');
    EXPECT_EQ(s.R(0, 0, 2, note).clefchange, 0);
  }
  EXPECT_NE(s.console.text().find("\n clefsign, clefline, otherclef, pmxsymbol : G    2t"),
            std::string::npos);
}

// Measure 3: the left hand has voices 5 and 6; an F clef is read after note 6
// of voice 5, which ends at division 4; the half note 9 of voice 6 ends there
// too and carries the copy.
TEST(ScorePassFixture, ClefChangeCopiedIntoTheSecondVoice) {
  Scored s("clef_changes.xml");
  EXPECT_EQ(s.R(1, 0, 3, 6).to, 4);
  EXPECT_EQ(s.R(1, 0, 3, 6).clefchange, 'b');
  EXPECT_EQ(s.R(1, 1, 3, 9).to, 4);
  EXPECT_EQ(s.R(1, 1, 3, 9).clefchange, 'b');
  EXPECT_EQ(s.R(1, 1, 3, 10).clef, 'b');
  EXPECT_EQ(s.R(1, 0, 3, 7).clef, 'b');
  ASSERT_GE(s.run->countclef, 1);
  EXPECT_EQ(s.run->clefcopies[1].ps, 1);
  EXPECT_EQ(s.run->clefcopies[1].measure, 3);
  EXPECT_EQ(s.run->clefcopies[1].before, 4);
}

// Measure 4 opens with a G clef before any note. The latest note walked is
// note 10 of measure 3, the last note of voice slot 1 on the left hand: the
// change stands after it, just before the bar line, and the left hand of
// measure 4 is read in the new clef.
TEST(ScorePassFixture, ClefChangeBeforeTheFirstNoteOfTheMeasure) {
  Scored s("clef_changes.xml");
  EXPECT_EQ(s.R(1, 1, 3, 10).clefchange, 't');
  EXPECT_EQ(s.R(1, 0, 3, 8).clefchange, 0);
  EXPECT_EQ(s.R(1, 0, 4, 5).clef, 't');
  EXPECT_EQ(s.R(1, 1, 4, 0).clefchange, 0);
  EXPECT_EQ(s.run->lastclef[1], 't');
  EXPECT_EQ(s.run->countclef, 1);
}

// Two parts with 1 sharp from measure 1; both change to 3 sharps in measure
// 3 and to 0 in measure 4 (a key of its own); part 2 alone gives 2 flats
// in measure 5.
TEST(ScorePassFixture, KeysCarryOver) {
  Scored s("keys.xml");
  const int16_t want[6][3] = {{}, {0, 1, 1}, {0, 1, 1}, {0, 3, 3}, {0, 0, 0}, {0, 0, -2}};
  for (int m = 1; m <= 5; ++m) {
    EXPECT_EQ(s.run->measures[m].keys[1], want[m][1]) << m;
    EXPECT_EQ(s.run->measures[m].keys[2], want[m][2]) << m;
  }
  EXPECT_EQ(s.run->attributes[1].fifths, 0);
  EXPECT_EQ(s.run->attributes[2].fifths, -2);
}

// Part 1 changes from 2 to 4 divisions and both parts to 3/4 in measure 3;
// part 2 keeps 1 division. Every measure of part 1 is measured in 4, and
// its earlier notes are read in 4 as well.
TEST(ScorePassFixture, MeasureLengthsAfterADivisionsChange) {
  Scored s("divisions.xml");
  const auto& m = s.run->measures;
  EXPECT_EQ(s.run->attributes[1].divisions, 4);
  EXPECT_EQ(s.run->attributes[2].divisions, 1);
  EXPECT_EQ(m[3].beats, 3);
  EXPECT_EQ(m[3].beattype, 4);
  EXPECT_EQ(s.run->attributes[1].beats, 4);
  const int16_t want[4][3] = {{}, {0, 16, 4}, {0, 16, 4}, {0, 12, 3}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m[i].measuredur[1], want[i][1]) << i;
    EXPECT_EQ(m[i].measuredur[2], want[i][2]) << i;
  }
  EXPECT_EQ(s.R(0, 0, 1, 1).duration, 4);
  // The notes of measure 3 keep their own durations.
  EXPECT_EQ(s.R(0, 0, 3, 1).duration, 4);
  EXPECT_EQ(s.R(1, 0, 3, 1).duration, 3);
}

TEST(ScorePassFixture, RepeatsEndingsAndDoubleBars) {
  Scored s("barlines.xml");
  struct Want {
    const char* repeat;
    const char* ending;
    const char* barstyle;
  } want[] = {{}, {" Rl ", "", ""},   {" Rr ", " V1 ", ""}, {"", " V2b ", ""},
              {" Rr ", "Vx ", ""}, {"", "", " Rd "}, {"", "", ""}};
  for (int i = 1; i <= 6; ++i) {
    const MeasureDesc& m = s.run->measures[i];
    EXPECT_EQ(m.pmxrepeat.view(), want[i].repeat ? want[i].repeat : "") << i;
    EXPECT_EQ(m.pmxending.view(), want[i].ending ? want[i].ending : "") << i;
    EXPECT_EQ(m.pmxbarstyle.view(), want[i].barstyle ? want[i].barstyle : "") << i;
  }
}

// Verse 1: Hal (begin), lo (end), du (single), then Ah without syllabic;
// the third note also has verse 2, the fourth verse 3 (middle) before its
// notations.
TEST(ScorePassFixture, Verses) {
  SmallSet withL = 0;
  Incl(withL, kOptionL);
  Scored s("lyrics.xml", withL);
  EXPECT_EQ(s.run->verses[0][1].view(), "Hal-lo du Ah");
  EXPECT_EQ(s.run->verses[0][2].view(), "zwei ");
  EXPECT_EQ(s.run->verses[0][3].view(), "drei-");
  EXPECT_EQ(s.run->nstr[0], 3);
  // The note walks go on after their lyrics.
  EXPECT_EQ(s.R(0, 0, 1, 4).pitchnote, 'f');
  EXPECT_FALSE(s.R(0, 0, 1, 4).fermata.empty());
  EXPECT_EQ(s.R(0, 0, 2, 1).pitchnote, 'g');

  Scored without("lyrics.xml");
  for (const auto& verse : without.run->verses[0]) EXPECT_EQ(verse.view(), "");
  EXPECT_EQ(without.run->nstr[0], 0);
  EXPECT_EQ(without.R(0, 0, 1, 4).pitchnote, 'f');
}

TEST(EnumerateTags, VoicesBeyondTheThirdArePassedOver) {
  Scored s("five_voices.xml");
  // Voices 1, 2 and 3 take slots 0, 1 and 2; the notes of voices 4 and 5
  // (notes 4 and 5) would share slot 2 with voice 3 and are not stored.
  EXPECT_EQ(s.R(0, 0, 1, 1).pitchnote, 'c');
  EXPECT_EQ(s.R(0, 1, 1, 2).pitchnote, 'e');
  EXPECT_EQ(s.R(0, 2, 1, 3).pitchnote, 'g');
  EXPECT_EQ(s.R(0, 2, 1, 4).pitchnote, '\0');
  EXPECT_EQ(s.R(0, 2, 1, 5).pitchnote, '\0');
}

}  // namespace
}  // namespace fermino
