// Linear staves, the voice census and voice slots.
#include <gtest/gtest.h>

#include <memory>

#include "support/analysis_passes.h"
#include "frame/errors.h"

namespace fermino {
namespace {

using testing::AnalysedScore;
using testing::AnalysisFixture;
using testing::BuildVoiceMap;
using testing::Refusal;
using testing::Score;
using testing::Upto;

struct Staves {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  explicit Staves(std::initializer_list<int32_t> perpart) {
    for (int32_t n : perpart) {
      ++run->maxpart;
      run->staves[run->maxpart] = n;
      run->nostaves += n;
    }
    AllStaves(*run, run->staves);
  }
};

TEST(AllStaves, PartsInOrderStaffOneFirst) {
  Staves s({2, 1});
  const fermino::Run& run = *s.run;
  EXPECT_EQ(run.psmap[0].part, 1);
  EXPECT_EQ(run.psmap[0].staff, 1);
  EXPECT_EQ(run.psmap[1].part, 1);
  EXPECT_EQ(run.psmap[1].staff, 2);
  EXPECT_EQ(run.psmap[2].part, 2);
  EXPECT_EQ(run.psmap[2].staff, 1);
  EXPECT_EQ(run.psmap[3].part, 0);  // entries after the last staff stay zero
}

TEST(AllStaves, LookupsOfPairsInAndOutOfTheTable) {
  Staves s({2, 1});
  struct Case {
    int32_t part, staff, lin, ind;
  };
  const Case cases[] = {
      {1, 1, 0, 0},  {1, 2, 1, 1},
      {2, 1, 2, 2},  {1, 3, 2, 2},  // staff the part lacks: the next part's staff / the bottom
      {2, 2, -1, 2},                // nothing follows the last part's staves
      {3, 1, -1, 2},                // a part without entries
      {0, 1, -1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(linstaff(*s.run, 3, c.part, c.staff), c.lin) << c.part << "/" << c.staff;
    EXPECT_EQ(StaffInd(*s.run, 3, c.part, c.staff), c.ind) << c.part << "/" << c.staff;
  }
}

TEST(AllStaves, RefusesAThirdStaffAndATwentyEighthStaff) {
  EXPECT_THROW(Staves({1, 3}), CapacityError);
  // 13 piano parts and one more staff fill the 27 linear staves exactly.
  EXPECT_NO_THROW(Staves({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}));
  EXPECT_THROW(Staves({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}), CapacityError);
}

TEST(Voice01, SlotsFollowTheAscendingVoicesOfTheMeasure) {
  Staves s({1});
  fermino::Run& run = *s.run;
  run.maxmeasure = 4;
  const SmallSet sets[] = {0, (1u << 1) | (1u << 2), (1u << 2) | (1u << 5),
                           (1u << 1) | (1u << 2) | (1u << 3), 1u << 2};
  // Before the map is built every voice is slot 2.
  EXPECT_EQ(VOICE01(run, 0, 1, 1), 2);
  for (int m = 1; m <= 4; ++m) run.voicemeasure[0][m] = sets[m];
  BuildVoiceMap(run);
  struct Case {
    int32_t measure, voice, slot;
  };
  const Case cases[] = {{1, 1, 0}, {1, 2, 1}, {2, 2, 0}, {2, 5, 1}, {3, 1, 0},
                        {3, 2, 1}, {3, 3, 2}, {4, 2, 0}, {4, 1, 2}, {1, 7, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(VOICE01(run, 0, c.voice, c.measure), c.slot) << c.measure << "/" << c.voice;
  }
  EXPECT_EQ(run.nvoices[0][3], 3);
}

TEST(Voicing, PianoStavesAndVoicesPerMeasure) {
  AnalysedScore s(AnalysisFixture("piano.xml"), Upto::kVoices);
  const fermino::Run& run = *s.run;
  EXPECT_EQ(run.voicemeasure[0][1], 1u << 1);
  EXPECT_EQ(run.voicemeasure[1][1], 1u << 5);
  EXPECT_EQ(run.voicemeasure[0][2], (1u << 1) | (1u << 2));
  EXPECT_EQ(run.voiceps[0], (1u << 1) | (1u << 2));
  EXPECT_EQ(run.voiceps[1], 1u << 5);
  EXPECT_EQ(run.nvoices[0][2], 2);
  EXPECT_EQ(run.nvoices[1][2], 1);
  EXPECT_EQ(VOICE01(run, 0, 2, 2), 1);
  EXPECT_EQ(VOICE01(run, 1, 5, 2), 0);  // voice 5 alone on the bass staff
  EXPECT_EQ(VOICE01(run, 0, 2, 1), 2);  // voice 2 does not occur in measure 1
}

// A measure of one staff whose notes carry the given voice lines.
std::string OneMeasure(std::initializer_list<std::string_view> notes) {
  std::string body;
  for (std::string_view n : notes) body += std::string(n) + "\n";
  return Score({"  <part-list>", "    <score-part id=\"P1\">", "    </score-part>",
                "  </part-list>", "  <part id=\"P1\">", "    <measure number=\"1\">",
                "      <attributes>", "        <divisions>1</divisions>", "        <time>",
                "          <beats>4</beats>", "          <beat-type>4</beat-type>",
                "        </time>", "      </attributes>", body, "    </measure>", "  </part>"});
}

std::string Note(int voice, int staff = 1) {
  return "      <note>\n        <rest/>\n        <duration>1</duration>\n        <voice>" +
         std::to_string(voice) + "</voice>\n        <staff>" + std::to_string(staff) +
         "</staff>\n      </note>";
}

TEST(Voicing, ForwardsGraceNotesAndChordMembersCount) {
  const std::string forward =
      "      <forward>\n        <duration>1</duration>\n        <voice>3</voice>\n      </forward>";
  const std::string grace =
      "      <note>\n        <grace/>\n        <rest/>\n        <voice>4</voice>\n      </note>";
  const std::string chord =
      "      <note>\n        <chord/>\n        <rest/>\n        <duration>1</duration>\n"
      "        <voice>6</voice>\n      </note>";
  AnalysedScore s(OneMeasure({Note(1), forward, grace, chord}), Upto::kVoices);
  EXPECT_EQ(s.run->voicemeasure[0][1], (1u << 1) | (1u << 3) | (1u << 4) | (1u << 6));
}

TEST(Voicing, RefusesWhatTheVoiceTablesCannotHold) {
  // Voice numbers outside 1..31, also an empty voice text (voice 0).
  EXPECT_EQ(Refusal(OneMeasure({Note(0)}), Upto::kVoices),
            "voice number 0 in measure 1 of part 1 (voice numbers 1..31)");
  EXPECT_EQ(Refusal(OneMeasure({Note(32)}), Upto::kVoices),
            "voice number 32 in measure 1 of part 1 (voice numbers 1..31)");
  EXPECT_EQ(Refusal(OneMeasure({Note(31)}), Upto::kVoices), "");
  // A sixth voice on one staff in one measure.
  EXPECT_EQ(Refusal(OneMeasure({Note(1), Note(2), Note(3), Note(4), Note(5)}), Upto::kVoices), "");
  EXPECT_EQ(
      Refusal(OneMeasure({Note(1), Note(2), Note(3), Note(4), Note(5), Note(6)}), Upto::kVoices),
      "more than 5 voices on one staff in one measure (limit 5)");
  // Staff 2 of the only part, which has one staff: no linear staff at all.
  EXPECT_EQ(Refusal(OneMeasure({Note(1, 2)}), Upto::kVoices),
            "a note of part 1 on staff 2, a staff the part does not have");
}

}  // namespace
}  // namespace fermino
