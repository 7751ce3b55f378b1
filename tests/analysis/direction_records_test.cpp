// Direction records: the row of a direction, its entries by kind, the texts
// one entry takes over from an earlier one, the metronome text, malformed
// directions, the capacities, and the listing line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/direction_records.h"
#include "frame/errors.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::MusicXMLRun;

// A score of one part and one measure holding the lines given.
std::string OneMeasure(const std::vector<std::string>& lines) {
  // The frame is fixed to part P1 and measure 1, which is why the tests expect part 1 and measure
  // 1 in the rows they read back.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.1 Partwise//EN\">\n"
      "<score-partwise version=\"3.1\">\n<part id=\"P1\">\n<measure number=\"1\">\n";
  // The newline goes after each list element, so the lists are written with roughly one tag or one
  // complete child per string.
  for (const std::string& l : lines) xml += l + "\n";
  return xml + "</measure>\n</part>\n</score-partwise>\n";
}

// A direction element: its start line, then each child inside a
// direction-type of its own.
std::vector<std::string> Direction(const std::string& start,
                                   const std::vector<std::vector<std::string>>& types) {
  // Only the direction-type and direction end tags are added here. A child that spans several
  // lines, such as dynamics or metronome, must bring its own end line in its list.
  std::vector<std::string> lines{start};
  for (const auto& children : types) {
    lines.emplace_back("<direction-type>");
    lines.insert(lines.end(), children.begin(), children.end());
    lines.emplace_back("</direction-type>");
  }
  lines.emplace_back("</direction>");
  return lines;
}

// The first list is taken by value and grown, so the shared kNote can be passed in first place and
// stays as it is for the next test.
std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One complete note with its own voice and duration. Put before a direction it makes lastnote 1;
// put after one it shows whether the walk runs too far.
const std::vector<std::string> kNote = {
    "<note default-x=\"80\">", "<pitch>", "<step>C</step>", "<octave>4</octave>", "</pitch>",
    "<duration>1</duration>", "<voice>1</voice>", "<type>quarter</type>", "</note>"};

// Holds the score and its run for one test. Constructing it only reads the XML; DirectionProp runs
// when Prop is called, so a test can adjust the run or the records in between. References returned
// by E point into this run and must not outlive the object.
struct Read {
  MusicXMLRun xml;
  explicit Read(const std::vector<std::string>& lines) : xml(OneMeasure(lines)) {}

  fermino::Run& run() { return *xml.run; }
  // Runs DirectionProp on the k-th "<direction>" record (console cleared
  // first) and returns the record the cursor ends on.
  Tag Prop(int k = 0, int32_t voice01 = 0) {
    Tag n = xml.find("<direction>", k);
    EXPECT_NE(n, nullptr);
    // Clearing at this point drops output from reading or from an earlier call, so console()
    // afterwards shows the output of this one DirectionProp call.
    xml.console.ClearText();
    // DirectionProp moves n itself. The value returned is therefore where the walk stopped,
    // normally the "</direction>" record, and not the record that find gave.
    DirectionProp(run(), n, voice01);
    return n;
  }
  // Entry 0 is the direction's own row with part, staff, measure and lastnote; its direction-types
  // follow from entry 1. Directions are counted from 1 too.
  const DirectionDesc& E(int32_t dirnum, int32_t k) { return run().directions.at(dirnum, k); }
  std::string console() const { return xml.console.text(); }
};

// The text field the kind stores.
std::string Field(const DirectionDesc& d) {
  // Each kind keeps its text in a different member. Segno, coda and an entry without a kind have
  // none, so they fall to the empty string that their table rows expect.
  switch (d.dirtype) {
    case 'd': return d.dynamics.str();
    case 'w': return d.words.str();
    case 'p': return d.pedaltype.str();
    case 'h': return d.wedgetype.str();
    default: return "";
  }
}

