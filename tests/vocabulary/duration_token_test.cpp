// The duration text of a note: plain notes, tuplets with "D" and "d",
// two-note tremolos.
#include "vocabulary/duration_token.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/console.h"
#include "frame/run.h"

namespace fermino {
namespace {

struct Case {
  const char* what;
  const char* tuplettype;
  const char* tremolotype;
  int16_t div, xmldur, actual, normal;
  const char* type;
  const char* want;
};

// Runs the notes in order on one run, as the note token does.
void Expect(const std::vector<Case>& cases) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  for (const auto& c : cases) {
    Text<16> pmxdur("junk");
    PMXDuration(*run, c.tuplettype, c.tremolotype, c.div, c.xmldur, c.actual, c.normal, pmxdur,
                c.actual != 0, c.type);
    EXPECT_EQ(pmxdur.str(), c.want) << c.what;
  }
  EXPECT_EQ(console.text(), "");
}

TEST(PMXDuration, PlainNotesAndRests) {
  Expect({
      {"quarter", "", "", 12, 12, 0, 0, "quarter", "4"},
      {"dotted quarter", "", "", 12, 18, 0, 0, "quarter", "4d"},
      {"eighth", "", "", 12, 6, 0, 0, "eighth", "8"},
      {"whole", "", "", 12, 48, 0, 0, "whole", "0"},
      {"two wholes: the breve", "", "", 12, 96, 0, 0, "breve", "9"},
      {"four wholes", "", "", 12, 192, 0, 0, "", ""},
  });
}

TEST(PMXDuration, TupletStartCarriesTheWholeSpan) {
  Expect({
      {"triplet eighth 1", "start", "", 12, 4, 3, 2, "eighth", "4"},
      {"triplet eighth 2", "", "", 12, 4, 3, 2, "eighth", ""},
      {"triplet eighth 3", "stop", "", 12, 4, 3, 2, "eighth", ""},
      {"quarter first", "start", "", 12, 8, 3, 2, "eighth", "4D"},
      {"then eighth", "stop", "", 12, 4, 3, 2, "eighth", ""},
      {"eighth first", "start", "", 12, 4, 3, 2, "eighth", "4"},
      {"then quarter", "stop", "", 12, 8, 3, 2, "eighth", "D"},
      {"one and a half units", "", "", 12, 6, 3, 2, "eighth", "d"},
      {"unequal 1", "start", "", 10, 3, 3, 2, "eighth", "4"},
      {"unequal 2", "", "", 10, 3, 3, 2, "eighth", ""},
      {"unequal 3", "stop", "", 10, 4, 3, 2, "eighth", ""},
  });
}

TEST(PMXDuration, ToleranceBoundaries) {
  // Unit 12 (one quarter in the time of one quarter).
  Expect({
      {"off by 5 is one unit", "", "", 12, 17, 1, 1, "quarter", ""},
      {"off by 6, 1.5 units", "", "", 12, 18, 1, 1, "quarter", "d"},
      {"D test off by 5 fails", "", "", 12, 19, 1, 1, "quarter", "d"},
      {"both hold, d wins", "", "", 12, 20, 1, 1, "quarter", "d"},
      {"D off by 4", "", "", 12, 28, 1, 1, "quarter", "D"},
      {"D off by 5: none", "", "", 12, 29, 1, 1, "quarter", ""},
      // actual x xmldur is 65560: exactly, far from two units (in 16 bits
      // it would read 24, two units).
      {"long product", "", "", 12, 16390, 4, 1, "quarter", ""},
  });
}

TEST(PMXDuration, Tremolos) {
  Expect({
      {"tuplet tremolo start", "", "start", 12, 12, 2, 1, "half", "2"},
      {"tuplet tremolo stop", "", "stop", 12, 12, 2, 1, "half", ""},
      // Dotted pairs: each note one and a half units of its type.
      {"dotted half pair", "", "start", 12, 18, 2, 1, "half", "2d"},
      {"dotted quarter pair", "", "start", 12, 9, 2, 1, "quarter", "4d"},
      {"dotted eighth pair", "", "start", 8, 3, 2, 1, "eighth", "8d"},
      {"off by one is no dot", "", "start", 12, 17, 2, 1, "half", "2"},
      {"plain tremolo start", "", "start", 12, 12, 0, 0, "quarter", "4"},
      // Outside a tuplet both notes of a pair keep their own durations.
      {"plain tremolo stop", "", "stop", 12, 12, 0, 0, "quarter", "4"},
      {"single in a tuplet", "start", "single", 12, 4, 3, 2, "eighth", "1"},  // its own 4 divisions
  });
}

TEST(PMXDuration, UnknownTupletType) {
  Console console;
  auto run = std::make_unique<fermino::Run>(console);
  Text<16> pmxdur("junk");
  PMXDuration(*run, "start", "", 12, 4, 3, 2, pmxdur, true, "eight");
  EXPECT_EQ(pmxdur.view(), "3");  // the digit of a length of 0
  EXPECT_EQ(console.text(), "\ntupletduration normaltype eightnot found");
}

}  // namespace
}  // namespace fermino
