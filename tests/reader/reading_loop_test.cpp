// The reading loop: which records reach the tag list, the numbers stamped on
// them, the console lines and the limits of the reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/errors.h"
#include "reader/tag_listings.h"
#include "support/harness.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::Lines;
using testing::MusicXMLRun;
using testing::Score;

// Blanks matter in the two header items: the reader keeps both out of the tag list, and prints
// them with their blanks removed, so the declaration comes back with "?xml" and "version" run
// together.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
const char* const kDoctype = "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.1 Partwise//EN\" "
                             "\"http://www.musicxml.org/dtds/partwise.dtd\">";

// Compares the whole tag list of one score, row by row, with a table of expected numbers, then the
// totals of the run and the full console text. A line added to the score shifts the itags of the
// rows after it, so score and table have to be changed together.
TEST(ReadingLoop, NumbersOfEveryRecord) {
  // Score supplies the header items and the root element, which is why the table begins and ends
  // with score-partwise. An element closed on its own line, such as divisions, gives one record
  // and no end record.
  MusicXMLRun x(Score({
      "<part-list>", "<score-part id=\"P1\">", "</score-part>", "</part-list>",
      "<part id=\"P1\">",
      "<measure number=\"1\">",
      "<attributes>", "<divisions>4</divisions>", "<staves>2</staves>", "</attributes>",
      "<direction placement=\"above\">", "<words>Allegro</words>", "</direction>",
      "<note>", "<rest/>", "<duration>4</duration>", "</note>",
      "<forward>", "<duration>4</duration>", "</forward>",
      "<note><pitch><step>C</step></pitch></note>",  // one line, laid out one tag per line
      "<note>", "</note>",
      "</measure>",
      "<measure number=\"2\">",
      "<direction>", "<sound tempo=\"60\"/>",  // no end record: the next
      "<direction>", "</direction>",           // direction gets its number
      "<attributes>", "</attributes>",
      "<note>", "</note>",
      "</measure>",
      "</part>",
      "<part id=\"P2\">", "<measure>", "<note>", "</note>", "</measure>", "</part>",
  }));
  // itags runs from 1 through the list without a gap. A new part sets measure back to 0, and a new
  // measure sets note and lastnote back to 0. note is 0 outside a note, and lastnote is the note
  // closed last: rows 15 to 17 carry note 1 and lastnote 0, the end record in row 18 carries note
  // 0 and lastnote 1.
  struct Want {
    const char* tag;
    // attnum and dirnum are 0 again from the end record on, but their counts go on from measure 1
    // to measure 2, where both reach 2. The records of a forward differ from those of an ordinary
    // note: lastnote already equals note on all of them, and the end record keeps its note number
    // (rows 19 to 24).
    int itags, part, measure, note, lastnote, attnum, dirnum;
  } want[] = {
      {"<score-partwise>", 1, 0, 0, 0, 0, 0, 0},
      {"<part-list>", 2, 0, 0, 0, 0, 0, 0},
      {"<score-part>", 3, 0, 0, 0, 0, 0, 0},
      {"</score-part>", 4, 0, 0, 0, 0, 0, 0},
      {"</part-list>", 5, 0, 0, 0, 0, 0, 0},
      {"<part>", 6, 1, 0, 0, 0, 0, 0},
      {"<measure>", 7, 1, 1, 0, 0, 0, 0},
      {"<attributes>", 8, 1, 1, 0, 0, 1, 0},
      {"<divisions>", 9, 1, 1, 0, 0, 1, 0},
      {"<staves>", 10, 1, 1, 0, 0, 1, 0},
      {"</attributes>", 11, 1, 1, 0, 0, 0, 0},
      {"<direction>", 12, 1, 1, 0, 0, 0, 1},
      {"<words>", 13, 1, 1, 0, 0, 0, 1},
      {"</direction>", 14, 1, 1, 0, 0, 0, 0},
      {"<note>", 15, 1, 1, 1, 0, 0, 0},
      {"<rest/>", 16, 1, 1, 1, 0, 0, 0},
      {"<duration>", 17, 1, 1, 1, 0, 0, 0},
      {"</note>", 18, 1, 1, 0, 1, 0, 0},
      // A forward: an added note with a blind rest around its own records.
      {"<note>", 19, 1, 1, 2, 2, 0, 0},
      {"<rest/>", 20, 1, 1, 2, 2, 0, 0},
      {"<forward>", 21, 1, 1, 2, 2, 0, 0},
      {"<duration>", 22, 1, 1, 2, 2, 0, 0},
      {"</forward>", 23, 1, 1, 2, 2, 0, 0},
      {"</note>", 24, 1, 1, 2, 2, 0, 0},
      {"<note>", 25, 1, 1, 3, 2, 0, 0},
      {"<pitch>", 26, 1, 1, 3, 2, 0, 0},
      {"<step>", 27, 1, 1, 3, 2, 0, 0},
      {"</pitch>", 28, 1, 1, 3, 2, 0, 0},
      {"</note>", 29, 1, 1, 0, 3, 0, 0},
      {"<note>", 30, 1, 1, 4, 3, 0, 0},
      {"</note>", 31, 1, 1, 0, 4, 0, 0},
      {"</measure>", 32, 1, 1, 0, 4, 0, 0},
      {"<measure>", 33, 1, 2, 0, 0, 0, 0},
      {"<direction>", 34, 1, 2, 0, 0, 0, 2},
      {"<sound>", 35, 1, 2, 0, 0, 0, 2},
      {"<direction>", 36, 1, 2, 0, 0, 0, 2},
      {"</direction>", 37, 1, 2, 0, 0, 0, 0},
      {"<attributes>", 38, 1, 2, 0, 0, 2, 0},
      {"</attributes>", 39, 1, 2, 0, 0, 0, 0},
      {"<note>", 40, 1, 2, 1, 0, 0, 0},
      {"</note>", 41, 1, 2, 0, 1, 0, 0},
      {"</measure>", 42, 1, 2, 0, 1, 0, 0},
      {"</part>", 43, 1, 2, 0, 1, 0, 0},
      {"<part>", 44, 2, 0, 0, 0, 0, 0},
      {"<measure>", 45, 2, 1, 0, 0, 0, 0},
      {"<note>", 46, 2, 1, 1, 0, 0, 0},
      {"</note>", 47, 2, 1, 0, 1, 0, 0},
      {"</measure>", 48, 2, 1, 0, 1, 0, 0},
      {"</part>", 49, 2, 1, 0, 1, 0, 0},
      {"</score-partwise>", 50, 2, 1, 0, 1, 0, 0},
  };
  const auto records = x.records();
  // The sizes must agree before the loop starts, because it reads want at each index of records.
  ASSERT_EQ(records.size(), std::size(want));
  for (size_t i = 0; i < records.size(); ++i) {
    const Tag n = records[i];
    const Want& w = want[i];
    EXPECT_EQ(n->tag.view(), w.tag) << "record " << i;
    EXPECT_EQ(n->itags, w.itags) << w.tag << " record " << i;
    EXPECT_EQ(n->part, w.part) << w.tag << " record " << i;
    EXPECT_EQ(n->measure, w.measure) << w.tag << " record " << i;
    EXPECT_EQ(n->note, w.note) << w.tag << " record " << i;
    EXPECT_EQ(n->lastnote, w.lastnote) << w.tag << " record " << i;
    EXPECT_EQ(n->attnum, w.attnum) << w.tag << " record " << i;
    EXPECT_EQ(n->dirnum, w.dirnum) << w.tag << " record " << i;
    // The score has no voice line, and the field is still 0 after the reading, also on the note
    // added for the forward.
    EXPECT_EQ(n->voice, 0);
  }
  // The records made for the forward carry the forward line's texts.
  EXPECT_EQ(records[18]->endtag().view(), "</note>");
  // An index is one less than the itags of its row: 18, 19 and 23 are rows 19, 20 and 24, the
  // note, rest and note end put around the forward's own records.
  EXPECT_EQ(records[19]->endtag().view(), "</note>");
  EXPECT_EQ(records[23]->endtag().view(), "</note>");

  // The qualifier is needed: inside a TEST body a plain Run finds the member function
  // testing::Test::Run before the type.
  fermino::Run& run = *x.run;
  EXPECT_EQ(run.maxpart, 2);
  EXPECT_EQ(run.maxmeasure, 2);
  EXPECT_EQ(run.maxdir, 2);
  // Part 1 has a staves line with 2, part 2 has none and counts as one staff, so nostaves is 2 + 1
  // = 3.
  EXPECT_EQ(run.staves[1], 2);
  EXPECT_EQ(run.staves[2], 1);
  EXPECT_EQ(run.nostaves, 3);
  EXPECT_EQ(run.pmxcontrol.xmldecl.view(), "<?xmlversion=\"1.0\"encoding=\"UTF-8\"?>");
  // The full text is compared, so an added or reworded message fails here. The empty record comes
  // from the line end that closes the file; part and staff numbers are printed five columns wide.
  EXPECT_EQ(x.console.text(),
            "\n<?xmlversion=\"1.0\"encoding=\"UTF-8\"?>"
            "\n<!DOCTYPEscore-partwisePUBLIC\"-//Recordare//DTDMusicXML3.1Partwise//EN\""
            "\"http://www.musicxml.org/dtds/partwise.dtd\">"
            "\n empty record detected "
            "\n"
            "\npart : number of staves :     1    2"
            "\npart : number of staves :     2    1");
}

