// Whole conversions where the time of notes and measures is read from less
// usual MusicXML: composite meters (3+2 eighths in the first attributes,
// 2+2+3 in a later block, kept in the measure after it) and tuplets of one
// note (a tuplet started and stopped on the same note, with and without
// tuplet numbers, beside an ordinary triplet), each output file compared
// byte for byte with one worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"

namespace fermino {
namespace {

TEST(GoldenTime, WholeOutputFiles) {
  for (const char* name : {"composite_meter", "one_note_tuplet"}) {
    const std::string base = std::string("golden_time/") + name;
    testing::ExpectOutputFile(base + ".xml", "", base + ".pmx");
  }
}

}  // namespace
}  // namespace fermino
