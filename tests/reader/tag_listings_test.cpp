// The tag dump of option P and the tag statistics of option A.
#include <gtest/gtest.h>

#include <deque>
#include <regex>
#include <string>
#include <vector>

#include "reader/tag_listings.h"
#include "support/harness.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::Lines;
using testing::MusicXMLRun;
using testing::Score;

TEST(OutTag, DumpLines) {
  // Record 12 is the divisions line of the first attributes of part 1.
  MusicXMLRun x(Score({"<work>", "<work-title>W</work-title>", "</work>", "<part-list>",
                       "<score-part id=\"P1\">", "</score-part>", "</part-list>", "<part id=\"P1\">",
                       "<measure number=\"1\">", "<attributes>", "<divisions>4</divisions>", "</attributes>",
                       "<note default-x=\"12\" print-object=\"no\" default-y=\"-3\">", "</note>"}));
  Tag divisions = x.find("<divisions>");
  // Guards the fixture: the number 12 is part of the line expected below, and a record added
  // earlier in the score would change it.
  ASSERT_EQ(divisions->itags, 12);
  OutTag(*x.run, divisions, true);
  EXPECT_EQ(x.console.text().substr(x.console.text().rfind('\n')),
            "\n   12 :      1 :      0    0|    0    1    0    0    0    0-    0    0    0    0    1    0 <divisions>4");

  // Pairs, the chord and print-object marks, the "+" of a taken block;
  // without ln no line feed, numbers wider than 5 columns in full.
  Tag note = x.find("<note>");
  // The fields are set by hand to reach marks the reading has not produced here. The chord mark
  // follows its number, the "n" of print-object stands before the tag, and -1234 fills its five
  // columns without a blank in front.
  note->chord = 'c';
  note->done = true;
  note->from = -1234;
  note->itags = 123456;
  // Drops what the reading and the first dump printed, so the next comparison covers the whole
  // text.
  x.console.ClearText();
  OutTag(*x.run, note, false);
  EXPECT_EQ(x.console.text(),
            "123456 :      1 :      0    0|    0    1    1    0-1234    0c    0    0    0    0    0    0n<note>"
            "default-x=12|print-object=no|default-y=-3|+");
  x.console.ClearText();
  // A null record gives a fixed message, here with the line feed in front.
  OutTag(*x.run, nullptr, true);
  EXPECT_EQ(x.console.text(), "\nTag ist NIL. ");
}

TEST(OutTag, OptionPDumpsEveryRecordButTheLast) {
  testing::ScratchDir dir;
  const auto o =
      testing::RunFermino(testing::Fixture("reader/tied_slurred.xml") + " " + dir.File("out.pmx") + " p");
  // Group 1 is the record number. The pattern stops before the next line feed, because the
  // following match has to begin with it.
  const std::regex line(R"(\n {0,4}(\d+) :  [ -]*\d+ :  [^\n]*)");
  std::vector<std::string> dumped;
  for (auto it = std::sregex_iterator(o.console.begin(), o.console.end(), line); it != std::sregex_iterator();
       ++it) {
    dumped.push_back((*it)[1]);
  }
  // 53 records: the root's end record is not dumped.
  ASSERT_EQ(dumped.size(), 52u) << o.console;
  EXPECT_EQ(dumped.front(), "1");
  EXPECT_EQ(dumped.back(), "52");
  EXPECT_NE(o.console.find("<score-partwise>version=3.1|"), std::string::npos);
  // The root's end tag must be absent from the whole console, not just from the matched lines.
  EXPECT_EQ(o.console.find("</score-partwise>"), std::string::npos);
}

TEST(SortTags, CountsEveryRecordAndListsStartTagsInOrder) {
  MusicXMLRun x(Lines({"<?xml version=\"1.0\"?>", "<!DOCTYPE x>", "<note>", "<notations>", "<normal-type>",
                       "<chord/>", "<chord>", "<chord/>", "<Zeta>", "<\xE9t\xE9>", "alpha>", "<step>C</step>",
                       "<step>D</step>", "</note>", "<forward>", "<duration>1</duration>", "</forward>",
                       "<note print-object=\"no\">"}));
  // Keys sort by byte value: capitals come before small letters, "/" before ">", so chord with a
  // slash precedes chord without, and the byte E9 follows the ASCII letters. End tags are not
  // listed, while "alpha>" is, although it has no opening bracket.
  SortTags(*x.run);
  EXPECT_EQ(x.console.text().substr(x.console.text().find("\n===")),
            "\n==============================================="
            "\n Sorted List of Tags "
            "\n<Zeta>    1"
            "\n<chord/>    2"
            "\n<chord>    1"
            "\n<duration>    1"
            "\n<forward>    1"
            "\n<normal-type>    1"
            "\n<notations>    1"
            "\n<note>    3"  // with the forward's and the last record
            "\n<rest/>    1"
            "\n<step>    2"
            "\n<\xE9t\xE9>    1"
            "\nalpha>    1");
}

TEST(InsertRanked, AscendingUnsignedKeysCountedOnce) {
  // A deque, because emplace_back leaves existing elements where they are; the list links them by
  // address, and a growing vector would move them.
  std::deque<NodeDesc> entries;
  Node first = nullptr;
  for (const char* k : {"<b>", "<a>", "<ab>", "<\x80>", "<a>", "<A>", "<b>", "<a>", "x"}) {
    NodeDesc& e = entries.emplace_back();
    e.key = k;
    // first starts as null and is updated by the call whenever a new smallest key arrives.
    InsertRanked(first, &e);
  }
  std::vector<std::string> got;
  for (Node e = first; e != nullptr; e = e->next) got.push_back(e->key.str() + std::to_string(e->count));
  // Nine insertions leave six entries, since a repeated key only raises the count of the one
  // already linked. The key with byte 80 comes after b; compared as signed characters it would
  // come first.
  EXPECT_EQ(got, (std::vector<std::string>{"<A>1", "<a>3", "<ab>1", "<b>2", "<\x80>1", "x1"}));
}

}  // namespace
}  // namespace fermino
