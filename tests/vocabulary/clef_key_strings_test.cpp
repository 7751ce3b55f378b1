// Clef letters with their console trace, meter digits and tokens, key lines
// and percussion-clef lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/errors.h"
#include "frame/run.h"
#include "vocabulary/clef_key_strings.h"

namespace fermino {
namespace {

// Start of the text that clefPMX prints on every call traced here. After it come the sign, the
// line right-aligned in five columns, a message if there is one, the percussion mark and the
// chosen letter. A NUL sign or mark prints nothing, and a wider number such as -12345 is not cut.
const std::string kTrace = "\n clefsign, clefline, otherclef, pmxsymbol : ";

// Two failures both fall back to 't' but differ in their message: G, F or C on a line without a
// letter is "not implemented", while any other sign, lowercase 'g' included, is an "unknown Clef
// symbol".
TEST(ClefPMX, LettersAndTrace) {
  struct Case {
    char sign;
    int16_t line;
    char want;
    std::string console;  // after the trace head
  } cases[] = {
      {'G', 2, 't', "G    2t"},
      {'G', 1, 'f', "G    1f"},
      {'G', 3, 't', "G    3\nClef not implemented.t"},
      {'F', 4, 'b', "F    4b"},
      {'F', 3, 'r', "F    3r"},
      {'F', 5, 't', "F    5\nClef not implemented.t"},
      {'C', 1, 's', "C    1s"},
      {'C', 2, 'm', "C    2m"},
      {'C', 3, 'a', "C    3a"},
      {'C', 4, 'n', "C    4n"},
      {'C', 0, 't', "C    0\nClef not implemented.t"},
      {'C', 5, 't', "C    5\nClef not implemented.t"},
      {'\0', 0, 't', "    0\nunknown Clef symbol t"},
      {'T', 5, 't', "T    5\nunknown Clef symbol t"},
      {'n', 0, 't', "n    0\nunknown Clef symbol t"},
      {'g', 2, 't', "g    2\nunknown Clef symbol t"},
      {'G', -12345, 't', "G-12345\nClef not implemented.t"},
  };
  for (const auto& c : cases) {
    // A new console for each case, since the exact comparison below must see the output of one
    // call only.
    Console console;
    auto run = std::make_unique<fermino::Run>(console);
    char letter = '?';
    char other = '\0';
    clefPMX(*run, c.sign, c.line, letter, other);
    EXPECT_EQ(letter, c.want) << c.sign << c.line;
    EXPECT_EQ(other, '\0') << c.sign << c.line;
    EXPECT_EQ(console.text(), kTrace + c.console) << c.sign << c.line;
  }
}

// The mark is passed by reference and outlives the call: 'p' sets it, and a later G clef chooses
// its letter without clearing it.
TEST(ClefPMX, PercussionMarkStays) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  char letter = '?';
  clefPMX(*run, 'p', 0, letter, run->clefspec[3]);
  EXPECT_EQ(letter, 't');
  EXPECT_EQ(run->clefspec[3], 'p');
  EXPECT_EQ(console.text(), kTrace + "p    0\npt");