TEST(ReadingLoop, RecordsThatReachTheList) {
  // The bodies need no complete element structure. An identification keeps its start and the next
  // record, whatever that is; if the next record is already its end tag, no end is left to stop
  // the skip and the rest of the input is lost. Credit, defaults and appearance keep only their
  // start. A line is joined with one following line at most: "b" goes to the line before it, "c>"
  // becomes a record of its own, as does the third line of a comment.
  struct Case {
    const char* what;
    std::vector<std::string> lines;   // after the two header lines
    std::vector<std::string> tags;    // the tag list
  } cases[] = {
      {"identification: its start and first child",
       {"<identification>", "<creator type=\"composer\">J. S. Bach</creator>",
        "<creator type=\"lyricist\">X</creator>", "<rights>r</rights>", "<encoding>",
        "<software>s</software>", "</encoding>", "</identification>", "<part-list>"},
       {"<identification>", "<creator>", "<part-list>"}},
      {"identification closed at once: the skip runs to the end",
       {"<identification>", "</identification>", "<part-list>", "</score-partwise>"},
       {"<identification>", "</identification>"}},
      {"credit, defaults and appearance",
       {"<credit page=\"1\">", "<credit-words>T</credit-words>", "</credit>", "<defaults>",
        "<scaling>", "</scaling>", "</defaults>", "<appearance>", "<line-width type=\"stem\">1</line-width>",
        "</appearance>", "<part-list>"},
       {"<credit>", "<defaults>", "<appearance>", "<part-list>"}},
      {"credit on one line: laid out, the skip ends at its own end tag",
       {"<credit><credit-words>T</credit-words></credit>", "<a>", "<b>x</credit> y", "<c>"},
       {"<credit>", "<a>", "<b>", "<c>"}},
      {"comments and declarations",
       {"<!-- one line -->", "<!-- two", "lines -->", "<!-- three", "middle", "end -->",
        "<!DOCTYPE inner>", "<z>"},
       {"end>", "<z>"}},
      {"one line joined, once",
       {"<words>two", "lines</words>", "<a", "b", "c>", "<z>"},
       {"<words>", "<a>", "c>", "<z>"}},
  };
  for (const auto& c : cases) {
    std::string xml = Lines({kDecl, kDoctype});
    // A line feed is added after each line, so the bodies always close with a line end.
    for (const auto& l : c.lines) xml += l + "\n";
    MusicXMLRun x(xml);
    EXPECT_EQ(x.tags(), c.tags) << c.what;
  }

  // Without a DOCTYPE line the root tag is the second header item.
  MusicXMLRun nodoctype(Lines({kDecl, "<score-partwise>", "<part-list>", "</part-list>"}));
  EXPECT_EQ(nodoctype.tags(), (std::vector<std::string>{"<part-list>", "</part-list>"}));
  // The second header item is stored as doctype whatever it is, so the root tag is missing from
  // the tag list.
  EXPECT_EQ(nodoctype.run->pmxcontrol.doctype.view(), "<score-partwise>");

  MusicXMLRun joined(Lines({kDecl, kDoctype, "<words>two", "lines</words>"}));
  // The line end between the two joined lines becomes one blank.
  EXPECT_EQ(joined.find("<words>")->between.view(), "two lines");
  MusicXMLRun creator(Lines({kDecl, kDoctype, "<identification>",
                             "<creator type=\"composer\">J. S. Bach</creator>", "</identification>"}));
  // Blanks inside an element's text survive, unlike those of the header items.
  EXPECT_EQ(creator.find("<creator>")->between.view(), "J. S. Bach");
}

