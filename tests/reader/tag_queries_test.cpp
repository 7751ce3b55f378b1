// Stored tag records and the queries on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"
#include "support/tag_fixtures.h"

namespace fermino {
namespace {

using testing::Lines;
using testing::MusicXMLRun;

std::string Xml(std::vector<std::string> lines) {
  std::string s = Lines({"<?xml version=\"1.0\"?>", "<!DOCTYPE x>"});
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(StoreTag, CutsAndMarks) {
  const std::string words70(70, 'w');
  MusicXMLRun x(Xml({"<direction>", "<attributes>", "<part id=\"P1\">", "<measure number=\"1\">",
                     "<note print-object=\"no\">", "<note print-object=\"No\">", "<rest print-object=\"no\"/>",
                     "<" + std::string(40, 't') + ">", "<words>" + words70 + "</words>", "<note>"}));
  const auto r = x.records();
  // The part record carries 0 in the five numbers even inside a direction
  // or attributes element; the measure record only its measure number.
  EXPECT_EQ(r[2]->tag.view(), "<part>");
  EXPECT_EQ(r[2]->dirnum + r[2]->attnum + r[2]->measure + r[2]->note + r[2]->lastnote, 0);
  EXPECT_EQ(r[1]->dirnum, 1);
  EXPECT_EQ(r[3]->measure, 1);
  EXPECT_EQ(r[3]->dirnum + r[3]->attnum, 0);
  EXPECT_EQ(r[4]->dirnum, 1);
  EXPECT_EQ(r[4]->attnum, 1);
  // print-object "no" marks a note record only.
  EXPECT_EQ(r[4]->printobj, 'n');
  EXPECT_EQ(r[5]->printobj, ' ');
  EXPECT_EQ(r[6]->printobj, ' ');
  EXPECT_EQ(r[0]->printobj, ' ');
  // Tag texts keep 31 characters (and lose their ">"), the text between 63.
  EXPECT_EQ(r[7]->tag.view(), "<" + std::string(30, 't'));
  EXPECT_EQ(r[8]->between.view(), words70.substr(0, 63));
}

TEST(TagQueries, AttributesAndChildren) {
  MusicXMLRun x(Xml({"<note a=\"1\" name=\"first\" name=\"second\" long=\"abcdefghijkl\">", "<voice>2</voice>",
                     "<chord/>", "</note>", "<note>", "<voice></voice>", "</note>", "<note>", "<staff>2</staff>",
                     "</note>", "<backup>", "<voice>3</voice>", "<end>"}));
  const Tag first = x.find("<note>", 0), second = x.find("<note>", 1), third = x.find("<note>", 2);

  Text<32> v = "default";
  FindAtt(first, "name", v);
  EXPECT_EQ(v.view(), "first");
  FindAtt(first, "Name", v);
  EXPECT_EQ(v.view(), "first");
  FindAtt(second, "name", v);
  EXPECT_EQ(v.view(), "first");
  Text<10> cut;
  FindAtt(first, "long", cut);
  EXPECT_EQ(cut.view(), "abcdefghi");

  struct Case {
    Tag n;
    const char* tagname;
    const char* pattern;
    int32_t want;
  } iprops[] = {
      {first, "<note>", "<voice>", 2},   {second, "<note>", "<voice>", 0},
      {third, "<note>", "<voice>", 1},   {third, "<note>", "<staff>", 2},
      {first, "<direction>", "<voice>", 99},  // another tag: unchanged
      // The last record of the list ends the search and is tested.
      {x.find("<backup>"), "<backup>", "<end>", 0},
      {x.find("<backup>"), "<backup>", "<duration>", 1},
  };
  for (const auto& c : iprops) {
    int32_t res = 99;
    FindIProperty(c.n, c.tagname, c.pattern, res);
    EXPECT_EQ(res, c.want) << c.n->itags << " " << c.pattern;
  }
  struct PCase {
    Tag n;
    const char* pattern;
    int32_t want;
  } props[] = {{first, "<chord/>", 1}, {second, "<chord/>", -1}, {third, "<voice>", -1}};
  for (const auto& c : props) {
    int32_t res = 99;
    FindProperty(c.n, "<note>", c.pattern, res);
    EXPECT_EQ(res, c.want) << c.n->itags << " " << c.pattern;
  }
  int32_t res = 99;
  FindProperty(x.find("<voice>"), "<note>", "<voice>", res);
  EXPECT_EQ(res, 99);
}

TEST(TagQueries, OneWalkFindsWhatTheSingleQueriesFind) {
  // Children before and after the end tag, repeated children, a list that
  // ends without an end tag, and the last record holding a pattern.
  MusicXMLRun x(Xml({"<note>", "<voice>2</voice>", "<voice>5</voice>", "<chord/>", "</note>", "<staff>2</staff>",
                     "<note>", "<staff>x</staff>", "</note>", "<note>", "<duration>4</duration>", "<voice>1</voice>",
                     "<note>", "<staff>1</staff>", "<chord/>"}));
  const std::string_view patterns[] = {"<voice>", "<staff>", "<duration>", "<chord/>", "<note>"};
  for (Tag n : x.records()) {
    Tag found[5];
    FindChildren(n, patterns, 5, found);
    for (int k = 0; k < 5; ++k) {
      int32_t one = 99, number = 99;
      FindProperty(n, n->tag.view(), patterns[k], one);
      FindIProperty(n, n->tag.view(), patterns[k], number);
      EXPECT_EQ(found[k] != nullptr, one == 1) << n->itags << " " << patterns[k];
      if (found[k] != nullptr) {
        int32_t want = 0;
        StrToInt(found[k]->between.view(), want);
        EXPECT_EQ(number, want) << n->itags << " " << patterns[k];
        EXPECT_EQ(found[k]->tag.view(), patterns[k]);
      } else {
        EXPECT_EQ(number, 1) << n->itags << " " << patterns[k];
      }
    }
  }
}

TEST(TagQueries, NextNoteArpeggioAndGraceRuns) {
  MusicXMLRun x(Xml({"<note>", "<x>", "<note>", "<x>", "<note>", "<x>", "<note>", "<x>", "<note>", "<x>",
                     "<note>", "<y>", "<z>"}));
  std::vector<Tag> notes;
  for (Tag n : x.records()) {
    if (n->tag == notetag) notes.push_back(n);
  }
  const auto all = x.records();
  Tag m = nullptr;
  findnextnote(notes[0], m);
  EXPECT_EQ(m, notes[1]);
  // The record right after n is not tested.
  findnextnote(all[1], m);
  EXPECT_EQ(m, notes[2]);
  // No note follows, or fewer than two records: the last record.
  for (Tag n : {notes[5], all[all.size() - 2], all.back()}) {
    findnextnote(n, m);
    EXPECT_EQ(m, all.back());
  }

  const int16_t arps[] = {1, 2, 3, 0, 1, 0};
  for (size_t i = 0; i < notes.size(); ++i) notes[i]->arp = arps[i];
  int32_t maxarp = -1;
  arplen(notes[0], maxarp);
  EXPECT_EQ(maxarp, 3);
  arplen(notes[1], maxarp);
  EXPECT_EQ(maxarp, 0);
  const int16_t arps2[] = {1, 2, 3, 4, 5, 0};
  for (size_t i = 0; i < notes.size(); ++i) notes[i]->arp = arps2[i];
  arplen(notes[0], maxarp);
  EXPECT_EQ(maxarp, 5);
  // A run reaching the end of the list ends there.
  notes[5]->arp = 6;
  arplen(notes[0], maxarp);
  EXPECT_EQ(maxarp, 6);

  const int16_t graces[] = {1, 2, 3, 0, 0, 0};
  for (size_t i = 0; i < notes.size(); ++i) notes[i]->grace = graces[i];
  notes[2]->chord = 'c';
  int32_t maxgrace = -1;
  gracelen(notes[0], maxgrace);
  EXPECT_EQ(maxgrace, 2);
  gracelen(notes[3], maxgrace);
  EXPECT_EQ(maxgrace, 0);
  // Notes are counted, not positions: a chord member inside the run
  // (positions 1, 2 "c", 3) leaves two notes.
  notes[2]->chord = 0;
  notes[1]->chord = 'c';
  gracelen(notes[0], maxgrace);
  EXPECT_EQ(maxgrace, 2);
}

TEST(TagQueries, VoicelessForward) {
  // The reader's records of a forward: "<note>", "<rest/>", "<forward>", its
  // children, "</forward>", "</note>".
  const auto forward = [](std::vector<std::string> children) {
    std::vector<std::string> r = {"<forward>"};
    r.insert(r.end(), children.begin(), children.end());
    r.insert(r.end(), {"</forward>", "<next>"});
    return r;
  };
  struct Case {
    std::vector<std::string> lines;
    bool voiceless;
  } cases[] = {
      {forward({"<duration>2</duration>", "<staff>2</staff>"}), true},
      {forward({"<duration>2</duration>", "<voice>1</voice>"}), false},
      {{"<note>", "<rest/>", "<voice>1</voice>", "</note>", "<next>"}, false},
      {{"<note>", "<pitch>", "<forward>", "</note>", "<next>"}, false},
  };
  for (const Case& c : cases) {
    MusicXMLRun x(Xml(c.lines));
    const Tag n = x.find("<note>");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(VoicelessForward(n), c.voiceless) << c.lines[1] << " " << c.lines[2] << " " << c.lines[3];
  }
}

TEST(TagQueries, Close) {
  struct Case {
    const char* pattern;
    const char* want;
  } cases[] = {{"<note>", "</note>"}, {"<chord/>", "</chord/>"}, {"</note>", "<//note>"},
               {"<step>", "</step>"}, {"<", "</"},                {"", "</"}};
  for (const auto& c : cases) {
    Text<256> t = "stale";
    close(c.pattern, t);
    EXPECT_EQ(t.view(), c.want) << c.pattern;
  }
}

}  // namespace
}  // namespace fermino
