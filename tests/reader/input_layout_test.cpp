// The layout pass: any layout of tags on lines is read as if exported one tag
// per line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "reader/input_layout.h"
#include "support/harness.h"

namespace fermino {
namespace {

TEST(InputLayout, OneTagPerLine) {
  struct Case {
    const char* what;
    std::string in, out;
  } cases[] = {
      {"an element with its text and end tag", "<step>C</step>\n", "<step>C</step>\n"},
      {"a pitch on one line", "<pitch><step>C</step><octave>4</octave></pitch>\n",
       "<pitch>\n<step>C</step>\n<octave>4</octave>\n</pitch>\n"},
      {"an end tag after the first element's", "<a x=\"1\">t</a></b>", "<a x=\"1\">t</a>\n</b>"},
      {"an end tag of another element", "<a>t</b>", "<a>t\n</b>"},
      {"names that only begin alike", "<ab>t</a><a>t</ab>", "<ab>t\n</a>\n<a>t\n</ab>"},
      {"an end tag with a blank", "<a>t</a >", "<a>t</a >"},
      {"an empty tag opens nothing", "<a/></a>", "<a/>\n</a>"},
      {"blanks and TABs before a break go, other text stays", "<a> \t<b>x y \t<c/>z",
       "<a>\n<b>x y\n<c/>z"},
      {"text before the first tag", "  x<a>t</a>", "  x<a>t</a>"},
      {"a comment runs to its end", "<a><!-- <b> > --><c>", "<a>\n<!-- <b> > -->\n<c>"},
      {"declarations and processing instructions", "<?xml v=\"1\"?><!DOCTYPE x><r>",
       "<?xml v=\"1\"?>\n<!DOCTYPE x>\n<r>"},
      {"every line end starts afresh", "<a>\r<b>\r\n<c>\n<d><e>", "<a>\r<b>\r\n<c>\n<d>\n<e>"},
      {"a tag over two lines, then another", "<a\n x=\"1\"><b>", "<a\n x=\"1\">\n<b>"},
      {"a comment over two lines, then a tag", "<!-- a\nb --><c>", "<!-- a\nb -->\n<c>"},
      {"a tag cut by the end of the input", "<a><b x=\"1", "<a>\n<b x=\"1"},
      {"a comment cut by the end of the input", "<a><!-- <b>", "<a>\n<!-- <b>"},
      {"a stray >", "<a>x>y<b>", "<a>x>y\n<b>"},
      {"tags of every kind in a row", "<><a/></a><!----><?p?>", "<>\n<a/>\n</a>\n<!---->\n<?p?>"},
  };
  for (const auto& c : cases) {
    std::string buffer;
    EXPECT_EQ(LayOutOneTagPerLine(c.in, buffer), c.out) << c.what;
  }
}

TEST(InputLayout, LaidOutInputIsLeftAsItIs) {
  const std::string in = "<?xml version=\"1.0\"?>\r\n  <a>\r\n\t<b x='1'>t</b>  \r\n\r\n<c/>\n</a>";
  std::string buffer;
  const std::string_view out = LayOutOneTagPerLine(in, buffer);
  EXPECT_EQ(out.data(), in.data());
  EXPECT_EQ(out.size(), in.size());
  EXPECT_TRUE(buffer.empty());
}

// Every occurrence of `from` replaced by `to`, from `at` on.
std::string Replaced(std::string s, std::string_view from, std::string_view to, size_t at) {
  for (size_t i = s.find(from, at); i != std::string::npos; i = s.find(from, i + to.size())) {
    s.replace(i, from.size(), to);
  }
  return s;
}

// The small score of the fixture (written without indentation, so that lines
// can be joined by replacing text) in other layouts converts to the same PMX
// file as it does laid out one tag per line.
TEST(InputLayout, EveryLayoutConvertsToTheSameBytes) {
  const std::string xml = testing::ReadFile(testing::Fixture("reader/layout.xml"));
  const std::string pmx = testing::ReadFile(testing::Fixture("reader/layout.pmx"));
  ASSERT_FALSE(xml.empty());
  // The XML declaration and DOCTYPE reach the PMX header as they stand; the
  // edits that are not about line ends leave them alone.
  const size_t body = xml.find("<score-partwise");
  struct Case {
    const char* what;
    std::string from, to;
    bool header;  // the edit applies to the header lines too
  } cases[] = {
      {"LF", "", "", false},
      {"CR", "\n", "\r", true},
      {"CR LF", "\n", "\r\n", true},
      {"single quotes", "\"", "'", false},
      {"a pitch on one line", "<pitch>\n<step>C</step>\n<octave>4</octave>\n</pitch>",
       "<pitch><step>C</step><octave>4</octave></pitch>", false},
      {"a tie on the notations line", "<notations>\n<tied", "<notations><tied", false},
      {"a dynamic on the dynamics line", "<dynamics>\n<p/>\n</dynamics>", "<dynamics><p/></dynamics>", false},
      {"a comment after a tag", "<note>\n", "<note> <!-- a <note> -->\n", false},
      {"the body on one line, tags apart by blanks and TABs", "\n<", " \t<", false},
      {"the whole file on one line", "\n", "", true},
  };
  testing::ScratchDir dir;
  for (const auto& c : cases) {
    const std::string variant = c.from.empty() ? xml : Replaced(xml, c.from, c.to, c.header ? 0 : body);
    if (!c.from.empty()) {
      ASSERT_NE(variant, xml) << c.what;
    }
    testing::WriteFile(dir.File("in.xml"), variant);
    const auto o = testing::RunFermino(dir.File("in.xml") + " " + dir.File("out.pmx"));
    EXPECT_EQ(o.status, 0) << c.what << ":\n" << o.console;
    EXPECT_EQ(testing::ReadFile(dir.File("out.pmx")), pmx) << c.what;
  }
}

}  // namespace
}  // namespace fermino
