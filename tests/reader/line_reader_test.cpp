// The line reader and the tag splitter: the texts every later comparison of
// tag records relies on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/files.h"
#include "reader/line_reader.h"
#include "support/harness.h"

namespace fermino {
namespace {

using testing::ScratchDir;
using testing::WriteFile;

// A rider on the given bytes.
struct Input {
  ScratchDir dir;
  std::unique_ptr<File> file;
  Rider r;
  explicit Input(const std::string& bytes) {
    WriteFile(dir.File("in.xml"), bytes);
    file = Old(dir.File("in.xml"), "");
    Set(r, file.get(), 0);
  }
  // The records ReadRecn gives up to the end of the file, as the reading
  // loop reads them.
  std::vector<std::string> Records() {
    std::vector<std::string> out;
    while (!r.eof) {
      Record rec;
      int32_t length = -1;
      ReadRecn(r, rec, length);
      EXPECT_EQ(length, rec.length());
      out.push_back(rec.str());
    }
    return out;
  }
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Split {
  std::string tag, endtag, between;
  Pairs pairs;
};

Split SplitTag(const std::string& rec) {
  Record tag, endtag, between;
  AttributeTable table;
  table.names[3] = "stale";  // every entry is cleared first
  int32_t novalues = -1;
  AnalyzeTag2(rec, tag, endtag, between, table, novalues);
  Split s{tag.str(), endtag.str(), between.str(), {}};
  for (int32_t i = 0; i < novalues; ++i) s.pairs.emplace_back(table.names[i].str(), table.values[i].str());
  // Beyond the entry that met the end (it may hold a part) all is empty.
  for (int32_t i = novalues + 1; i < 10; ++i) {
    EXPECT_TRUE(table.names[i].empty() && table.values[i].empty()) << rec << " entry " << i;
  }
  return s;
}

struct SplitCase {
  std::string rec;
  Split want;
};

void ExpectSplits(const std::vector<SplitCase>& cases) {
  for (const auto& c : cases) {
    const Split s = SplitTag(c.rec);
    EXPECT_EQ(s.tag, c.want.tag) << c.rec;
    EXPECT_EQ(s.endtag, c.want.endtag) << c.rec;
    EXPECT_EQ(s.between, c.want.between) << c.rec;
    EXPECT_EQ(s.pairs, c.want.pairs) << c.rec;
  }
}

TEST(TagSplitter, RulesEveryComparisonReliesOn) {
  ExpectSplits({
      {"<note>", {"<note>", "</note>", "", {}}},
      {"</note>", {"</note>", "<//note>", "", {}}},
      {"<step>C</step>", {"<step>", "</step>", "C", {}}},
      {"<chord/>", {"<chord/>", "</chord/>", "", {}}},
      {"<dot />", {"<dot/>", "</dot/>", "", {}}},
      {"<dot  />", {"<dot>", "</dot>", "", {}}},
      {R"(<note default-x="76.17" default-y="-40.00">)",
       {"<note>", "</note>", "", {{"default-x", "76.17"}, {"default-y", "-40.00"}}}},
      {R"(<rest measure="yes"/>)", {"<rest>", "</rest>", "", {{"measure", "yes"}}}},
      {R"(<beam number="1">begin</beam>)", {"<beam>", "</beam>", "begin", {{"number", "1"}}}},
      {R"(<words font-family="Times New Roman">a tempo  primo</words>)",
       {"<words>", "</words>", "a tempo  primo", {{"font-family", "TimesNewRoman"}}}},
      {"<f/>", {"<f/>", "</f/>", "", {}}},
  });
}

TEST(TagSplitter, FurtherRulesAndCapacities) {
  const std::string name40(40, 'n'), value40(40, 'v');
  std::string ten;
  Pairs nine;
  for (int i = 0; i < 10; ++i) {
    ten += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    if (i < 9) nine.emplace_back("a" + std::to_string(i), std::to_string(i));
  }
  ExpectSplits({
      // Only the first tag is analysed; later tags before the end tag are text.
      {"<a>x<b>y</b></a><c>", {"<a>", "</a>", "x<b>y</b>", {}}},
      // The end tag on the line is searched only after the start tag.
      {"<a>x", {"<a>", "</a>", "", {}}},
      // A value stands in double or single quotes and ends at the same quote.
      {R"(<x a='1' b="2">)", {"<x>", "</x>", "", {{"a", "1"}, {"b", "2"}}}},
      {R"(<x a='1'>t</x>)", {"<x>", "</x>", "t", {{"a", "1"}}}},
      {R"(<x a="it's" b='say "x"'>)", {"<x>", "</x>", "", {{"a", "it's"}, {"b", "say\"x\""}}}},
      // With no quote before the ">", the scan steps past that ">" and the
      // start tag ends at the next one: here the end tag's.
      {"<x a=1>t</x>", {"<x>", "</x>", "", {}}},
      // Blanks leave names and values; a name starts at a letter.
      {R"(<x a = " 1 2 " -/"b="3">)", {"<x>", "</x>", "", {{"a", "12"}, {"b", "3"}}}},
      // A ">" inside the third value ends the tag there.
      {R"(<x a="1" b="2" c="3>4">t</x>)", {"<x>", "</x>", R"(4">t)", {{"a", "1"}, {"b", "2"}}}},
      // A name without a value is not counted.
      {R"(<x a="1" b>)", {"<x>", "</x>", "", {{"a", "1"}}}},
      // The end of the record counts as the ">" of a tag with attributes.
      {R"(<x a="1" b="2")", {"<x>", "</x>", "", {{"a", "1"}, {"b", "2"}}}},
      {R"(<x a="1)", {"<x>", "</x>", "", {}}},
      // A record without ">" and blank becomes itself plus ">".
      {"abc", {"abc>", "</bc>", "", {}}},
      // Nine pairs are kept; the tag still ends at its ">".
      {"<x" + ten + ">t</x>", {"<x>", "</x>", "t", nine}},
      // Names and values are cut to 31 characters.
      {"<x " + name40 + "=\"" + value40 + "\">",
       {"<x>", "</x>", "", {{name40.substr(0, 31), value40.substr(0, 31)}}}},
  });

