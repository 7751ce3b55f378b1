// Slur fragments: letter from the slur number, "x" under option X, the side
// only on a start, nothing for a continue.
#include <gtest/gtest.h>

#include <string>

#include "frame/errors.h"
#include "support/tag_records.h"
#include "vocabulary/slur_tokens.h"

namespace fermino {
namespace {

using testing::Pairs;
using testing::TagRecords;

struct SlurCase {
  Pairs pairs;
  bool optionX;
  const char* want;
};

void CheckSlurs(std::initializer_list<SlurCase> cases) {
  for (const auto& c : cases) {
    TagRecords t;
    if (c.optionX) Incl(t.run->outputset, kOptionX);
    const Tag slur = t.Add("<slur>", {}, c.pairs);
    t.Add("</notations>");
    Text<32> pmxslur = "left over from before";
    slur2PMX(*t.run, slur, pmxslur);
    std::string attrs;
    for (const auto& [name, value] : c.pairs) attrs += std::string(name) + "=" + std::string(value) + " ";
    EXPECT_EQ(pmxslur.view(), c.want) << attrs << (c.optionX ? "with X" : "");
    EXPECT_EQ(pmxslur[Length(c.want)], '\0');
    EXPECT_EQ(t.console.text(), "");
  }
}

TEST(slur2PMX, StartsAndStops) {
  CheckSlurs({
      {{{"type", "start"}, {"number", "1"}}, false, " (B "},
      {{{"type", "start"}, {"number", "1"}, {"placement", "above"}}, false, " (Bu "},
      {{{"type", "start"}, {"number", "1"}, {"placement", "below"}}, false, " (Bl "},
      {{{"type", "start"}, {"number", "6"}, {"placement", "below"}}, false, " (Gl "},
      {{{"number", "0"}, {"placement", "above"}, {"type", "start"}}, true, " (Axu "},
      {{{"type", "start"}, {"number", "1"}, {"placement", "over"}}, false, " (B "},
      {{{"type", "stop"}, {"number", "1"}}, false, " )B "},
      {{{"type", "stop"}, {"number", "2"}}, true, " )Cx "},
      // The side is never added to a stop.
      {{{"type", "stop"}, {"number", "1"}, {"placement", "below"}}, false, " )B "},
      {{{"type", "stop"}}, false, " )A "},
  });
}

TEST(slur2PMX, Letters) {
  CheckSlurs({
      {{{"type", "start"}, {"number", "abc"}}, false, " (A "},
      {{{"type", "start"}, {"number", "2x"}}, false, " (C "},
      {{{"type", "stop"}, {"number", "25"}}, false, " )Z "},
      // Never written, so never refused.
      {{{"type", "continue"}, {"number", "26"}}, false, ""},
      {{{"number", "-1"}}, false, " @ "},
  });
}

// A start or stop numbered beyond "Z" would give a character PMX reads as
// something else: it is refused with the place and the number.
TEST(slur2PMX, NumbersWithoutALetterAreRefused) {
  for (const char* number : {"26", "-1", "256", "65"}) {
    for (const char* type : {"start", "stop"}) {
      TagRecords t;
      const Tag slur = t.Add("<slur>", {}, {{"type", type}, {"number", number}});
      t.Add("</notations>");
      Text<32> pmxslur;
      try {
        slur2PMX(*t.run, slur, pmxslur);
        ADD_FAILURE() << number << " " << type << " not refused";
      } catch (const CapacityError& e) {
        EXPECT_NE(std::string(e.what()).find(std::string("slur number ") + std::to_string(std::stoi(number))),
                  std::string::npos)
            << e.what();
      }
    }
  }
}

TEST(slur2PMX, ContinueAndOtherTypes) {
  CheckSlurs({
      {{{"type", "continue"}, {"number", "3"}, {"placement", "below"}}, true, ""},
      {{}, false, " A "},
      {{}, true, " Ax "},
      {{{"type", "Start"}, {"number", "1"}, {"placement", "above"}}, false, " B "},
  });
}

}  // namespace
}  // namespace fermino
