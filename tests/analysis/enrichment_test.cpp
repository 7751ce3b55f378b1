// Tag enrichment: what the note, direction and backup records carry.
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

std::vector<Tag> Notes(const AnalysedScore& s) {
  std::vector<Tag> r;
  for (Tag n : s.records()) {
    if (n->tag == "<note>") r.push_back(n);
  }
  return r;
}

TEST(Enrich, NoteMarksOfTheOnePartScore) {
  AnalysedScore s(AnalysisFixture("one_part.xml"), Upto::kEnrich);
  struct Expect {
    int32_t measure, note, voice, staff, duration;
    char chord;
    int16_t grace, arp;
  };
  const Expect expect[] = {
      {1, 1, 1, 1, 1, 0, 0, 0},
      {1, 2, 1, 1, 1, 0, 0, 0},
      {1, 3, 1, 1, 1, 'c', 0, 0},
      {1, 4, 1, 1, 1, 'c', 0, 0},
      {1, 5, 1, 1, 1, 0, 1, 0},  // grace note: no duration gives 1
      {1, 6, 1, 1, 1, 0, 0, 0},
      {2, 1, 1, 1, 1, 0, 0, 0},
      {2, 2, 1, 1, 2, 0, 0, 0},  // the forward's own duration, voice and staff
      {2, 3, 1, 1, 1, 0, 0, 0},
      {2, 4, 1, 1, 1, 0, 1, 0},
      {2, 5, 1, 1, 1, 0, 2, 0},
      {3, 1, 1, 1, 1, 0, 3, 0},  // the grace run goes on into the next measure
      {3, 2, 1, 1, 1, 0, 0, 1},
      {3, 3, 1, 1, 1, 'c', 0, 2},
      {3, 4, 1, 1, 1, 'c', 0, 3},
      {3, 5, 1, 1, 1, 0, 0, 0},  // '<arpeggiate/>' without attributes is no arpeggio
      {3, 6, 1, 1, 1, 0, 0, 0},  // a rest without voice and staff: voice 1, staff 1
  };
  const std::vector<Tag> notes = Notes(s);
  ASSERT_EQ(notes.size(), std::size(expect));
  for (size_t i = 0; i < notes.size(); ++i) {
    const Tag n = notes[i];
    const Expect& e = expect[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(n->measure, e.measure);
    EXPECT_EQ(n->note, e.note);
    EXPECT_EQ(n->voice, e.voice);
    EXPECT_EQ(n->staff, e.staff);
    EXPECT_EQ(n->duration, e.duration);
    EXPECT_EQ(n->chord, e.chord);
    EXPECT_EQ(n->grace, e.grace);
    EXPECT_EQ(n->arp, e.arp);
    // The slot marks made before the voice map exists: slot 2 for every
    // note, and lastnote 0 except on chord members, which keep the reader's.
    EXPECT_EQ(n->pmxvoice, 3);
    EXPECT_EQ(n->lastnote, e.chord == 'c' ? e.note - 1 : 0);
  }
  EXPECT_EQ(s.run->lastnoteall[1][1][1], 6);
  EXPECT_EQ(s.run->lastnoteall[1][1][2], 5);
  EXPECT_EQ(s.run->lastnoteall[1][1][3], 6);
  EXPECT_EQ(s.run->lastnoteall[1][2][1], 0);
}

TEST(Enrich, DirectionsGetStaffAndTheNextNote) {
  AnalysedScore s(AnalysisFixture("one_part.xml"), Upto::kEnrich);
  const Tag first = s.find("<direction>", 0);
  EXPECT_EQ(first->staff, 1);  // no <staff>: staff 1
  EXPECT_EQ(first->dirnote, 1);
  EXPECT_EQ(first->dirvoice, 1);
  const Tag last = s.find("<direction>", 1);  // no note follows it
  EXPECT_EQ(last->staff, 1);
  EXPECT_EQ(last->dirnote, 0);
  EXPECT_EQ(last->dirvoice, 0);

  AnalysedScore piano(AnalysisFixture("piano.xml"), Upto::kEnrich);
  const Tag bass = piano.find("<direction>");
  EXPECT_EQ(bass->staff, 2);
  EXPECT_EQ(bass->dirnote, 5);
  EXPECT_EQ(bass->dirvoice, 5);
  EXPECT_EQ(bass->backup, 0);  // the backup before it goes to the note after it
}

TEST(Enrich, BackupsGoToTheNextNote) {
  AnalysedScore piano(AnalysisFixture("piano.xml"), Upto::kEnrich);
  EXPECT_EQ(piano.find("<backup>")->backup, 8);
  const std::vector<Tag> notes = Notes(piano);
  // Measure 1: four quarters, backup, the direction, two halves on staff 2.
  EXPECT_EQ(notes[3]->backup, 0);
  EXPECT_EQ(notes[4]->backup, 8);
  EXPECT_EQ(notes[4]->staff, 2);
  EXPECT_EQ(notes[4]->voice, 5);
  EXPECT_EQ(notes[5]->backup, 0);
  EXPECT_EQ(piano.run->lastnoteall[1][1][1], 4);
  EXPECT_EQ(piano.run->lastnoteall[1][2][1], 6);

  // Two backups before one note: the second value stays; a backup without
  // duration gives 1.
  AnalysedScore twice(
      Score({"  <part id=\"P1\">", "    <measure number=\"1\">", "      <backup>",
             "        <duration>4</duration>", "      </backup>", "      <backup>",
             "        <duration>2</duration>", "      </backup>", "      <note>", "        <rest/>",
             "      </note>", "      <backup>", "      </backup>", "      <note>",
             "        <rest/>", "        <voice></voice>", "      </note>", "    </measure>",
             "  </part>"}),
      Upto::kStaves);
  Enrich(*twice.run, twice.run->q);
  const std::vector<Tag> n2 = Notes(twice);
  EXPECT_EQ(n2[0]->backup, 2);
  EXPECT_EQ(n2[1]->backup, 1);
  EXPECT_EQ(n2[1]->voice, 0);  // an empty voice text holds no digit
}

// A note element with the given child lines; "<chord/>" and "<grace/>" go
// first, as the exporting programs write them.
std::string Note(std::initializer_list<std::string> children, const std::string& start = "<note>") {
  std::string r = "      " + start + "\n";
  for (const std::string& c : children) r += "        " + c + "\n";
  return r + "      </note>";
}
std::string Forward(std::initializer_list<std::string> children) {
  std::string r = "      <forward>\n";
  for (const std::string& c : children) r += "        " + c + "\n";
  return r + "      </forward>";
}
std::string Backup(int duration) {
  return "      <backup>\n        <duration>" + std::to_string(duration) + "</duration>\n      </backup>";
}

TEST(Enrich, VoicelessChordMembersAndForwardsGoOnInTheVoiceBefore) {
  AnalysedScore s(
      Score({"  <part id=\"P1\">", "    <measure number=\"1\">", "      <attributes>",
             "        <staves>2</staves>", "      </attributes>",
             Note({"<chord/>", "<rest/>"}),  // the first note of the list keeps voice 1
             Note({"<rest/>", "<duration>2</duration>", "<voice>2</voice>", "<staff>2</staff>"}),
             Note({"<chord/>", "<rest/>", "<staff>2</staff>"}),  // the chord's voice 2
             Note({"<chord/>", "<rest/>", "<voice>5</voice>"}),  // its own voice
             Note({"<chord/>", "<rest/>"}),                      // the member before it: 5
             Forward({"<duration>1</duration>"}),                // the note before: voice 5, staff 1
             Note({"<rest/>", "<duration>1</duration>", "<voice>2</voice>", "<staff>2</staff>"}),
             Forward({"<duration>1</duration>"}),                      // voice 2, staff 2
             Forward({"<duration>1</duration>", "<staff>1</staff>"}),  // voice 2, its own staff 1
             Backup(2),
             Note({"<grace/>", "<rest/>", "<voice>3</voice>"}),  // a grace note counts as a note
             Forward({"<duration>1</duration>"}),                // voice 3
             "    </measure>", "    <measure number=\"2\">",
             Note({"<chord/>", "<rest/>"}),       // the note before it, in measure 1: voice 3
             "    </measure>", "    <measure number=\"3\">",
             Forward({"<duration>4</duration>", "<staff>2</staff>"}),  // a measure's first: voice 1
             "    </measure>", "  </part>"}),
      Upto::kStaves);
  Enrich(*s.run, s.run->q);
  const std::pair<int32_t, int32_t> want[] = {{1, 1}, {2, 2}, {2, 2}, {5, 1}, {5, 1}, {5, 1}, {2, 2},
                                              {2, 2}, {2, 1}, {3, 1}, {3, 1}, {3, 1}, {1, 2}};
  const std::vector<Tag> notes = Notes(s);
  ASSERT_EQ(notes.size(), std::size(want));
  for (size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(std::make_pair(notes[i]->voice, notes[i]->staff), want[i]) << "note record " << i;
  }
  // The forward that takes staff 2 raises staff 2's highest note number.
  EXPECT_EQ(s.run->lastnoteall[1][2][1], 8);
}

TEST(Enrich, ABackupGoesToTheNextNoteThatTakesTime) {
  // Past grace notes to the main note, and onto a time-only record.
  AnalysedScore s(Score({"  <part id=\"P1\">", "    <measure number=\"1\">",
                         Note({"<rest/>", "<duration>4</duration>"}), Backup(4),
                         Note({"<grace/>", "<rest/>", "<voice>2</voice>"}),
                         Note({"<grace/>", "<rest/>", "<voice>2</voice>"}),
                         Note({"<rest/>", "<duration>2</duration>", "<voice>2</voice>"}), Backup(2),
                         Note({"<rest/>", "<duration>1</duration>", "<voice>3</voice>"},
                              "<note print-object=\"no\">"),
                         Note({"<rest/>", "<duration>1</duration>", "<voice>3</voice>"}), "    </measure>",
                         "  </part>"}),
                  Upto::kStaves);
  Enrich(*s.run, s.run->q);
  const std::vector<Tag> notes = Notes(s);
  ASSERT_EQ(notes.size(), 5u);
  EXPECT_EQ(notes[1]->backup, 0);
  EXPECT_EQ(notes[2]->backup, 0);
  EXPECT_EQ(notes[3]->backup, 4);
  const Tag hidden = s.find("<hidden-note>");
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->backup, 2);
  EXPECT_EQ(notes[4]->backup, 0);
  // Step A passes over the time-only record: no marks, no highest note number.
  EXPECT_EQ(hidden->grace + hidden->arp + hidden->pmxvoice, 0);
  EXPECT_EQ(s.run->lastnoteall[1][1][1], 6);
  EXPECT_EQ(hidden->note, 5);
}

