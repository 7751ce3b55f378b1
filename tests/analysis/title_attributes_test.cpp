// Title data of the part list and the first attributes of each part.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/analysis_passes.h"
#include "support/tag_records.h"

namespace fermino {
namespace {

using testing::AnalysedScore;
using testing::AnalysisFixture;
using testing::Refusal;
using testing::Score;
using testing::TagRecords;
using testing::Upto;

TEST(ControlProp, TitleDataOfAnExportedScore) {
  // The passes up to kTitle already include ControlProp, so its results can be read here without a
  // call. The tests that stop at kStaves call it themselves.
  AnalysedScore s(AnalysisFixture("one_part.xml"), Upto::kTitle);
  const ControlDesc& c = s.run->pmxcontrol;
  EXPECT_EQ(c.worknumber, "Op. 7");
  // Only the ampersand of the entity goes; nothing is decoded.
  EXPECT_EQ(c.title, "Sonata amp; FugueNo1");
  EXPECT_EQ(c.composer, "A. Composer");
  EXPECT_EQ(c.lyricist, "");  // the reader keeps only the first line of the identification
  // The part tables are indexed by the number inside the id: "P1" fills slot 1.
  EXPECT_EQ(c.id[1], "P1");
  EXPECT_EQ(c.instrument[1], "Flute1");
}

// The records are added by hand so that each rule shows alone: which of two titles wins, which
// creators count, where a part's data goes and where the walk for title data ends.
TEST(ControlProp, TitleDataRecordByRecord) {
  TagRecords t;
  t.Add("<work-title>", "First_Title");
  t.Add("<movement-title>", "Second_Title");  // later and unfiltered
  // A creator of another type goes nowhere: the composer stays empty below, and the next record
  // still fills the lyricist.
  t.Add("<creator>", "Someone", {{"type", "arranger"}});
  t.Add("<creator>", "The Poet", {{"type", "lyricist"}});
  t.Add("<rights>", "(c) 2001");
  t.Add("<software>", "Writer 1");
  t.Add("<encoding-date>", "2020-01-02");
  t.Add("<software>", "Engine 2");
  // The ids are out of order on purpose. The slot must come from the number in the id, so a count
  // of the score-part records would put P5 into slot 1.
  t.Add("<score-part>", "", {{"id", "P5"}});
  t.Add("<score-part>", "", {{"id", "P1"}});
  t.Add("<score-part>", "", {{"id", "P3"}});
  // An instrument name belongs to the last score-part that had an id, here P3. P5 and P1 get none,
  // which is why instrument[5] stays empty.
  t.Add("<instrument-name>", "Snare Drum");
  t.Add("<instrument-name>", "Cym&bal");  // replaces the name whole
  t.Add("<score-part>");                  // without id: P3 stays
  t.Add("</part-list>");
  // This title lies behind the end of the part list and must not replace "Second_Title"; title
  // data is taken up to that end record.
  t.Add("<work-title>", "After the part list");
  t.Add("</score-partwise>");
  ControlProp(*t.run);
  const ControlDesc& c = t.run->pmxcontrol;
  EXPECT_EQ(c.title, "Second_Title");
  EXPECT_EQ(c.composer, "");
  EXPECT_EQ(c.lyricist, "The Poet");
  EXPECT_EQ(c.rights, "(c) 2001");
  // Several software records are joined in list order with a blank between them, unlike titles and
  // instrument names, where the later one replaces the earlier.
  EXPECT_EQ(c.software, "Software : Writer 1 Engine 2");
  // The blank the first software added is gone with the rest of the text.
  EXPECT_EQ(c.encoding, "encoding date : 2020-01-02  ");
  EXPECT_EQ(c.id[5], "P5");
  EXPECT_EQ(c.id[1], "P1");
  EXPECT_EQ(c.id[3], "P3");
  EXPECT_EQ(c.instrument[3], "Cymbal");
  EXPECT_EQ(c.instrument[5], "");
  // The current part is still 3 after the score-part without id, since such a record does not move
  // it.
  EXPECT_EQ(t.run->controlpart, 3);
}

TEST(ControlProp, RefusesPartIdsBeyondTheTables) {
  // Runs one id through a minimal part list and returns the refusal's text, or an empty string
  // when the id is accepted. Any exception other than CapacityError escapes and fails the test.
  auto refused = [](std::string_view id) -> std::string {
    TagRecords t;
    t.Add("<score-part>", "", {{"id", id}});
    t.Add("</part-list>");
    t.Add("</score-partwise>");
    try {
      ControlProp(*t.run);
    } catch (const CapacityError& e) {
      return e.what();
    }
    return "";
  };
  EXPECT_EQ(refused("Piano"), "score-part id \"Piano\" without a number");
  // 30 is the first number past the tables, whose slots run from 0 to 29.
  EXPECT_EQ(refused("P30"), "score-part id \"P30\" numbered 30 (ids numbered 0..29)");
  // Neither the minus sign nor the letter after the digits leads to a refusal.
  EXPECT_EQ(refused("P-29x"), "");
  EXPECT_EQ(refused("P0"), "");
}

TEST(ControlProp, InstrumentNameIsFilteredThenCut) {
  // Thirty characters leave room for exactly one more, so the "y" at position 31 shows whether the
  // cut falls in the right place.
  const std::string thirty(30, 'x');
  // Exactly 31 characters, 31 once filtered, and 32 cut to 31.
  for (const std::string& name : {thirty + "y", thirty + "&_^y", thirty + "yz"}) {
    TagRecords t;
    t.Add("<score-part>", "", {{"id", "P2"}});
    t.Add("<instrument-name>", name);
    t.Add("</part-list>");
    t.Add("</score-partwise>");
    ControlProp(*t.run);
    EXPECT_EQ(t.run->pmxcontrol.instrument[2], thirty + "y") << name;
  }
}

TEST(AttributesProp, PianoBlockWithTwoClefs) {
  AnalysedScore s(AnalysisFixture("piano.xml"), Upto::kStaves);
  // Drops what the earlier passes printed, so that the comparison at the end sees ControlProp's
  // text alone.
  s.console.ClearText();
  ControlProp(*s.run);
  const AttributesDesc& a = s.run->attributes[1];
  EXPECT_EQ(a.divisions, 2);
  EXPECT_EQ(a.fifths, 0);
  EXPECT_EQ(a.symbol, 6);
  EXPECT_EQ(a.beats, 4);
  EXPECT_EQ(a.beattype, 4);
  EXPECT_EQ(a.staves, 2);
  EXPECT_EQ(s.run->staves[1], 2);
  // Signs and lines are indexed by the clef's number, which is the staff within the part: 1 is the
  // upper staff, 2 the lower.
  EXPECT_EQ(a.sign[1], 'G');
  EXPECT_EQ(a.line[1], 2);
  EXPECT_EQ(a.sign[2], 'F');
  EXPECT_EQ(a.line[2], 4);
  // A measure lasts divisions x beats x 4 DIV beat type, here 2 x 4 x 4 DIV 4 = 8 divisions.
  EXPECT_EQ(a.measuredur, 8);
  EXPECT_TRUE(s.find("<attributes>")->done);
  EXPECT_EQ(s.console.text(),
            "\natt. symbol :****************common"
            "\n------    1    1G|    2"
            "\n------    1    2F|    4");
}

TEST(AttributesProp, TwoPartsWithKeysAndATransposition) {
  AnalysedScore s(AnalysisFixture("two_keys.xml"), Upto::kStaves);
  s.console.ClearText();
  ControlProp(*s.run);
  const fermino::Run& run = *s.run;
  EXPECT_EQ(run.attributes[1].fifths, 3);
  EXPECT_EQ(run.attributes[2].fifths, 0);
  // The key of the first attributes is kept in three places that must agree: the part's
  // attributes, akeys, and the keys of measure 1.
  EXPECT_EQ(run.akeys[1], 3);
  EXPECT_EQ(run.akeys[2], 0);
  EXPECT_EQ(run.measures[1].keys[1], 3);
  EXPECT_EQ(run.attributes[1].measuredur, 6);   // 2 x 6 x 4 DIV 8
  EXPECT_EQ(run.attributes[2].measuredur, 12);  // 4 x 6 x 4 DIV 8
  EXPECT_EQ(run.attributes[1].staves, 1);       // no <staves>: one staff
  EXPECT_EQ(run.attributes[1].diatonic, -2);
  EXPECT_EQ(run.attributes[1].chromatic, -3);
  EXPECT_EQ(run.attributes[1].symbol, 0);
  EXPECT_EQ(s.console.text(),
            "\natt. symbol :****************"
            "\n------    1    1G|    2"
            "\n diatonic\n"
            "\n Transposition : part, fifths, dia, chrom, oct     1    3   -2   -3    0"
            "\natt. symbol :****************"
            "\n------    2    1F|    4");
}

TEST(AttributesProp, PercussionClefKeepsTheFirstLetterOfItsSign) {
  AnalysedScore s(AnalysisFixture("percussion.xml"), Upto::kTitle);
  EXPECT_EQ(s.run->attributes[1].sign[1], 'p');
  EXPECT_EQ(s.run->attributes[1].line[1], 2);
  // 1 x 2 x 4 DIV 2 = 4.
  EXPECT_EQ(s.run->attributes[1].measuredur, 4);  // 2/2 in divisions 1
}

// AttributesProp takes its cursor by reference. It moves it from an attributes block to the
// block's end record and leaves it alone on any other record.
TEST(AttributesProp, ClefsKeepWhatTheyDoNotName) {
  TagRecords t;
  const Tag block = t.Add("<attributes>");
  t.Add("<clef>", "", {{"number", "2"}});
  t.Add("<line>", "3");
  t.Add("</clef>");
  t.Add("<clef>");  // no number: staff 1; no line: the previous clef's
  t.Add("<sign>", "C");
  t.Add("</clef>");
  const Tag end = t.Add("</attributes>");
  t.Add("</score-partwise>");
  Tag n = t.run->q.first->next;  // a record that is no attributes block
  AttributesProp(*t.run, n);
  EXPECT_EQ(n, t.run->q.first->next);
  n = block;
  AttributesProp(*t.run, n);
  EXPECT_EQ(n, end);
  const AttributesDesc& a = t.run->attributes[1];
  // The first clef names a line but no sign, so the sign of staff 2 keeps its initial null
  // character.
  EXPECT_EQ(a.sign[2], '\0');
  EXPECT_EQ(a.line[2], 3);
  EXPECT_EQ(a.sign[1], 'C');
  // The line is carried over from the clef read just before, although that one was for staff 2.
  EXPECT_EQ(a.line[1], 3);
  // The clef for staff 2 does not raise the number of staves; without a <staves> record it is 1.
  EXPECT_EQ(a.staves, 1);
}

TEST(AttributesProp, AListThatEndsInsideAClefLeavesTheCursorOnItsLastRecord) {
  TagRecords t;
  t.Add("</part-list>");
  t.Add("<part>");
  const Tag block = t.Add("<attributes>");
  // Divisions and a beat type are needed for the second half of the test, since ControlProp
  // refuses first attributes that lack either one.
  t.Add("<divisions>", "1");
  t.Add("<time>");
  t.Add("<beat-type>", "4");
  t.Add("</time>");
  t.Add("<clef>");
  const Tag last = t.Add("<sign>", "G");
  Tag n = block;
  AttributesProp(*t.run, n);
  // With no </clef> and no </attributes> to stop at, the cursor must rest on the last record and
  // not become null, because the caller steps on from it.
  EXPECT_EQ(n, last);
  EXPECT_EQ(t.run->attributes[1].sign[1], 'G');
  // The walk of the first attributes goes on from there without stepping
  // past the end.
  t.run->maxpart = 1;
  // Clears what the direct call stored, so that the divisions checked below can come from
  // ControlProp's own walk alone.
  t.run->attributes[1] = AttributesDesc{};
  EXPECT_NO_THROW(ControlProp(*t.run));
  EXPECT_EQ(t.run->attributes[1].divisions, 1);
}

// One part whose first attributes block holds the given lines.
std::string PartWith(std::initializer_list<std::string_view> attributes) {
  // The lines are joined into one string with the indentation of the block's content. At least one
  // line must be given, as pop_back on an empty string is undefined.
  std::string lines;
  for (std::string_view l : attributes) lines += "        " + std::string(l) + "\n";
  lines.pop_back();
  return Score({"  <part-list>", "  </part-list>", "  <part id=\"P1\">",
                "    <measure number=\"1\">", "      <attributes>", lines, "      </attributes>",
                "      <note>", "        <rest/>", "      </note>", "    </measure>", "  </part>"});
}

TEST(Beats, CompositeMetersCountTheSumOfTheirPieces) {
  struct Case {
    const char* text;
    int16_t beats;
  };
  // A piece without a leading number counts as 0, so "x+2" is 2, and text after the number is
  // ignored, so "6 beats" is 6. The sum is kept in 16 bits: 32767+1 wraps round to -32768.
  for (const Case& c : {Case{"3", 3}, Case{"6 beats", 6}, Case{"3+2", 5}, Case{"5+3+1", 9},
                        Case{" 2 + 2 +3", 7}, Case{"3+", 3}, Case{"+2", 2}, Case{"x+2", 2},
                        Case{"", 0}, Case{"32767+1", -32768}}) {
    EXPECT_EQ(Beats(c.text), c.beats) << "\"" << c.text << "\"";
  }
}

TEST(ReadTime, PairsAddUpOverTheirCommonBeatType) {
  struct Case {
    std::vector<std::pair<std::string_view, std::string_view>> records;  // after "<time>"
    int16_t beats, beattype;
  };
  // Each pair is brought to the common beat type before the beats are added. For 1/8 and 2/4 the
  // common type is 8, so 1 + 4 = 5 beats; for 2/4 and 1/3 it is 12, so 6 + 4 = 10. A pair whose
  // beat type is 0 adds nothing, which leaves 3/4 in the last case.
  const Case cases[] = {
      {{{"<beats>", "3"}, {"<beat-type>", "4"}}, 3, 4},
      {{{"<beats>", "1"}, {"<beat-type>", "8"}, {"<beats>", "2"}, {"<beat-type>", "4"}}, 5, 8},
      {{{"<beats>", "3"}, {"<beat-type>", "8"}, {"<beats>", "2"}, {"<beat-type>", "8"},
        {"<beats>", "3"}, {"<beat-type>", "4"}},
       11, 8},
      {{{"<beats>", "2"}, {"<beat-type>", "4"}, {"<beats>", "1"}, {"<beat-type>", "3"}}, 10, 12},
      {{{"<beats>", "3+2"}, {"<beat-type>", "8"}, {"<beats>", "1"}, {"<beat-type>", "4"}}, 7, 8},
      // The pairs of an interchangeable meter are passed over.
      {{{"<beats>", "6"}, {"<beat-type>", "8"}, {"<interchangeable>", ""}, {"<time-relation>", "equals"},
        {"<beats>", "2"}, {"<beat-type>", "4"}, {"</interchangeable>", ""}},
       6, 8},
      {{{"<beats>", "4"}}, 4, 0},  // a lone <beats>
      {{{"<beats>", "2"}, {"<beat-type>", "0"}, {"<beats>", "3"}, {"<beat-type>", "4"}}, 3, 4},
  };
  for (const Case& c : cases) {
    TagRecords t;
    Tag n = t.Add("<time>");
    for (const auto& [tag, between] : c.records) t.Add(tag, between);
    const Tag end = t.Add("</time>");
    t.Add("</attributes>");
    int16_t beats = 0, beattype = 0;
    ReadTime(n, beats, beattype);
    const std::string what = c.records.front().second.data();
    EXPECT_EQ(beats, c.beats) << c.records.size() << " records from " << what;
    EXPECT_EQ(beattype, c.beattype) << c.records.size() << " records from " << what;
    // The cursor ends on </time> itself and not on the record after it, so the caller can step on
    // as from any other record.
    EXPECT_EQ(n, end);
  }
  // Without its end record the walk stops before the first record that a
  // time does not hold.
  TagRecords t;
  Tag n = t.Add("<time>");
  const Tag last = t.Add("<beats>", "2");
  t.Add("<clef>");
  // This beat type lies behind the <clef>, where the walk has already stopped. If it were read,
  // beattype would be 8 below.
  t.Add("<beat-type>", "8");
  t.Add("</attributes>");
  int16_t beats = 0, beattype = 0;
  ReadTime(n, beats, beattype);
  EXPECT_EQ(n, last);
  EXPECT_EQ(beats, 2);
  EXPECT_EQ(beattype, 0);
}

TEST(AttributesProp, CompositeMeterGivesTheMeasureLength) {
  const std::string xml = PartWith({"<divisions>2</divisions>", "<time>", "<beats>3+2</beats>",
                                    "<beat-type>8</beat-type>", "</time>"});
  AnalysedScore s(xml, Upto::kTitle);
  EXPECT_EQ(s.run->attributes[1].beats, 5);
  EXPECT_EQ(s.run->attributes[1].beattype, 8);
  // The summed beats enter the length: 2 x 5 x 4 DIV 8 = 5. Counting the first piece alone would
  // give 3.
  EXPECT_EQ(s.run->attributes[1].measuredur, 5);
}

TEST(ControlProp, RefusesFirstAttributesBeyondTheDataModel) {
  struct Case {
    std::string xml, refusal;
  };
  // An empty refusal means the score is accepted. The numeric cases sit on both sides of a limit:
  // 8191 divisions with one beat give 8191 x 1 x 4 = 32764, which fits in 16 bits, while 8192
  // would give 32768. In the same way a key of -7 fifths passes and -11 does not.
  const Case cases[] = {
      {PartWith({"<divisions>8191</divisions>", "<time>", "<beats>1</beats>",
                 "<beat-type>4</beat-type>", "</time>"}),
       ""},
      {PartWith({"<time>", "<beats>4</beats>", "<beat-type>4</beat-type>", "</time>"}),
       "part 1: first attributes without <divisions>"},
      {PartWith({"<divisions>8192</divisions>", "<time>", "<beats>1</beats>",
                 "<beat-type>4</beat-type>", "</time>"}),
       "part 1: divisions 8192 (divisions 1..8191)"},
      {PartWith({"<divisions>1</divisions>", "<time>", "<beats>4</beats>", "</time>"}),
       "part 1: first attributes without <beat-type>"},
      {PartWith({"<divisions>2048</divisions>", "<time>", "<beats>4</beats>",
                 "<beat-type>4</beat-type>", "</time>"}),
       "part 1: divisions x beats x 4 = 32768 (limit 32767)"},
      // A composite meter counts its sum: 2048 x (2+2) x 4.
      {PartWith({"<divisions>2048</divisions>", "<time>", "<beats>2+2</beats>",
                 "<beat-type>8</beat-type>", "</time>"}),
       "part 1: divisions x beats x 4 = 32768 (limit 32767)"},
      {PartWith({"<divisions>1</divisions>", "<time>", "<beats>4</beats>",
                 "<beat-type>4</beat-type>", "</time>", "<clef number=\"4\">", "<sign>G</sign>",
                 "</clef>"}),
       "clef number 4 (clef numbers up to 3)"},
      {Score({"  <part-list>", "  </part-list>", "  <part id=\"P1\">", "    <measure number=\"1\">",
              "      <note>", "      </note>", "    </measure>", "  </part>"}),
       "part 1 has no attributes"},
      {PartWith({"<divisions>1</divisions>", "<key>", "<fifths>-7</fifths>", "</key>", "<time>",
                 "<beats>4</beats>", "<beat-type>4</beat-type>", "</time>"}),
       ""},
      {PartWith({"<divisions>1</divisions>", "<key>", "<fifths>-11</fifths>", "</key>", "<time>",
                 "<beats>4</beats>", "<beat-type>4</beat-type>", "</time>"}),
       "refused: measure 1 of part 1: a key of -11 fifths; PMX keys have at most 7 sharps or flats"},
  };
  // Running up to kTitle is enough, as ControlProp makes these checks while it reads each part's
  // first attributes.
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.xml, Upto::kTitle), c.refusal);

  // A part without attributes between two that have them.
  const std::string first = PartWith({"<divisions>1</divisions>", "<time>", "<beats>4</beats>",
                                      "<beat-type>4</beat-type>", "</time>"});
  // Cuts the whole <part> element out of the finished score, from its start tag up to the closing
  // tag of the score, so that it can be used twice below.
  const std::string body = first.substr(first.find("  <part "),
                                        first.rfind("</score-partwise>") - first.find("  <part "));
  const std::string bare =
      "  <part id=\"P2\">\n    <measure number=\"1\">\n    </measure>\n  </part>\n";
  const std::string three = Score({"  <part-list>", "  </part-list>", body, bare, body});
  // The third part matters: a search for part 2's attributes that ran past the end of that part
  // would find the block of part 3 and take it without a refusal.
  EXPECT_EQ(Refusal(three, Upto::kTitle), "part 2 has no attributes");
}

}  // namespace
}  // namespace fermino
