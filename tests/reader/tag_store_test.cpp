// The compact store of the tag records: texts cut where their capacities
// say, shared texts stored once, records and texts that stay where they are
// while the store grows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/tag_list.h"

namespace fermino {
namespace {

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
    const TagText kept = store.Keep(c.in, c.capacity);
    const TagText shared = store.Shared(c.in, c.capacity);
    EXPECT_EQ(kept.view(), c.want) << c.in.size();
    EXPECT_EQ(shared.view(), c.want) << c.in.size();
    EXPECT_EQ(std::string(kept.c_str()), c.want);  // zero-terminated
    EXPECT_EQ(kept.length(), static_cast<int>(c.want.size()));
    EXPECT_EQ(kept[kept.length()], '\0');
    EXPECT_EQ(kept[-1], '\0');
  }
  const TagText none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.view(), "");
  EXPECT_EQ(std::string(none.c_str()), "");
}

TEST(TagStore, SharedTextsAreStoredOnceKeptTextsEachTime) {
  TagRecords store;
  const TagText a = store.Shared("<note>", 32);
  const TagText b = store.Shared(std::string("<note>"), 32);
  EXPECT_EQ(a.c_str(), b.c_str());
  // Equal after the cut means the same shared text.
  EXPECT_EQ(store.Shared(std::string(40, 'q'), 32).c_str(), store.Shared(std::string(35, 'q'), 32).c_str());
  EXPECT_NE(store.Keep("<note>", 32).c_str(), store.Keep("<note>", 32).c_str());
}

TEST(TagStore, RecordsAndTextsStayInPlaceWhileTheStoreGrows) {
  TagRecords store;
  std::vector<TagDesc*> records;
  std::vector<TagText> texts;
  // Far more records than one block and more characters than one block.
  for (int i = 0; i < 5000; ++i) {
    TagDesc& r = store.NewRecord();
    EXPECT_EQ(r.itags, 0);  // a new record has every field at its default
    EXPECT_EQ(r.next, nullptr);
    EXPECT_EQ(r.novalues, 0);
    EXPECT_TRUE(r.tag.empty());
    r.itags = i;
    r.between = store.Keep(std::to_string(i) + std::string(40, '.'), 64);
    records.push_back(&r);
    texts.push_back(store.Shared("<t" + std::to_string(i % 300) + ">", 32));
  }
  EXPECT_EQ(store.size(), 5000u);
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(records[i]->itags, i);
    EXPECT_EQ(records[i]->between.view(), std::to_string(i) + std::string(40, '.'));
    EXPECT_EQ(texts[i].view(), "<t" + std::to_string(i % 300) + ">");
  }
}

TEST(TagStore, RunsOfTextsAreReadBackInOrder) {
  TagRecords store;
  const std::vector<std::string> texts = {"id", std::string(40, 'v'), "", "x"};
  TagDesc& r = store.NewRecord();
  r.pairs = store.KeepRun(4, 32, [&texts](int k) { return std::string_view(texts[k]); });
  r.npairs = 2;
  r.novalues = 2;
  EXPECT_EQ(r.names(0), "id");
  EXPECT_EQ(r.values(0), std::string(31, 'v'));
  EXPECT_EQ(r.names(1), "");
  EXPECT_EQ(r.values(1), "x");
  EXPECT_EQ(r.names(2), "");  // beyond the pairs kept
  EXPECT_EQ(r.values(-1), "");
  EXPECT_EQ(store.KeepRun(0, 32, [](int) { return std::string_view("x"); }), nullptr);
}

}  // namespace
}  // namespace fermino
