// The PMX body on score stores built by hand: the order of measures, staves
// and voice lines, comment lines, key and meter changes, the upbeat, voltas
// and repeats, invisible rests, the end of a first voice, the measure limit.
// Whole conversions of small scores, compared byte for byte, follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "frame/console.h"
#include "frame/errors.h"
#include "frame/files.h"
#include "frame/run.h"
#include "support/golden.h"
#include "support/harness.h"
#include "writer/body.h"

namespace fermino {
namespace {

using testing::ScratchDir;

// A pitched note of the given length with stem up.
NoteDesc N(char step, int16_t octave, int16_t duration) {
  NoteDesc nd;
  nd.pitchnote = step;
  nd.pitchoctave = octave;
  nd.duration = duration;
  nd.stem = 'u';
  nd.clef = 't';
  return nd;
}

NoteDesc R(int16_t duration) {
  NoteDesc nd;
  nd.rest = 'r';
  nd.duration = duration;
  return nd;
}

// A score store as the analysis leaves it: parts and staves, one meter for
// every measure, and voices laid out note by note.
struct Score {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  ScratchDir dir;
  std::map<std::pair<int32_t, int32_t>, int32_t> count;  // notes per (part, measure)

  // maxmeasure measures of beats/beattype with divisions per quarter in every part.
  Score(int32_t measures, int16_t divisions, int16_t beats, int16_t beattype) {
    fermino::Run& x = *run;
    x.maxmeasure = measures;
    for (int32_t p = 1; p < 27; ++p) {
      x.attributes[p].divisions = divisions;
      x.attributes[p].beats = beats;
      x.attributes[p].beattype = beattype;
      x.attributes[p].measuredur = static_cast<int16_t>(beats * 4 * divisions / beattype);
    }
    for (int32_t m = 1; m <= measures; ++m) Meter(m, beats, beattype);
  }

  void AddPart(int32_t staves) {
    fermino::Run& x = *run;
    const int32_t p = ++x.maxpart;
    for (int32_t s = 1; s <= staves; ++s) x.psmap[x.nostaves++] = {p, s};
  }

  // The meter of measure m, and its length in every part.
  void Meter(int32_t m, int16_t beats, int16_t beattype) {
    MeasureDesc& md = run->measures[m];
    md.beats = beats;
    md.beattype = beattype;
    for (int32_t p = 1; p < 27; ++p) {
      md.measuredur[p] = beattype == 0 ? 0 : static_cast<int16_t>(beats * 4 * run->attributes[p].divisions / beattype);
    }
  }

  // Voice `voice` in slot `slot` of linear staff ps in measure m: the notes
  // one after another from division `start`, numbered on from the part's
  // notes already laid out in the measure.
  void Voice(int32_t ps, int32_t m, int32_t slot, int32_t voice, std::initializer_list<NoteDesc> notes,
             int16_t start = 1) {
    fermino::Run& x = *run;
    const int32_t part = x.psmap[ps].part, staff = x.psmap[ps].staff;
    int16_t t = start;
    for (NoteDesc nd : notes) {
      const int32_t n = ++count[{part, m}];
      nd.from = t;
      nd.to = static_cast<int16_t>(t + nd.duration - 1);
      t = static_cast<int16_t>(t + nd.duration);
      x.measures[m].voicetime[ps][slot] = static_cast<int16_t>(x.measures[m].voicetime[ps][slot] + nd.duration);
      x.notes.ref(ps, slot, m, n) = nd;
      if (slot == 0) {
        x.firstnote0[part][staff][m] = std::min(x.firstnote0[part][staff][m], n);
        x.lastnote0[part][staff][m] = n;
      } else if (slot == 1) {
        x.firstnote1[part][staff][m] = std::min(x.firstnote1[part][staff][m], n);
        x.lastnote1[part][staff][m] = n;
      }
      x.lastnoteall[part][staff][m] = n;
    }
    x.nvoices[ps][m] = std::max(x.nvoices[ps][m], slot + 1);
    x.voicemap[ps][m][slot] = voice;
  }

