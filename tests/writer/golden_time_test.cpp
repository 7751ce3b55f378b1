// Whole conversions where the time of notes and measures is read from less
// usual MusicXML: composite meters (3+2 eighths in the first attributes,
// 2+2+3 in a later block, kept in the measure after it), the output file
// compared byte for byte with one worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

TEST(GoldenTime, WholeOutputFiles) {
  for (const char* name : {"composite_meter"}) {
    const std::string base = std::string("golden_time/") + name;
    testing::ExpectOutputFile(base + ".xml", "", base + ".pmx");
  }
}

}  // namespace
}  // namespace fermino
