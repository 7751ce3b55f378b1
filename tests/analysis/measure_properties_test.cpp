// Bar-style, repeat and volta fragments of the measures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/measure_properties.h"
#include "frame/errors.h"
#include "support/tag_records.h"

namespace fermino {
namespace {

using testing::Pairs;
using testing::TagRecords;

// One barline record of a given measure.
struct Barline {
  int32_t measure;
  std::string_view tag;
  std::string_view between;
  Pairs pairs;
};

// Offers every record to MeasureProp in order, as the score pass does.
void Offer(TagRecords& t, std::initializer_list<Barline> records) {
  std::vector<std::pair<int32_t, Tag>> added;
  for (const Barline& b : records) added.emplace_back(b.measure, t.Add(b.tag, b.between, b.pairs));
  t.Add("</barline>");
  for (auto [measure, n] : added) MeasureProp(*t.run, measure, n);
}

TEST(MeasureProp, BarStyle) {
  TagRecords t;
  Offer(t, {{2, "<bar-style>", "light-light", {}},
            {3, "<bar-style>", "light-heavy", {}},
            {4, "<bar-style>", "dashed", {}},
            {5, "<bar-style>", "", {}},
            {6, "<bar-style>", "light-light", {}},
            {6, "<bar-style>", "heavy", {}}});
  const auto& m = t.run->measures;
  EXPECT_EQ(m[2].pmxbarstyle.view(), " Rd ");
  EXPECT_EQ(m[3].pmxbarstyle.view(), "");
  EXPECT_EQ(m[4].pmxbarstyle.view(), "");
  EXPECT_EQ(m[5].pmxbarstyle.view(), "");
  // Another bar style later in the measure does not clear it.
  EXPECT_EQ(m[6].pmxbarstyle.view(), " Rd ");
  EXPECT_EQ(m[2].pmxrepeat.view(), "");
  EXPECT_EQ(m[2].pmxending.view(), "");
}

TEST(MeasureProp, RepeatsLastOneOfTheMeasureWins) {
  TagRecords t;
  Offer(t, {{1, "<repeat>", "", {{"direction", "forward"}}},
            {2, "<repeat>", "", {{"direction", "forward"}}},
            {2, "<repeat>", "", {{"direction", "backward"}}},
            {3, "<repeat>", "", {{"direction", "backward"}}},
            {3, "<repeat>", "", {}},
            // Written without attributes the element keeps its slash: not a repeat.
            {4, "<repeat>", "", {{"direction", "backward"}}},
            {4, "<repeat/>", "", {}}});
  const auto& m = t.run->measures;
  EXPECT_EQ(m[1].pmxrepeat.view(), " Rl ");
  EXPECT_EQ(m[2].pmxrepeat.view(), " Rr ");
  EXPECT_EQ(m[3].pmxrepeat.view(), "  ");
  EXPECT_EQ(m[4].pmxrepeat.view(), " Rr ");
}

TEST(MeasureProp, EndingsAndTheMeasureThatTakesThem) {
  TagRecords t;
  Offer(t, {{1, "<ending>", "", {{"number", "1"}, {"type", "start"}}},
            {1, "<ending>", "", {{"number", "1"}, {"type", "stop"}}},
            {2, "<ending>", "", {{"number", "2"}, {"type", "start"}}},
            {2, "<ending>", "", {{"number", "2"}, {"type", "discontinue"}}},
            {5, "<ending>", "", {{"number", "1,2"}, {"type", "start"}}},
            {6, "<ending>", "", {{"number", "3"}}},
            {7, "<ending>", "", {{"number", "3"}, {"type", "stop"}}},
            {8, "<ending/>", "", {}}});
  const auto& m = t.run->measures;
  EXPECT_EQ(m[1].pmxending.view(), " V1 ");
  EXPECT_EQ(m[2].pmxending.view(), " V2b ");
  EXPECT_EQ(m[3].pmxending.view(), "Vx ");
  EXPECT_EQ(m[5].pmxending.view(), " V1,2 ");
  EXPECT_EQ(m[6].pmxending.view(), "");
  EXPECT_EQ(m[7].pmxending.view(), "");
  EXPECT_EQ(m[8].pmxending.view(), "");
  EXPECT_EQ(m[9].pmxending.view(), "");
}

TEST(MeasureProp, PartsOverwriteInReadingOrder) {
  // Part 1: discontinue in measure 4, start in measure 5; part 2 has the
  // discontinue only, so measure 5 ends with the discontinue mark.
  TagRecords t;
  Offer(t, {{4, "<ending>", "", {{"number", "1"}, {"type", "discontinue"}}},
            {5, "<ending>", "", {{"number", "3"}, {"type", "start"}}}});
  EXPECT_EQ(t.run->measures[5].pmxending.view(), " V3 ");
  Offer(t, {{4, "<ending>", "", {{"number", "1"}, {"type", "discontinue"}}}});
  EXPECT_EQ(t.run->measures[5].pmxending.view(), "Vx ");
  EXPECT_EQ(t.run->measures[4].pmxending.view(), "");
}

TEST(MeasureProp, EdgesOfTheMeasureStore) {
  TagRecords t;
  // A discontinue in the last measure of the store has no measure to go to.
  Offer(t, {{399, "<ending>", "", {{"number", "1"}, {"type", "discontinue"}}},
            {399, "<repeat>", "", {{"direction", "backward"}}}});
  EXPECT_EQ(t.run->measures[399].pmxending.view(), "");
  EXPECT_EQ(t.run->measures[399].pmxrepeat.view(), " Rr ");

  struct Case {
    std::string_view tag;
    std::string_view between;
    Pairs pairs;
  } beyond[] = {{"<bar-style>", "light-light", {}},
                {"<repeat>", "", {{"direction", "forward"}}},
                {"<ending>", "", {{"number", "1"}, {"type", "start"}}},
                {"<ending>", "", {{"number", "1"}, {"type", "discontinue"}}}};
  for (const auto& c : beyond) {
    TagRecords u;
    const Tag n = u.Add(c.tag, c.between, c.pairs);
    u.Add("</barline>");
    EXPECT_THROW(MeasureProp(*u.run, 400, n), CapacityError) << c.tag;
  }
  // Records that are no barline fragments pass in any measure.
  TagRecords v;
  const Tag other = v.Add("<note>");
  v.Add("</note>");
  MeasureProp(*v.run, 400, other);
}

}  // namespace
}  // namespace fermino