  // The body's bytes; the console keeps only what WritePMX printed.
  std::string Body() {
    auto f = New(dir.File("score.pmxprep"));
    EXPECT_TRUE(f);
    Rider r;
    Set(r, f.get(), 0);
    con.ClearText();
    WritePMX(*run, r);
    return std::string(f->bytes());
  }
};

TEST(Body, PianoWithTwoVoicesOnTheBassStaff) {
  Score s(1, 1, 4, 4);
  s.AddPart(2);
  s.Voice(0, 1, 0, 1, {N('c', 5, 2), N('e', 5, 2)});
  s.Voice(1, 1, 0, 5, {N('c', 3, 4)});
  s.Voice(1, 1, 1, 6, {N('g', 3, 2)}, 3);  // enters on beat 3
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 2| 5) 1\r\n"
            " c03u    //\r\n"
            "% ( 1| 2| 6) 1\r\n"
            " r2b  g23u    /\r\n"
            "% ( 1| 1| 1) 1\r\n"
            " c25u    e25u    /\r\n");
}

TEST(Body, ConsoleAroundTheBody) {
  Score s(1, 2, 2, 4);
  s.AddPart(1);
  s.AddPart(1);
  s.run->attributes[2].divisions = 8;
  s.Voice(0, 1, 0, 1, {N('c', 4, 4)});
  s.Voice(1, 1, 0, 1, {N('c', 4, 4)});
  s.Body();
  EXPECT_EQ(s.con.text(), "\nvor WritePMX\n\n Divisions : \n    1    2\n    2    8");
}

TEST(Body, StaffWithoutVoicesGetsOneLineOfInvisibleRests) {
  Score s(2, 1, 4, 4);
  s.AddPart(1);
  s.AddPart(1);
  s.Voice(0, 1, 0, 1, {R(4)});
  s.Voice(1, 1, 0, 1, {R(4)});
  s.Voice(1, 2, 0, 1, {R(4)});  // the top staff has nothing in measure 2
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 2| 1| 1) 1\r\n rp  /\r\n"
            "% ( 1| 1| 1) 1\r\n rp  /\r\n"
            "% ( 2| 1| 1) 2\r\n rp  /\r\n"
            "% ( 1| 1| 0) 2\r\n r0b  /\r\n");
}

TEST(Body, EmptyBottomStaffCarriesTheMarksOfItsMeasure) {
  // The bass staff is empty in measures 2 and 3: its line takes the meter
  // change, volta and left repeat of measure 2 and the bar style and right
  // repeat of measure 3. Measure 3 keeps the meter changed in measure 2,
  // measure 4 changes back.
  Score s(4, 1, 4, 4);
  s.AddPart(2);
  s.Meter(2, 3, 4);
  s.Meter(3, 3, 4);
  s.run->measures[2].pmxending = " V1 ";
  s.run->measures[2].pmxrepeat = " Rl ";
  s.run->measures[3].pmxbarstyle = " Rd ";
  s.run->measures[3].pmxrepeat = " Rr ";
  for (int32_t m = 1; m <= 4; ++m) s.Voice(0, m, 0, 1, {R(m == 2 || m == 3 ? 3 : 4)});
  s.Voice(1, 1, 0, 5, {R(4)});
  s.Voice(1, 4, 0, 5, {R(4)});
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 2| 5) 1\r\n rp  /\r\n"
            "% ( 1| 1| 1) 1\r\n rp  /\r\n"
            "% ( 1| 2| 0) 2\r\n\r\nm3/4/3/4 \r\n V1  Rl  r2b r4b  /\r\n"
            "% ( 1| 1| 1) 2\r\n rp  /\r\n"
            "% ( 1| 2| 0) 3\r\n r2b r4b  Rd \r\n Rr  /\r\n"
            "% ( 1| 1| 1) 3\r\n rp  /\r\n"
            "% ( 1| 2| 5) 4\r\n\r\nm4/4/4/4 \r\n rp  /\r\n"
            "% ( 1| 1| 1) 4\r\n rp  /\r\n");
}