TEST(ReadingLoop, EmptyRecordsAndLineEnds) {
  // One blank line stands between the part tags, and two lines are indented; neither may change
  // the tags read.
  const std::string body = "<score-partwise>\n  <part>\n\n  </part>\n</score-partwise>";
  struct Case {
    const char* what;
    std::string xml;
    // Number of notices expected. With LF the blank line gives none, so the count is 0, or 1 when
    // the file closes with a line end. With CR LF or CR alone the blank line is reported too: 2.
    int empties;
  } cases[] = {
      {"LF, final line end", Lines({kDecl, kDoctype}) + body + "\n", 1},
      {"LF, no final line end", Lines({kDecl, kDoctype}) + body, 0},
      {"CR LF, final line end", std::string(kDecl) + "\r\n" + kDoctype + "\r\n" +
                                    "<score-partwise>\r\n  <part>\r\n\r\n  </part>\r\n</score-partwise>\r\n",
       2},
      {"CR alone, final line end", std::string(kDecl) + "\r" + kDoctype + "\r" +
                                       "<score-partwise>\r  <part>\r\r  </part>\r</score-partwise>\r",
       2},
  };
  for (const auto& c : cases) {
    MusicXMLRun x(c.xml);
    EXPECT_EQ(x.tags(), (std::vector<std::string>{"<score-partwise>", "<part>", "</part>",
                                                  "</score-partwise>"}))
        << c.what;
    int empties = 0;
    // The step after each hit moves the search past its start; without it, find would return the
    // same position forever.
    for (size_t at = 0; (at = x.console.text().find("\n empty record detected ", at)) != std::string::npos;
         ++at) {
      ++empties;
    }
    EXPECT_EQ(empties, c.empties) << c.what;
  }
}