TEST(DirectionProp, EveryKindOfChild) {
  // A '\0' in dirtype or placement means the entry has none. For words, above or no placement
  // gives 'h' and height 12, below gives 'l' and -6, and an unknown placement such as "middle"
  // leaves the height braces empty. The defaultx value is a whole number: "-12.5" is cut to -12,
  // not rounded to -13.
  struct Case {
    std::string start;
    std::vector<std::string> child;
    char dirtype, placement;
    std::string field, pmx;
    int16_t defaultx;
  } const cases[] = {
      {"<direction placement=\"above\">", {"<words>dolce</words>"}, 'w', 'h', "dolce",
       " \\zcharnote{12}{dolce}\\", 0},
      {"<direction placement=\"below\">", {"<words font-style=\"italic\">dolce</words>"}, 'w', 'l',
       "dolce", " \\zcharnote{-6}{dolce}\\", 0},
      {"<direction>", {"<words>a tempo</words>"}, 'w', 'h', "a tempo",
       " \\zcharnote{12}{a tempo}\\", 0},
      {"<direction placement=\"middle\">", {"<words>dolce</words>"}, 'w', '\0', "dolce",
       " \\zcharnote{}{dolce}\\", 0},
      {"<direction placement=\"above\">", {"<words></words>"}, 'w', 'h', "", "", 0},
      // Dynamics and wedges are below, metronomes above, whatever the
      // direction's placement.
      {"<direction placement=\"above\">",
       {"<dynamics default-x=\"-12.5\">", "<mf/>", "</dynamics>"}, 'd', 'l', "<mf/>", " Dmf ", -12},
      {"<direction>", {"<dynamics>", "<sfz/>", "</dynamics>"}, 'd', 'l', "<sfz/>", "", 0},
      {"<direction placement=\"above\">", {"<wedge type=\"crescendo\" default-y=\"-70\"/>"}, 'h',
       'l', "crescendo", " D<", 0},
      {"<direction>", {"<wedge type=\"stop\"/>"}, 'h', 'l', "stop", "", 0},
      {"<direction placement=\"below\">", {"<pedal type=\"start\" line=\"yes\"/>"}, 'p', '\0',
       "start", " \\PED\\ ", 0},
      {"<direction>", {"<pedal type=\"stop\"/>"}, 'p', '\0', "stop", " \\DEP\\ ", 0},
      {"<direction>", {"<pedal type=\"change\"/>"}, 'p', '\0', "change", "", 0},
      {"<direction placement=\"below\">",
       {"<metronome parentheses=\"no\">", "<beat-unit>quarter</beat-unit>",
        "<per-minute>120</per-minute>", "</metronome>"},
       'w', 'h', "\\metron{\\qu}{120}", " \\zcharnote{12}{\\metron{\\qu}{120}}\\", 0},
      {"<direction>",
       {"<metronome>", "<beat-unit>half</beat-unit>", "<per-minute>60</per-minute>",
        "</metronome>"},
       'w', 'h', "half{60}", " \\zcharnote{12}{half{60}}\\", 0},
      {"<direction>", {"<segno default-y=\"20\"/>"}, 's', '\0', "", " oG ", 0},
      {"<direction>", {"<coda default-y=\"20\"/>"}, 'c', '\0', "", " oC ", 0},
      // Written without attributes the segno keeps its slash and is no kind.
      {"<direction>", {"<segno/>"}, '\0', '\0', "", "", 0},
  };
  // Every case gets a fresh Read, so its direction is number 1 and its only entry is (1, 1), with
  // nothing taken over from the case before.
  for (const Case& c : cases) {
    Read r(Direction(c.start, {c.child}));
    const Tag end = r.Prop();
    // The same child line occurs under several start tags, so the label needs both to tell which
    // row failed.
    const std::string where = c.start + " " + c.child[0];
    EXPECT_EQ(end->tag, "</direction>") << where;
    // The count is 1 even for the last row, whose child has no kind: a direction-type uses up an
    // entry whether or not its child is recognised.
    EXPECT_EQ(r.run().maxdirtype[1], 1) << where;
    const DirectionDesc& e = r.E(1, 1);
    EXPECT_EQ(e.dirtype, c.dirtype) << where;
    EXPECT_EQ(e.placement, c.placement) << where;
    EXPECT_EQ(Field(e), c.field) << where;
    EXPECT_EQ(e.pmxtext, c.pmx) << where;
    EXPECT_EQ(e.defaultx, c.defaultx) << where;
  }
}