TEST(Body, EmptyStaffInTheUpbeatHoldsTheUpbeat) {
  // The upbeat is counted in the first part's divisions; the lower part's
  // empty line holds it in its own divisions (floor), nothing when the first
  // part has no divisions.
  struct Case {
    int32_t pickup;
    int16_t div1, div2;
    const char* rests;
  };
  for (const Case& c : {Case{1, 1, 1, " r4b "}, Case{2, 2, 4, " r4b "}, Case{6, 4, 2, " r4b r8b "},
                        Case{3, 2, 1, " r4b "}, Case{3, 1, 2, " r2b r4b "}, Case{1, 0, 1, ""}}) {
    SCOPED_TRACE(c.pickup * 10000 + c.div1 * 100 + c.div2);
    Score s(1, 1, 4, 4);
    s.AddPart(1);
    s.AddPart(1);
    s.run->attributes[1].divisions = c.div1;
    s.run->attributes[2].divisions = c.div2;
    s.run->attributes[1].pickup = c.pickup;
    NoteDesc forward = R(1);  // no rest: without divisions it has no duration digit
    forward.blind = 'b';
    s.Voice(0, 1, 0, 1, {forward});
    const std::string body = s.Body();
    EXPECT_EQ(body.substr(0, body.find("% ( 1| 1| 1) 0")), "\r\n% ( 2| 1| 0) 0\r\n" + std::string(c.rests) + " /\r\n");
  }
}

TEST(Body, UpbeatMeterOnlyWhereItRestoresTheHeadersMeter) {
  // 4/4 with an upbeat of one quarter (measure 1 spells 1/4); the lines
  // between measure 2's comment line and its rest.
  struct Case {
    int16_t beats, beattype;  // of measure 2
    const char* lines;
  };
  for (const Case& c : {Case{4, 4, "\r\nm4/4/4/4 \r\nm4/4/0/0 \r\n"}, Case{0, 4, "m4/4/0/0 \r\n"},
                        Case{4, 0, "m4/4/0/0 \r\n"}, Case{8, 8, "\r\nm8/8/8/8 \r\nm4/4/0/0 \r\n"},
                        Case{3, 4, "\r\nm3/4/3/4 \r\n"}, Case{2, 2, "\r\nm2/2/2/2 \r\nm4/4/0/0 \r\n"}}) {
    SCOPED_TRACE(c.beats * 100 + c.beattype);
    Score s(2, 1, 4, 4);
    s.AddPart(1);
    s.run->attributes[1].pickup = 1;
    s.Meter(1, 1, 4);
    s.Meter(2, c.beats, c.beattype);
    s.Voice(0, 1, 0, 1, {R(1)});
    s.Voice(0, 2, 0, 1, {R(4)});
    const std::string body = s.Body();
    const std::string comment = "% ( 1| 1| 1) 1\r\n";
    const size_t from = body.find(comment) + comment.size();
    EXPECT_EQ(body.substr(from, body.rfind(" r") - from), c.lines);
  }
}

TEST(Body, VoiceWithNothingWrittenIsFilledWithInvisibleRests) {
  // Slot 0's only record holds neither pitch nor rest (an unpitched note
  // without display step): its line still holds the measure and ends as a
  // first voice line does.
  Score s(1, 1, 4, 4);
  s.AddPart(1);
  NoteDesc unpitched;
  unpitched.duration = 4;
  s.Voice(0, 1, 0, 1, {unpitched});
  s.Voice(0, 1, 1, 2, {N('e', 4, 4)});
  s.run->measures[1].pmxbarstyle = " Rd ";
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 1| 1) 1\r\n r0b  Rd  //\r\n"
            "% ( 1| 1| 2) 1\r\n e04u    /\r\n");
}

