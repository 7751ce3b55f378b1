// The edits of the tag list: invisible notes, and every slur or tie record on
// request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reader/tag_edits.h"
#include "support/harness.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::Lines;
using testing::MusicXMLRun;

const char* const kDecl = "<?xml version=\"1.0\"?>";
const char* const kDoctype = "<!DOCTYPE score-partwise>";

// Tag and note number of every record, as "tag:note".
std::vector<std::string> Listing(const MusicXMLRun& x) {
  // The note number shows which note a record belongs to after the edit; end records of notes
  // print 0, as the reading leaves them.
  std::vector<std::string> r;
  for (Tag n : x.records()) r.push_back(std::string(n->tag.view()) + ":" + std::to_string(n->note));
  return r;
}

// Reads the body lines inside the root element and runs DelTag.
struct Edited {
  // x is read in the initializer, and the constructor body then edits that run in place, so a test
  // sees only the list after DelTag.
  MusicXMLRun x;
  explicit Edited(const std::vector<std::string>& body) : x(Read(body)) { DelTag(*x.run); }
  // Static, because it is called to build the text before the member x exists.
  static std::string Read(const std::vector<std::string>& body) {
    std::string text;
    for (const auto& l : body) text += l + "\n";
    return Lines({kDecl, kDoctype, "<score-partwise>"}) + text + "</score-partwise>\n";
  }
};

// A note that takes time shrinks to a single hidden-note record in the same place; one that takes
// none, a chord member or a grace note, disappears completely. The notes that remain are not
// renumbered: with notes 2 to 5 removed, the next one is still 6.
TEST(DelTag, InvisibleNotesKeepTheirTimeOrLeave) {
  // The match on print-object is exact: "No" and "yes" leave a note alone, and so does a "no" on a
  // record other than a note. Chord and grace marks count with and without attributes. In the cue
  // case note 1 keeps its time, notes 2 and 3 leave, and note 4 is untouched.
  struct Case {
    const char* what;
    std::vector<std::string> body;
    std::vector<std::string> want;
  } cases[] = {
      {"the middle of three notes: its record stays, its children leave",
       {"<measure>", "<note>", "<step>C</step>", "</note>", "<note print-object=\"no\">", "<step>D</step>",
        "<notations>", "<slur type=\"start\"/>", "</notations>", "</note>", "<note>", "<step>E</step>", "</note>",
        "</measure>"},
       {"<score-partwise>:0", "<measure>:0", "<note>:1", "<step>:1", "</note>:0", "<hidden-note>:2", "<note>:3",
        "<step>:3", "</note>:0", "</measure>:0", "</score-partwise>:0"}},
      {"two in a row",
       {"<measure>", "<note print-object=\"no\">", "<rest/>", "</note>", "<note print-object=\"no\">", "<rest/>",
        "</note>", "<note>", "</note>", "</measure>"},
       {"<score-partwise>:0", "<measure>:0", "<hidden-note>:1", "<hidden-note>:2", "<note>:3", "</note>:0",
        "</measure>:0", "</score-partwise>:0"}},
      {"chord members and grace notes take no time: removed with all their records",
       {"<measure>", "<note>", "<step>C</step>", "</note>", "<note print-object=\"no\">", "<chord/>",
        "<step>E</step>", "</note>", "<note print-object=\"no\">", "<chord id=\"x\"/>", "</note>",
        "<note print-object=\"no\">", "<grace/>", "<step>D</step>", "</note>", "<note print-object=\"no\">",
        "<grace slash=\"yes\"/>", "</note>", "<note>", "<step>D</step>", "</note>", "</measure>"},
       {"<score-partwise>:0", "<measure>:0", "<note>:1", "<step>:1", "</note>:0", "<note>:6", "<step>:6",
        "</note>:0", "</measure>:0", "</score-partwise>:0"}},
      {"other values stay",
       {"<note print-object=\"No\">", "</note>", "<note print-object=\"yes\">", "</note>",
        "<rest print-object=\"no\"/>"},
       {"<score-partwise>:0", "<note>:1", "</note>:0", "<note>:2", "</note>:0", "<rest>:0", "</score-partwise>:0"}},
      {"cue notes leave like invisible ones",
       {"<measure>", "<note>", "<cue/>", "<step>C</step>", "<duration>2</duration>", "</note>", "<note>",
        "<chord/>", "<cue/>", "<step>E</step>", "</note>", "<note>", "<grace/>", "<cue/>", "<step>D</step>",
        "</note>", "<note>", "<step>F</step>", "</note>", "</measure>"},
       {"<score-partwise>:0", "<measure>:0", "<hidden-note>:1", "<note>:4", "<step>:4", "</note>:0",
        "</measure>:0", "</score-partwise>:0"}},
      {"an invisible note on one line: laid out, it keeps its place",
       {"<note print-object=\"no\"><rest/></note>", "<note>", "<step>C</step>", "</note>"},
       {"<score-partwise>:0", "<hidden-note>:1", "<note>:2", "<step>:2", "</note>:0", "</score-partwise>:0"}},
  };
  // The temporary Edited lives to the end of the statement, and Listing returns copies of the
  // texts, so nothing refers to the run afterwards.
  for (const auto& c : cases) EXPECT_EQ(Listing(Edited(c.body).x), c.want) << c.what;

  // A cut-off file: the invisible note has no end record at all.
  MusicXMLRun cut(Lines({kDecl, kDoctype, "<a>", "<note print-object=\"no\">", "<step>C</step>", "<b>"}));
  DelTag(*cut.run);
  // Without an end record the extent of the note is unknown: only the note record goes, its child
  // stays and no time-only record is made.
  EXPECT_EQ(cut.tags(), (std::vector<std::string>{"<a>", "<step>", "<b>"}));
}

