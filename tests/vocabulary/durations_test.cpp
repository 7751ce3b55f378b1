// Durations: splitting lengths into duration classes, the digit with dots,
// invisible-rest chains, tuplet lengths, meters from filled lengths.
#include "vocabulary/durations.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/console.h"
#include "frame/run.h"

namespace fermino {
namespace {

class DurationsTest : public ::testing::Test {
 protected:
  Console console;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(console);

  std::string Digit(int16_t div, int16_t len) {
    Text<16> res("junk");
    Dur2PMX(*run, div, len, res);
    return res.str();
  }
  std::string Chain(int16_t div, int16_t len) {
    RestChain res("junk");
    CalcForward(*run, len, div, res);
    return res.str();
  }
  // The chain of the given number of pieces of one class.
  static std::string Pieces(int n, const char* rest) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(" ") + rest;
    return s + " ";
  }
};

TEST_F(DurationsTest, DigitAndChain) {
  struct Case {
    int16_t div, len;
    const char* digit;
    const char* chain;
  } cases[] = {
      {1, 4, "0", " r0b "},
      {1, 6, "0d", " r0b r2b "},
      {1, 7, "0dd", " r0b r2b r4b "},
      {1, 3, "2d", " r2b r4b "},
      {2, 1, "8", " r8b "},
      {2, 3, "4d", " r4b r8b "},
      {4, 7, "4dd", " r4b r8b r1b "},
      {4, 5, "4", " r4b r1b "},  // the 16th is no dot
      {4, 15, "2dd", " r2b r4b r8b r1b "},
      {8, 15, "4dd", " r4b r8b r1b r3b "},  // the 32nd is no third dot
      {4, 31, "0dd", " r0b r2b r4b r8b r1b "},
      // Two and three whole notes are the breve and the dotted breve; a chain
      // writes them as whole rests.
      {4, 32, "9", " r0b r0b "},
      {4, 48, "9d", " r0b r0b r0b "},
      {1, 8, "9", " r0b r0b "},
      {4, 40, "", " r0b r0b r2b "},  // no breve with a half
      {4, 64, "", " r0b r0b r0b r0b "},
      // A chain goes on beyond five pieces; the digit does not need to.
      {4, 63, "", " r0b r0b r0b r2b r4b r8b r1b "},
      {16, 63, "2dd", " r2b r4b r8b r1b r3b r6b "},  // half .. 64th: six pieces
      {6, 7, "4", " r4b r1b r1b r1b r1b "},      // zero-length 16ths
      {6, 2, "", " r1b r1b r1b r1b r1b "},
      {3, 1, "", " r8b r8b r8b r8b r8b "},
      {24, 36, "4d", " r4b r8b "},
      {24, 1, "", " r6b r6b r6b r6b r6b "},
      // Beyond the fifth piece a class of length 0 ends the chain.
      {6, 97, "", " r0b r0b r0b r0b r1b "},
      {6, 121, "", " r0b r0b r0b r0b r0b "},
      {12, 0, "3", " r3b "},  // a length of 0: one piece of the first missing class
      {1, 0, "8", " r8b "},
      // No 128th: a remainder shorter than the 64th ends the split, the
      // pieces before it stay.
      {32, 1, "", " "},
      {48, 1, "", " "},  // the 128th of 48 divisions does not divide: still none
      {32, 33, "4", " r4b "},
      {32, 3, "6", " r6b "},
      {480, 160, "1", " r1b r6b "},  // 10 left, shorter than the 64th (30)
      {32, 0, "", " "},
      {4, -3, "", " "},
      // Divisions above 8191: the whole note is longer than any length.
      {8192, 16384, "2", " r2b "},
      {10080, 10080, "4", " r4b "},
      {10080, 30240, "2d", " r2b r4b "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Digit(c.div, c.len), c.digit) << c.div << " " << c.len;
    EXPECT_EQ(Chain(c.div, c.len), c.chain) << c.div << " " << c.len;
  }
  EXPECT_EQ(console.text(), "");  // both are silent
}

TEST_F(DurationsTest, AChainHoldsThirtyOnePiecesAndReturnsWhatIsLeft) {
  struct Case {
    int16_t div, len;
    std::string chain;
    int16_t left;
  } cases[] = {
      {1, 120, Pieces(30, "r0b"), 0},
      {1, 124, Pieces(31, "r0b"), 0},  // 125 characters
      {1, 128, Pieces(31, "r0b"), 4},  // the 32nd piece is not taken
      {16, 1983, Pieces(30, "r0b").substr(0, 120) + " r2b ", 31},  // cut within the classes
      {16, 63, " r2b r4b r8b r1b r3b r6b ", 0},
      {480, 160, " r1b r6b ", 10},
      {32, 1, " ", 1},
      {6, 7, " r4b r1b r1b r1b r1b ", 1},
      {6, 121, Pieces(5, "r0b"), 1},
      {16, 0, " ", 0},
  };
  for (const auto& c : cases) {
    RestChain res;
    EXPECT_EQ(CalcForward(*run, c.len, c.div, res), c.left) << c.div << " " << c.len;
    EXPECT_EQ(res.str(), c.chain) << c.div << " " << c.len;
    EXPECT_EQ(Int2br(*run, c.div, c.len, res), c.left) << c.div << " " << c.len;
    EXPECT_EQ(res.str(), c.chain) << c.div << " " << c.len;
  }
}

TEST_F(DurationsTest, EverySplitStartsFromZeroCounts) {
  EXPECT_EQ(Digit(4, 64), "");  // leaves four whole notes counted
  EXPECT_EQ(Digit(4, 4), "4");
  EXPECT_EQ(Chain(4, 32), " r0b r0b ");
  EXPECT_EQ(Chain(4, 2), " r8b ");
  RestChain res;
  Int2br(*run, 4, 32, res);
  Int2br(*run, 4, 1, res);
  EXPECT_EQ(res.view(), " r1b ");
}

TEST_F(DurationsTest, StepsAddToTheCounts) {
  int16_t index = -1, rest = -1;
  ASSERT_TRUE(FindDurit(*run, 7, 4, index, rest));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(rest, 3);
  EXPECT_EQ(Durit(*run, 6, 4, kDigitPieces), 0);  // adds a quarter and an eighth
  const int16_t want[10] = {0, 0, 2, 1, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(run->durvec[i], want[i]) << i;

  // No class fits: nothing changes.
  index = 9;
  rest = 9;
  EXPECT_FALSE(FindDurit(*run, -1, 4, index, rest));
  EXPECT_FALSE(FindDurit(*run, 0, 32, index, rest));
  EXPECT_FALSE(FindDurit(*run, 1, 32, index, rest));  // shorter than the 64th; no 128th
  EXPECT_FALSE(FindDurit(*run, 1, 48, index, rest));
  EXPECT_EQ(index, 9);
  EXPECT_EQ(rest, 9);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(run->durvec[i], want[i]) << i;
}

TEST_F(DurationsTest, BlindrestWritesTheGivenCounts) {
  RestChain res("junk");
  const int16_t none[10] = {};
  blindrest(none, res);
  EXPECT_EQ(res.view(), " ");
  const int16_t mixed[10] = {1, 0, 0, 2, 0, 0, 0, 1, 0, 0};
  blindrest(mixed, res);
  EXPECT_EQ(res.view(), " r0b r8b r8b r7b ");
  // 31 pieces fill 125 of the 127 characters; more are cut at 127.
  const int16_t full[10] = {30, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  blindrest(full, res);
  EXPECT_EQ(res.str(), Pieces(30, "r0b").substr(0, 120) + " r6b ");
  const int16_t over[10] = {32, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  blindrest(over, res);
  EXPECT_EQ(res.length(), 127);
  EXPECT_EQ(res.str(), Pieces(32, "r0b").substr(0, 127));
}

TEST_F(DurationsTest, Int2brReportsOnTheConsole) {
  RestChain res("junk");
  Int2br(*run, 4, 6, res);
  EXPECT_EQ(res.view(), " r4b r8b ");
  EXPECT_EQ(console.text(), "\ndivisions :     4duration :     6pmx-decomposition :  r4b r8b ");
  console.ClearText();
  Int2br(*run, 480, 160, res);
  EXPECT_EQ(console.text(), "\ndivisions :   480duration :   160pmx-decomposition :  r1b r6b ");
}

TEST_F(DurationsTest, Tupletduration) {
  struct Case {
    int16_t div;
    const char* type;
    int16_t normal;
    int16_t want;
  } cases[] = {
      {12, "eighth", 2, 12}, {12, "quarter", 2, 24}, {12, "breve", 1, 96},
      {16, "64th", 3, 3},    {16, "32nd", 1, 2},     {12, "16th", 4, 12},
      {12, "half", 1, 24},   {12, "whole", 1, 48},
      // Products beyond 16 bits are exact.
      {2048, "quarter", 3, 6144}, {4096, "half", 2, 16384},
      // A quotient beyond 16 bits is held at the largest value.
      {8000, "whole", 3, 32767},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tupletduration(*run, c.div, c.type, c.normal), c.want) << c.div << " " << c.type;
  }
  EXPECT_EQ(console.text(), "");
  EXPECT_EQ(tupletduration(*run, 12, "", 2), 0);
  EXPECT_EQ(tupletduration(*run, 12, "Eighth", 2), 0);
  EXPECT_EQ(console.text(),
            "\ntupletduration normaltype not found\ntupletduration normaltype Eighthnot found");
}

TEST(Dur2beat, MeterFromFilledLength) {
  struct Case {
    int16_t duration, divisions, beat, beattype;  // 7/7: left unchanged
  } cases[] = {
      {240, 48, 5, 4},   {216, 48, 9, 8}, {144, 48, 3, 4}, {36, 48, 3, 16},
      {0, 48, 0, 4},     {4, 3, 2, 8},    {5, 1, 5, 4},    {3, 2, 3, 8},
      {5, 48, 7, 7},     {100, 0, 7, 7},  // no divisor: unchanged
      {30000, 20000, 3, 8},   // 2 x 30000 beyond 16 bits
      {20000, 16000, 5, 16},  // 4 x 20000 beyond 16 bits
  };
  for (const auto& c : cases) {
    int16_t beat = 7, beattype = 7;
    dur2beat(c.duration, c.divisions, beat, beattype);
    EXPECT_EQ(beat, c.beat) << c.duration << " " << c.divisions;
    EXPECT_EQ(beattype, c.beattype) << c.duration << " " << c.divisions;
  }
}

TEST(Erasetime, ClearsTheFirstRows) {
  int16_t time[27][4];
  for (auto& row : time) {
    for (auto& t : row) t = 5;
  }
  erasetime(3, time);
  for (int ps = 0; ps < 27; ++ps) {
    for (int s = 0; s < 4; ++s) EXPECT_EQ(time[ps][s], ps < 3 ? 0 : 5) << ps << " " << s;
  }
  erasetime(30, time);  // more staves than rows: every row, nothing beyond
  for (auto& row : time) {
    for (auto t : row) EXPECT_EQ(t, 0);
  }
  erasetime(0, time);
}

}  // namespace
}  // namespace fermino
