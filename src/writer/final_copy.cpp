#include "writer/final_copy.h"

#include <array>
#include <string>

namespace fermino {

namespace {

// ISO 8859-1 codes of the platform's letters 80X..96X:
// Ä Ö Ü ä ö ü â ê î ô û à è ì ò ù é ë ï ç á ñ ß
constexpr unsigned char kLetters[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xE2, 0xEA,
                                      0xEE, 0xF4, 0xFB, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9,
                                      0xE9, 0xEB, 0xEF, 0xE7, 0xE1, 0xF1, 0xDF};

constexpr std::array<unsigned char, 256> MakeTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int i = 0; i < static_cast<int>(sizeof kLetters); ++i) t[0x80 + i] = kLetters[i];
  return t;
}

constexpr std::array<unsigned char, 256> kLatin1 = MakeTable();

// Lines are broken after a blank once this many bytes stand on them.
constexpr int32_t kBreakColumn = 100;

char Latin1(char ch) { return static_cast<char>(kLatin1[static_cast<unsigned char>(ch)]); }

}  // namespace

void Copywo(Run& /*run*/, File& from, File& to) {
  Rider r;
  Set(r, &from, 0);
  std::string out;
  out.reserve(from.bytes().size());
  int32_t column = 0;
  char ch = 0;
  Read(r, ch);
  while (!r.eof) {
    out.push_back(Latin1(ch));
    ++column;
    if (ch == '\n') column = 0;
    if (column > kBreakColumn && ch == ' ') {
      column = 0;
      out.append("\r\n");
    }
    if (ch == ' ') {
      do {
        Read(r, ch);
      } while (!r.eof && ch == ' ');
    } else {
      Read(r, ch);
    }
  }
  Rider w;
  Set(w, &to, 0);
  WriteBytes(w, out, static_cast<int32_t>(out.size()));
}

}  // namespace fermino
