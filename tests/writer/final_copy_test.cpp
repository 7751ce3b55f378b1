// The final copy: Latin-1 letters, blank runs collapsed, long lines broken
// after a blank.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/console.h"
#include "frame/files.h"
#include "frame/run.h"
#include "support/harness.h"
#include "writer/final_copy.h"

namespace fermino {
namespace {

using testing::ScratchDir;

// The output file's bytes after copying an intermediate file holding text.
std::string Copied(const std::string& text) {
  ScratchDir dir;
  Console con;
  auto run = std::make_unique<fermino::Run>(con);
  auto from = New(dir.File("score.pmxprep"));
  auto to = New(dir.File("score.pmx"));
  EXPECT_TRUE(from && to);
  Rider w;
  Set(w, from.get(), 0);
  WriteBytes(w, text, static_cast<int32_t>(text.size()));
  Register(*from);
  Copywo(*run, *from, *to);
  EXPECT_EQ(con.text(), "");  // the copy prints nothing
  return std::string(to->bytes());
}

// n characters: digits 1..9 and a blank at every tenth place.
std::string BlankEveryTen(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s.push_back(i % 10 == 0 ? ' ' : static_cast<char>('0' + i % 10));
  return s;
}

TEST(FinalCopy, Cases) {
  const std::string x99(99, 'x');
  const std::string x100(100, 'x');
  const std::string line150 = BlankEveryTen(150);
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"empty file", "", ""},
      {"blank run collapsed", "a   b", "a b"},
      {"blank run before a line end kept as one blank", "a  \r\nb", "a \r\nb"},
      {"line end after a blank run copied", "a \r\n\r\n \nb", "a \r\n\r\n \nb"},
      {"empty lines stay empty", "\r\n\r\n", "\r\n\r\n"},
      {"blanks at the end of the file", "a   ", "a "},
      {"150 characters, broken once after the first blank past byte 100",
       line150, line150.substr(0, 110) + "\r\n" + line150.substr(110)},
      {"blank as 100th byte does not break, the next one does",
       x99 + " yyyyy zz", x99 + " yyyyy \r\nzz"},
      {"blank as 101st byte breaks", x100 + " zz", x100 + " \r\nzz"},
      {"the blank run after a break is passed over", x100 + "    zz", x100 + " \r\nzz"},
      {"collapsed blanks count once", "a" + std::string(200, ' ') + "b", "a b"},
      {"a line without blanks is never broken", std::string(250, 'x'), std::string(250, 'x')},
      {"a line end starts the count again", x100 + "\r\na b", x100 + "\r\na b"},
      {"the count starts again after a break", x100 + " " + x99 + " " + x99 + " b",
       x100 + " \r\n" + x99 + " " + x99 + " \r\nb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Copied(c.in), c.out) << c.what;
  }
}

TEST(FinalCopy, EightBitLettersBecomeLatin1) {
  // in: 80X..96X; out: their ISO 8859-1 codes.
  const unsigned char latin1[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB, 0xE0,
                                  0xE8, 0xEC, 0xF2, 0xF9, 0xE9, 0xEB, 0xEF, 0xE7, 0xE1, 0xF1, 0xDF};
  std::string in;
  std::string out;
  for (int b = 0; b < 256; ++b) {
    if (b == ' ') continue;  // blanks collapse: checked above
    in.push_back(static_cast<char>(b));
    const bool converted = b >= 0x80 && b <= 0x96;
    out.push_back(static_cast<char>(converted ? latin1[b - 0x80] : b));
  }
  // Keep every byte on a short line so no break interferes.
  std::string inLines;
  std::string outLines;
  for (size_t i = 0; i < in.size(); ++i) {
    inLines += std::string(1, in[i]) + "\r\n";
    outLines += std::string(1, out[i]) + "\r\n";
  }
  EXPECT_EQ(Copied(inLines), outLines);
  // Inside a multi-byte character as well: UTF-8 "ä" is C3 A4, "é" C3 A9;
  // "€" E2 82 AC has 82X inside it.
  EXPECT_EQ(Copied("\xC3\xA4\xE2\x82\xAC"), "\xC3\xA4\xE2\xDC\xAC");
  EXPECT_EQ(Copied("\x83"), "\xE4");
}

}  // namespace
}  // namespace fermino
