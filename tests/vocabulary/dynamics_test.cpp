// Direction texts: words, dynamics, the open hairpin across calls, pedal
// marks, segno, coda and unknown entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/run.h"
#include "vocabulary/dynamics.h"

namespace fermino {
namespace {

// Stores entry 1 of direction 7 and returns its PMX text.
struct Entries {
  Console console;
  // Run is built on console, so console has to stay declared above it: members are constructed in
  // declaration order.
  std::unique_ptr<Run> run = std::make_unique<fermino::Run>(console);
  std::string PmxText(const DirectionDesc& entry, int32_t idir = 7) {
    run->directions.ref(idir, 1) = entry;
    // The preset text exposes a result that was never touched. Where a test wants "",
    // pmxDirections must have emptied res itself, or "stale" would come back.
    Text<128> res("stale");
    pmxDirections(*run, idir, 1, res);
    return res.str();
  }
};

// An entry of the kind dirtype whose text field (words, dynamics tag, wedge
// or pedal type) holds text.
DirectionDesc Entry(char dirtype, const char* text = "", char placement = '\0') {
  DirectionDesc d;
  d.dirtype = dirtype;
  d.placement = placement;
  // Kinds without a case here, such as 's', 'c', 'x' or '\0', drop text and keep just dirtype and
  // placement.
  switch (dirtype) {
    case 'w': d.words = text; break;
    case 'd': d.dynamics = text; break;
    case 'h': d.wedgetype = text; break;
    case 'p': d.pedaltype = text; break;
  }
  return d;
}
DirectionDesc Words(const char* words, char placement) { return Entry('w', words, placement); }
DirectionDesc Dynamics(const char* tag) { return Entry('d', tag); }
DirectionDesc Wedge(const char* type) { return Entry('h', type); }
DirectionDesc Pedal(const char* type) { return Entry('p', type); }
DirectionDesc Kind(char dirtype) { return Entry(dirtype); }

// The placement picks the height in the first braces: 'h' gives 12, 'l' gives -6 and '\0' leaves
// them empty. Empty words, an unlisted dynamics tag and the pedal type "change" give an empty text
// without a console message.
TEST(PmxDirections, Entries) {
  struct Case {
    DirectionDesc entry;
    const char* want;
  } cases[] = {
      {Words("dolce", 'h'), " \\zcharnote{12}{dolce}\\"},
      {Words("dolce", 'l'), " \\zcharnote{-6}{dolce}\\"},
      {Words("dolce", '\0'), " \\zcharnote{}{dolce}\\"},
      {Words("", 'h'), ""},
      {Words("\\metron{\\qu}{96}", 'h'), " \\zcharnote{12}{\\metron{\\qu}{96}}\\"},
      {Dynamics("<mf/>"), " Dmf "},
      {Dynamics("<sfz/>"), ""},
      {Pedal("start"), " \\PED\\ "},
      {Pedal("stop"), " \\DEP\\ "},
      {Pedal("change"), ""},
      {Kind('s'), " oG "},
      {Kind('c'), " oC "},
  };
  for (const auto& c : cases) {
    Entries f;
    EXPECT_EQ(f.PmxText(c.entry), c.want) << c.entry.dirtype << " " << c.entry.words.view();
    EXPECT_EQ(f.console.text(), "");
  }
}

// The prefix takes 16 characters, the words 120 and the ending 2, 138 in all. A Text<128> keeps
// 127, so 111 of the w's remain and the closing brace and backslash are lost.
TEST(PmxDirections, LongWordsCutAt127) {
  Entries f;
  const std::string words(120, 'w');
  const std::string full = " \\zcharnote{12}{" + words + "}\\";
  EXPECT_EQ(f.PmxText(Words(words.c_str(), 'h')), full.substr(0, 127));
}

// An unknown kind empties the result and reports its letter. The kind '\0' prints as nothing,
// which leaves two blanks side by side in the message.
TEST(PmxDirections, UnknownKind) {
  Entries f;
  EXPECT_EQ(f.PmxText(Kind('\0')), "");
  EXPECT_EQ(f.console.text(), "\nDirection type  not implemented.");
  f.console.ClearText();
  EXPECT_EQ(f.PmxText(Kind('x')), "");
  EXPECT_EQ(f.console.text(), "\nDirection type x not implemented.");
  // An entry never stored reads as zero: unknown kind.
  f.console.ClearText();
  Text<128> res("stale");
  pmxDirections(*f.run, 1999, 4, res);
  EXPECT_EQ(res.view(), "");
  EXPECT_EQ(f.console.text(), "\nDirection type  not implemented.");
}

// PMXdyn compares the whole tag exactly, so a capital or an added blank is a miss and out keeps
// its old text. Called through pmxDirections, a miss such as "<sfz/>" reads as empty instead.
TEST(PMXdyn, Marks) {
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"<f/>", " Df "},   {"<ff/>", " Dff "}, {"<fff/>", " Dfff "}, {"<mf/>", " Dmf "},
      {"<p/>", " Dp "},   {"<pp/>", " Dpp "}, {"<ppp/>", " Dppp "}, {"<mp/>", " Dmp "},
      // Anything else leaves out as it was.
      {"<sf/>", "kept"},  {"<fp/>", "kept"},  {"<MF/>", "kept"},    {"<f />", "kept"},
      {"continue", "kept"}, {"", "kept"},    {"Crescendo", "kept"},
  };
  for (const auto& c : cases) {
    Console console;
    auto run = std::make_unique<fermino::Run>(console);
    Text<128> out("kept");
    PMXdyn(*run, c.in, out);
    EXPECT_EQ(out.view(), c.want) << c.in;
    // Neither a mark nor an unmatched text may open a hairpin, so lastdyn has to stay empty.
    EXPECT_EQ(run->lastdyn.view(), "") << c.in;
  }
}

