// Console alignment and the small shared utilities.
#include <gtest/gtest.h>

#include <memory>

#include "frame/console.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/run.h"
#include "frame/utilities.h"

namespace fermino {
namespace {

// The format is a minimum width. 123 in width 2 keeps its three digits, and a width of 0 or below
// adds no padding. INT32_MIN has no positive counterpart in 32 bits, so it checks that the sign is
// handled without negating in that type.
TEST(Console, IntIsRightAlignedAndNeverCut) {
  struct Case {
    int32_t value;
    int16_t format;
    const char* want;
  } cases[] = {{7, 5, "    7"}, {-2, 5, "   -2"}, {123, 2, "123"}, {5, 0, "5"}, {5, -3, "5"},
               {INT32_MIN, 5, "-2147483648"}, {0, 1, "0"}};
  for (const auto& c : cases) {
    Console con;
    con.Int(c.value, c.format);
    EXPECT_EQ(con.text(), c.want) << c.value << "," << c.format;
  }
}

TEST(Console, StringCharLn) {
  Console con;
  // The explicit length 5 carries the zero character into the view; String must stop there, and
  // Char must write nothing for a zero.
  con.String(std::string_view("ab\0cd", 5));
  con.Char('\0');
  con.Char('x');
  con.Ln();
  EXPECT_EQ(con.text(), "abx\n");
}

TEST(Utilities, Loesch) {
  Text<8> t("abcdef");
  t.Cut(2);
  loesch(t);
  // All 8 characters are checked rather than the view, which would look empty as soon as the first
  // one was zero.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(t[i], '\0');
  int32_t a[4] = {1, 2, 3, 4};
  loeschint(a);
  for (int v : a) EXPECT_EQ(v, 0);
}

TEST(Utilities, ExtractIntWrapsTo16Bits) {
  EXPECT_EQ(ExtractInt("12"), 12);
  EXPECT_EQ(ExtractInt("x"), 0);
  EXPECT_EQ(ExtractInt("-5"), -5);
  // Values wrap modulo 65536: 32768 becomes 32768 - 65536 = -32768, and 65537 becomes 1.
  EXPECT_EQ(ExtractInt("32768"), -32768);
  EXPECT_EQ(ExtractInt("65537"), 1);
  Text<16> d;
  ExtractDigits("P12x", d);
  EXPECT_EQ(d.view(), "12");
  // The buffer still holds 12 from the call before, so a name without digits must clear it.
  ExtractDigits("none", d);
  EXPECT_EQ(d.view(), "");
  // Text<16> keeps 15 characters and the closing zero, so 20 digits are cut to the first 15.
  ExtractDigits("P12345678901234567890", d);
  EXPECT_EQ(d.view(), "123456789012345");
}

TEST(Utilities, SixteenBitHelpers) {
  EXPECT_EQ(Wrap16(32768), -32768);
  EXPECT_EQ(Wrap16(65536 + 5), 5);
  EXPECT_EQ(Wrap16(-32769), 32767);
  EXPECT_EQ(Add16(32767, 1), -32768);
  // 90000 does not fit in 16 bits; both sides come to 90000 - 65536 = 24464.
  EXPECT_EQ(Mul16(300, 300), Wrap16(90000));
  // Division rounds down, where the C++ operator would cut -3.5 to -3. The remainder is then never
  // negative for a positive divisor: -7 = -4 * 2 + 1, and -1 = -1 * 4 + 3.
  EXPECT_EQ(FloorDiv(-7, 2), -4);
  EXPECT_EQ(FloorDiv(7, 2), 3);
  EXPECT_EQ(FloorDiv(-8, 2), -4);
  EXPECT_EQ(FloorMod(-7, 2), 1);
  EXPECT_EQ(Div16(-1, 4), -1);
  EXPECT_EQ(Mod16(-1, 4), 3);
}

// The console is declared before the run, whose initializer takes it, since members are built in
// order of declaration. The count starts at -1 so that a result of 0 shows that Outset wrote it.
struct OutsetFixture : ::testing::Test {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  int32_t count = -1;
  int32_t map[5] = {};
};

TEST_F(OutsetFixture, TraceAndList) {
  run->voutput = true;
  // Bit n of the set stands for member n. The trace gives the set, the count and then the listed
  // members.
  Outset(*run, (1u << 1) | (1u << 2), count, map);
  EXPECT_EQ(con.text(), "{ 1, 2}    2|    1    2");
  EXPECT_EQ(count, 2);
  con.ClearText();
  Outset(*run, 0, count, map);
  EXPECT_EQ(con.text(), "{}    0|");
  EXPECT_EQ(count, 0);
}

TEST_F(OutsetFixture, MemberZeroIsNeverListedAndThirtyOneIs) {
  Outset(*run, 1u << 31, count, map);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(map[0], 31);
  // Bit 0 is skipped without leaving a gap: bits 0 and 3 give a count of 1, with 3 in the first
  // slot.
  Outset(*run, (1u << 0) | (1u << 3), count, map);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(map[0], 3);
  EXPECT_EQ(con.text(), "");  // no trace without option V
}

TEST_F(OutsetFixture, SixthVoiceIsRefusedUnlessOnlyListed) {
  // 0x7E sets bits 1 to 6, one member more than the five slots of the map.
  EXPECT_THROW(Outset(*run, 0x7Eu, count, map), CapacityError);
  run->voutput = true;
  // With the last argument false the count still reports all 6 members, but the map takes just the
  // first five, so a caller must not use the count as the map's length.
  Outset(*run, 0x7Eu, count, map, false);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(map[4], 5);
  EXPECT_EQ(con.text(), "{ 1, 2, 3, 4, 5, 6}    6|    1    2    3    4    5");
}

TEST(RunStore, StartValuesAndNotesOnDemand) {
  Console con;
  auto run = std::make_unique<fermino::Run>(con);
  // 100 lies above every note index the store accepts, as 64 is already refused below, so it
  // cannot be mistaken for a real first note.
  EXPECT_EQ(run->firstnote0[0][1][1], 100);
  EXPECT_EQ(run->firstnote1[23][2][399], 100);
  EXPECT_EQ(run->firstnote0[26][1][1], 100);
  EXPECT_EQ(run->firstnote1[29][2][399], 100);
  EXPECT_EQ(run->firstnote0[0][0][1], 0);
  EXPECT_EQ(run->lastnote0[0][1][1], 0);
  // 0x3FF has the ten lowest bits set.
  EXPECT_EQ(run->tiepool[23][1], 0x3FFu);
  EXPECT_EQ(run->tiepool[24][0], 0u);
  EXPECT_EQ(run->tiepool[0][2], 0u);

  // Reading with at gives an empty note and creates no record, which the count of 0 confirms; ref
  // creates the record on first use.
  const NoteDesc& untouched = run->notes.at(3, 1, 10, 5);
  EXPECT_EQ(untouched.pitchnote, '\0');
  EXPECT_TRUE(untouched.Dtext().empty());
  EXPECT_EQ(run->notes.records(), 0u);
  run->notes.ref(3, 1, 10, 5).pitchnote = 'c';
  EXPECT_EQ(run->notes.at(3, 1, 10, 5).pitchnote, 'c');
  EXPECT_EQ(run->notes.at(3, 1, 10, 6).pitchnote, '\0');
  EXPECT_EQ(run->notes.records(), 1u);
  EXPECT_EQ(run->notes.at(27, 0, 1, 1).pitchnote, '\0');
  // Measure 400 and note 64 are each one past the last valid index, and ref throws there instead
  // of growing the store.
  EXPECT_THROW(run->notes.ref(0, 0, 400, 1), CapacityError);
  EXPECT_THROW(run->notes.ref(0, 0, 1, 64), CapacityError);
  EXPECT_THROW(run->directions.ref(2000, 0), CapacityError);
  EXPECT_EQ(run->directions.at(5, 2).dirtype, '\0');
}

}  // namespace
}  // namespace fermino
