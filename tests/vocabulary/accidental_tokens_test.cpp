// Accidental texts stored in the note record: names, editorial forms and the
// cautionary "c".
#include <gtest/gtest.h>

#include "support/tag_records.h"
#include "vocabulary/accidental_tokens.h"

namespace fermino {
namespace {

using testing::Pairs;
using testing::TagRecords;

TEST(Accidentals, NamesAndMarks) {
  struct Case {
    const char* name;
    Pairs pairs;
    const char* before;  // the record's accidental before the call
    const char* want;
  } cases[] = {
      {"sharp", {}, "", "s"},
      {"sharp", {{"cautionary", "yes"}}, "", "sc"},
      {"sharp", {{"parentheses", "yes"}}, "", "sc"},
      {"sharp", {{"editorial", "yes"}}, "", "s oes "},
      // The "c" stays next to the letter, in front of the editorial mark.
      {"sharp", {{"editorial", "yes"}, {"cautionary", "yes"}}, "", "sc oes "},
      {"flat", {{"editorial", "yes"}, {"parentheses", "yes"}}, "", "fc oef "},
      {"natural", {{"editorial", "yes"}, {"cautionary", "yes"}}, "", "nc oen "},
      {"double-sharp", {{"editorial", "yes"}, {"cautionary", "yes"}}, "", "ssc"},
      {"natural", {}, "ss", "n"},
      {"double-sharp", {{"editorial", "yes"}}, "", "ss"},
      {"sharp-sharp", {}, "", "ss"},
      {"flat-flat", {}, "", "ff"},
      {"double-flat", {{"editorial", "yes"}}, "", "ff"},
      // Unknown names leave the text; the "c" is appended all the same.
      {"quarter-sharp", {{"cautionary", "yes"}}, "", "c"},
      {"Sharp", {}, "f", "f"},
      {"", {}, "n", "n"},
      {"sharp", {{"cautionary", "YES"}, {"editorial", "true"}}, "", "s"},
      {"flat", {{"parentheses", "no"}}, "", "f"},
  };
  for (const auto& c : cases) {
    TagRecords t;
    const Tag n = t.Add("<accidental>", c.name, c.pairs);
    t.Add("</note>");
    t.run->notes.ref(2, 1, 5, 7).accidental = c.before;
    Accidentals(*t.run, n, 2, 1, 5, 7);
    EXPECT_EQ(t.run->notes.at(2, 1, 5, 7).accidental.view(), c.want) << c.name;
    EXPECT_EQ(t.run->notes.records(), 1u);  // no other record is touched
  }
}

TEST(Accidentals, OtherRecordsChangeNothing) {
  TagRecords t;
  const Tag step = t.Add("<step>", "sharp", {{"cautionary", "yes"}});
  const Tag accidental2 = t.Add("<accidental/>", "sharp");
  t.Add("</note>");
  Accidentals(*t.run, step, 0, 0, 1, 1);
  Accidentals(*t.run, accidental2, 0, 0, 1, 1);
  EXPECT_EQ(t.run->notes.at(0, 0, 1, 1).accidental.view(), "");
  EXPECT_EQ(t.run->notes.records(), 0u);
}

TEST(Accidentals, SecondCallForTheSameRecord) {
  TagRecords t;
  const Tag known = t.Add("<accidental>", "sharp", {{"cautionary", "yes"}});
  const Tag unknown = t.Add("<accidental>", "slash-flat", {{"parentheses", "yes"}});
  t.Add("</note>");
  Accidentals(*t.run, known, 0, 0, 1, 1);
  Accidentals(*t.run, known, 0, 0, 1, 1);
  EXPECT_EQ(t.run->notes.at(0, 0, 1, 1).accidental.view(), "sc");
  for (int i = 0; i < 12; ++i) Accidentals(*t.run, unknown, 0, 0, 1, 2);
  // One more "c" per call, up to the capacity of the field.
  EXPECT_EQ(t.run->notes.at(0, 0, 1, 2).accidental.view(), "ccccccccc");
}

}  // namespace
}  // namespace fermino