TEST(DirectionProp, RowAndCursors) {
  // A note, then a direction on staff 2 with two entries.
  Read r(Concat(kNote, Direction("<direction placement=\"below\">",
                                 {{"<words>rit.</words>"}, {"<pedal type=\"start\"/>"}})));
  // Reading alone does not set up these staff tables for the test, so they are filled by hand: one
  // part with two staves, index 0 for part 1 staff 1 and index 1 for part 1 staff 2.
  r.run().maxpart = 1;
  r.run().staves[1] = 2;
  r.run().nostaves = 2;
  r.run().psmap[0] = {1, 1};
  r.run().psmap[1] = {1, 2};
  r.xml.find("<direction>")->staff = 2;  // as the enrichment leaves it
  const Tag end = r.Prop(0, 1);
  EXPECT_EQ(end->tag, "</direction>");
  // The cursor rests on the end tag and not on the record after it, so stepping on is left to the
  // caller.
  EXPECT_EQ(end->next->tag, "</measure>");

  const DirectionDesc& row = r.E(1, 0);
  EXPECT_EQ(row.part, 1);
  EXPECT_EQ(row.staff, 2);
  EXPECT_EQ(row.measure, 1);
  EXPECT_EQ(row.lastnote, 1);  // the note before it is completed
  EXPECT_EQ(row.note, 0);
  EXPECT_EQ(row.voice01, 1);
  EXPECT_EQ(r.run().maxdirtype[1], 2);
  // The entries carry the row's lastnote as well, so both show 1 like entry 0.
  EXPECT_EQ(r.E(1, 1).lastnote, 1);
  EXPECT_EQ(r.E(1, 2).lastnote, 1);
  EXPECT_EQ(r.E(1, 2).dirtype, 'p');
  // The run's cursors are left on the direction's staff: ps is the index of the pair {1, 2} in
  // psmap, hence 1.
  EXPECT_EQ(r.run().ps, 1);
  EXPECT_EQ(r.run().staff, 2);
  EXPECT_EQ(r.run().part, 1);
}

TEST(DirectionProp, OnlyTheFirstChildOfADirectionType) {
  Read r({"<direction>", "<direction-type>", "<words>poco</words>", "<words>a poco</words>",
          "</direction-type>", "<direction-type>", "<dynamics>", "<p/>", "<f/>", "</dynamics>",
          "</direction-type>", "</direction>"});
  r.Prop();
  // Two direction-types give two entries, although there are four children and marks to choose
  // from. "a poco" and the f mark leave no trace, and entry 3 stays unused.
  EXPECT_EQ(r.run().maxdirtype[1], 2);
  EXPECT_EQ(r.E(1, 1).words, "poco");
  EXPECT_EQ(r.E(1, 2).dynamics, "<p/>");
  EXPECT_EQ(r.E(1, 2).pmxtext, " Dp ");
  EXPECT_EQ(r.E(1, 3).dirtype, '\0');
}

TEST(DirectionProp, DynamicsMarkOnTheStartLine) {
  // The reader lays the line out: the mark is the record after "<dynamics>".
  Read r(Direction("<direction>", {{"<dynamics default-x=\"10\"><f/></dynamics>"}}));
  r.Prop();
  EXPECT_EQ(r.E(1, 1).dirtype, 'd');
  EXPECT_EQ(r.E(1, 1).dynamics, "<f/>");
  EXPECT_EQ(r.E(1, 1).pmxtext, " Df ");
  // The attribute is read from the start tag even when the mark shares its line.
  EXPECT_EQ(r.E(1, 1).defaultx, 10);
}

