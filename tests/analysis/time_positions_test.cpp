// Time positions of the notes, voice times, measure lengths and the meters
// read from them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/analysis_passes.h"

namespace fermino {
namespace {

using testing::AnalysedScore;
using testing::AnalysisFixture;
using testing::Score;
using testing::Upto;

struct Span {
  int16_t from, to, time;
};

std::vector<Span> Spans(const AnalysedScore& s, int32_t measure) {
  std::vector<Span> r;
  for (Tag n : s.records()) {
    if (n->tag == "<note>" && n->measure == measure) r.push_back({n->from, n->to, n->time});
  }
  return r;
}

void ExpectSpans(const AnalysedScore& s, int32_t measure, const std::vector<Span>& want) {
  const std::vector<Span> got = Spans(s, measure);
  ASSERT_EQ(got.size(), want.size()) << "measure " << measure;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].from, want[i].from) << "measure " << measure << " note " << i + 1;
    EXPECT_EQ(got[i].to, want[i].to) << "measure " << measure << " note " << i + 1;
    EXPECT_EQ(got[i].time, want[i].time) << "measure " << measure << " note " << i + 1;
  }
}

void ExpectMeter(const fermino::Run& run, int32_t measure, int16_t beats, int16_t beattype) {
  EXPECT_EQ(run.measures[measure].beats, beats) << "measure " << measure;
  EXPECT_EQ(run.measures[measure].beattype, beattype) << "measure " << measure;
}

