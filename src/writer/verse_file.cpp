#include "writer/verse_file.h"

#include <cstdint>
#include <memory>

#include "frame/errors.h"
#include "frame/files.h"
#include "frame/text.h"
#include "frame/utilities.h"
#include "writer/output_primitives.h"

namespace fermino {

namespace {

constexpr int32_t kVerseStaves = 8;  // linear staves 0..7 keep verses
constexpr int32_t kMaxVerse = 5;     // verse numbers up to 5

// One verse text, every character but "_" once. Past column 80 a line break
// goes in before the next blank, so a word is never split; the column counts
// the characters taken (underscores too), not the one blank after a word.
void WriteVerse(Rider& r, const Text<1024>& t) {
  const int32_t len = t.length();
  int32_t j = 0;
  int32_t column = 0;
  while (j < len) {
    do {
      if (t[j] != '_') Write(r, t[j]);
      ++j;
      ++column;
      if (column > 80 && t[j] == ' ') {
        WriteCRLF(r);
        column = 0;
      }
    } while (t[j] != '\0' && t[j] != ' ');
    if (t[j] == ' ') Write(r, ' ');
    ++j;
  }
}

void WriteNumber(Rider& r, int32_t x) {
  Text<4> digits;
  IntToStr(x, digits);
  WriteString(r, digits);
}

}  // namespace

bool writetext(Run& run) {
  Console& con = run.con;
  Text<64> name = run.sout;
  Append(name, "songtext.txt");
  con.Ln();
  con.String("Storage for verses : ");
  con.String(name);
  std::unique_ptr<File> f = New(name);
  if (!f) {
    con.Ln();
    con.String("cannot write ");
    con.String(name);
    return false;
  }
  Rider r;
  Set(r, f.get(), 0);
  for (int32_t i = 0; i < run.nostaves; ++i) {
    // Staves beyond the verse store are written as staves without verses.
    const int32_t nverses = i < kVerseStaves ? Min(run.nstr[i], kMaxVerse) : 0;
    for (int32_t v = 1; v <= nverses; ++v) {
      const Text<1024>& text = run.verses[i][v];
      if (!text.empty()) {
        Write(r, '\n');
        WriteNumber(r, i + 1);
        Write(r, '|');
        WriteNumber(r, v);
        WriteVerse(r, text);
      }
      WriteCRLF(r);
    }
    WriteCRLF(r);
  }
  try {
    Register(*f);
    Close(*f);
  } catch (const Stop& stop) {  // the file cannot take its name
    con.Ln();
    con.String(stop.what());
    return false;
  }
  return true;
}

}  // namespace fermino
