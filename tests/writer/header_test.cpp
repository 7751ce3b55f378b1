// The PMX header: every line in order, CR LF line ends, the console
// diagnostics, and what the header leaves for the later passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/console.h"
#include "frame/errors.h"
#include "frame/files.h"
#include "frame/run.h"
#include "support/harness.h"
#include "writer/header.h"

namespace fermino {
namespace {

using testing::ScratchDir;

struct Clef {
  char sign;
  int32_t line;
};

// Builds by hand the state ControlData reads, so that the header can be tested without reading a
// score. Parts are added first, in score order; Meter then fills in the first part's attributes,
// and Header runs the writer and returns its bytes. Tests reach into run to change a field between
// these calls or to check what ControlData left there.
struct Score {
  // Has to stand before run: members are initialised in the order of their declaration, and run's
  // initialiser uses con.
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);

  // Part p with its first attributes' staves and clefs; the staff tables
  // follow, as the staff and title passes leave them.
  void AddPart(const char* id, const char* instrument, std::initializer_list<Clef> clefs) {
    fermino::Run& r = *run;
    // Parts count from 1, so the count is raised before it serves as the index.
    const int32_t p = ++r.maxpart;
    r.pmxcontrol.id[p] = id;
    r.pmxcontrol.instrument[p] = instrument;
    int32_t staff = 0;
    // Staves count from 1 within a part, linear staves from 0 through the whole score. A first
    // part with two clefs fills psmap[0] with {1, 1} and psmap[1] with {1, 2}; the next part goes
    // on at psmap[2].
    for (const Clef& c : clefs) {
      ++staff;
      r.attributes[p].sign[staff] = c.sign;
      r.attributes[p].line[staff] = c.line;
      r.psmap[r.nostaves++] = {p, staff};
    }
    // The number of staves is kept twice, in the part's attributes and in the run's own table, and
    // both have to agree.
    r.attributes[p].staves = static_cast<int16_t>(staff);
    r.staves[p] = staff;
  }

  // Sets the meter of part 1, however many parts there are. divisions is the number of divisions
  // in a quarter, and pickup the length of the upbeat in those divisions: 2 divisions and a pickup
  // of 3 make a dotted quarter. A symbol other than 0 replaces the printed meter.
  void Meter(int16_t beats, int16_t beattype, int16_t symbol, int16_t divisions, int32_t pickup) {
    AttributesDesc& a = run->attributes[1];
    a.beats = beats;
    a.beattype = beattype;
    a.symbol = symbol;
    a.divisions = divisions;
    a.pickup = pickup;
  }

