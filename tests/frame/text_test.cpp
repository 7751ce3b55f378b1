// The fixed-capacity text and its routines: where capacities cut and numbers
// are read and written.
#include <gtest/gtest.h>

#include "frame/errors.h"
#include "frame/text.h"

namespace fermino {
namespace {

// A Text<64> takes 63 characters, since one place is kept for the closing zero. After 61 letters
// two places are left, so "prep" shrinks to "pr", and the later "x" changes nothing, without any
// error.
TEST(Text, AppendDropsWhatDoesNotFit) {
  Text<64> t(std::string(61, 'a'));
  Append(t, "prep");
  EXPECT_EQ(t.view(), std::string(61, 'a') + "pr");
  Append(t, "x");
  EXPECT_EQ(t.length(), 63);

  Text<4> full("abc");
  Append(full, "d");
  EXPECT_EQ(full.view(), "abc");
  AppendCh(full, 'z');
  EXPECT_EQ(full.view(), "abc");

  Text<4> room("ab");
  AppendCh(room, 'c');
  EXPECT_EQ(room.view(), "abc");
}

TEST(Text, AssignCutsAtCapacityAndAtZero) {
  Text<8> t("0123456789");
  EXPECT_EQ(t.view(), "0123456");
  // Both an index at the end and one far past the capacity, such as 100 in a Text<8>, must read as
  // zero.
  EXPECT_EQ(t[7], '\0');
  EXPECT_EQ(t[100], '\0');
  // The explicit length 5 carries the inner zero and "cd" into the assignment, which must still
  // stop at the zero.
  t = std::string_view("ab\0cd", 5);
  EXPECT_EQ(t.view(), "ab");
  EXPECT_EQ(t[3], '\0');  // the tail is cleared
}

TEST(Text, StrToInt) {
  // A plus may stand before a minus but not after it, so "+-7" reads as -7 and "-+7" as 0.
  struct Case {
    const char* in;
    int32_t want;
  } cases[] = {
      {"  12ab", 12}, {"+-7", -7}, {"-+7", 0}, {"- 7", -7}, {"abc", 0}, {"", 0},
      {"\t42", 42},   {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    // Starting from 99 shows that text without a number sets 0 and does not leave v as it was.
    int32_t v = 99;
    StrToInt(c.in, v);
    EXPECT_EQ(v, c.want) << c.in;
  }
  int32_t v = 0;
  EXPECT_THROW(StrToInt("2147483648", v), CapacityError);
  EXPECT_THROW(StrToInt("99999999999999999999", v), CapacityError);
}

TEST(Text, Search) {
  struct Case {
    const char* pat;
    const char* src;
    int32_t from;
    int32_t want;
  } cases[] = {
      {"de", "abcde", 0, 3}, {"de", "abcde", 4, -1}, {"de", "abcde", -5, 3},
      {"", "abcde", 0, -1},  {"a", "abcde", 5, -1},  {"x", "abcde", 0, -1},
  };
  for (const auto& c : cases) {
    // Search takes its start in pos and returns the result there. From 4 it misses the "de" at 3,
    // while -5 counts as the start.
    int32_t pos = c.from;
    Search(c.pat, c.src, pos);
    EXPECT_EQ(pos, c.want) << c.pat << " in " << c.src << " from " << c.from;
  }
}

TEST(Text, IntAndRealToStr) {
  Text<20> s;
  IntToStr(0, s);
  EXPECT_EQ(s.view(), "0");
  IntToStr(-2, s);
  EXPECT_EQ(s.view(), "-2");
  IntToStr(INT32_MIN, s);
  EXPECT_EQ(s.view(), "-2147483648");

  struct Case {
    double x;
    const char* want;
  } cases[] = {{0.0, "0"}, {1.0, "1"}, {0.5, "0.5"}, {2.5, "2.5"}, {0.25, "0.25"},
               {-1.5, "-1.5"}, {100.0, "100"}, {0.125, "0.125"}, {1.0 / 3.0, "0.333333333333333"},
               {0.00000001, "0.00000001"}, {123456789.0, "123456789"}};
  for (const auto& c : cases) {
    Text<32> r;
    RealToStr(c.x, r);
    EXPECT_EQ(r.view(), c.want) << c.x;
  }
}

TEST(Text, CharacterClasses) {
  EXPECT_TRUE(IsDigit('0'));
  EXPECT_FALSE(IsDigit('a'));
  EXPECT_TRUE(IsAlpha('Z'));
  EXPECT_TRUE(IsAlpha('\x80'));
  EXPECT_TRUE(IsAlpha('\x96'));
  EXPECT_FALSE(IsAlpha('\x97'));
  EXPECT_FALSE(IsAlpha('-'));
  EXPECT_EQ(LowerCh('Q'), 'q');
  EXPECT_EQ(LowerCh('\x81'), '\x84');
  EXPECT_EQ(LowerCh('1'), '1');
  Text<16> u;
  Upper("pl1x\x83\x90", u);
  // The literal is split because a hex escape would otherwise take the E as a further digit.
  EXPECT_EQ(u.view(), "PL1X\x80" "E");
}

}  // namespace
}  // namespace fermino
