// The writer's output primitives: numbers with one leading blank, texts up
// to their first zero character, nothing else.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "frame/files.h"
#include "frame/text.h"
#include "support/harness.h"
#include "writer/output_primitives.h"

namespace fermino {
namespace {

using testing::ScratchDir;

// What the writes leave in a new file.
std::string Written(const std::function<void(Rider&)>& write) {
  ScratchDir dir;
  auto f = New(dir.File("out"));
  EXPECT_TRUE(f);
  Rider r;
  // Starting at position 0 of a new file makes the returned bytes exactly what the callback wrote.
  Set(r, f.get(), 0);
  write(r);
  return std::string(f->bytes());
}

TEST(OutputPrimitives, WriteIntGivesBlankAndDecimal) {
  struct Case {
    int16_t x;
    const char* bytes;
  };
  // The rows include both int16_t limits; -32768 has no positive counterpart in 16 bits, so
  // negating it in that type before taking digits would fail. The blank precedes the sign.
  const Case cases[] = {{4, " 4"}, {-2, " -2"}, {0, " 0"}, {32767, " 32767"}, {-32768, " -32768"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Written([&](Rider& r) { WriteInt(r, c.x); }), c.bytes) << c.x;
  }
}

TEST(OutputPrimitives, WriteLIntWritesEveryDigit) {
  struct Case {
    int32_t x;
    const char* bytes;
  };
  const Case cases[] = {{2, " 2"},
                        {-26, " -26"},
                        {123456789, " 123456789"},
                        {INT32_MAX, " 2147483647"},   // wider than 9 digits: in full
                        {INT32_MIN, " -2147483648"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Written([&](Rider& r) { WriteLInt(r, c.x); }), c.bytes) << c.x;
  }
}

TEST(OutputPrimitives, WriteStringStopsAtTheFirstZero) {
  // The explicit length 5 keeps the zero and "cd" in the string; built from the bare literal, it
  // would already end at "ab" and prove nothing.
  EXPECT_EQ(Written([](Rider& r) { WriteString(r, std::string("ab\0cd", 5)); }), "ab");
  // Unlike a number, a text gets no leading blank, so an empty one leaves the file empty.
  EXPECT_EQ(Written([](Rider& r) { WriteString(r, ""); }), "");
  Text<8> t = "Tt";
  EXPECT_EQ(Written([&](Rider& r) { WriteString(r, t); }), "Tt");
}

TEST(OutputPrimitives, WritesFollowOneAnother) {
  // One rider serves all five calls, so each must continue where the previous ended. The 3 keeps
  // its blank even after the line break.
  EXPECT_EQ(Written([](Rider& r) {
              WriteLInt(r, 2);
              WriteLInt(r, -1);
              WriteString(r, " x");
              WriteCRLF(r);
              WriteInt(r, 3);
            }),
            " 2 -1 x\r\n 3");
}

}  // namespace
}  // namespace fermino
