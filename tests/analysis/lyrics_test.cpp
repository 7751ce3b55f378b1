// Lyric syllables collected into the verse store.
#include <gtest/gtest.h>

#include <string>

#include "analysis/lyrics.h"
#include "support/tag_records.h"

namespace fermino {
namespace {

using testing::TagRecords;

// Appends one lyric element: "<lyric>" (with its number when given), an
// optional "<syllabic>", the "<text>" records and "</lyric>". Returns the
// "<lyric>" record.
Tag AddLyric(TagRecords& t, std::string_view number, std::string_view syllabic,
             std::initializer_list<std::string_view> texts) {
  const Tag lyr = number.empty() ? t.Add("<lyric>") : t.Add("<lyric>", {}, {{"number", number}});
  if (!syllabic.empty()) t.Add("<syllabic>", syllabic);
  for (std::string_view s : texts) t.Add("<text>", s);
  t.Add("</lyric>");
  return lyr;
}

// Runs lyric on the record and checks that the cursor ends on the lyric's
// end record.
void Read(TagRecords& t, int32_t ps, Tag n) {
  lyric(*t.run, ps, n);
  EXPECT_EQ(n->tag.view(), "</lyric>");
}

TEST(lyric, SyllablesJoinIntoTheVerseOfTheStaff) {
  TagRecords t;
  const Tag a = AddLyric(t, "1", "begin", {"Hal"});
  const Tag b = AddLyric(t, "1", "end", {"lo"});
  const Tag c = AddLyric(t, "1", "single", {"du"});
  const Tag d = AddLyric(t, "1", "middle", {"ter"});
  t.Add("</note>");
  for (Tag n : {a, b, c, d}) Read(t, 2, n);
  EXPECT_EQ(t.run->verses[2][1].view(), "Hal-lo du ter-");
  EXPECT_EQ(t.run->nstr[2], 1);
  EXPECT_EQ(t.run->verses[0][1].view(), "");
}

TEST(lyric, VersesNumbersAndSeparators) {
  TagRecords t;
  const Tag v1 = AddLyric(t, "1", "single", {"one"});
  const Tag v2 = AddLyric(t, "2", "single", {"two"});
  const Tag v3 = AddLyric(t, "3", "begin", {"three"});
  // No syllabic: the text goes in with nothing after it.
  const Tag ah = AddLyric(t, "1", "", {"Ah"});
  const Tag next = AddLyric(t, "1", "end", {"ha"});
  // An elision: two texts of one lyric stand side by side.
  const Tag elided = AddLyric(t, "2", "single", {"a", "b"});
  // No number, or one that is no number: verse 0.
  const Tag none = AddLyric(t, "", "single", {"zero"});
  const Tag word = AddLyric(t, "x1", "end", {"nil"});
  t.Add("</note>");
  Read(t, 0, v1);
  Read(t, 0, v2);
  EXPECT_EQ(t.run->nstr[0], 2);
  Read(t, 0, v3);
  EXPECT_EQ(t.run->nstr[0], 3);
  for (Tag n : {ah, next, elided, none, word}) Read(t, 0, n);
  EXPECT_EQ(t.run->verses[0][1].view(), "one Ahha ");
  EXPECT_EQ(t.run->verses[0][2].view(), "two ab ");
  EXPECT_EQ(t.run->verses[0][3].view(), "three-");
  EXPECT_EQ(t.run->verses[0][0].view(), "zero nil ");
  EXPECT_EQ(t.run->nstr[0], 3);
}

TEST(lyric, BeyondTheVerseStoreIsPassedOver) {
  struct Case {
    int32_t ps;
    const char* number;
  } cases[] = {{8, "1"}, {26, "1"}, {0, "6"}, {0, "-1"}, {7, "123456789012"}};
  for (const auto& c : cases) {
    TagRecords t;
    t.run->nstr[0] = 1;
    const Tag n = AddLyric(t, c.number, "single", {"lost"});
    t.Add("</note>");
    Read(t, c.ps, n);
    EXPECT_EQ(t.run->nstr[0], 1) << c.ps << " " << c.number;
    for (const auto& staff : t.run->verses) {
      for (const auto& verse : staff) EXPECT_EQ(verse.view(), "") << c.ps << " " << c.number;
    }
  }
}

TEST(lyric, LongNumberIsReadFromItsFirstNineCharacters) {
  TagRecords t;
  // "0000000031" cut to nine characters is "000000003": verse 3.
  const Tag n = AddLyric(t, "0000000031", "single", {"x"});
  t.Add("</note>");
  Read(t, 1, n);
  EXPECT_EQ(t.run->verses[1][3].view(), "x ");
  EXPECT_EQ(t.run->nstr[1], 3);
}

TEST(lyric, WithoutItsOwnEndRecordTheWalkStopsAtTheNoteEnd) {
  TagRecords t;
  const Tag n = t.Add("<lyric>", {}, {{"number", "1"}});
  t.Add("<syllabic>", "begin");
  t.Add("<text>", "So");
  t.Add("</note>");
  const Tag after = t.Add("<note>");
  t.Add("<text>", "never");
  t.Add("</lyric>");
  t.Add("</score-partwise>");
  Tag cur = n;
  lyric(*t.run, 0, cur);
  EXPECT_EQ(cur->tag.view(), "</note>");
  EXPECT_EQ(cur->next, after);
  EXPECT_EQ(t.run->verses[0][1].view(), "So-");

  // A list that ends first: the walk stops on the last record.
  TagRecords u;
  const Tag m = u.Add("<lyric>", {}, {{"number", "2"}});
  u.Add("<syllabic>", "single");
  u.Add("<text>", "end");
  const Tag last = u.Add("<text>", "unread");
  cur = m;
  lyric(*u.run, 0, cur);
  EXPECT_EQ(cur, last);
  EXPECT_EQ(u.run->verses[0][2].view(), "end ");
}

TEST(lyric, OtherRecordsAreLeftAlone) {
  TagRecords t;
  const Tag n = t.Add("<text>", "stray");
  t.Add("</note>");
  Tag cur = n;
  lyric(*t.run, 0, cur);
  EXPECT_EQ(cur, n);
  EXPECT_EQ(t.run->verses[0][0].view(), "");
  EXPECT_EQ(t.run->nstr[0], 0);
}

TEST(lyric, VerseTextKeeps1023Characters) {
  TagRecords t;
  const std::string piece(60, 'a');
  Tag first = nullptr;
  for (int i = 0; i < 20; ++i) {
    const Tag n = AddLyric(t, "1", "single", {piece});
    if (!first) first = n;
  }
  t.Add("</note>");
  for (Tag n = first; n != nullptr; n = n->next) {
    if (n->tag == "<lyric>") Read(t, 0, n);
  }
  EXPECT_EQ(t.run->verses[0][1].length(), 1023);
}

}  // namespace
}  // namespace fermino