TEST(DelTag, CountsTheCueNotesItLeavesOut) {
  // Notes 1 and 3 count, the second of them although it is a chord member and leaves no record;
  // note 2 is already invisible and does not count. That gives 2, and a cue written with a
  // separate end tag counts like the short form.
  const std::string line = "\n cue notes left out (PMX has no cue notes) :     2";
  // An invisible cue note is left out as an invisible note.
  Edited e({"<measure>", "<note>", "<cue/>", "</note>", "<note print-object=\"no\">", "<cue/>", "</note>",
            "<note>", "<chord/>", "<cue></cue>", "</note>", "<note>", "</note>", "</measure>"});
  // The message begins with a line feed and has none at its end, so the text from the last line
  // feed on is the whole message.
  EXPECT_EQ(e.x.console.text().substr(e.x.console.text().rfind('\n')), line);
  Edited none({"<measure>", "<note>", "</note>", "<note print-object=\"no\">", "<cue/>", "</note>", "</measure>"});
  // With a count of 0 the line is not printed at all; the invisible cue note alone does not bring
  // it up.
  EXPECT_EQ(none.x.console.text().find("cue"), std::string::npos);
}

TEST(DelTag, TheTimeOnlyRecord) {
  // Duration, staff and voice from the note's records (the last staff and
  // voice when there are several); 1 for each one missing.
  Edited e({"<measure>", "<note print-object=\"no\" default-x=\"12\">", "<rest/>", "<duration>70000</duration>",
            "<voice>3</voice>", "<voice>4</voice>", "<staff>2</staff>", "</note>", "<note print-object=\"no\">",
            "<rest/>", "</note>", "</measure>"});
  // The first note has all the values, the second has none of them; both become time-only records.
  const Tag h = e.x.find("<hidden-note>");
  ASSERT_NE(h, nullptr);
  // The record stands for the whole note and has no end tag of its own.
  EXPECT_EQ(h->endtag().view(), "");
  // 70000 does not fit into 16 bits, and 70000 - 65536 = 4464 is left. The cast states the same
  // cut in the expected value.
  EXPECT_EQ(h->duration, static_cast<int16_t>(70000 - 65536));  // cut to 16 bits
  EXPECT_EQ(h->voice, 4);
  EXPECT_EQ(h->staff, 2);
  EXPECT_EQ(h->printobj, 'n');
  // Measure, note number and attributes are those of the original note, so later code can still
  // place the record.
  EXPECT_EQ(h->measure, 1);
  EXPECT_EQ(h->note, 1);
  EXPECT_EQ(h->names(1), "default-x");
  const Tag bare = e.x.find("<hidden-note>", 1);
  ASSERT_NE(bare, nullptr);
  // The two records are direct neighbours: rest, duration, voices, staff and end record of the
  // first note have all been unlinked.
  EXPECT_EQ(h->next, bare);
  EXPECT_EQ(bare->next->tag.view(), "</measure>");
  // A missing duration, voice or staff falls back to 1, not to the 0 that an unset field would
  // hold.
  EXPECT_EQ(bare->duration, 1);
  EXPECT_EQ(bare->voice, 1);
  EXPECT_EQ(bare->staff, 1);

  // At the end of the list the record becomes the list's last.
  MusicXMLRun tail(Lines({kDecl, kDoctype, "<a>", "<note print-object=\"no\">", "<rest/>", "</note>"}));
  DelTag(*tail.run);
  EXPECT_EQ(tail.tags(), (std::vector<std::string>{"<a>", "<hidden-note>"}));
  // The old last record, the note's end, has been unlinked, so q.last has to move back to the
  // time-only record; otherwise it would point outside the list.
  EXPECT_EQ(tail.run->q.last->tag.view(), "<hidden-note>");
  EXPECT_EQ(tail.run->q.last->next, nullptr);
}