TEST(DirectionProp, LaterEntriesTakeOverDefaultXAndType) {
  // The second direction repeats a dynamics without default-x and a pedal without type, to show
  // that values taken over end with their direction.
  Read r(Concat(Direction("<direction>", {{"<dynamics default-x=\"36\">", "<p/>", "</dynamics>"},
                                          {"<dynamics>", "<f/>", "</dynamics>"},
                                          {"<pedal type=\"start\"/>"},
                                          {"<wedge default-y=\"-60\"/>"}}),
                Direction("<direction>", {{"<dynamics>", "<f/>", "</dynamics>"},
                                          {"<pedal line=\"yes\"/>"}})));
  r.Prop(0);
  EXPECT_EQ(r.E(1, 1).defaultx, 36);
  // The second dynamics has no default-x of its own, so it takes the 36 of entry 1 instead of 0.
  EXPECT_EQ(r.E(1, 2).defaultx, 36);
  EXPECT_EQ(r.E(1, 3).pedaltype, "start");
  EXPECT_EQ(r.E(1, 4).wedgetype, "start");  // the wedge takes the pedal's type
  // A new direction starts without them.
  r.Prop(1);
  EXPECT_EQ(r.E(2, 1).defaultx, 0);
  EXPECT_EQ(r.E(2, 2).pedaltype, "");
  // With no type to take over, the pedal entry is still made but yields no output text.
  EXPECT_EQ(r.E(2, 2).pmxtext, "");
}

TEST(DirectionProp, MetronomeConsoleLine) {
  Read r(Direction("<direction>", {{"<metronome>", "<beat-unit>quarter</beat-unit>",
                                    "<per-minute>96</per-minute>", "</metronome>"}}));
  r.Prop();
  // The line begins with a newline and has none at its end. A quarter becomes \metron{\qu}, and
  // the per-minute text follows in braces of its own.
  EXPECT_EQ(r.console(), "\nmetronome : \\metron{\\qu}{96}");

  // Without a per-minute only the beat unit, and no line.
  Read s(Direction("<direction>",
                   {{"<metronome>", "<beat-unit>eighth</beat-unit>", "<beat-unit-dot/>",
                     "</metronome>"}}));
  s.Prop();
  // An eighth keeps its plain name, the dot adds nothing, and no empty braces are written for the
  // absent per-minute.
  EXPECT_EQ(s.E(1, 1).words, "eighth");
  EXPECT_EQ(s.console(), "");
}

TEST(DirectionProp, ChildNotHandled) {
  Read r(Direction("<direction>", {{"<rehearsal>A</rehearsal>"}, {"<words>Fine</words>"}}));
  r.Prop();
  EXPECT_EQ(r.console(),
            "\n<direction-type> <rehearsal> not implemented. "
            "\nDirection type  not implemented.");
  // The rehearsal mark keeps entry 1 although it is not handled, so the words land in entry 2.
  // Code that looks for entries must expect such blanks between them.
  EXPECT_EQ(r.run().maxdirtype[1], 2);
  EXPECT_EQ(r.E(1, 1).dirtype, '\0');
  EXPECT_EQ(r.E(1, 1).pmxtext, "");
  EXPECT_EQ(r.E(1, 2).words, "Fine");
}

TEST(DirectionProp, DirectionWithoutDirectionType) {
  Read r({"<direction>", "<sound tempo=\"120\"/>", "</direction>"});
  const Tag end = r.Prop();
  EXPECT_EQ(end->tag, "</direction>");
  // A sound child opens no entry, yet row 0 is filled in, as its measure shows. A maximum of 0
  // therefore does not mean that the direction is absent.
  EXPECT_EQ(r.run().maxdirtype[1], 0);
  EXPECT_EQ(r.E(1, 0).measure, 1);
}