TEST(Body, MeasureLimit) {
  for (const auto& [limit, last] : {std::pair{2, 2}, {3, 3}, {7, 3}, {0, 3}}) {
    SCOPED_TRACE(limit);
    Score s(3, 1, 4, 4);
    s.AddPart(1);
    for (int32_t m = 1; m <= 3; ++m) s.Voice(0, m, 0, 1, {R(4)});
    s.run->uptomeasure = limit;
    const std::string body = s.Body();
    std::string expected = "\r\n";
    for (int32_t m = 1; m <= last; ++m) expected += "% ( 1| 1| 1) " + std::to_string(m) + "\r\n rp  /\r\n";
    EXPECT_EQ(body, expected);
    EXPECT_EQ(s.run->maxmeasure, last);
  }
}

TEST(Body, UpbeatMeasureIsNumberedZeroAndNotFilled) {
  Score s(2, 1, 4, 4);
  s.AddPart(1);
  s.run->attributes[1].pickup = 1;
  s.Voice(0, 1, 0, 1, {N('g', 4, 1)});
  s.Voice(0, 2, 0, 1, {N('c', 5, 2)});
  s.Voice(0, 2, 1, 2, {N('e', 4, 4)});
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 1| 1) 0\r\n"
            " g44u    /\r\n"
            "% ( 1| 1| 1) 1\r\n"
            "m4/4/0/0 \r\n"
            " c25u    r2b  //\r\n"
            "% ( 1| 1| 2) 1\r\n"
            " e04u    /\r\n");
}

TEST(Body, MeterChangeOnTheFirstVoiceLineOfTheBottomStaff) {
  Score s(2, 1, 4, 4);
  s.AddPart(2);
  s.Meter(2, 3, 4);
  s.Voice(0, 1, 0, 1, {R(4)});
  s.Voice(1, 1, 0, 5, {R(4)});
  s.Voice(0, 2, 0, 1, {R(3)});
  s.Voice(1, 2, 0, 5, {N('c', 3, 3)});
  s.Voice(1, 2, 1, 6, {R(3)});
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 2| 5) 1\r\n rp  /\r\n"
            "% ( 1| 1| 1) 1\r\n rp  /\r\n"
            "% ( 1| 2| 5) 2\r\n"
            "\r\n"
            "m3/4/3/4 \r\n"
            " c2d3u    //\r\n"
            "% ( 1| 2| 6) 2\r\n rp  /\r\n"  // the rest fills the new measure length
            "% ( 1| 1| 1) 2\r\n rp  /\r\n");
  EXPECT_EQ(std::string(s.run->measures[2].pmxmeter), "m3/4/3/4 ");
  EXPECT_EQ(s.run->attributes[1].measuredur, 3);
  EXPECT_EQ(s.run->measures[2].measuredur[1], 3);
  const std::string& con = s.con.text();
  const std::string line = "\n measure, meterchange :     2m3/4/3/4 ";
  ASSERT_NE(con.find(line), std::string::npos);
  EXPECT_EQ(con.find(line, con.find(line) + 1), std::string::npos);  // printed once
}

TEST(Body, MeterChangeSetsTheLengthOfEveryPart) {
  Score s(2, 2, 4, 4);
  s.AddPart(1);
  s.AddPart(1);
  s.run->attributes[1].divisions = 4;
  s.Meter(2, 6, 8);
  s.Voice(0, 2, 0, 1, {R(12)});
  s.Voice(1, 2, 0, 1, {R(6)});
  s.Body();
  EXPECT_EQ(s.run->attributes[1].measuredur, 12);  // 6 x 4 x 4 DIV 8
  EXPECT_EQ(s.run->attributes[2].measuredur, 6);
  EXPECT_EQ(s.run->measures[2].measuredur[1], 12);
  EXPECT_EQ(s.run->measures[2].measuredur[2], 6);
}

