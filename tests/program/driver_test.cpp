// The conversion driver: its progress lines in order, the life of the
// intermediate file, and the runs that end early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace fermino {
namespace {

using testing::Exists;
using testing::Fixture;
using testing::Listing;
using testing::ReadFile;
using testing::RunFermino;
using testing::ScratchDir;
using testing::WriteFile;

// Each text found in s after the one before it.
::testing::AssertionResult InOrder(const std::string& s, const std::vector<std::string>& texts) {
  // The search for each text starts where the last match ended. A text listed twice therefore
  // needs two separate occurrences, while other output may stand between the matches.
  size_t pos = 0;
  for (const auto& t : texts) {
    const auto found = s.find(t, pos);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "missing or out of order: \"" << t << "\" in\n" << s;
    }
    pos = found + t.size();
  }
  return ::testing::AssertionSuccess();
}

TEST(Driver, ProgressLinesInOrderAndIntermediateFileRemoved) {
  ScratchDir dir;
  const std::string out = dir.File("x.pmx");
  // Files are planted under both names the run uses, so the checks below show that the output is
  // replaced and that a stale intermediate file neither blocks the run nor survives it.
  WriteFile(out, "old output");
  WriteFile(out + "prep", "stale intermediate");
  const auto o = RunFermino(Fixture("scores/hello.xml") + " " + out + " pl 20");
  ASSERT_EQ(o.status, 0) << o.console;
  // The options "pl" turn up as numbers 0 and 4, and the limit as 20. Only presence and order are
  // checked here, so lines between these texts are free to change.
  EXPECT_TRUE(InOrder(o.console, {
      "fermino: MusicXML to PMX converter\nfermino ",
      "\noutputcontrol : PL    0|    4|\nupper limit of measures :    20\n" + out + "\n" + dir.path() + "/",
      "\nThis is FERMINO.EXE Version 14.\n" + Fixture("scores/hello.xml") + "\n",
      "\nmaxpart    1\nmaxmeasure    1\nmaxdir    0\n\n maximum directionnumber :     0",
      "\n3:Allstaves done!", "\n4:ControlProp done!", "\n5: Enrich done!", "\n6 : Voicing done!",
      "\n*************** voices per measure and  instrument (part/staff) \n",
      "\n7: Pickup done!", "\n nach ControlData\n8:ControlData done!", "\n9: progress done!",
      "\n 10:  EnumerateTags done!\nnach enumerate \nlist all direction-Types",
      "\n11: nach WritePMX", "\n intermediate data deleted", "\n PMX registered"}));
  EXPECT_NE(ReadFile(out), "old output");
  // Without options the run ends with the copy's lines.
  const auto plain = RunFermino(Fixture("scores/hello.xml") + " " + out);
  // This run writes over the output of the first one, so the existing file is no obstacle.
  ASSERT_EQ(plain.status, 0) << plain.console;
  const std::string tail = "\n11: nach WritePMX\n intermediate data deleted\n PMX registered";
  ASSERT_GE(plain.console.size(), tail.size());
  // Unlike the ordered search above, this compares the exact end of the console: nothing may come
  // between these three lines or after them.
  EXPECT_EQ(plain.console.substr(plain.console.size() - tail.size()), tail);
  // Searching backwards from position 0 can match only at the start, so the output must begin with
  // this line, CR LF included.
  EXPECT_EQ(ReadFile(out).rfind("---\r\n", 0), 0u);
  EXPECT_FALSE(Exists(out + "prep"));
}

TEST(Driver, OutputFolderThatDoesNotExist) {
  ScratchDir dir;
  const std::string in = Fixture("scores/hello.xml");
  // The input is readable and only the output folder is missing, yet the message still calls the
  // input not available.
  const auto o = RunFermino(in + " " + dir.File("nowhere/x.pmx"));
  EXPECT_EQ(o.status, 1);
  // The first line names the input; the next one the file that could not
  // be made, and why.
  const std::string tail = "\nInputfile" + in + " not available.\ncannot create " +
                           dir.File("nowhere/x.pmxprep") + ": No such file or directory";
  ASSERT_GE(o.console.size(), tail.size()) << o.console;
  EXPECT_EQ(o.console.substr(o.console.size() - tail.size()), tail);
  // The run must not create the missing folder, nor leave anything else in the scratch folder.
  EXPECT_FALSE(Exists(dir.File("nowhere")));
  EXPECT_TRUE(Listing(dir.path()).empty());
}

TEST(Driver, StatisticsStillRunWhenTheIntermediateFileCannotBeCreated) {
  ScratchDir dir;
  // The option "a" asks for the tag statistics. They need only the input, so they are still
  // printed, but the status stays 1.
  const auto o = RunFermino(Fixture("scores/hello.xml") + " " + dir.File("nowhere/x.pmx") + " a");
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(InOrder(o.console, {" not available.", " Sorted List of Tags ", "\n<note>    3"}));
}

TEST(Driver, RefusedInputLeavesNoFiles) {
  ScratchDir dir;
  const std::string in = dir.File("empty.xml");
  // The file has its two header lines and no element after them, which is refused with status 2.
  WriteFile(in, "<?xml version=\"1.0\"?>\n<!DOCTYPE x>\n");
  const std::string out = dir.File("x.pmx");
  // The planted text shows that a refused run leaves an earlier output untouched.
  WriteFile(out, "keep me");
  const auto o = RunFermino(in + " " + out);
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.console.find("\nno MusicXML content"), std::string::npos) << o.console;
  EXPECT_EQ(ReadFile(out), "keep me");
  EXPECT_FALSE(Exists(out + "prep"));
}

TEST(Driver, OutputNameWithoutNamePartIsRefused) {
  ScratchDir dir;
  // The name ends in a separator of either kind, so nothing is left to name the file.
  for (const std::string& out : {dir.path() + "/", dir.path() + "\\"}) {
    const auto o = RunFermino(Fixture("scores/hello.xml") + " " + out);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.console.find("\nno output file name given"), std::string::npos) << o.console;
    // The intermediate name is the output name plus "prep", so an empty name part would give a
    // file called just "prep" in the folder.
    EXPECT_FALSE(Exists(dir.path() + "/prep"));
  }
}

TEST(Driver, LongOutputNameKeepsTheWholeSuffix) {
  ScratchDir dir;
  // 60 characters and more: the intermediate name is still the name + "prep".
  const std::string out = dir.File(std::string(70, 'n') + ".pmx");
  const auto o = RunFermino(Fixture("scores/hello.xml") + " " + out);
  // If the suffix were cut off a long name, the intermediate file and the output could share one
  // name, so success and both file checks are needed together.
  ASSERT_EQ(o.status, 0) << o.console;
  EXPECT_TRUE(Exists(out));
  EXPECT_FALSE(Exists(out + "prep"));
}

}  // namespace
}  // namespace fermino