  // The header's bytes; the console keeps only what ControlData printed.
  std::string Header() {
    // Declared before the file in it, so that the file object is destroyed before the directory.
    ScratchDir dir;
    auto f = New(dir.File("score.pmxprep"));
    EXPECT_TRUE(f);
    Rider r;
    Set(r, f.get(), 0);
    // Drops what was printed before this point, so that tests can compare the console text from
    // its first character.
    con.ClearText();
    ControlData(*run, r);
    // Copies the bytes out, since the file object ends with this call.
    return std::string(f->bytes());
  }
};

// The line that follows the line `before` in text (without its CR LF).
std::string LineAfter(const std::string& text, const std::string& before) {
  // The searched line has to be matched up to its line end, so a longer line that merely starts
  // with the same text is not taken. A line that is missing gives a text naming it, which then
  // shows in the failed comparison.
  const auto at = text.find(before + "\r\n");
  if (at == std::string::npos) return "<no line " + before + ">";
  const auto from = at + before.size() + 2;
  // With no further line end the count becomes huge and the rest of the text is returned.
  return text.substr(from, text.find("\r\n", from) - from);
}

// The score of most tests: one piano part, 4/4 in C, no upbeat.
void Piano(Score& s) {
  // Title and composer are used twice in the header, as comment lines and as the lines after Tt
  // and Tc.
  ControlDesc& c = s.run->pmxcontrol;
  c.xmldecl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  c.doctype = "<!DOCTYPE score-partwise>";
  c.title = "Minuet";
  c.composer = "J. S. Bach";
  c.encoding = "encoding date : 2024-05-01 ";
  c.software = "Software : Notator";
  s.AddPart("P1", "Acoustic Grand Piano", {{'G', 2}, {'F', 4}});
  s.Meter(4, 4, 0, 1, 0);
}

TEST(Header, PianoScoreWhole) {
  Score s;
  Piano(s);
  // Replaces the meter Piano set. Symbol 6 turns the printed meter into "0 6" while the logical
  // one stays "4 4"; one division at one division a quarter is an upbeat of 1.
  s.Meter(4, 4, 6, 1, 1);  // common time, one-quarter upbeat
  s.run->attributes[1].fifths = 2;
  // The entries of psmap stay filled; ControlData has to bring the count back to 2 and not add to
  // what it finds.
  s.run->nostaves = 0;  // the header counts the staves itself
  // The comment line keeps the full instrument name, while the name line further down has "Piano".
  // The clef line reads "bt", from the bottom staff up.
  EXPECT_EQ(s.Header(),
            "---\r\n"
            "%\\input musixlyr\r\n"
            "%\\special{papersize=297mm,420mm}%\r\n"
            "---\r\n"
            "%|\r\n"
            "%<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "%<!DOCTYPE score-partwise>\r\n"
            "%Minuet\r\n"
            "%J. S. Bach\r\n"
            "%encoding date : 2024-05-01 \r\n"
            "%Software : Notator\r\n"
            "%Part P1 : Acoustic Grand Piano\r\n"
            "%\r\n"
            "%\r\n"
            "%  nv, -noinst, nostaves per instrument\r\n"
            " 2 -1 2\r\n"
            "% mtrnuml,mtrdenl,mtrnmp,mtrdnp,xmtrnum0,isig\r\n"
            " 4 4 0 6 1 2\r\n"
            "%\r\n"
            "% npages,nsyst,musicsize,fracindent \r\n"
            " 0 5 16 0.07\r\n"
            "Piano\r\n"
            "bt\r\n"
            "./\r\n"
            "Tt\r\n"
            "Minuet\r\n"
            "Tc\r\n"
            "J. S. Bach\r\n"
            "Abepl\r\n"
            "\\\\input musixper\\\r\n"
            "%%w277m\r\n"
            "%%h390m\r\n");
  const fermino::Run& r = *s.run;
  EXPECT_EQ(r.nostaves, 2);
  // lastclef goes by linear staff, from the top down, so it holds the clef line's letters in
  // reverse.
  EXPECT_EQ(r.lastclef[0], 't');
  EXPECT_EQ(r.lastclef[1], 'b');
  // A zero character marks a staff without percussion clef.
  EXPECT_EQ(r.clefspec[0], '\0');
  EXPECT_EQ(r.clefspec[1], '\0');
  EXPECT_EQ(r.psmap[1].part, 1);
  EXPECT_EQ(r.psmap[1].staff, 2);
  EXPECT_EQ(r.pmxcontrol.instrument[1], "Piano");  // the stored name changes too
}

TEST(Header, EmptyFieldsGiveBareLines) {
  Score s;
  s.AddPart("", "", {{'G', 2}});
  s.Meter(3, 4, 0, 1, 0);
  const std::string h = s.Header();
  // Six bare comment lines stand for the empty declaration, doctype, title, composer, encoding and
  // software: an empty field keeps its line here, so the lines below do not move up.
  EXPECT_EQ(h.substr(0, h.find(" 1 -1 1\r\n")),
            "---\r\n%\\input musixlyr\r\n%\\special{papersize=297mm,420mm}%\r\n---\r\n%|\r\n"
            "%\r\n%\r\n%\r\n%\r\n%\r\n%\r\n%Part  : \r\n%\r\n%\r\n"
            "%  nv, -noinst, nostaves per instrument\r\n");
  // The lines after Tt and Tc are written even when empty.
  EXPECT_NE(h.find("\r\nt\r\n./\r\nTt\r\n\r\nTc\r\n\r\nAbepl\r\n"), std::string::npos) << h;
}

// Work number, lyricist and rights differ from the other fields: when empty they write no line at
// all. When present they stand after the title, the composer and the encoding line respectively.
TEST(Header, OptionalCommentLines) {
  struct Case {
    const char* worknumber;
    const char* lyricist;
    const char* rights;
    const char* lines;  // from the title line to the software line
  };
  const Case cases[] = {
      {"", "", "", "%T\r\n%C\r\n%E\r\n%S\r\n"},
      {"BWV 114", "", "", "%T\r\n%%  work number : BWV 114\r\n%C\r\n%E\r\n%S\r\n"},
      {"", "Anon", "", "%T\r\n%C\r\n%Anon\r\n%E\r\n%S\r\n"},
      {"", "", "(c) 2001", "%T\r\n%C\r\n%E\r\n% Rights : (c) 2001\r\n%S\r\n"},
      {"7", "L", "R", "%T\r\n%%  work number : 7\r\n%C\r\n%L\r\n%E\r\n% Rights : R\r\n%S\r\n"},
  };
  for (const Case& c : cases) {
    Score s;
    ControlDesc& d = s.run->pmxcontrol;
    d.title = "T";
    d.composer = "C";
    d.encoding = "E";
    d.software = "S";
    d.worknumber = c.worknumber;
    d.lyricist = c.lyricist;
    d.rights = c.rights;
    s.AddPart("P1", "Flute", {{'G', 2}});
    s.Meter(4, 4, 0, 1, 0);
    const std::string h = s.Header();
    const auto from = h.find("%T\r\n");
    const auto to = h.find("%Part ");
    // Without this stop, substr would throw on a position that was not found.
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(h.substr(from, to - from), c.lines) << c.worknumber << c.lyricist << c.rights;
    // The console has one more line end after a lyricist line.
    const std::string lyricistEnd = *c.lyricist ? "\n" : "";
    // Of the fields set here, the encoding alone is echoed before the upbeat line; the texts of
    // the others must not appear.
    EXPECT_EQ(s.con.text().substr(0, s.con.text().find("\npickup-real")), "\n" + lyricistEnd + "E\n");
  }
}

// The upbeat is pickup / divisions quarters, scaled to the beat type: times beattype / 4 for 2, 4,
// 8 and 16. In 3/2 with 2 divisions, a pickup of 3 is 1.5 quarters and so 0.75 halves. The second
// number of the line is a code for the beat type: 16 is written 1, 32 is written 3 and 1 is
// written 0, while the printed meter keeps the real number.
TEST(Header, MeterLineWithUpbeat) {
  struct Case {
    int16_t beats, beattype, symbol, divisions;
    int32_t pickup;
    // The key of the score's one part, which is therefore also its last.
    int16_t lastfifths;
    const char* line;
    const char* pickupReal;
  };
  const Case cases[] = {
      {4, 4, 0, 1, 0, 0, " 4 4 4 4 0 0", "0"},
      {4, 4, 6, 1, 1, 2, " 4 4 0 6 1 2", "1"},         // common time, one quarter
      {2, 2, 0, 4, 4, 0, " 2 2 2 2 0.5 0", "0.5"},     // 2/2, quarter upbeat in halves
      {6, 8, 0, 2, 1, 0, " 6 8 6 8 1 0", "1"},         // 6/8, one eighth
      {6, 8, 0, 2, 3, 0, " 6 8 6 8 3 0", "3"},         // three eighths
      {3, 2, 0, 2, 3, -1, " 3 2 3 2 0.75 -1", "0.75"}, // dotted quarter in 3/2
      {2, 2, 5, 1, 0, -3, " 2 2 0 5 0 -3", "0"},       // cut time
      {3, 16, 0, 4, 1, 0, " 3 1 3 16 1 0", "1"},       // a 16th, in 16ths
      {3, 32, 0, 4, 2, 0, " 3 3 3 32 0.5 0", "0.5"},   // beat type 32 stays in quarters
      {1, 1, 0, 1, 3, 0, " 1 0 1 1 3 0", "3"},         // beat type 1 stays in quarters
      {3, 4, 0, 2, -2, 0, " 3 4 3 4 0 0", "0"},        // no upbeat below zero
  };
  for (const Case& c : cases) {
    Score s;
    s.AddPart("P1", "Flute", {{'G', 2}});
    s.Meter(c.beats, c.beattype, c.symbol, c.divisions, c.pickup);
    s.run->attributes[1].fifths = c.lastfifths;
    const std::string h = s.Header();
    EXPECT_EQ(LineAfter(h, "% mtrnuml,mtrdenl,mtrnmp,mtrdnp,xmtrnum0,isig"), c.line);
    // The line end after the value matters: without it an expected "0" would also be found in
    // "0.5".
    EXPECT_NE(s.con.text().find(std::string("\npickup-real : ") + c.pickupReal + "\n"), std::string::npos)
        << s.con.text();
  }
}

// A beat type without a code gives -1 in the logical meter and a console message, but does not
// stop the header. The printed meter still shows the 3 as given.
TEST(Header, UnknownBeatTypeGivesMinusOne) {
  Score s;
  s.AddPart("P1", "Flute", {{'G', 2}});
  s.Meter(3, 3, 0, 1, 0);
  const std::string h = s.Header();
  EXPECT_EQ(LineAfter(h, "% mtrnuml,mtrdenl,mtrnmp,mtrdnp,xmtrnum0,isig"), " 3 -1 3 3 0 0");
  EXPECT_NE(s.con.text().find("\nxml note type  :     3 not implemented.\n\npickup-real : 0"), std::string::npos)
      << s.con.text();
  EXPECT_NE(h.find("%%h390m\r\n"), std::string::npos);  // written in full all the same
}

TEST(Header, PartsStavesInstrumentsAndClefs) {
  Score s;
  // The blank at the end of the name is deliberate: it makes the name differ from the one that is
  // shortened.
  s.AddPart("P1", "Acoustic Grand Piano ", {{'G', 2}});
  s.AddPart("P2", "Acoustic Grand Piano", {{'G', 1}, {'F', 4}});
  s.AddPart("P3", "Viola", {{'C', 3}});
  s.run->attributes[1].fifths = 3;  // meter and key: the key is the last part's
  s.run->attributes[3].fifths = -2;
  s.Meter(3, 4, 0, 1, 0);
  const std::string h = s.Header();
  EXPECT_NE(h.find("%Part P1 : Acoustic Grand Piano \r\n"
                   "%Part P2 : Acoustic Grand Piano\r\n"
                   "%Part P3 : Viola\r\n"),
            std::string::npos)
      << h;
  // The counts 1 2 1 read the same both ways. That they run from the last part to the first shows
  // in the 27-staff case below, where the single staff of the last part comes first.
  EXPECT_EQ(LineAfter(h, "%  nv, -noinst, nostaves per instrument"), " 4 -3 1 2 1");
  EXPECT_EQ(LineAfter(h, "% mtrnuml,mtrdenl,mtrnmp,mtrdnp,xmtrnum0,isig"), " 3 4 3 4 0 -2");
  // Instruments from the last part to the first; only the exact name becomes
  // "Piano". The clef line runs from the bottom staff up.
  EXPECT_NE(h.find(" 0 5 16 0.07\r\nViola\r\nPiano\r\nAcoustic Grand Piano \r\nabft\r\n./\r\n"),
            std::string::npos)
      << h;
  const fermino::Run& r = *s.run;
  EXPECT_EQ(r.nostaves, 4);
  // The length is given, so no terminating zero is needed after the fourth letter. The order is
  // that of the score, the reverse of "abft".
  EXPECT_EQ(std::string(r.lastclef, 4), "tfba");
  EXPECT_EQ(r.pmxcontrol.instrument[1], "Acoustic Grand Piano ");
  EXPECT_EQ(r.pmxcontrol.instrument[2], "Piano");
}

TEST(Header, ClefDiagnosticsOnTheConsole) {
  Score s;
  s.AddPart("P1", "Flute", {{'G', 2}});
  s.run->pmxcontrol.encoding = "encoding date : 2024-05-01 ";
  s.Meter(4, 4, 0, 1, 0);
  // Called for its console output; the bytes are not needed.
  s.Header();
  // Numbers are printed right-aligned in five columns, with nothing between a number and the
  // letter after it. The three after "special clef" are the linear staff from 0, the part from 1
  // and the staff within the part from 1.
  EXPECT_EQ(s.con.text(),
            "\n"
            "encoding date : 2024-05-01 \n"
            "\npickup-real : 0"
            "\ncontrol data :  i, part, staff, sign, line, clef special clef     0    1    1"
            "\n clefsign, clefline, otherclef, pmxsymbol : G    2t"
            "G    2t|");
  // ControlData leaves the run's current part and staff at the one it handled last.
  EXPECT_EQ(s.run->part, 1);
  EXPECT_EQ(s.run->staff, 1);
}

TEST(Header, UnknownClefIsWrittenAsTreble) {
  Score s;
  s.AddPart("P1", "Guitar", {{'T', 5}});
  s.AddPart("P2", "Bass", {{'F', 3}});
  s.Meter(4, 4, 0, 1, 0);
  const std::string h = s.Header();
  EXPECT_NE(h.find("\r\nGuitar\r\nrt\r\n./\r\n"), std::string::npos) << h;
  EXPECT_NE(s.con.text().find("unknown Clef symbol tT    5t|"), std::string::npos) << s.con.text();
}

TEST(Header, PercussionLinesNameTheInstrumentOfTheStaffsPart) {
  // Part 1 with two staves, then a percussion part and a flute: the drum
  // staff is linear staff 2, its part instrument 2 counted from the last.
  Score s;
  s.AddPart("P1", "Piano", {{'G', 2}, {'F', 4}});
  s.AddPart("P2", "Drums", {{'p', 0}});
  s.AddPart("P3", "Flute", {{'G', 2}});
  s.Meter(4, 4, 0, 1, 0);
  const std::string h = s.Header();
  // From the bottom up: flute t, drums t, then the piano's b and t.
  EXPECT_NE(h.find("\r\nPiano\r\nttbt\r\n"), std::string::npos) << h;  // a drum staff is a "t" staff
  EXPECT_NE(h.find("Abepl\r\n"
                   "\\\\input musixper\\\r\n"
                   "\\\\setclefsymbol{2}\\drumclef\\\r\n"
                   "\\\\setlines{2}{1}\\\r\n"
                   "%%w277m\r\n"),
            std::string::npos)
      << h;
  const fermino::Run& r = *s.run;
  // The p is kept beside the plain t in lastclef, so the staff can still be told from a real
  // treble staff.
  EXPECT_EQ(r.clefspec[2], 'p');
  EXPECT_EQ(r.lastclef[2], 't');
  EXPECT_EQ(r.clefspec[0], '\0');
  const std::string& con = s.con.text();
  EXPECT_NE(con.find("\n clefsign, clefline, otherclef, pmxsymbol : p    0\npt"
                     "p    0t|p"),
            std::string::npos)
      << con;
  const std::string last = "\npercussion    2p    2";
  // Compares the end of the text, so nothing may be printed after the percussion line.
  EXPECT_EQ(con.substr(con.size() - last.size()), last);
}

TEST(Header, PercussionStavesInScoreOrder) {
  // Two one-staff drum parts: linear staff 0 is instrument 2, staff 1
  // instrument 1; a staff already marked stays a percussion staff.
  Score s;
  s.AddPart("P1", "Snare", {{'p', 0}});
  s.AddPart("P2", "Cymbal", {{'G', 2}});
  // Linear staff 1 has a G clef of its own, so its percussion lines can come from this mark alone.
  s.run->clefspec[1] = 'p';
  s.Meter(4, 4, 0, 1, 0);
  const std::string h = s.Header();
  // The lines follow the staves from the top down, while instruments count from the last part;
  // hence number 2 comes before number 1.
  EXPECT_NE(h.find("\\\\input musixper\\\r\n"
                   "\\\\setclefsymbol{2}\\drumclef\\\r\n\\\\setlines{2}{1}\\\r\n"
                   "\\\\setclefsymbol{1}\\drumclef\\\r\n\\\\setlines{1}{1}\\\r\n"
                   "%%w277m\r\n"),
            std::string::npos)
      << h;
}

TEST(Header, RefusesBeyondTheStaffCapacityBeforeWriting) {
  {
    Score s;  // 14 parts of two staves: 28 linear staves
    for (int p = 1; p <= 14; ++p) s.AddPart("P", "Piano", {{'G', 2}, {'F', 4}});
    s.Meter(4, 4, 0, 1, 0);
    std::string h = "unset";
    EXPECT_THROW(h = s.Header(), CapacityError);
    // Header emptied the console before the call, so the refusal came before ControlData printed
    // anything.
    EXPECT_EQ(s.con.text(), "");
  }
  {
    Score s;  // 13 parts of two staves and one of one: 27 fit
    for (int p = 1; p <= 13; ++p) s.AddPart("P", "Piano", {{'G', 2}, {'F', 4}});
    s.AddPart("P", "Flute", {{'G', 2}});
    s.Meter(4, 4, 0, 1, 0);
    // 13 * 2 + 1 = 27 staves in 14 parts. This is the largest score accepted, one staff below the
    // refused case above.
    EXPECT_NE(s.Header().find(" 27 -14 1 2"), std::string::npos);
  }
  {
    Score s;  // a third staff in a part
    s.AddPart("P1", "Organ", {{'G', 2}, {'F', 4}, {'F', 4}});
    s.Meter(4, 4, 0, 1, 0);
    // Three staves are far below the limit for the whole score; what is exceeded here is the limit
    // of two staves in one part.
    EXPECT_THROW(s.Header(), CapacityError);
  }
}


// ---- whole conversions: the header at the start of the output file -------

namespace golden {

using testing::Fixture;
using testing::ReadFile;
using testing::RunFermino;

// As it stands in the finished output file, where the declaration and the doctype have lost their
// blanks; the header taken straight from ControlData still has them.
const char* const kPreamble =
    "---\r\n"
    "%\\input musixlyr\r\n"
    "%\\special{papersize=297mm,420mm}%\r\n"
    "---\r\n"
    "%|\r\n"
    "%<?xmlversion=\"1.0\"encoding=\"UTF-8\"standalone=\"no\"?>\r\n"
    "%<!DOCTYPEscore-partwisePUBLIC\"-//Recordare//DTDMusicXML3.1Partwise//EN\""
    "\"http://www.musicxml.org/dtds/partwise.dtd\">\r\n";

// Kept apart from the page size because the lines of percussion staves go between the two.
const char* const kEnd =
    "Abepl\r\n"
    "\\\\input musixper\\\r\n";

const char* const kPageSize = "%%w277m\r\n%%h390m\r\n";

// The comment block of the staff, meter and page lines, blanks collapsed.
std::string SetupLines(const std::string& staffLine, const std::string& meterLine) {
  // The nv line has one blank after its percent sign here and two in the header taken straight
  // from ControlData.
  return "%\r\n%\r\n% nv, -noinst, nostaves per instrument\r\n" + staffLine +
         "\r\n% mtrnuml,mtrdenl,mtrnmp,mtrdnp,xmtrnum0,isig\r\n" + meterLine +
         "\r\n%\r\n% npages,nsyst,musicsize,fracindent \r\n 0 5 16 0.07\r\n";
}

struct Case {
  const char* fixture;
  std::string header;  // from the start of the file to the page-size lines
};

// Runs the whole program on each score and compares the start of the output with the expected
// header. The percussion score shows both numberings at once: its drum part is the last one, so it
// comes first in the staff counts and names, and its lines carry instrument number 1.
TEST(HeaderGolden, WholeHeaderAfterTheFinalCopy) {
  const Case cases[] = {
      {"one_part.xml",
       std::string(kPreamble) +
           "%Air amp; Dance\r\n%% work number : Op. 7\r\n%Anna Magdalena\r\n%\r\n%\r\n"
           "%Part P1 : Flute\r\n" +
           SetupLines(" 1 -1 1", " 3 4 3 4 0 2") +
           "Flute\r\nt\r\n./\r\nTt\r\nAir amp; Dance\r\nTc\r\nAnna Magdalena\r\n" + kEnd + kPageSize},
      {"piano_two_voices.xml",
       std::string(kPreamble) +
           "%Sonatina\r\n%M. Clementi\r\n%\r\n%\r\n%Part P1 : Acoustic Grand Piano\r\n" +
           SetupLines(" 2 -1 2", " 4 4 0 6 0 -1") +
           "Piano\r\nbt\r\n./\r\nTt\r\nSonatina\r\nTc\r\nM. Clementi\r\n" + kEnd + kPageSize},
      {"upbeat.xml",
       std::string(kPreamble) +
           "%Barcaroleinsix\r\n%\r\n%Traditional\r\n%\r\n%\r\n%Part P1 : Voice\r\n" +
           SetupLines(" 1 -1 1", " 6 8 6 8 1 0") +
           "Voice\r\nt\r\n./\r\nTt\r\nBarcaroleinsix\r\nTc\r\n\r\n" + kEnd + kPageSize},
      {"percussion.xml",
       std::string(kPreamble) +
           "%Groove\r\n%\r\n%\r\n%\r\n%Part P1 : Piano\r\n%Part P2 : Drum Set\r\n" +
           SetupLines(" 3 -2 1 2", " 4 4 4 4 0 0") +
           "Drum Set\r\nPiano\r\ntbt\r\n./\r\nTt\r\nGroove\r\nTc\r\n\r\n" + kEnd +
           "\\\\setclefsymbol{1}\\drumclef\\\r\n\\\\setlines{1}{1}\\\r\n" + kPageSize},
      {"two_parts_keys.xml",
       std::string(kPreamble) +
           "%Duo\r\n%\r\n%\r\n% Rights : (c) Anon\r\n%\r\n%Part P1 : Violin\r\n%Part P2 : Viola\r\n" +
           SetupLines(" 2 -2 1 1", " 2 2 2 2 0.5 0") +
           "Viola\r\nViolin\r\nat\r\n./\r\nTt\r\nDuo\r\nTc\r\n\r\n" + kEnd + kPageSize},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    const std::string out = dir.File("score.pmx");
    const auto o = RunFermino(Fixture(std::string("writer/") + c.fixture) + " " + out);
    // Leaves the whole test at the first score that fails to convert, as there may be no output to
    // read.
    ASSERT_EQ(o.status, 0) << c.fixture << "\n" << o.console;
    const std::string pmx = ReadFile(out);
    // Only as many bytes as the expected header has are compared; what follows them is not looked
    // at here.
    EXPECT_EQ(pmx.substr(0, c.header.size()), c.header) << c.fixture;
    // The intermediate file, score.pmxprep beside score.pmx, must be gone after a successful run.
    EXPECT_FALSE(testing::Exists(out + "prep")) << c.fixture;
  }
}

// Staves are handled from the bottom up, linear staff 1 before 0. The expected text is searched as
// one block, so no other output may come between these lines.
TEST(HeaderGolden, ConsoleLinesOfThePianoHeader) {
  ScratchDir dir;
  const auto o = RunFermino(Fixture("writer/piano_two_voices.xml") + " " + dir.File("score.pmx"));
  ASSERT_EQ(o.status, 0) << o.console;
  const std::string clefs =
      "\npickup-real : 0"
      "\ncontrol data :  i, part, staff, sign, line, clef special clef     1    1    2"
      "\n clefsign, clefline, otherclef, pmxsymbol : F    4bF    4b|"
      "\ncontrol data :  i, part, staff, sign, line, clef special clef     0    1    1"
      "\n clefsign, clefline, otherclef, pmxsymbol : G    2tG    2t|"
      "\n nach ControlData\n8:ControlData done!";
  EXPECT_NE(o.console.find(clefs), std::string::npos) << o.console;
}

}  // namespace golden
}  // namespace
}  // namespace fermino
