// Tie numbers: pools and queues per linear staff and voice slot, and the
// tie fragments.
#include "vocabulary/tie_tokens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/console.h"

namespace fermino {
namespace {

// Each test starts with a new Run, so no tie is open and the numbering begins at 0.
class TieTest : public ::testing::Test {
 protected:
  Console console;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(console);

  // A "<tied>" record in measure 3, with an orientation when one is given.
  Tag Tied(const char* orientation = nullptr) {
    // The pair counts only through novalues: it stays 0 without an orientation, and the record
    // then carries no attributes.
    AttributeTable pairs;
    int32_t novalues = 0;
    if (orientation != nullptr) {
      pairs.names[0] = "orientation";
      pairs.values[0] = orientation;
      novalues = 1;
    }
    StoreTag(*run, 1, "<tied>", "", 1, 1, 3, 1, 0, 0, 0, novalues, pairs, "");
    return run->q.last;
  }
  // The linear staff reaches tied2PMX through run->ps, not as an argument, so it is set before the
  // call. The "junk" shows whether a refused tie really empties the fragment.
  std::string Tie(int32_t ps, int32_t slot, const char* type, const char* orientation = nullptr) {
    run->ps = ps;
    Text<32> pmxtied("junk");
    tied2PMX(*run, Tied(orientation), type, pmxtied, slot);
    return pmxtied.str();
  }
};

// A start takes the smallest free number and a stop closes the oldest open tie. In the last
// sequence 0 and 1 open, the stop frees 0 and the next start takes 0 again; the following stops
// then give 1 before 0. A stop with nothing open writes " } " without a number.
TEST_F(TieTest, NumbersAcrossStartsAndStops) {
  struct Step {
    const char* type;
    const char* want;
  };
  const std::vector<std::vector<Step>> sequences = {
      // two chord notes start ties; their stops close them in order
      {{"start", " {0  "}, {"start", " {1  "}, {"stop", " }0 "}, {"stop", " }1 "}},
      {{"stop", " } "}, {"start", " {0  "}},
      {{"start", " {0  "}, {"stop", " }0 "}, {"start", " {0  "}},
      {{"start", " {0  "}, {"start", " {1  "}, {"stop", " }0 "}, {"start", " {0  "},
       {"stop", " }1 "}, {"stop", " }0 "}, {"stop", " } "}},
  };
  for (size_t i = 0; i < sequences.size(); ++i) {
    // A new Run drops ties left open by the sequence before, which would shift the numbers.
    run = std::make_unique<fermino::Run>(console);
    for (const auto& s : sequences[i]) EXPECT_EQ(Tie(4, 1, s.type), s.want) << "sequence " << i;
  }
  EXPECT_EQ(console.text(), "");
}

// The new tie starts while number 0 is still open, so it must get 1. The stop that follows closes
// 0, the older one.
TEST_F(TieTest, NoteEndingOneTieAndStartingAnother) {
  EXPECT_EQ(Tie(0, 0, "start", "over"), " {0u ");
  EXPECT_EQ(Tie(0, 0, "start", "over"), " {1u ");  // start first, then stop
  EXPECT_EQ(Tie(0, 0, "stop"), " }0 ");
  EXPECT_EQ(Tie(0, 0, "stop"), " }1 ");
}

// "over" gives u, "under" gives l, and anything else a blank, so a start fragment keeps its width.
// A stop ignores the orientation.
TEST_F(TieTest, Orientation) {
  struct Case {
    const char* orientation;
    const char* want;
  } cases[] = {{"over", " {0u "}, {"under", " {0l "}, {"sideways", " {0  "}, {nullptr, " {0  "}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tie(2, 0, "start", c.orientation), c.want);
    EXPECT_EQ(Tie(2, 0, "stop", c.orientation), " }0 ");
  }
  // Open ties keep their numbers; each start shows its own orientation.
  EXPECT_EQ(Tie(2, 0, "start", "over"), " {0u ");
  EXPECT_EQ(Tie(2, 0, "start", "under"), " {1l ");
  EXPECT_EQ(Tie(2, 0, "start"), " {2  ");
  EXPECT_EQ(Tie(2, 0, "stop", "under"), " }0 ");
}

// Pool and queue belong to the pair of staff and slot: the stop on staff 23, slot 1 finds no
// number although slot 0 of that staff has a tie open.
TEST_F(TieTest, StavesAndSlotsAreNumberedApart) {
  EXPECT_EQ(Tie(0, 0, "start"), " {0  ");
  EXPECT_EQ(Tie(0, 1, "start"), " {0  ");
  EXPECT_EQ(Tie(23, 0, "start"), " {0  ");
  EXPECT_EQ(Tie(0, 0, "start"), " {1  ");
  EXPECT_EQ(Tie(0, 1, "stop"), " }0 ");
  EXPECT_EQ(Tie(23, 1, "stop"), " } ");
  EXPECT_EQ(Tie(0, 0, "stop"), " }0 ");
}

// The pool holds the numbers 0 to 9, one bit each. A refused start must not enter the queue
// either, or the stops below would come out in another order.
TEST_F(TieTest, EleventhOpenTieGetsNoFragment) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Tie(1, 0, "start"), " {" + std::to_string(i) + "  ");
  EXPECT_EQ(run->tiepool[1][0], 0u);
  EXPECT_EQ(Tie(1, 0, "start"), "");
  EXPECT_EQ(console.text(),
            "\nno tie number for tie start: linear staff    1, slot    0, measure    3; tie not written");
  console.ClearText();
  EXPECT_EQ(Tie(1, 0, "stop"), " }0 ");
  EXPECT_EQ(Tie(1, 0, "start"), " {0  ");
  for (int i = 1; i < 10; ++i) EXPECT_EQ(Tie(1, 0, "stop"), " }" + std::to_string(i) + " ");
  EXPECT_EQ(Tie(1, 0, "stop"), " }0 ");
  EXPECT_EQ(run->tiepool[1][0], 0x3FFu);  // every number free again
  EXPECT_EQ(console.text(), "");
}

