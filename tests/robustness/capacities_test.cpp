// The capacities of the data model and of the command line's texts: for each,
// a generated input just inside the limit converts, and one just beyond is
// refused with one line naming the limit (exit 2), writes no output file,
// leaves an existing one as it was and leaves nothing else in the folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/harness.h"

namespace fermino {
namespace {

using testing::Exists;
using testing::Listing;
using testing::ReadFile;
using testing::RunFermino;
using testing::ScratchDir;
using testing::WriteFile;

// ---------------------------------------------------------------------------
// A small builder of part-wise MusicXML scores, one element tag per line.

std::string Note(int duration, const std::string& type, int voice = 1, int staff = 0,
                 char step = 'C', int octave = 4, const std::string& attrs = "") {
  std::string s = "<note" + attrs + ">\n<pitch>\n<step>" + std::string(1, step) + "</step>\n<octave>" +
                  std::to_string(octave) + "</octave>\n</pitch>\n<duration>" + std::to_string(duration) +
                  "</duration>\n<voice>" + std::to_string(voice) + "</voice>\n<type>" + type + "</type>\n";
  if (staff > 0) s += "<staff>" + std::to_string(staff) + "</staff>\n";
  return s + "</note>\n";
}

std::string Backup(int duration) {
  return "<backup>\n<duration>" + std::to_string(duration) + "</duration>\n</backup>\n";
}

std::string Clef(char sign, int line, int number = 0) {
  return std::string("<clef") + (number > 0 ? " number=\"" + std::to_string(number) + "\"" : "") +
         ">\n<sign>" + std::string(1, sign) + "</sign>\n<line>" + std::to_string(line) + "</line>\n</clef>\n";
}

std::string Words(const std::string& text, int types = 1,
                  const std::string& attrs = " placement=\"above\"") {
  std::string s = "<direction" + attrs + ">\n";
  for (int t = 0; t < types; ++t) {
    s += "<direction-type>\n<words>" + text + std::to_string(t + 1) + "</words>\n</direction-type>\n";
  }
  return s + "</direction>\n";
}

// The shape of a generated score. Every part opens with an attributes block
// of its divisions, meter and staves; the body gives each measure's notes.
struct Shape {
  std::vector<int> staves{1};  // one entry per part
  int measures = 1;
  int divisions = 1;
  int beats = 4;
  int beatType = 4;
  // Contents of measure m (from 1) of part p (from 1); by default a whole
  // note on every staff.
  std::function<std::string(const Shape&, int p, int m)> body;