  // A first word is cut to 253 characters, so tag and end tag keep their ">".
  const std::string word = "<" + std::string(260, 'w');
  Split s = SplitTag(word + " a=\"1\"/>");
  EXPECT_EQ(s.tag, word.substr(0, 253) + ">");
  EXPECT_EQ(s.pairs, (Pairs{{"a", "1"}}));
  s = SplitTag(word.substr(0, 240) + " />");
  EXPECT_EQ(s.tag, word.substr(0, 240) + "/>");
}

TEST(LineReader, RecordsOfLineEnds) {
  const std::string a255(255, 'a');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> want;
  } cases[] = {
      {"CR LF", "<a>\r\n<b>\r\n", {"<a>", "<b>", ""}},
      {"LF", "<a>\n<b>\n", {"<a>", "<b>", ""}},
      {"CR alone", "<a>\r<b>\r", {"<a>", "<b>", ""}},
      {"no final line end", "<a>\n<b>", {"<a>", "<b>"}},
      {"empty line, CR LF", "<a>\r\n\r\n<b>\r\n", {"<a>", "", "<b>", ""}},
      {"one empty line, LF", "<a>\n\n<b>\n", {"<a>", "<b>", ""}},
      {"two empty lines, LF", "<a>\n\n\n<b>\n", {"<a>", "", "<b>", ""}},
      {"blank line", "<a>\n \t \n<b>\n", {"<a>", "", "<b>", ""}},
      {"indentation dropped, the rest kept", "  \t <a>\t x  \n", {"<a>\t x  ", ""}},
      {"300 characters", a255 + "X" + std::string(44, 'b') + "\n", {a255, std::string(44, 'b'), ""}},
      {"256 characters, CR LF", a255 + "X\r\n<b>\r\n", {a255, "", "<b>", ""}},
      {"256 characters, LF", a255 + "X\n<b>\n", {a255, "<b>", ""}},
      {"255 characters", a255 + "\r\n<b>\r\n", {a255, "<b>", ""}},
  };
  for (const auto& c : cases) {
    Input in(c.bytes);
    EXPECT_EQ(in.Records(), c.want) << c.what;
  }
}