TEST(DirectionProp, FifthDirectionTypePassedOver) {
  Read r(Direction("<direction>", {{"<words>a</words>"}, {"<words>b</words>"},
                                   {"<words>c</words>"}, {"<words>d</words>"},
                                   {"<words>e</words>"}}));
  const Tag end = r.Prop();
  // The walk goes on to the end tag after the fourth entry is filled, so the surplus
  // direction-type is not left for the caller to meet.
  EXPECT_EQ(end->tag, "</direction>");
  EXPECT_EQ(r.run().maxdirtype[1], 4);
  EXPECT_EQ(r.E(1, 4).words, "d");
  // The direction number is padded with blanks, so the spacing in this text matters.
  EXPECT_EQ(r.console(),
            "\nDirectionProp : more than 4 direction types in direction     1, passed over.");
}

TEST(DirectionProp, DirectionNumberBeyondTheStoreIsRefused) {
  Read r(Direction("<direction>", {{"<words>a</words>"}}));
  Tag n = r.xml.find("<direction>");
  // The row number comes from the record's dirnum, so overwriting it reaches past the store
  // without a score of 2000 directions.
  n->dirnum = 2000;
  EXPECT_THROW(DirectionProp(r.run(), n, 0), CapacityError);
}

TEST(DirectionProp, OtherRecordsAreLeftAlone) {
  Read r(kNote);
  Tag n = r.xml.find("<note>");
  // The tag is checked first: on another record the call returns with the cursor where it was.
  DirectionProp(r.run(), n, 0);
  EXPECT_EQ(n->tag, "<note>");
}

TEST(DirectionProp, NeverWalksPastItsEndOrTheList) {
  // A metronome without its end line stops at the direction's end; the note
  // after it stays for the score pass.
  Read r(Concat({"<direction>", "<direction-type>", "<metronome>",
                 "<beat-unit>quarter</beat-unit>", "</direction-type>", "</direction>"},
                kNote));
  EXPECT_EQ(r.Prop()->tag, "</direction>");
  // The beat unit read so far is kept, without the second pair of braces.
  EXPECT_EQ(r.E(1, 1).words, "\\metron{\\qu}");

  // A direction-type closed at once by the direction's end.
  Read s({"<direction>", "<direction-type>", "</direction>", "<note>", "</note>"});
  EXPECT_EQ(s.Prop()->tag, "</direction>");
  // An entry is counted when its direction-type opens, even if no child follows.
  EXPECT_EQ(s.run().maxdirtype[1], 1);

  // A direction cut off by the end of the list stops on the last record.
  Read t({"<direction>", "<direction-type>", "<dynamics>"});
  // OneMeasure still adds the closing lines of measure, part and score, so with no "</direction>"
  // to find, the walk passes those and must stop where next is null.
  Tag n = t.xml.find("<direction>");
  DirectionProp(t.run(), n, 0);
  EXPECT_EQ(n->next, nullptr);
}

TEST(OutDir, ListingLine) {
  Read r(Concat(kNote, Direction("<direction placement=\"below\">",
                                 {{"<words>dolce</words>"},
                                  {"<dynamics default-x=\"-4\">", "<pp/>", "</dynamics>"},
                                  {"<wedge type=\"diminuendo\"/>"}})));
  // Voice 2 differs from the 1 in the neighbouring columns, so it can be recognised in the
  // listing.
  r.Prop(0, 2);
  // OutDir prints from the store, so Prop has to run first; clearing afterwards leaves just the
  // three listing lines to compare.
  r.xml.console.ClearText();
  OutDir(r.run(), 1, 1);
  OutDir(r.run(), 1, 2);
  OutDir(r.run(), 1, 3);
  // After kind and placement come four text columns: the wedge type is in the first, the dynamics
  // in the second and the words in the fourth. The output text and the defaultx follow, so the
  // dynamics line ends in -4 and the others in 0.
  EXPECT_EQ(r.console(),
            "\n OutDir :     1    1    1    0    1|    1|    2|    0|w|l||||dolce|"
            " \\zcharnote{-6}{dolce}\\|    0"
            "\n OutDir :     1    2    1    0    1|    1|    2|    0|d|l||<pp/>|||"
            " Dpp |   -4"
            "\n OutDir :     1    3    1    0    1|    1|    2|    0|h|l|diminuendo||||"
            " D>|    0");
}

}  // namespace
}  // namespace fermino