TEST(Body, MeasureWithoutMeterKeepsTheMeterInForce) {
  // Measures 2 and 3 spell no meter (no beat type; no beats): no meter line,
  // their voices are filled to the length in force, and measure 4 is no
  // change. Measure 5 changes to 3/4.
  Score s(5, 1, 4, 4);
  s.AddPart(1);
  s.Meter(2, 5, 0);
  s.Meter(3, 0, 4);
  s.Meter(5, 3, 4);
  s.Voice(0, 1, 0, 1, {R(4)});
  s.Voice(0, 2, 0, 1, {R(4)});
  s.Voice(0, 3, 0, 1, {N('c', 4, 1)});
  s.Voice(0, 4, 0, 1, {R(4)});
  s.Voice(0, 5, 0, 1, {R(3)});
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 1| 1) 1\r\n rp  /\r\n"
            "% ( 1| 1| 1) 2\r\n rp  /\r\n"
            "% ( 1| 1| 1) 3\r\n c44u    r2b r4b  /\r\n"
            "% ( 1| 1| 1) 4\r\n rp  /\r\n"
            "% ( 1| 1| 1) 5\r\n\r\nm3/4/3/4 \r\n rp  /\r\n");
  EXPECT_TRUE(s.run->measures[2].pmxmeter.empty());
  EXPECT_TRUE(s.run->measures[3].pmxmeter.empty());
  EXPECT_EQ(s.run->measures[2].measuredur[1], 4);
  EXPECT_EQ(s.run->measures[3].measuredur[1], 4);
  EXPECT_EQ(s.run->attributes[1].measuredur, 3);
}

TEST(Body, VoltaAndLeftRepeatOnTheFirstVoiceLineOfTheBottomStaff) {
  Score s(1, 1, 4, 4);
  s.AddPart(2);
  s.run->measures[1].pmxending = " V1 ";
  s.run->measures[1].pmxrepeat = " Rl ";
  s.Voice(0, 1, 0, 1, {R(4)});
  s.Voice(1, 1, 0, 5, {R(4)});
  s.Voice(1, 1, 1, 6, {R(4)});
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 2| 5) 1\r\n V1  Rl  rp  //\r\n"
            "% ( 1| 2| 6) 1\r\n rp  /\r\n"
            "% ( 1| 1| 1) 1\r\n rp  /\r\n");
}

TEST(Body, KeyChangesOfAOnePartScore) {
  Score s(4, 1, 4, 4);
  s.AddPart(1);
  const int16_t keys[] = {0, 0, 0, 2, -3};
  for (int32_t m = 1; m <= 4; ++m) {
    s.run->measures[m].keys[1] = keys[m];
    s.Voice(0, m, 0, 1, {R(4)});
  }
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 1| 1) 1\r\n rp  /\r\n"
            "% ( 1| 1| 1) 2\r\n rp  /\r\n"
            "K+0+2\r\n\r\n"
            "% ( 1| 1| 1) 3\r\n rp  /\r\n"
            "K+0-3\r\n\r\n"
            "% ( 1| 1| 1) 4\r\n rp  /\r\n");
  EXPECT_EQ(s.run->mkeys[1], -3);
}

