// Repeat signs and volta fragments of barline records.
#include <gtest/gtest.h>

#include "support/tag_records.h"
#include "vocabulary/repeat_tokens.h"

namespace fermino {
namespace {

using testing::Pairs;
using testing::TagRecords;

// The direction is compared exactly: "Backward" gives the same two blanks as a missing attribute.
// Other attributes, here winged, have no effect on the text.
TEST(repeat2PMX, Directions) {
  struct Case {
    Pairs pairs;
    const char* want;
  } cases[] = {
      {{{"direction", "backward"}}, " Rr "},
      {{{"direction", "forward"}, {"winged", "none"}}, " Rl "},
      {{{"direction", "Backward"}}, "  "},
      {{}, "  "},
  };
  for (const auto& c : cases) {
    TagRecords t;
    const Tag n = t.Add("<repeat>", {}, c.pairs);
    t.Add("</barline>");
    Text<16> pmxrepeat = "0123456789abcde";
    repeat2PMX(n, pmxrepeat);
    EXPECT_EQ(pmxrepeat.view(), c.want);
    // The preset fills all 15 characters, so a missing terminator would let its tail show behind
    // the new text.
    EXPECT_EQ(pmxrepeat[Length(c.want)], '\0');
  }
}

// The number is treated as text. Exactly "2" gets a "b" after it, while "22" and "1,2" do not. A
// discontinue gives "Vx " with or without a number. In the long case " V" takes 2 of the 15
// characters, which leaves room for 13 digits.
TEST(ending2PMX, StartDiscontinueStop) {
  struct Case {
    Pairs pairs;
    const char* want;
    const char* wantType;  // from a caller's text "as passed"
  } cases[] = {
      {{{"number", "1"}, {"type", "start"}}, " V1 ", "start"},
      {{{"number", "2"}, {"type", "start"}}, " V2b ", "start"},
      {{{"number", "3"}, {"type", "start"}}, " V3 ", "start"},
      {{{"number", "1,2"}, {"type", "start"}}, " V1,2 ", "start"},
      {{{"number", "22"}, {"type", "start"}}, " V22 ", "start"},
      {{{"type", "start"}}, " V ", "start"},
      {{{"number", "2"}, {"type", "discontinue"}}, "Vx ", "discontinue"},
      {{{"type", "discontinue"}}, "Vx ", "discontinue"},
      {{{"number", "1"}, {"type", "stop"}}, "  ", "stop"},
      {{{"number", "1"}}, "  ", "as passed"},
      // A long number is cut where the fragment ends; the blank is lost.
      {{{"number", "12345678901234567890"}, {"type", "start"}}, " V1234567890123", "start"},
  };
  for (const auto& c : cases) {
    TagRecords t;
    const Tag n = t.Add("<ending>", {}, c.pairs);
    t.Add("</barline>");
    Text<16> pmxending = "0123456789abcde";
    // The type is handed back just as the record spells it. Without a type attribute the caller's
    // text stays, so a caller must set it beforehand.
    Text<32> type = "as passed";
    ending2PMX(n, pmxending, type);
    EXPECT_EQ(pmxending.view(), c.want) << c.wantType;
    EXPECT_EQ(pmxending[Length(c.want)], '\0');
    EXPECT_EQ(type.view(), c.wantType);
  }
}

}  // namespace
}  // namespace fermino