// The open hairpin is one memory for the whole run.
TEST(PMXdyn, HairpinMemoryAcrossCalls) {
  // A stop writes the text of the open hairpin with "+0+3" added, and nothing when none is open.
  // Repeating the open kind writes nothing. The other kind replaces it without closing it first:
  // after crescendo and diminuendo the stop gives " D>+0+3".
  struct Sequence {
    std::vector<const char*> wedges;
    std::vector<const char*> want;
  } sequences[] = {
      {{"crescendo", "stop"}, {" D<", " D<+0+3"}},
      {{"crescendo", "crescendo", "stop"}, {" D<", "", " D<+0+3"}},
      {{"stop"}, {""}},
      {{"crescendo", "diminuendo", "stop"}, {" D<", " D>", " D>+0+3"}},
      {{"diminuendo", "diminuendo", "crescendo", "stop", "stop"},
       {" D>", "", " D<", " D<+0+3", ""}},
      {{"crescendo", "continue", "stop"}, {" D<", "", " D<+0+3"}},
  };
  for (const auto& s : sequences) {
    // One Run serves a whole sequence, since a new one per wedge would forget the open hairpin.
    // Each wedge gets its own direction number.
    Entries f;
    std::vector<std::string> got;
    int idir = 1;
    for (const char* w : s.wedges) got.push_back(f.PmxText(Wedge(w), idir++));
    EXPECT_EQ(got, std::vector<std::string>(s.want.begin(), s.want.end())) << s.wedges[0];
  }
}

TEST(PMXdyn, HairpinLeftOpenClosedByLaterStop) {
  Entries f;
  EXPECT_EQ(f.PmxText(Wedge("crescendo"), 3), " D<");
  EXPECT_EQ(f.run->lastdyn.view(), " D<");
  // Dynamics marks between do not touch the hairpin.
  EXPECT_EQ(f.PmxText(Dynamics("<ff/>"), 4), " Dff ");
  EXPECT_EQ(f.run->lastdyn.view(), " D<");
  // The stop finds its hairpin through lastdyn and not through the direction number, so the
  // distance from direction 3 to 900 does not matter.
  EXPECT_EQ(f.PmxText(Wedge("stop"), 900), " D<+0+3");
  EXPECT_EQ(f.run->lastdyn.view(), "");
}

}  // namespace
}  // namespace fermino