// A score with one part per entry of measures, each of that many measures.
std::string Measures(std::vector<int> parts) {
  // The tags carry no id or number, so the counts tested come from the reading itself.
  // Measures({1, 400}) gives a part of one measure and a part of 400.
  std::string s = Lines({kDecl, kDoctype, "<score-partwise>"});
  for (int m : parts) {
    s += "<part>\n";
    for (int i = 0; i < m; ++i) s += "<measure>\n<note>\n</note>\n</measure>\n";
    s += "</part>\n";
  }
  return s + "</score-partwise>\n";
}

// Tells three outcomes apart: the largest score that is accepted, a CapacityError for one just
// over a limit, and a Stop for the 401st measure.
TEST(ReadingLoop, Limits) {
  // 399 measures and 26 parts fit.
  MusicXMLRun full(Measures({399, 1}));
  // maxmeasure is the largest count of a single part, not the sum of 400.
  EXPECT_EQ(full.run->maxmeasure, 399);
  // The parentheses matter: they make 26 parts of one measure, while braces would make two parts,
  // of 26 measures and of 1.
  MusicXMLRun parts(Measures(std::vector<int>(26, 1)));
  EXPECT_EQ(parts.run->maxpart, 26);

  // A 27th part and a part with 400 measures are refused.
  EXPECT_THROW(MusicXMLRun(Measures(std::vector<int>(27, 1))), CapacityError);
  // The long part comes second, so the limit is shown to hold for a later part as well. 400 is the
  // one length that is over the limit without reaching the 401st measure.
  EXPECT_THROW(MusicXMLRun(Measures({1, 400})), CapacityError);

  // A 401st measure stops the reading at once.
  try {
    // Caught by hand rather than with EXPECT_THROW, because the status and the text of the
    // exception are checked and a CapacityError must be told from a Stop.
    MusicXMLRun x(Measures({401}));
    ADD_FAILURE() << "no stop";
  } catch (const CapacityError&) {
    ADD_FAILURE() << "refused instead of stopped";
  } catch (const Stop& stop) {
    EXPECT_EQ(stop.status(), kExitMeasureLimit);
    // The exception carries no text of its own; the message about the halt is on the console, as
    // the next test shows.
    EXPECT_STREQ(stop.what(), "");
  }
}

TEST(ReadingLoop, WholeProgramStopsWithoutOutput) {
  testing::ScratchDir dir;
  struct Case {
    const char* what;
    // The UTF-16 entry passes its length, 8, because the literal contains zero bytes and would
    // otherwise end at the first one. That byte is at offset 3, after the two bytes of the mark
    // and the "<".
    std::string xml;
    int status;
    std::string tail;  // the end of the console
  } cases[] = {
      {"401 measures", Measures({401}), 20, "\nmaximum measure reached; HALT! "},
      {"400 measures", Measures({400}), 2, "\na part with 400 measures (limit 399 measures per part)\n"},
      {"27 parts", Measures(std::vector<int>(27, 1)), 2,
       "\nmore than 26 parts in the score (limit 26 parts)\n"},
      {"UTF-16", std::string("\xFF\xFE<\0?\0x\0", 8), 2,
       "/in.xml\ninput is not 8-bit text: zero byte at offset 3 (a UTF-16 file?)\n"},
      {"header items only", Lines({kDecl, kDoctype}), 2, "\nno MusicXML content\n"},
  };
  for (const auto& c : cases) {
    // The same two paths serve all cases, so the input is overwritten each time and an output file
    // left by one case would also fail the later ones.
    testing::WriteFile(dir.File("in.xml"), c.xml);
    const auto o = testing::RunFermino(dir.File("in.xml") + " " + dir.File("out.pmx"));
    EXPECT_EQ(o.status, c.status) << c.what;
    // Without this check a console shorter than the tail would make the unsigned subtraction below
    // wrap around, and substr would throw.
    ASSERT_GE(o.console.size(), c.tail.size()) << c.what;
    EXPECT_EQ(o.console.substr(o.console.size() - c.tail.size()), c.tail) << c.what << ":\n" << o.console;
    EXPECT_FALSE(testing::Exists(dir.File("out.pmx"))) << c.what;
    EXPECT_FALSE(testing::Exists(dir.File("out.pmxprep"))) << c.what;
  }
}

}  // namespace
}  // namespace fermino