TEST(Progress, ChordsGraceNotesAndForwards) {
  AnalysedScore s(AnalysisFixture("one_part.xml"), Upto::kTime);
  // Chord members share the span of the note before them, with the running
  // time as their time; a grace note keeps zeros.
  ExpectSpans(s, 1, {{1, 1, 1}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {0, 0, 0}, {3, 3, 3}});
  // A forward of 2 between two quarters.
  ExpectSpans(s, 2, {{1, 1, 1}, {2, 3, 3}, {4, 4, 4}, {0, 0, 0}, {0, 0, 0}});
  ExpectSpans(s, 3, {{0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  const fermino::Run& run = *s.run;
  EXPECT_EQ(run.measures[2].lastto, 4);
  EXPECT_EQ(run.measures[2].voicetime[0][0], 4);
  ExpectMeter(run, 1, 3, 4);
  ExpectMeter(run, 2, 4, 4);  // the length, not the written meter
  ExpectMeter(run, 3, 3, 4);
}

TEST(Progress, TwoStavesTwoVoicesAndBackups) {
  AnalysedScore s(AnalysisFixture("piano.xml"), Upto::kTime);
  const fermino::Run& run = *s.run;
  ExpectSpans(s, 1, {{1, 2, 2}, {3, 4, 4}, {5, 6, 6}, {7, 8, 8}, {1, 4, 4}, {5, 8, 8}});
  ExpectSpans(s, 2, {{1, 4, 4}, {5, 8, 8}, {1, 2, 2}, {3, 4, 4}, {5, 6, 6}, {7, 8, 8}, {1, 8, 8}});
  EXPECT_EQ(run.measures[1].voicetime[0][0], 8);
  EXPECT_EQ(run.measures[1].voicetime[1][0], 8);  // voice 5 is slot 0 of the bass staff
  EXPECT_EQ(run.measures[2].voicetime[0][1], 8);  // voice 2, slot 1
  EXPECT_EQ(run.measures[1].lastto, 8);
  EXPECT_EQ(run.measures[2].lastto, 8);
  ExpectMeter(run, 1, 4, 4);
  // Measure 3 ends on the upper staff: its length stays 0.
  EXPECT_EQ(run.measures[3].lastto, 0);
  ExpectMeter(run, 3, 0, 4);
}

TEST(Progress, VoicesBeyondTheThirdDoNotFillTheThirdSlot) {
  // Voices 1 and 2 fill the measure with whole notes, voice 3 has a half
  // note, voices 4 and 5 whole notes again: slot 2 keeps voice 3's time, so
  // the rest of its line is filled.
  AnalysedScore s(AnalysisFixture("five_voices_short_third.xml"), Upto::kTime);
  EXPECT_EQ(s.run->measures[1].voicetime[0][0], 4);
  EXPECT_EQ(s.run->measures[1].voicetime[0][1], 4);
  EXPECT_EQ(s.run->measures[1].voicetime[0][2], 2);
}

TEST(Progress, MetersUseTheDivisionsOfTheLastPart) {
  AnalysedScore upbeat(AnalysisFixture("upbeat.xml"), Upto::kTime);
  ExpectMeter(*upbeat.run, 1, 1, 4);  // the upbeat quarter
  ExpectMeter(*upbeat.run, 2, 4, 4);
  // Part 1 counts 2 divisions a quarter, part 2 (the bottom staff) 4.
  AnalysedScore duo(AnalysisFixture("two_keys.xml"), Upto::kTime);
  EXPECT_EQ(duo.run->measures[1].lastto, 2);
  ExpectMeter(*duo.run, 1, 1, 8);
  ExpectMeter(*duo.run, 2, 3, 4);  // a full 6/8 measure reads as 3/4
}

// Parts whose measures each hold a rest of the given durations, part k in
// divisions d[k].
std::string Parts(const std::vector<int>& d, std::initializer_list<std::vector<int>> parts) {
  std::vector<std::string> lines = {"  <part-list>", "  </part-list>"};
  size_t k = 0;
  for (const std::vector<int>& measures : parts) {
    const int divisions = d[k++];
    lines.push_back("  <part id=\"P1\">");
    bool first = true;
    for (int length : measures) {
      lines.push_back("    <measure>");
      if (first) {
        lines.insert(
            lines.end(),
            {"      <attributes>", "        <divisions>" + std::to_string(divisions) + "</divisions>",
             "        <time>", "          <beats>4</beats>", "          <beat-type>4</beat-type>",
             "        </time>", "      </attributes>"});
        first = false;
      }
      lines.insert(lines.end(), {"      <note>", "        <rest/>",
                                 "        <duration>" + std::to_string(length) + "</duration>",
                                 "      </note>", "    </measure>"});
    }
    lines.push_back("  </part>");
  }
  std::string body;
  for (const std::string& l : lines) body += l + "\n";
  body.pop_back();
  return Score({body});
}
// The same with divisions d in every part.
std::string Parts(int d, std::initializer_list<std::vector<int>> parts) {
  return Parts(std::vector<int>(parts.size(), d), parts);
}

TEST(Progress, MetersFromLengths) {
  struct Case {
    int divisions, length;
    int16_t beats, beattype;
  };
  const Case cases[] = {{2, 6, 3, 4}, {2, 5, 5, 8}, {4, 7, 7, 16}, {1, 1, 1, 4}, {4, 3, 3, 16}};
  for (const Case& c : cases) {
    AnalysedScore s(Parts(c.divisions, {{c.length}}), Upto::kTime);
    ExpectMeter(*s.run, 1, c.beats, c.beattype);
  }
  // Measure 2 exists only in part 1, whose staff is not the bottom one.
  AnalysedScore s(Parts(1, {{4, 3}, {2}}), Upto::kTime);
  EXPECT_EQ(s.run->measures[1].lastto, 4);  // the longer part
  ExpectMeter(*s.run, 1, 4, 4);
  EXPECT_EQ(s.run->measures[2].lastto, 0);
  ExpectMeter(*s.run, 2, 0, 4);
}

TEST(Progress, TheLongestPartGivesTheLength) {
  struct Case {
    const char* what;
    std::string xml;
    int16_t lastto;
  };
  const Case cases[] = {
      {"an upper part longer than the bottom one", Parts(1, {{3}, {4}, {2}}), 4},
      {"the bottom part longest", Parts(1, {{2}, {3}}), 3},
      // Brought to the bottom part's divisions.
      {"in twice the divisions", Parts({2, 1}, {{6}, {2}}), 3},
      {"in half the divisions", Parts({1, 2}, {{3}, {4}}), 6},
      {"not on one of the bottom part's divisions", Parts({2, 1}, {{5}, {2}}), 2},
  };
  for (const Case& c : cases) {
    AnalysedScore s(c.xml, Upto::kTime);
    EXPECT_EQ(s.run->measures[1].lastto, c.lastto) << c.what;
  }
}

// Two 4/4 measures of one staff in divisions 1, each of the MeasureItems.
std::string Measures(std::initializer_list<std::string> items) {
  const std::string body = testing::MeasureItems(items);
  const std::string measure = "    <measure>\n" + body + "    </measure>";
  return Score({"  <part-list>", "  </part-list>", "  <part id=\"P1\">", "    <measure>",
                "      <attributes>", "        <divisions>1</divisions>", "        <time>",
                "          <beats>4</beats>", "          <beat-type>4</beat-type>", "        </time>",
                "      </attributes>", body + "    </measure>", measure, "  </part>"});
}

TEST(Progress, TimeOnlyRecordsMoveTheCursorButFillNoVoice) {
  struct Case {
    const char* what;
    std::string xml;
    std::vector<Span> notes;                      // the note records of the measure
    std::vector<std::pair<int16_t, int16_t>> hidden;  // the time-only records
    int16_t slot0, slot1;                         // voice times
  };
  const Case cases[] = {
      {"invisible rests in both voices", Measures({"1/1", "h1/1", "2/1", "b:4", "h2/2", "2/2"}),
       {{1, 1, 1}, {3, 4, 3}, {3, 4, 2}}, {{2, 2}, {1, 2}}, 3, 2},
      {"a voiceless forward after a backup", Measures({"4/1", "b:4", "f:2", "2/2"}), {{1, 4, 4}, {3, 4, 2}},
       {{1, 2}}, 4, 2},
      {"a backup carried past grace notes", Measures({"4/1", "b:4", "g/2", "g/2", "2/2", "2/2"}),
       {{1, 4, 4}, {0, 0, 0}, {0, 0, 0}, {1, 2, 2}, {3, 4, 4}}, {}, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnalysedScore s(c.xml, Upto::kTime);
    for (int32_t m : {1, 2}) {
      ExpectSpans(s, m, c.notes);
      std::vector<std::pair<int16_t, int16_t>> hidden;
      for (Tag n : s.records()) {
        if (n->tag == "<hidden-note>" && n->measure == m) {
          hidden.emplace_back(n->from, n->to);
          EXPECT_EQ(n->time, 0);
        }
      }
      EXPECT_EQ(hidden, c.hidden);
      EXPECT_EQ(s.run->measures[m].voicetime[0][0], c.slot0);
      EXPECT_EQ(s.run->measures[m].voicetime[0][1], c.slot1);
      EXPECT_EQ(s.run->measures[m].lastto, 4);
      ExpectMeter(*s.run, m, 4, 4);
    }
  }
}

TEST(Progress, TheMeasureIsAsLongAsItsLongestVoice) {
  struct Case {
    const char* what;
    std::string xml;
    int16_t lastto;
  };
  const Case cases[] = {
      {"the last voice stops early", Measures({"1/1", "1/1", "1/1", "1/1", "b:4", "2/2"}), 4},
      {"the last voice goes on longest", Measures({"2/1", "b:2", "3/2"}), 3},
      {"a time-only record ends it", Measures({"1/1", "h2/1"}), 3},
      {"a grace note after the last note", Measures({"3/1", "g/1"}), 3},
  };
  for (const Case& c : cases) {
    AnalysedScore s(c.xml, Upto::kTime);
    EXPECT_EQ(s.run->measures[2].lastto, c.lastto) << c.what;
    ExpectMeter(*s.run, 2, c.lastto, 4);
  }
}

TEST(Progress, RefusesAMeasureBeyondSixteenBits) {
  // One measure of part 1 holding rests and backups: a rest that ends after
  // division 32767, or a backup that starts one before division -32768.
  auto measure = [](std::initializer_list<std::string> items) {
    std::vector<std::string_view> lines = {
        "  <part-list>", "  </part-list>", "  <part id=\"P1\">", "    <measure number=\"1\">",
        "      <attributes>", "        <divisions>1</divisions>", "        <time>",
        "          <beats>4</beats>", "          <beat-type>4</beat-type>", "        </time>",
        "      </attributes>"};
    std::string body;
    for (const std::string& item : items) body += item + "\n";
    body.pop_back();
    lines.push_back(body);
    lines.insert(lines.end(), {"    </measure>", "  </part>"});
    std::string xml;
    for (std::string_view l : lines) xml += std::string(l) + "\n";
    xml.pop_back();
    return Score({xml});
  };
  auto rest = [](int d) {
    return "      <note>\n        <rest/>\n        <duration>" + std::to_string(d) +
           "</duration>\n      </note>";
  };
  auto backup = [](int d) {
    return "      <backup>\n        <duration>" + std::to_string(d) + "</duration>\n      </backup>";
  };
  const std::string beyond = "measure 1 of part 1 longer than 32767 divisions";
  struct Case {
    std::string xml, refusal;
  };
  const Case cases[] = {
      {measure({rest(32766), rest(1)}), ""},
      {measure({rest(32767), rest(1)}), beyond},
      {measure({rest(1), backup(32767), rest(1)}), ""},
      {measure({backup(32767), rest(1), backup(32767), rest(1)}), beyond},
  };
  for (const Case& c : cases) EXPECT_EQ(testing::Refusal(c.xml, Upto::kTime), c.refusal);
  AnalysedScore full(cases[0].xml, Upto::kTime);
  ExpectSpans(full, 1, {{1, 32766, 32766}, {32767, 32767, 32767}});
}

}  // namespace
}  // namespace fermino
