// The compact store of the tag records: texts cut where their capacities
// say, a tag and its end tag stored once for all records, records and texts
// that stay where they are while the store grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/tag_record.h"

namespace fermino {
namespace {

using Piece = TagRecords::Piece;

TagText KeepOne(TagRecords& store, std::string_view s, int capacity) {
  return store.KeepRun(1, capacity, [&](int) { return Piece{s, capacity}; });
}

TEST(TagStore, TextsAreCutAtCapacityAndAtAZeroCharacter) {
  TagRecords store;
  struct Case {
    std::string in;
    int capacity;
    std::string want;
  } cases[] = {
      {std::string(40, 'x'), 32, std::string(31, 'x')},
      {std::string(31, 'y'), 32, std::string(31, 'y')},
      {std::string(70, 'w'), 64, std::string(63, 'w')},
      {std::string("ab\0cd", 5), 32, "ab"},
      {"", 32, ""},
      {std::string(300, 'z'), 256, std::string(255, 'z')},  // the widest a length byte holds
  };
  for (const auto& c : cases) {
    const TagText kept = KeepOne(store, c.in, c.capacity);
    const TagText shared = store.SharedPair(c.in, "</x>", c.capacity);
    EXPECT_EQ(kept.view(), c.want) << c.in.size();
    EXPECT_EQ(shared.view(), c.want) << c.in.size();
    EXPECT_EQ(TagText(shared.end()).view(), "</x>");
    EXPECT_EQ(std::string(kept.c_str()), c.want);  // zero-terminated
    EXPECT_EQ(kept.length(), static_cast<int>(c.want.size()));
    EXPECT_EQ(kept[kept.length()], '\0');
    EXPECT_EQ(kept[-1], '\0');
  }
  const TagText none;
  EXPECT_TRUE(none.empty());
  EXPECT_FALSE(none.stored());
  EXPECT_EQ(none.view(), "");
  EXPECT_EQ(std::string(none.c_str()), "");
  EXPECT_FALSE(store.SharedPair("", "", 32).stored());
}

TEST(TagStore, PairsOfTextsAreStoredOnceRunsEachTime) {
  TagRecords store;
  const TagText a = store.SharedPair("<note>", "</note>", 32);
  const TagText b = store.SharedPair(std::string("<note>"), std::string("</note>"), 32);
  EXPECT_EQ(a.c_str(), b.c_str());
  // Another end tag makes another pair; equal after the cut means the same.
  EXPECT_NE(store.SharedPair("<note>", "</rest>", 32).c_str(), a.c_str());
  EXPECT_NE(store.SharedPair("<note>", "", 32).c_str(), a.c_str());
  EXPECT_EQ(store.SharedPair(std::string(40, 'q'), "", 32).c_str(),
            store.SharedPair(std::string(35, 'q'), "", 32).c_str());
  EXPECT_NE(KeepOne(store, "<note>", 32).c_str(), KeepOne(store, "<note>", 32).c_str());
}

TEST(TagStore, RecordsAndTextsStayInPlaceWhileTheStoreGrows) {
  TagRecords store;
  std::vector<TagDesc*> records;
  std::vector<TagText> texts;
  // Far more records than one block, more characters than one block and
  // more shared pairs than the first table holds.
  for (int i = 0; i < 5000; ++i) {
    TagDesc& r = store.NewRecord();
    EXPECT_EQ(r.itags, 0);  // a new record has every field at its default
    EXPECT_EQ(r.next, nullptr);
    EXPECT_EQ(r.novalues, 0);
    EXPECT_TRUE(r.tag.empty());
    EXPECT_TRUE(r.endtag().empty());
    r.itags = i;
    r.between = KeepOne(store, std::to_string(i) + std::string(40, '.'), 64);
    records.push_back(&r);
    const std::string t = "<t" + std::to_string(i % 300) + ">";
    texts.push_back(store.SharedPair(t, "</" + t.substr(1), 32));
  }
  EXPECT_EQ(store.size(), 5000u);
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(records[i]->itags, i);
    EXPECT_EQ(records[i]->between.view(), std::to_string(i) + std::string(40, '.'));
    const std::string t = "<t" + std::to_string(i % 300) + ">";
    EXPECT_EQ(texts[i].view(), t);
    EXPECT_EQ(TagText(texts[i].end()).view(), "</" + t.substr(1));
  }
}

TEST(TagStore, AttributePairsFollowTheTextBetween) {
  TagRecords store;
  const std::vector<std::string> texts = {"", "id", std::string(40, 'v'), "", "x"};
  TagDesc& r = store.NewRecord();
  r.between = store.KeepRun(5, 32, [&](int k) { return Piece{texts[k], 32}; });
  r.npairs = 2;
  r.novalues = 2;
  EXPECT_EQ(r.between.view(), "");
  EXPECT_EQ(r.names(0), "id");
  EXPECT_EQ(r.values(0), std::string(31, 'v'));
  EXPECT_EQ(r.names(1), "");
  EXPECT_EQ(r.values(1), "x");
  EXPECT_EQ(r.names(2), "");  // beyond the pairs kept
  EXPECT_EQ(r.values(-1), "");
  EXPECT_FALSE(store.KeepRun(0, 32, [](int) { return Piece{"x", 32}; }).stored());
}

}  // namespace
}  // namespace fermino
