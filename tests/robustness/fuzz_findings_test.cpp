// Inputs the conversion fuzzer found (tests/fixtures/robustness): each must
// convert or be refused in order, with the options its last byte picks, as
// in the fuzzer. Under the sanitizer build a report fails the test too.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "fuzz/conversion_check.h"
#include "support/harness.h"

namespace fermino::testing {
namespace {

class FuzzFinding : public ::testing::TestWithParam<std::string> {};

TEST_P(FuzzFinding, EndsInOrder) {
  ScratchDir dir;
  const std::string bytes = ReadFile(Fixture("robustness/" + GetParam()));
  ASSERT_FALSE(bytes.empty()) << GetParam();
  const auto c = fuzzing::ConvertInScratch(dir.path(), bytes);
  EXPECT_EQ(c.fault, "") << "options " << fuzzing::OptionsOf(bytes) << "\n" << c.console;
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  for (char ch : info.param.substr(0, info.param.rfind('.'))) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// Mended findings.
//   first_attributes_end_inside_clef: the input ends inside a clef of the
//   first attributes.
INSTANTIATE_TEST_SUITE_P(Mended, FuzzFinding, ::testing::Values("first_attributes_end_inside_clef.xml"),
                         CaseName);

}  // namespace
}  // namespace fermino::testing