TEST(Body, KeyChangesOfTwoParts) {
  Score s(4, 1, 4, 4);
  s.AddPart(1);
  s.AddPart(1);
  s.run->akeys[1] = 2;  // a transposing instrument above a C part
  const int16_t keys[][3] = {{0, 0, 0}, {0, 2, 0}, {0, 2, 0}, {0, 3, 1}, {0, 3, 3}};
  for (int32_t m = 1; m <= 4; ++m) {
    s.run->measures[m].keys[1] = keys[m][1];
    s.run->measures[m].keys[2] = keys[m][2];
    s.Voice(0, m, 0, 1, {R(4)});
    s.Voice(1, m, 0, 1, {R(4)});
  }
  EXPECT_EQ(s.Body(),
            "\r\n"
            "Ki2+0+2\r\n"  // measure 1: the key line alone
            "% ( 2| 1| 1) 1\r\n rp  /\r\n% ( 1| 1| 1) 1\r\n rp  /\r\n"
            "% ( 2| 1| 1) 2\r\n rp  /\r\n% ( 1| 1| 1) 2\r\n rp  /\r\n"
            "K+0+1\r\nKi2+0+3\r\n"
            "% ( 2| 1| 1) 3\r\n rp  /\r\n% ( 1| 1| 1) 3\r\n rp  /\r\n"
            "K+0+3\r\n\r\n"  // both parts in the same key: an empty key line
            "% ( 2| 1| 1) 4\r\n rp  /\r\n% ( 1| 1| 1) 4\r\n rp  /\r\n");
}

TEST(Body, TwoVoiceLinesAStaffAtMost) {
  // Voices 1 and 2 hold the measure; voice 3 stands in slot 2, a fourth
  // voice shares it. Only slots 0 and 1 are written, the first ending " //";
  // the console names the staff while a voice is still dropped (a merged
  // third voice is written in slot 1's line).
  struct Case {
    int32_t voices;
    bool merged;
    const char* console;  // the voices of the dropped line, "" for none
  };
  const std::string dropped = "\n more than 2 voices, lines dropped : staff, measure, voices     0    1";
  for (const Case& c : {Case{3, false, "    3"}, Case{3, true, ""}, Case{4, true, "    4"}, Case{4, false, "    4"}}) {
    SCOPED_TRACE(c.voices * 10 + c.merged);
    Score s(1, 1, 4, 4);
    s.AddPart(1);
    s.Voice(0, 1, 0, 1, {N('c', 5, 4)});
    s.Voice(0, 1, 1, 2, {N('e', 4, 4)});
    s.Voice(0, 1, 2, 3, {N('g', 4, 2), N('a', 4, 2)});
    s.run->nvoices[0][1] = c.voices;
    if (c.voices == 4) s.run->voicemap[0][1][3] = 4;
    if (c.merged) s.run->merged[0][1] = MergedVoice{.third = 1u << 3, .own = 1u << 2, .hidden = 0, .slot = 1};
    EXPECT_EQ(s.Body(),
              "\r\n"
              "% ( 1| 1| 1) 1\r\n c05u    //\r\n"
              "% ( 1| 1| 2) 1\r\n e04u    /\r\n");
    const std::string& con = s.con.text();
    const size_t at = con.find(dropped);
    EXPECT_EQ(at == std::string::npos ? "" : con.substr(at + dropped.size(), 5), c.console) << con;
  }
}

TEST(Body, LineWhoseLastRecordWritesNothingIsEnded) {
  // Slot 0 ends with a grace chord member (written as nothing), slot 1
  // with a record that holds neither pitch nor rest.
  Score s(1, 1, 4, 4);
  s.AddPart(1);
  NoteDesc member = N('e', 5, 0);
  member.grace = -1;
  member.chord = 'z';
  s.Voice(0, 1, 0, 1, {N('c', 5, 4), member});
  s.Voice(0, 1, 1, 2, {N('a', 4, 4), NoteDesc{}});
  EXPECT_EQ(s.Body(),
            "\r\n"
            "% ( 1| 1| 1) 1\r\n c05u    //\r\n"
            "% ( 1| 1| 2) 1\r\n a04u    /\r\n");
}

