// Whole conversions: the console lines of the analysis passes in the
// driver's order, and refusals that end a conversion.
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace fermino {
namespace {

using testing::Exists;
using testing::Fixture;
using testing::ReadFile;
using testing::RunFermino;
using testing::ScratchDir;
using testing::WriteFile;

// The console from the direction count to the upbeat's progress line.
std::string AnalysisLines(const std::string& console) {
  // If either marker is missing the whole console comes back, so the failed comparison shows what
  // was printed.
  const size_t from = console.find("\n maximum directionnumber");
  const size_t to = console.find("7: Pickup done!");
  if (from == std::string::npos || to == std::string::npos) return console;
  // 15 is the length of "7: Pickup done!", which keeps the end marker in the result.
  return console.substr(from, to + 15 - from);
}

TEST(AnalysisConsole, PianoScoreInDriverOrder) {
  ScratchDir dir;
  const auto o = RunFermino(Fixture("analysis/piano.xml") + " " + dir.File("piano.pmx"));
  EXPECT_EQ(o.status, 0);
  // Compares the full text, so order and column widths count too. The numbers agree: 4 quarter
  // beats at 2 divisions make 8, the duration of measure 1, hence a pickup of 0.
  EXPECT_EQ(AnalysisLines(o.console),
            "\n maximum directionnumber :     1"
            "\n3:Allstaves done!"
            "\natt. symbol :****************common"
            "\n------    1    1G|    2"
            "\n------    1    2F|    4"
            "\n4:ControlProp done!"
            "\nEnrich2\n"
            "\n5: Enrich done!"
            "\n6 : Voicing done!"
            "\n*************** voices per measure and  instrument (part/staff) \n"
            "\n PROCEDURE Pickup : "
            "\nDuration of 1st measure :     8"
            "\nbeats, beattype and divisions :     4    4    2"
            "\nPickup :     0    8"
            "\n7: Pickup done!");
}

// Option v adds the table per instrument and the rows under the heading per measure, which stands
// empty without it. The row "0    2{ 1, 2}    2|" reads index 0, measure 2, voices 1 and 2, two
// voices; the first table holds the union over the measures.
TEST(AnalysisConsole, VoiceListingsWithOptionV) {
  ScratchDir dir;
  const auto o = RunFermino(Fixture("analysis/piano.xml") + " " + dir.File("piano.pmx") + " v");
  EXPECT_EQ(o.status, 0);
  const std::string lines = AnalysisLines(o.console);
  const std::string census =
      "\n6 : Voicing done!"
      "\n*************** voices per instrument (part/staff) "
      "\nnostaves    2"
      "\n    0{ 1, 2}    2|    1    2"
      "\n    1{ 5}    1|    5"
      "\n*************** voices per measure and  instrument (part/staff) \n"
      "\n    0    1{ 1}    1|    1"
      "\n    0    2{ 1, 2}    2|    1    2"
      "\n    0    3{ 1}    1|    1"
      "\n    1    1{ 5}    1|    5"
      "\n    1    2{ 5}    1|    5"
      "\n    1    3{ 5}    1|    5"
      "\n PROCEDURE Pickup : ";
  // Searches for the block instead of comparing everything, so other lines in the excerpt may
  // change freely.
  EXPECT_NE(lines.find(census), std::string::npos) << lines;
}

TEST(AnalysisConsole, RefusalEndsTheConversionWithoutOutput) {
  ScratchDir dir;
  std::string xml = ReadFile(Fixture("analysis/upbeat.xml"));
  // Replaces only the first voice element, whose text is 16 characters long; 40 lies above the
  // limit of 31.
  xml.replace(xml.find("<voice>1</voice>"), 16, "<voice>40</voice>");
  WriteFile(dir.File("bad.xml"), xml);
  const auto o = RunFermino(dir.File("bad.xml") + " " + dir.File("bad.pmx"));
  EXPECT_EQ(o.status, 2);
  // The message must be the last output and follow directly on the Enrich line, which places the
  // refusal before voicing is reported done.
  EXPECT_TRUE(
      o.console.ends_with("\n5: Enrich done!\nvoice number 40 in measure 1 of part 1 "
                          "(voice numbers 1..31)\n"))
      << o.console;
  // A refused conversion must not leave even an empty output file.
  EXPECT_FALSE(Exists(dir.File("bad.pmx")));
}

}  // namespace
}  // namespace fermino