// Linear staves from 24 up, negative ones and slot 2 have no pool. Here a stop is reported too,
// unlike a stop on a pooled staff with nothing open.
TEST_F(TieTest, TiesOutsideThePools) {
  struct Case {
    int32_t ps, slot;
    const char* type;
  } cases[] = {{24, 0, "start"}, {26, 1, "stop"}, {0, 2, "start"}, {0, 2, "stop"}, {-1, 0, "stop"}};
  for (const auto& c : cases) {
    console.ClearText();
    EXPECT_EQ(Tie(c.ps, c.slot, c.type), "") << c.ps << " " << c.slot << " " << c.type;
    EXPECT_EQ(console.text(), std::string("\nno tie number for tie ") + c.type + ": linear staff" +
                                  std::string(5 - std::to_string(c.ps).size(), ' ') +
                                  std::to_string(c.ps) + ", slot    " + std::to_string(c.slot) +
                                  ", measure    3; tie not written");
  }
  EXPECT_EQ(run->tiepool[24][0], 0u);
  EXPECT_EQ(run->tiepool[0][2], 0u);
  EXPECT_EQ(Tie(0, 0, "start"), " {0  ");  // the staff's own slots are untouched
}

// The argument is a set of bits and the result the index of the lowest one: bits 3 and 7 give 3.
// The empty set gives -1, which is no tie number.
TEST(Smallfree, SmallestMember) {
  EXPECT_EQ(smallfree(0x3FFu), 0);
  EXPECT_EQ(smallfree((1u << 3) | (1u << 7)), 3);
  EXPECT_EQ(smallfree(1u << 31), 31);
  EXPECT_EQ(smallfree(0), -1);
}

// Order of arrival decides, not size: 0 joins behind 1 and 2 and leaves last. An empty queue
// returns no value, which keeps it distinct from number 0.
TEST(TieQueueOrder, FirstInFirstOut) {
  TieQueue q;
  EXPECT_FALSE(DequeuedNode(q).has_value());
  for (int32_t n : {3, 1, 2}) Enqueue(q, n);
  EXPECT_EQ(DequeuedNode(q), 3);
  Enqueue(q, 0);
  for (int32_t n : {1, 2, 0}) EXPECT_EQ(DequeuedNode(q), n);
  EXPECT_FALSE(DequeuedNode(q).has_value());
}

}  // namespace
}  // namespace fermino