TEST(Enrich, GraceChordAndConsoleLine) {
  AnalysedScore s(Score({"  <part id=\"P1\">", "    <measure number=\"1\">", "      <note>",
                         "        <grace/>", "        <rest/>", "      </note>", "      <note>",
                         "        <grace/>", "        <chord/>", "        <rest/>", "      </note>",
                         "      <note>", "        <rest/>", "        <duration>1</duration>",
                         "      </note>", "    </measure>", "  </part>"}),
                  Upto::kStaves);
  s.console.ClearText();
  Enrich(*s.run, s.run->q);
  const std::vector<Tag> n = Notes(s);
  EXPECT_EQ(n[0]->grace, 1);
  EXPECT_EQ(n[1]->grace, 2);
  EXPECT_EQ(n[1]->chord, 'c');
  EXPECT_EQ(n[2]->grace, 0);
  EXPECT_EQ(s.console.text(), "\nEnrich2\n");
}

TEST(Enrich, EveryFormOfTheChordMarkMakesAChordMember) {
  // Each member shares the span of its chord's first note; the note after
  // the chord starts after it.
  for (const char* mark : {"<chord/>", "<chord></chord>", "<chord />", "<chord default-x=\"0\"/>"}) {
    SCOPED_TRACE(mark);
    AnalysedScore s(Score({"  <part-list>", "  </part-list>", "  <part id=\"P1\">", "    <measure number=\"1\">",
                           "      <attributes>", "        <divisions>1</divisions>", "        <time>",
                           "          <beats>2</beats>", "          <beat-type>4</beat-type>", "        </time>",
                           "      </attributes>", Note({"<rest/>", "<duration>1</duration>"}),
                           Note({mark, "<rest/>", "<duration>1</duration>"}),
                           Note({"<rest/>", "<duration>1</duration>"}), "    </measure>", "  </part>"}),
                    Upto::kTime);
    const std::vector<Tag> n = Notes(s);
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[1]->chord, 'c');
    EXPECT_EQ(std::make_pair(n[1]->from, n[1]->to), std::make_pair(int16_t{1}, int16_t{1}));
    EXPECT_EQ(std::make_pair(n[2]->from, n[2]->to), std::make_pair(int16_t{2}, int16_t{2}));
  }
}

TEST(Enrich, RefusesANoteOnAThirdStaff) {
  const std::string xml =
      Score({"  <part id=\"P1\">", "    <measure number=\"1\">", "      <note>", "        <rest/>",
             "        <staff>3</staff>", "      </note>", "    </measure>", "  </part>"});
  AnalysedScore s(xml, Upto::kStaves);
  try {
    Enrich(*s.run, s.run->q);
    ADD_FAILURE() << "not refused";
  } catch (const CapacityError& e) {
    EXPECT_STREQ(e.what(), "a note on staff 3 in part 1 (limit 2 staves per part)");
  }
}

}  // namespace
}  // namespace fermino
