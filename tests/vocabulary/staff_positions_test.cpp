// Staff positions under each clef, tremolo texts and the nearest position.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/errors.h"
#include "frame/run.h"
#include "vocabulary/staff_positions.h"

namespace fermino {
namespace {

// An octave counts seven steps and the letters count from c = 0 to b = 6. For f5 from g4 that is 7
// + 3 - 4 = 6; for 'x' in octave 5 from d4 it is 7 + 0 - 1 = 6.
TEST(DiaDiff, StepsAndOctaves) {
  struct Case {
    char note;
    int16_t octave;
    char ref;
    int16_t refoctave;
    int32_t want;
  } cases[] = {
      {'g', 4, 'g', 4, 0},  {'a', 4, 'g', 4, 1},   {'c', 5, 'b', 4, 1},
      {'b', 3, 'c', 4, -1}, {'c', 2, 'c', 4, -14}, {'f', 5, 'g', 4, 6},
      // No pitch: the letter counts as c.
      {'\0', 4, 'c', 4, 0}, {'x', 5, 'd', 4, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DiaDiff(c.note, c.octave, c.ref, c.refoctave), c.want)
        << c.note << c.octave << " from " << c.ref << c.refoctave;
  }
}

// Position 0 is e4 in clef 't', g2 in 'b', f3 in 'a' and d3 in 'n', and lower notes go negative.
// So c4 is -2 under 't', 4 under 'a' and 6 under 'n'.
TEST(PosInStaff, PositionsPerClef) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  struct Case {
    char clef;
    char note;
    int16_t octave;
    int32_t want;
  } cases[] = {
      {'t', 'g', 4, 2}, {'t', 'a', 4, 3}, {'t', 'b', 4, 4},  {'t', 'e', 5, 7},
      {'t', 'f', 5, 8}, {'t', 'c', 4, -2}, {'b', 'g', 2, 0}, {'b', 'f', 3, 6},
      {'b', 'a', 3, 8}, {'a', 'f', 3, 0}, {'a', 'c', 4, 4},  {'n', 'd', 3, 0},
      {'n', 'c', 4, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PosInStaff(*run, c.note, c.octave, c.clef), c.want)
        << c.note << c.octave << " in clef " << c.clef;
  }
  EXPECT_EQ(console.text(), "");
}

// Zero is also a real position, e4 under 't' for instance, so the console message is what tells an
// unknown clef apart.
TEST(PosInStaff, UnknownClefGivesZeroAndMessage) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  EXPECT_EQ(PosInStaff(*run, 'e', 5, 'f'), 0);
  EXPECT_EQ(PosInStaff(*run, 'e', 5, '\0'), 0);
  EXPECT_EQ(console.text(),
            "\nPosinStaff: clef not implemented : f"
            "\nPosinStaff: clef not implemented : ");
}

// The text is built from a duration letter ('0' gives T, '2' and '4' give t, others none plus a
// message), one r per stroke, m, a stem letter and the position. Stem 'd' or '\0' gives l. For a
// whole note positions 3 and 4 give u and 5 gives l. Zero or negative strokes write no r. For g in
// octave 900 the position is 7 x 896 + 2 = 6274.
TEST(PmxTremolo, Texts) {
  struct Case {
    char note;
    int16_t octave;
    char stem;
    char clef;
    int32_t strokes;
    char dur;
    const char* want;
    const char* console;
  } cases[] = {
      {'e', 5, 'd', 't', 2, '4', "\\trrml{7}\\ ", ""},
      // A whole note takes its stem letter from the position.
      {'c', 5, 'u', 't', 3, '0', "\\Trrrml{5}\\ ", ""},
      {'c', 5, 'd', 't', 3, '0', "\\Trrrml{5}\\ ", ""},
      {'a', 4, 'd', 't', 1, '0', "\\Trmu{3}\\ ", ""},
      {'b', 4, 'u', 't', 1, '0', "\\Trmu{4}\\ ", ""},
      {'g', 4, 'u', 't', 1, '8', "\\rmu{2}\\ ", " pmxTremolo ; unknown pmx duration : 8"},
      {'g', 4, 'u', 't', 1, '\0', "\\rmu{2}\\ ", " pmxTremolo ; unknown pmx duration : "},
      {'g', 4, '\0', 't', 1, '2', "\\trml{2}\\ ", ""},
      {'g', 4, 'n', 't', 1, '2', "\\trmn{2}\\ ", ""},
      {'c', 4, 'u', 't', 0, '4', "\\tmu{-2}\\ ", ""},
      {'c', 4, 'u', 't', -3, '4', "\\tmu{-2}\\ ", ""},
      {'g', 2, 'd', 'b', 2, '2', "\\trrml{0}\\ ", ""},
      // Too many strokes for the 15 characters: cut silently.
      {'e', 5, 'd', 't', 12, '4', "\\t" "rrrrrrrrrrrr" "m", ""},
      // A position wider than three digits is written in full, then cut.
      {'g', 900, 'u', 't', 1, '4', "\\trmu{6274}\\ ", ""},
  };
  for (const auto& c : cases) {
    Console console;
    auto run = std::make_unique<fermino::Run>(console);
    Text<16> res("old");
    pmxTremolo(*run, c.note, c.octave, c.stem, c.clef, c.strokes, c.dur, res);
    EXPECT_EQ(res.view(), c.want) << c.note << c.octave << " strokes " << c.strokes;
    EXPECT_EQ(console.text(), c.console) << c.note << c.octave;
  }
}

// The unknown clef is reported by the position step, which returns 0, and the tremolo goes on with
// that value instead of giving up.
TEST(PmxTremolo, UnknownClefStillBuildsText) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  Text<16> res;
  pmxTremolo(*run, 'e', 5, 'u', 'r', 1, '4', res);
  EXPECT_EQ(res.view(), "\\trmu{0}\\ ");
  EXPECT_EQ(console.text(), "\nPosinStaff: clef not implemented : r");
}

// The result is an index, not a position. For 110 both 57 and 163 are 53 away and the first wins,
// so 0 comes back. With posmax zero or negative the result is 0 as well, so callers can't tell an
// empty list from a hit on the first element.
TEST(MinDist, NearestFirstAmongEquals) {
  struct Case {
    int16_t x;
    std::vector<int16_t> pos;
    int16_t posmax;
    int16_t want;
  } cases[] = {
      {279, {57, 163, 273, 381}, 4, 2},
      {110, {57, 163}, 2, 0},
      {500, {57, 163, 273, 381}, 4, 3},
      {500, {57, 163, 273, 381}, 2, 1},  // only the first posmax count
      {0, {57, 57, 10}, 3, 2},
      {-20, {-30, 5}, 2, 0},
      {42, {1000}, 1, 0},
      // The differences are 16-bit: 32767 - (-32768) wraps to -1, whose
      // absolute value 1 beats the 100 of the second element.
      {32767, {-32768, 32667}, 2, 0},
      // No element.
      {5, {}, 0, 0},
      {5, {1, 2}, 0, 0},
      {5, {1, 2}, -1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MinDist(c.x, c.pos, c.posmax), c.want) << "x " << c.x << " posmax " << c.posmax;
  }
}

// The array brings its own length of 2, so a posmax of 3 is refused with an exception before a
// third element could be read.
TEST(MinDist, MoreAskedForThanGivenIsRefused) {
  const int16_t pos[2] = {1, 2};
  EXPECT_THROW(MinDist(5, pos, 3), CapacityError);
}

}  // namespace
}  // namespace fermino