// An invisible tuplet note keeps what its tuplet needs: the latest time
// modification, the type (a normal type replacing it) and the latest tuplet
// type. A note without time modification, and a tremolo note, whose time
// modification is its tremolo's, keep nothing.
TEST(DelTag, AnInvisibleTupletNoteKeepsItsTupletData) {
  // Three notes in the time of two; the cases place other children before and after this block.
  const std::vector<std::string> tm = {"<time-modification>", "<actual-notes>3</actual-notes>",
                                       "<normal-notes>2</normal-notes>", "</time-modification>"};
  // Wraps the given children in an invisible note with a duration, inside a measure, so that
  // DelTag turns it into a time-only record.
  auto note = [](std::vector<std::string> children) {
    std::vector<std::string> body = {"<measure>", "<note print-object=\"no\">", "<duration>2</duration>"};
    body.insert(body.end(), children.begin(), children.end());
    body.insert(body.end(), {"</note>", "</measure>"});
    return body;
  };
  // Both lists are taken by value, so before can be extended and returned without touching the
  // caller's; tm is only read through the reference.
  auto with = [&tm](std::vector<std::string> before, std::vector<std::string> after) {
    before.insert(before.end(), tm.begin(), tm.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
  };
  {
    Edited e(note(with({"<type>eighth</type>"}, {"<normal-type>quarter</normal-type>", "<notations>",
                                                 "<tuplet number=\"1\" type=\"start\"/>", "</notations>"})));
    // The tuplet data is not stored in the record but in a map of the run, with the time-only
    // record as the key.
    const auto kept = e.x.run->hiddentuplets.find(e.x.find("<hidden-note>"));
    // Must hold before kept is dereferenced below.
    ASSERT_NE(kept, e.x.run->hiddentuplets.end());
    EXPECT_EQ(kept->second.actual, 3);
    EXPECT_EQ(kept->second.normal, 2);
    // The note's own type is eighth; the normal-type that follows inside the same note takes its
    // place.
    EXPECT_EQ(kept->second.type, "quarter");
    EXPECT_EQ(kept->second.tuplettype, "start");
  }
  // The first note has a type but no time modification. The second has one, together with a
  // tremolo, and the tremolo rules it out.
  const std::vector<std::string> none[] = {
      {"<type>eighth</type>"},
      with({"<type>eighth</type>"}, {"<notations>", "<ornaments>", "<tremolo type=\"start\">2</tremolo>",
                                     "</ornaments>", "</notations>"}),
  };
  for (const auto& children : none) {
    Edited e(note(children));
    // Makes sure that the note was converted; an empty map would prove nothing if DelTag had left
    // the note alone.
    ASSERT_NE(e.x.find("<hidden-note>"), nullptr);
    EXPECT_TRUE(e.x.run->hiddentuplets.empty());
  }
}

// The records the reader makes of a forward of 2, with the given children.
std::vector<std::string> Forward(std::vector<std::string> children) {
  // These are only the forward's own lines; the reader puts the note, the rest and the note end
  // around them.
  std::vector<std::string> r = {"<forward>", "<duration>2</duration>"};
  r.insert(r.end(), children.begin(), children.end());
  r.push_back("</forward>");
  return r;
}

// A forward without a voice that follows a backup becomes a time-only record with voice 0.
// Invisible notes in between do not matter, but a visible note or a new measure breaks the link,
// and a voice of its own keeps the forward as it is.
TEST(DelTag, AVoicelessForwardRightAfterABackupFillsNoVoice) {
  const std::vector<std::string> note = {"<note>", "<rest/>", "<duration>2</duration>", "</note>"};
  const std::vector<std::string> hidden = {"<note print-object=\"no\">", "<rest/>", "</note>"};
  const std::vector<std::string> backup = {"<backup>", "<duration>4</duration>", "</backup>"};
  struct Case {
    const char* what;
    // The pieces are joined in order inside one measure; the case with a new measure closes that
    // measure and opens the next within its second piece.
    std::vector<std::vector<std::string>> body;  // the forward comes last
    int32_t staff;                               // of the time-only record; 0 when the forward stays
  } cases[] = {
      {"right after the backup", {backup, Forward({"<staff>2</staff>"})}, 2},
      {"after the backup and an invisible note", {backup, hidden, Forward({})}, 1},
      {"a forward with a voice stays", {backup, Forward({"<voice>2</voice>"})}, 0},
      {"a note between backup and forward", {backup, note, Forward({})}, 0},
      {"a new measure between them", {backup, {"</measure>", "<measure>"}, Forward({})}, 0},
      {"no backup before it", {note, Forward({})}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> body = {"<measure>"};
    for (const auto& piece : c.body) body.insert(body.end(), piece.begin(), piece.end());
    body.push_back("</measure>");
    const Edited e(body);
    // Where the forward stays, its record must still be in the list, and there is no time-only
    // record to examine.
    if (c.staff == 0) {
      EXPECT_NE(e.x.find("<forward>"), nullptr) << c.what;
      continue;
    }
    EXPECT_EQ(e.x.find("<forward>"), nullptr) << c.what;
    const Tag end = e.x.find("</measure>");
    const auto records = e.x.records();
    // Looks for the record directly before the measure end, which is the one made from the
    // forward, since the forward comes last. Searching by tag would return the wrong record in the
    // second case, where the invisible note before it is also a hidden-note.
    const Tag h = *std::find_if(records.begin(), records.end(), [end](Tag n) { return n->next == end; });
    EXPECT_EQ(h->tag.view(), "<hidden-note>") << c.what;
    // Voice 0 sets this record apart from an invisible note without a voice, which gets voice 1.
    EXPECT_EQ(h->voice, 0) << c.what;
    EXPECT_EQ(h->duration, 2) << c.what;
    EXPECT_EQ(h->staff, c.staff) << c.what;
  }
}

// Matching records stand in pairs at the head and in the middle, and one is last, so the removal
// is tested where the first record changes, where neighbours go together and where the list ends.
TEST(DeleteTS, UnlinksEveryRecordButTheLastAndCounts) {
  MusicXMLRun x(Lines({kDecl, kDoctype, "<slur number=\"1\"/>", "<slur number=\"1\"/>", "<a>", "<slur/>",
                       "<slur type=\"stop\"/>", "<slur type=\"stop\"/>", "<b>", "<slur number=\"3\"/>"}));
  DeleteTS(*x.run, "<slur>");
  // The slur without attributes keeps its slash in the tag text and so does not match; the one
  // with number 3 matches but stays as the last record.
  EXPECT_EQ(x.tags(), (std::vector<std::string>{"<a>", "<slur/>", "<b>", "<slur>"}));
  EXPECT_EQ(x.run->q.first->tag.view(), "<a>");
  EXPECT_EQ(x.run->q.last->tag.view(), "<slur>");
  // Two slurs before a and two before b make 4; the one that stays at the end is not counted.
  EXPECT_EQ(x.console.text().substr(x.console.text().rfind('\n')),
            "\n********************************    4<slur>deleted");

  // Nothing to remove: the count 0.
  DeleteTS(*x.run, "<tied>");
  EXPECT_EQ(x.console.text().substr(x.console.text().rfind('\n')),
            "\n********************************    0<tied>deleted");
}

TEST(DeleteTag, FirstMiddleLastAndStranger) {
  MusicXMLRun x(Lines({kDecl, kDoctype, "<a>", "<b>", "<c>", "<d>"}));
  // A record with the same tag from another run: it is not in the list of x, so deleting it there
  // must change nothing.
  MusicXMLRun other(Lines({kDecl, kDoctype, "<a>"}));
  // The records are collected before the deletions, because r[0], r[1] and r[3] can no longer be
  // reached from the list once they are unlinked.
  const auto r = x.records();
  DeleteTag(*x.run, other.run->q.first);
  DeleteTag(*x.run, r[0]);
  DeleteTag(*x.run, r[3]);
  // Deleting the first record moves q.first on to r[1]; deleting the last moves q.last back to
  // r[2] and ends the chain there.
  EXPECT_EQ(x.run->q.first, r[1]);
  EXPECT_EQ(x.run->q.last, r[2]);
  EXPECT_EQ(r[2]->next, nullptr);
  DeleteTag(*x.run, r[1]);
  EXPECT_EQ(x.tags(), (std::vector<std::string>{"<c>"}));
  // An unlinked record still leads into the list.
  EXPECT_EQ(r[1]->next, r[2]);
}

// The options are given as "ts", yet slurs are removed before ties: the order is fixed by the
// program and not by the option string.
TEST(DeleteTS, OptionsSAndTInAConversion) {
  testing::ScratchDir dir;
  const auto o =
      testing::RunFermino(testing::Fixture("reader/tied_slurred.xml") + " " + dir.File("out.pmx") + " ts");
  const auto slur = o.console.find("\n********************************    2<slur>deleted\n");
  const auto tied = o.console.find("\n********************************    2<tied>deleted\n");
  // Both positions must be checked first: npos is the largest value, so a missing tied line would
  // pass the comparison of the two.
  EXPECT_NE(slur, std::string::npos) << o.console;
  EXPECT_NE(tied, std::string::npos) << o.console;
  EXPECT_LT(slur, tied);
  EXPECT_LT(tied, o.console.find("\nmaxpart"));
}

}  // namespace
}  // namespace fermino