  int Length() const { return divisions * beats * 4 / beatType; }
};

std::string WholeNotes(const Shape& s, int p, int) {
  std::string b;
  for (int st = 1; st <= s.staves[p - 1]; ++st) {
    if (st > 1) b += Backup(s.Length());
    b += Note(s.Length(), "whole", st, s.staves[p - 1] > 1 ? st : 0, st == 1 ? 'C' : 'A', st == 1 ? 4 : 3);
  }
  return b;
}

std::string Attributes(const Shape& s, int staves) {
  std::string a = "<attributes>\n<divisions>" + std::to_string(s.divisions) +
                  "</divisions>\n<key>\n<fifths>0</fifths>\n</key>\n<time>\n<beats>" +
                  std::to_string(s.beats) + "</beats>\n<beat-type>" + std::to_string(s.beatType) +
                  "</beat-type>\n</time>\n";
  if (staves > 1) a += "<staves>" + std::to_string(staves) + "</staves>\n";
  for (int st = 1; st <= staves; ++st) a += st == 1 ? Clef('G', 2, staves > 1 ? 1 : 0) : Clef('F', 4, st);
  return a + "</attributes>\n";
}

std::string Score(const Shape& s) {
  const int parts = static_cast<int>(s.staves.size());
  std::string x =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 3.1 Partwise//EN\" "
      "\"http://www.musicxml.org/dtds/partwise.dtd\">\n"
      "<score-partwise version=\"3.1\">\n<work>\n<work-title>Capacity</work-title>\n</work>\n<part-list>\n";
  for (int p = 1; p <= parts; ++p) {
    x += "<score-part id=\"P" + std::to_string(p) + "\">\n<part-name>Part " + std::to_string(p) +
         "</part-name>\n</score-part>\n";
  }
  x += "</part-list>\n";
  for (int p = 1; p <= parts; ++p) {
    x += "<part id=\"P" + std::to_string(p) + "\">\n";
    for (int m = 1; m <= s.measures; ++m) {
      x += "<measure number=\"" + std::to_string(m) + "\">\n";
      if (m == 1) x += Attributes(s, s.staves[p - 1]);
      x += s.body ? s.body(s, p, m) : WholeNotes(s, p, m);
      x += "</measure>\n";
    }
    x += "</part>\n";
  }
  return x + "</score-partwise>\n";
}

// ---------------------------------------------------------------------------
// One run of the program on a prepared folder.

struct Call {
  std::string folder;     // where input and output lie
  std::string input;
  std::string output;
  std::string arguments;  // the whole argument line
};

// A score written into the folder as "in.xml", converted into "out.pmx".
Call ScoreCall(const std::string& folder, const std::string& xml, const std::string& options = "") {
  Call c{folder, folder + "/in.xml", folder + "/out.pmx", ""};
  WriteFile(c.input, xml);
  c.arguments = c.input + " " + c.output + (options.empty() ? "" : " " + options);
  return c;
}

std::string Leaf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The last console line: where a run ends early, its message.
std::string LastLine(const std::string& console) {
  std::string s = console;
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s.substr(s.rfind('\n') + 1);
}

size_t Count(const std::string& s, const std::string& part) {
  size_t count = 0;
  for (auto at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++count;
  return count;
}

void ExpectConverted(const Call& c, const testing::Outcome& o) {
  EXPECT_EQ(o.status, 0) << o.console.substr(o.console.size() > 2000 ? o.console.size() - 2000 : 0);
  EXPECT_TRUE(Exists(c.output));
  EXPECT_NE(ReadFile(c.output).find("---\r\n"), std::string::npos);
  EXPECT_FALSE(Exists(c.output + "prep"));
  EXPECT_EQ(Listing(c.folder), (std::set<std::string>{Leaf(c.input), Leaf(c.output)}));
}

// A refusal: one line at the end of the console holding every key word, the
// status, no output (or the old one unchanged), nothing else in the folder.
void ExpectRefused(const Call& c, const testing::Outcome& o, int status,
                   const std::vector<std::string>& words, bool hadOutput) {
  EXPECT_EQ(o.status, status) << o.console.substr(o.console.size() > 2000 ? o.console.size() - 2000 : 0);
  const std::string line = LastLine(o.console);
  for (const auto& w : words) EXPECT_NE(line.find(w), std::string::npos) << "\"" << w << "\" not in: " << line;
  if (hadOutput) {
    EXPECT_EQ(ReadFile(c.output), "keep");
  } else {
    EXPECT_FALSE(Exists(c.output));
  }
  EXPECT_FALSE(Exists(c.output + "prep"));
  std::set<std::string> expected{Leaf(c.input)};
  if (hadOutput) expected.insert(Leaf(c.output));
  EXPECT_EQ(Listing(c.folder), expected);
}

// ---------------------------------------------------------------------------
// The table.

struct Capacity {
  std::string name;
  int inside;
  int beyond;
  // Prepares the folder for the value n and gives the call.
  std::function<Call(const std::string& folder, int n)> prepare;
  std::vector<std::string> words;  // key words of the refusal line
  // What the output just inside holds: `marks` times the text `mark`.
  std::string mark = "% ( ";
  int marks = 1;
};

Call ScoreOf(const std::string& folder, Shape s) { return ScoreCall(folder, Score(s)); }

std::vector<int> Staves(int linear) {
  std::vector<int> v(static_cast<size_t>(linear / 2), 2);
  if (linear % 2 != 0) v.push_back(1);
  return v;
}

// n notes in one measure of 64 divisions: the last one fills the measure.
std::string NotesFilling(const Shape&, int n) {
  std::string b;
  for (int i = 1; i <= n; ++i) {
    const int d = i < n ? 1 : 64 - (n - 1);
    b += Note(d, d == 1 ? "64th" : "32nd", 1, 0, "CDEFGAB"[i % 7]);
  }
  return b;
}

// Voices 1..n on one staff, one whole note each.
std::string Voices(const Shape& s, int n) {
  std::string b;
  for (int v = 1; v <= n; ++v) {
    if (v > 1) b += Backup(s.Length());
    b += Note(s.Length(), "whole", v, 0, "CEGBDFA"[v % 7]);
  }
  return b;
}

// Eight eighth notes a measure, a words direction before each of the first
// n of the score.
std::string Directed(int n, int m) {
  std::string b;
  for (int i = 1; i <= 8; ++i) {
    if ((m - 1) * 8 + i <= n) b += Words("w");
    b += Note(1, "eighth", 1, 0, "CDEFGAB"[i % 7], 5);
  }
  return b;
}

// Two voices; in every measure a clef change right after the first half
// note of voice 1, to be repeated in voice 2.
std::string ClefChanges(const Shape&, int m) {
  const bool bass = m % 2 == 1;
  return Note(2, "half", 1, 0, 'C', 4) + "<attributes>\n" + (bass ? Clef('F', 4) : Clef('G', 2)) +
         "</attributes>\n" + Note(2, "half", 1, 0, 'E', 4) + Backup(4) + Note(2, "half", 2, 0, 'G', 3) +
         Note(2, "half", 2, 0, 'B', 3);
}

// Two half notes under a slur of that number.
std::string Slurred(int number) {
  const std::string slur = "<slur number=\"" + std::to_string(number) + "\" type=\"";
  auto notated = [](std::string note, const std::string& notations) {
    return note.insert(note.rfind("</note>"), "<notations>\n" + notations + "</notations>\n");
  };
  return notated(Note(2, "half"), slur + "start\"/>\n") + notated(Note(2, "half", 1, 0, 'E'), slur + "stop\"/>\n");
}

// n 32nds in the time of 16 under one tuplet: with n divisions a quarter
// they fill a 2/4 measure.
std::string Tuplet(int n) {
  std::string b;
  for (int i = 1; i <= n; ++i) {
    std::string note = Note(2, "32nd", 1, 0, 'C', 5);
    std::string modification = "<time-modification>\n<actual-notes>" + std::to_string(n) +
                               "</actual-notes>\n<normal-notes>16</normal-notes>\n</time-modification>\n";
    if (i == 1 || i == n) {
      modification +=
          std::string("<notations>\n<tuplet type=\"") + (i == 1 ? "start" : "stop") + "\"/>\n</notations>\n";
    }
    b += note.insert(note.rfind("</note>"), modification);
  }
  return b;
}

// A whole note in octave n.
Call OctaveScore(const std::string& f, int n) {
  Shape s;
  s.body = [n](const Shape& s, int, int) { return Note(s.Length(), "whole", 1, 0, 'C', n); };
  return ScoreOf(f, s);
}

Shape PartsWithStaves(std::vector<int> staves) {
  Shape s;
  s.staves = std::move(staves);
  return s;
}

const std::vector<Capacity>& ScoreCapacities() {
  static const std::vector<Capacity> table = {
      {"Parts", 26, 27,
       [](const std::string& f, int n) { return ScoreOf(f, PartsWithStaves(std::vector<int>(n, 1))); },
       {"parts", "26"}, "% ( ", 26},
      {"StavesPerPart", 2, 3,
       [](const std::string& f, int n) { return ScoreOf(f, PartsWithStaves({n})); },
       {"staves", "part", "2"}, "% ( ", 2},
      {"LinearStaves", 27, 28,
       [](const std::string& f, int n) { return ScoreOf(f, PartsWithStaves(Staves(n))); },
       {"staves", "27"}, "% ( ", 27},
      {"VoiceNumber", 31, 32,
       [](const std::string& f, int n) {
         Shape s;
         s.body = [n](const Shape& s, int, int) { return Note(s.Length(), "whole", n); };
         return ScoreOf(f, s);
       },
       {"voice", "32", "31"}, "% ( 1| 1| 31) 1\r\n c04 /"},
      {"VoicesPerStaffAndMeasure", 5, 6,
       [](const std::string& f, int n) {
         Shape s;
         s.body = [n](const Shape& s, int, int) { return Voices(s, n); };
         return ScoreOf(f, s);
       },
       {"5 voices", "staff", "measure"}, "% ( ", 2},
      {"Measures", 399, 400,
       [](const std::string& f, int n) {
         Shape s;
         s.measures = n;
         return ScoreOf(f, s);
       },
       {"400 measures", "399"}, " c04 /", 399},
      // 64th notes; the last, a 32nd, fills the measure.
      {"NotesPerPartAndMeasure", 63, 64,
       [](const std::string& f, int n) {
         Shape s;
         s.divisions = 16;
         s.body = [n](const Shape& s, int, int) { return NotesFilling(s, n); };
         return ScoreOf(f, s);
       },
       {"63", "notes"}, "64", 62},
      // Every direction's text reaches the output.
      {"Directions", 1999, 2000,
       [](const std::string& f, int n) {
         Shape s;
         s.divisions = 2;
         s.measures = (n + 7) / 8;
         s.body = [n](const Shape&, int, int m) { return Directed(n, m); };
         return ScoreOf(f, s);
       },
       {"direction", "2000", "1999"}, "w1", 1999},
      // The 26th copy shows on the second voice of measure 26.
      {"ClefCopies", 26, 27,
       [](const std::string& f, int n) {
         Shape s;
         s.measures = n;
         s.body = [](const Shape& s, int, int m) { return ClefChanges(s, m); };
         return ScoreOf(f, s);
       },
       {"clef", "26"}, "% ( 1| 1| 2) 26\r\n g23 Ct b23 /"},
      {"Divisions", 8191, 8192,
       [](const std::string& f, int n) {
         Shape s;
         s.divisions = n;
         s.beats = 1;
         s.body = [](const Shape& s, int, int) { return Note(s.divisions, "quarter"); };
         return ScoreOf(f, s);
       },
       {"divisions", "8192", "8191"}, " c44 /"},
      // divisions x beats x 4: 4095 x 2 x 4 = 32760, 4096 x 2 x 4 = 32768.
      {"MeasureLength", 4095, 4096,
       [](const std::string& f, int n) {
         Shape s;
         s.divisions = n;
         s.beats = 2;
         s.body = [](const Shape& s, int, int) { return Note(2 * s.divisions, "half"); };
         return ScoreOf(f, s);
       },
       {"32768", "32767"}, " c24 /"},
      // A later meter after 2/4: 2047 x 4 x 4 = 32752, 2047 x 5 x 4 = 40940.
      {"LaterMeasureLength", 4, 5,
       [](const std::string& f, int n) {
         Shape s;
         s.divisions = 2047;
         s.beats = 2;
         s.measures = 2;
         s.body = [n](const Shape& s, int, int m) {
           if (m == 1) return Note(2 * s.divisions, "half");
           return "<attributes>\n<time>\n<beats>" + std::to_string(n) +
                  "</beats>\n<beat-type>4</beat-type>\n</time>\n</attributes>\n" +
                  Note(n * s.divisions, n == 4 ? "whole" : "half");
         };
         return ScoreOf(f, s);
       },
       {"5 beats", "2047 divisions", "32767"}, "m4/4/4/4 \r\n c04 /"},
      // PMX keeps the notes of an xtuplet in arrays of 24.
      {"TupletNotes", 24, 25,
       [](const std::string& f, int n) {
         Shape s;
         s.divisions = n;
         s.beats = 2;
         s.body = [n](const Shape&, int, int) { return Tuplet(n); };
         return ScoreOf(f, s);
       },
       {"refused: measure 1 of part 1: a tuplet of 25 notes; PMX takes at most 24"}, " c25x24 c5 "},
      // PMX writes an octave as one digit and a slur as one letter.
      {"Octave", 9, 10, OctaveScore, {"measure 1 of part 1", "octave 10", "0 to 9"}, " c09 /"},
      {"OctaveBelow", 0, -1, OctaveScore, {"measure 1 of part 1", "octave -1", "0 to 9"}, " c00 /"},
      {"SlurNumber", 25, 26,
       [](const std::string& f, int n) {
         Shape s;
         s.body = [n](const Shape&, int, int) { return Slurred(n); };
         return ScoreOf(f, s);
       },
       {"measure 1 of part 1", "slur number 26", "25"}, " (Z c24 e24 )Z /"},
  };
  return table;
}

// Text capacities of the command line: the argument line is built to the
// length n of the text under test.
std::string Padded(const std::string& head, int length, char ch) {
  return head + std::string(static_cast<size_t>(std::max(0, length - static_cast<int>(head.size()))), ch);
}

const std::vector<Capacity>& TextCapacities() {
  static const std::vector<Capacity> table = {
      // "fermino " and the arguments: a sixth token, never read, fills up.
      {"CommandLine", 254, 255,
       [](const std::string& f, int n) {
         Call c = ScoreCall(f, Score(Shape{}), "s 0 ");
         c.arguments = Padded("fermino " + c.arguments, n, 'x').substr(8);
         EXPECT_EQ(c.arguments.size() + 8, static_cast<size_t>(n));
         return c;
       },
       {"command line", "254"}},
      {"InputName", 127, 128,
       [](const std::string& f, int n) {
         const std::string in = Padded(f + "/in", n - 4, 'i') + ".xml";
         EXPECT_EQ(in.size(), static_cast<size_t>(n));
         WriteFile(in, Score(Shape{}));
         return Call{f, in, f + "/out.pmx", in + " " + f + "/out.pmx"};
       },
       {"input file name", "127"}},
      {"OutputName", 127, 128,
       [](const std::string& f, int n) {
         const std::string out = Padded(f + "/out", n - 4, 'o') + ".pmx";
         EXPECT_EQ(out.size(), static_cast<size_t>(n));
         Call c = ScoreCall(f, Score(Shape{}));
         c.output = out;
         c.arguments = c.input + " " + out;
         return c;
       },
       {"output file name", "127"}},
      {"OptionToken", 15, 16,
       [](const std::string& f, int n) { return ScoreCall(f, Score(Shape{}), std::string(n, 's')); },
       {"option", "15"}},
      {"MeasureToken", 15, 16,
       [](const std::string& f, int n) { return ScoreCall(f, Score(Shape{}), "s " + Padded("", n - 1, '0') + "1"); },
       {"measure limit", "15"}},
      // The output file's directory with its separator: n characters.
      {"OutputDirectory", 63, 64,
       [](const std::string& f, int n) {
         const std::string deep = Padded(f + "/d", n - 1, 'd');
         EXPECT_EQ(deep.size() + 1, static_cast<size_t>(n));
         ::mkdir(deep.c_str(), 0700);
         return ScoreCall(deep, Score(Shape{}));
       },
       {"directory", "63"}},
  };
  return table;
}

void PrintTo(const Capacity& c, std::ostream* os) { *os << c.name << " " << c.inside << "/" << c.beyond; }

class CapacityTable : public ::testing::TestWithParam<Capacity> {};

TEST_P(CapacityTable, InsideConverts) {
  ScratchDir dir;
  const Call c = GetParam().prepare(dir.path(), GetParam().inside);
  ExpectConverted(c, RunFermino(c.arguments));
  EXPECT_EQ(Count(ReadFile(c.output), GetParam().mark), static_cast<size_t>(GetParam().marks))
      << "\"" << GetParam().mark << "\" in\n" << ReadFile(c.output);
}

TEST_P(CapacityTable, BeyondIsRefused) {
  for (const bool hadOutput : {false, true}) {
    SCOPED_TRACE(hadOutput ? "with an existing output file" : "without an output file");
    ScratchDir dir;
    const Call c = GetParam().prepare(dir.path(), GetParam().beyond);
    if (hadOutput) WriteFile(c.output, "keep");
    ExpectRefused(c, RunFermino(c.arguments), 2, GetParam().words, hadOutput);
  }
}

std::string CaseName(const ::testing::TestParamInfo<Capacity>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Score, CapacityTable, ::testing::ValuesIn(ScoreCapacities()), CaseName);
INSTANTIATE_TEST_SUITE_P(CommandLine, CapacityTable, ::testing::ValuesIn(TextCapacities()), CaseName);

// The reader's own limit: a 401st measure in a part stops the run at once.
TEST(MeasureLimit, FourHundredAndFirstMeasureHalts) {
  for (const bool hadOutput : {false, true}) {
    SCOPED_TRACE(hadOutput ? "with an existing output file" : "without an output file");
    ScratchDir dir;
    Shape s;
    s.measures = 401;
    const Call c = ScoreCall(dir.path(), Score(s));
    if (hadOutput) WriteFile(c.output, "keep");
    const auto o = RunFermino(c.arguments);
    const std::string halt = "\nmaximum measure reached; HALT! ";
    ASSERT_GE(o.console.size(), halt.size());
    EXPECT_EQ(o.console.substr(o.console.size() - halt.size()), halt);
    ExpectRefused(c, o, 20, {}, hadOutput);
  }
}

// Capacities whose excess is passed over: the conversion goes on.
TEST(PassedOver, FifthDirectionTypeGivesOneConsoleLine) {
  for (const int types : {4, 5}) {
    SCOPED_TRACE(types);
    ScratchDir dir;
    Shape s;
    s.body = [types](const Shape& s, int, int) { return Words("t", types) + Note(s.Length(), "whole"); };
    const Call c = ScoreCall(dir.path(), Score(s));
    const auto o = RunFermino(c.arguments);
    ExpectConverted(c, o);
    const std::string line = "\nDirectionProp : more than 4 direction types in direction     1, passed over.";
    size_t count = 0;
    for (auto at = o.console.find(line); at != std::string::npos; at = o.console.find(line, at + 1)) ++count;
    EXPECT_EQ(count, types == 5 ? 1u : 0u) << o.console;
  }
}

// Nine attribute pairs on a tag are kept, a tenth and beyond passed over:
// a placement given as the ninth pair counts, as the tenth it does not.
TEST(PassedOver, TenthAttributeOfATag) {
  const auto convert = [](int dummies, bool below) {
    std::string attrs;
    for (int i = 1; i <= dummies; ++i) attrs += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    if (below) attrs += " placement=\"below\"";
    ScratchDir dir;
    Shape s;
    s.body = [&](const Shape& s, int, int) { return Words("t", 1, attrs) + Note(s.Length(), "whole"); };
    const Call c = ScoreCall(dir.path(), Score(s));
    ExpectConverted(c, RunFermino(c.arguments));
    return ReadFile(c.output);
  };
  const std::string none = convert(0, false);
  const std::string ninth = convert(8, true);
  EXPECT_NE(ninth, none);
  EXPECT_EQ(convert(0, true), ninth);
  EXPECT_EQ(convert(9, true), none);
  EXPECT_EQ(convert(11, true), none);
}

}  // namespace
}  // namespace fermino