TEST(LineReader, HeaderItems) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string item1, rest1, item2, rest2;  // the two items, each with the rest of its line
  } cases[] = {
      // White space leaves the items; a line end right after the second item
      // ends its rest at once.
      {"CR LF and LF", "<?xml version=\"1.0\"\tencoding=\"UTF-8\"\r\n ?>  rest \r\n<!DOCTYPE x y>\n<root>\n",
       "<?xmlversion=\"1.0\"encoding=\"UTF-8\"?>", "rest\n", "<!DOCTYPExy>", "\n"},
      {"CR alone", "<?xml?> a\r<!DOCTYPE x>\r<root>\r", "<?xml?>", "a\r", "<!DOCTYPEx>", "\r"},
  };
  Text<256> item;
  Text<128> rest;
  for (const auto& c : cases) {
    Input in(c.bytes);
    ReadUntilTx(in.r, '>', item);
    EXPECT_EQ(item.view(), c.item1) << c.what;
    ReadRestOfLine(in.r, rest);
    EXPECT_EQ(rest.view(), c.rest1) << c.what;
    ReadUntilTx(in.r, '>', item);
    EXPECT_EQ(item.view(), c.item2) << c.what;
    ReadRestOfLine(in.r, rest);
    EXPECT_EQ(rest.view(), c.rest2) << c.what;
    Record rec;
    int32_t length = 0;
    ReadRecn(in.r, rec, length);
    EXPECT_EQ(rec.view(), "<root>") << c.what;
  }

  // An item over its text is cut; the end of the file ends an item.
  Input big("<" + std::string(300, 'x') + ">");
  ReadUntilTx(big.r, '>', item);
  EXPECT_EQ(item.view(), "<" + std::string(254, 'x'));
  ReadUntilTx(big.r, '>', item);
  EXPECT_EQ(item.view(), "");
  EXPECT_TRUE(big.r.eof);
}

TEST(LineReader, SkipUntilPattern) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string next;  // the record ReadRecn gives after the skip ("" at the end)
  } cases[] = {
      // The pending LF of the current record counts as an empty line.
      {"CR LF", "<c>\r\n<credit-words/>\r\n  a</credit> b\r\n<next>\r\n", "<next>"},
      {"LF", "<c>\n<x>\n</credit>\n<next>\n", "<next>"},
      {"pattern on the current record's pending line", "<c>\r\n</credit>\r\n<next>\r\n", "<next>"},
      {"no pattern: to the end", "<c>\n<x>\n<y>\n", ""},
      {"CR alone", "<c>\r<x>\r</credit>\r<next>\r", "<next>"},
      {"CR alone, pattern on the next line", "<c>\r</credit>\r<next>\r", "<next>"},
      // A skipped line is cut at 255 characters, the rest of it consumed;
      // a line of exactly 255 characters has already ended at its LF.
      {"long line", "<c>\n" + std::string(300, 'x') + "</credit>\n</credit>\n<next>\n", "<next>"},
      {"255 characters", "<c>\n" + std::string(255, 'x') + "\n</credit>\n<next>\n", "<next>"},
      {"TABs in a line", "<c>\n<\t/credit>\n<next>\n", "<next>"},
  };
  for (const auto& c : cases) {
    Input in(c.bytes);
    Record rec;
    int32_t length = 0;
    ReadRecn(in.r, rec, length);
    SkipUntilPattern(in.r, "</credit>");
    ReadRecn(in.r, rec, length);
    EXPECT_EQ(rec.view(), c.next) << c.what;
  }
}

}  // namespace
}  // namespace fermino