  console.ClearText();
  clefPMX(*run, 'G', 2, letter, run->clefspec[3]);
  EXPECT_EQ(letter, 't');
  EXPECT_EQ(run->clefspec[3], 'p');
  // The trace shows the mark the staff already had.
  EXPECT_EQ(console.text(), kTrace + "G    2pt");
  // The neighbouring entries show that only the mark handed in is written.
  EXPECT_EQ(run->clefspec[2], '\0');
  EXPECT_EQ(run->clefspec[4], '\0');
}

// The result is one digit per note type, so 16, 32 and 64 shrink to 1, 3 and 6, and a whole note
// is 0. Any other value gives -1 and a console message.
TEST(Pmxtype, Denominators) {
  struct Case {
    int16_t xml;
    int16_t want;
  } cases[] = {{1, 0}, {2, 2}, {4, 4}, {8, 8}, {16, 1}, {32, 3}, {64, 6}};
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  for (const auto& c : cases) EXPECT_EQ(pmxtype(*run, c.xml), c.want) << c.xml;
  EXPECT_EQ(console.text(), "");

  for (const int16_t bad : {3, 0, 12, 128, -4}) {
    console.ClearText();
    EXPECT_EQ(pmxtype(*run, bad), -1) << bad;
    // The number is right-aligned in five columns. The padding is an unsigned subtraction, so
    // values added to this list must have at most five characters.
    EXPECT_EQ(console.text(), "\nxml note type  : " + std::string(5 - std::to_string(bad).size(), ' ') +
                                  std::to_string(bad) + " not implemented.\n")
        << bad;
  }
}

// The meter is written twice, and blind replaces the second pair with 0/0: 6/8 becomes "m6/8/0/0
// ". The closing space belongs to the token and is lost when the text is cut.
TEST(NewBeat, Tokens) {
  struct Case {
    int16_t beat, beattype;
    bool blind;
    const char* want;
  } cases[] = {
      {3, 4, false, "m3/4/3/4 "},
      {6, 8, true, "m6/8/0/0 "},
      {12, 16, false, "m12/16/12/16 "},
      {2, 2, false, "m2/2/2/2 "},
      {-3, 4, false, "m-3/4/-3/4 "},
      // Cut at 15 characters.
      {1234, 1234, false, "m1234/1234/1234"},
      {12345, 8, true, "m12345/8/0/0 "},
      {32767, 32767, true, "m32767/32767/0/"},
  };
  for (const auto& c : cases) {
    Text<16> res("old text");
    NewBeat(c.beat, c.beattype, res, c.blind);
    EXPECT_EQ(res.view(), c.want) << c.beat << "/" << c.beattype;
  }
}

// Parts are numbered from the other end, as maxpart - part + 1: part 1 of 3 becomes i3. The last
// part becomes i1 and is the one that puts the "K" in front. The key keeps its sign, with zero
// written as +0.
TEST(Makekeystr, Pieces) {
  struct Case {
    int32_t maxpart, part;
    int16_t keys;
    const char* want;
  } cases[] = {
      {3, 1, 2, "i3+0+2"},   {3, 2, -1, "i2+0-1"}, {3, 3, 0, "Ki1+0+0"},
      {4, 3, 1, "i2+0+1"},   {26, 1, -7, "i26+0-7"},
      {2, 1, -1234, "i2+0-1234"},  // a key wider than its buffer, in full
  };
  for (const auto& c : cases) {
    Text<16> keystr("leftover");
    Makekeystr(c.maxpart, c.part, c.keys, keystr);
    EXPECT_EQ(keystr.view(), c.want) << c.part << " of " << c.maxpart;
  }
}

// In these cases a part gets a piece when its key differs from the last part's, going from high
// parts to low. With keys -1 and 3, part 1 gives "i2+0-1" and the 3 is not written. Without such a
// part the line is empty, with no lone "K".
TEST(Testmakekey, KeyLines) {
  struct Case {
    int32_t maxpart;
    std::vector<int16_t> keys;  // parts 1..maxpart
    const char* want;
  } cases[] = {
      {3, {2, 0, 0}, "Ki3+0+2"},
      {2, {-1, 3}, "Ki2+0-1"},
      {4, {1, 0, 1, 0}, "Ki2+0+1i4+0+1"},  // part 3 before part 1
      {3, {-2, -2, -2}, ""},
      {1, {5}, ""},
      {0, {}, ""},
  };
  for (const auto& c : cases) {
    Console console;
    auto run = std::make_unique<fermino::Run>(console);
    for (size_t i = 0; i < c.keys.size(); ++i) run->akeys[i + 1] = c.keys[i];
    // Old text shows that the line is emptied even when no key is written.
    run->keytotal = "stale key line";
    testmakekey(*run, c.maxpart, 1, run->keytotal);
    EXPECT_EQ(run->keytotal.view(), c.want) << c.maxpart;
    EXPECT_EQ(console.text(), "");
  }
}

// Measure 1 reads akeys and later measures read mkeys, so both tables are filled differently to
// show which one was used.
TEST(Testmakekey, FirstMeasureUsesFirstKeysLaterCurrentOnes) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  run->akeys[1] = 2;  // first keys 2, 0
  run->mkeys[1] = -3;  // current keys -3, 4
  run->mkeys[2] = 4;
  Text<132> line;
  testmakekey(*run, 2, 1, line);
  EXPECT_EQ(line.view(), "Ki2+0+2");
  testmakekey(*run, 2, 2, line);
  EXPECT_EQ(line.view(), "Ki2+0-3");
  // Both current keys are now 4, so no part differs and the line is empty.
  run->mkeys[1] = 4;
  testmakekey(*run, 2, 7, line);
  EXPECT_EQ(line.view(), "");
}

// Part 26 keeps key 0, so the other 25 all get a piece. Uncut, the line would have 168 characters:
// the "K", 8 pieces of 6 and 17 of 7.
TEST(Testmakekey, LongLineCutAt131) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  for (int p = 1; p <= 25; ++p) run->mkeys[p] = -7;  // 25 pieces of 6 or 7 characters
  Text<132> line;
  testmakekey(*run, 26, 2, line);
  std::string want = "K";
  for (int p = 25; p >= 1; --p) want += "i" + std::to_string(27 - p) + "+0-7";
  EXPECT_EQ(line.view(), want.substr(0, 131));
  EXPECT_EQ(line.length(), 131);
}

// 26 parts are accepted in the test above; 27 must throw instead of indexing past the tables.
TEST(Testmakekey, PartCountBeyondKeyTablesRefused) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  Text<132> line;
  EXPECT_THROW(testmakekey(*run, 27, 1, line), CapacityError);
}

// Each backslash is doubled by C++ escaping: both texts begin with two backslashes and end with
// one. The clef text has 27 characters plus the digits of the staff number, so four digits still
// fit in 31, and six lose the last two characters.
TEST(Percussionclef, Lines) {
  struct Case {
    int32_t ps;
    const char* clef;
    const char* line;
  } cases[] = {
      {2, "\\\\setclefsymbol{2}\\drumclef\\", "\\\\setlines{2}{1}\\"},
      {12, "\\\\setclefsymbol{12}\\drumclef\\", "\\\\setlines{12}{1}\\"},
      // Wider than its buffer: written in full, the 31 characters cut.
      {123456, "\\\\setclefsymbol{123456}\\drumcle", "\\\\setlines{123456}{1}\\"},
  };
  for (const auto& c : cases) {
    Text<32> perclef, perline;
    percussionclef(c.ps, perclef, perline);
    EXPECT_EQ(perclef.view(), c.clef) << c.ps;
    EXPECT_EQ(perline.view(), c.line) << c.ps;
  }
}

}  // namespace
}  // namespace fermino