TEST(Body, EachVoiceLineHasItsOwnTuplet) {
  // A triplet of quarters (12 divisions a quarter) starts on voice 1 in
  // measure 1 and has no stop; its later notes are right only there, not in
  // measure 2 nor in voice 2.
  auto triplet = [](char step, const char* tuplettype) {
    NoteDesc nd = N(step, 5, 8);
    nd.actual = 3;
    nd.normal = 2;
    nd.type = "quarter";
    nd.tuplettype = tuplettype;
    return nd;
  };
  for (const bool nextMeasure : {true, false}) {
    Score s(2, 12, 2, 4);
    s.AddPart(1);
    s.Voice(0, 1, 0, 1, {triplet('c', "start"), triplet('d', ""), triplet('e', "")});
    if (nextMeasure) {
      s.Voice(0, 2, 0, 1, {triplet('g', ""), N('a', 5, 16)});
    } else {
      s.Voice(0, 1, 1, 2, {triplet('g', ""), N('a', 4, 16)});
    }
    std::string refusal;
    try {
      s.Body();
    } catch (const CapacityError& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, std::string("refused: measure ") + (nextMeasure ? "2" : "1") +
                           " of part 1: a tuplet note whose tuplet is not written (its start is missing or invisible)");
  }
}

// ---- whole conversions: the output file byte for byte --------------------

namespace golden {

using testing::ConvertFixture;

struct Case {
  const char* score;    // tests/fixtures/body/<score>.xml, expected <score>.pmx
  const char* options;  // option token and measure limit of the command line
};

// piano: two staves, a second voice entering late on the bass staff, a
// voice ending early, a light-light bar line with a right repeat.
// upbeat_changes: an upbeat, a left repeat, a key and a meter change,
// voltas. two_parts: different keys per part and a key change in both, a
// forward, measure limit 2 of 3. three_voices: three voices on one staff.
// empty_staves: a piano whose bass staff is empty in two measures, one
// with a meter change and a left repeat, one with a light-light bar line
// and a right repeat, and whose treble staff is empty in another.
// upbeat_meter: an upbeat whose lower part is silent, in other divisions,
// and a real meter change in the measure after it. zero_forward: a forward
// of no length. grace_tie: a grace run whose last note is tied to the main
// note. unpitched: an unpitched note without display step.
const Case kCases[] = {
    {"piano", ""},
    {"upbeat_changes", ""},
    {"two_parts", "- 2"},
    {"three_voices", ""},
    {"empty_staves", ""},
    {"upbeat_meter", ""},
    {"zero_forward", ""},
    {"grace_tie", ""},
    {"unpitched", ""},
};

TEST(BodyGolden, WholeOutputFiles) {
  for (const Case& c : kCases) {
    const std::string score = std::string("body/") + c.score;
    testing::ExpectOutputFile(score + ".xml", c.options, score + ".pmx");
  }
}

TEST(BodyGolden, ConsoleOfThePianoBody) {
  const auto o = ConvertFixture("body/piano.xml");
  ASSERT_EQ(o.status, 0) << o.console;
  const std::string body =
      "\nvor WritePMX\n"
      "\nFillrests: notefrom. noteto     3    3"
      "\n    1    1    1    3"
      "\ndivisions :     1duration :     2pmx-decomposition :  r2b "
      "\n    1    1 note delta : "
      "\n    3    0"
      "\nFillrests: notefrom. noteto     1    1"
      "\n    2    0    0    1"
      "\n    0    2 note delta : "
      "\n    1    3"
      "\ndivisions :     1duration :     3pmx-decomposition :  r2b r4b "
      "\n Divisions : "
      "\n    1    1"
      "\n11: nach WritePMX";
  EXPECT_NE(o.console.find(body), std::string::npos) << o.console;
}

TEST(BodyGolden, MeterChangeOnTheConsole) {
  const auto o = ConvertFixture("body/upbeat_changes.xml");
  ASSERT_EQ(o.status, 0) << o.console;
  EXPECT_NE(o.console.find("\n measure, meterchange :     2m3/4/3/4 \n measure, meterchange :     3m2/4/2/4 "),
            std::string::npos)
      << o.console;
}

}  // namespace golden
}  // namespace
}  // namespace fermino
