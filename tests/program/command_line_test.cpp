// The command line: tokens, option letters, the measure limit and the
// console lines that echo them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "frame/errors.h"
#include "support/harness.h"

namespace fermino {
namespace {

// Blanks and commas separate tokens, and a run of them counts as one separator. Quotes are
// stripped, and asking on past the end of the line gives empty tokens.
TEST(CommandLine, FindTokenSeparators) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
  } cases[] = {
      {"prog a.xml b.pmx", {"prog", "a.xml", "b.pmx", ""}},
      {"prog a.xml,b.pmx", {"prog", "a.xml", "b.pmx", ""}},
      {"prog  \"a.xml\" ,, b.pmx  ", {"prog", "a.xml", "b.pmx", "", ""}},
      {"prog", {"prog", "", ""}},
      {"", {"", ""}},
  };
  for (const auto& c : cases) {
    // FindToken moves pos past the token it returns, so one pos must serve all calls on a line, in
    // order.
    int32_t pos = 0;
    for (const auto& want : c.tokens) {
      std::string t;
      FindToken(c.line, t, pos);
      EXPECT_EQ(t, want) << c.line;
    }
  }
}

// Each test gets a fresh console and run. The console is declared first because members are built
// in that order and the run is constructed from it.
struct OptionsFixture : ::testing::Test {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  // Filenames reads the line from the run and fills in the file names, the option set and the
  // measure limit, echoing them on the console that the tests compare.
  void Parse(const char* line) {
    run->comline = line;
    Filenames(*run, run->comline, run->in, run->out, run->outputcont);
  }
};

TEST_F(OptionsFixture, OptionLineAndLimit) {
  Parse("fermino score.xml out/x.pmx pl 20");
  // The letters are echoed in capitals, followed by the number of each option set, five wide: P is
  // 0 and L is 4. The limit is padded to six places.
  EXPECT_EQ(con.text(),
            "\nscore.xml\nout/x.pmx\noutputcontrol : PL    0|    4|\nupper limit of measures :    20");
  EXPECT_TRUE(run->Option(kOptionP));
  EXPECT_TRUE(run->Option(kOptionL));
  EXPECT_FALSE(run->voutput);
  EXPECT_EQ(run->uptomeasure, 20);
  EXPECT_EQ(run->in.view(), "score.xml");
  EXPECT_EQ(run->out.view(), "out/x.pmx");
}

TEST_F(OptionsFixture, EveryLetterAndUnknownCharacters) {
  Parse("fermino a b pdvalstgx1?v 12x");
  // The nine letters set bits 0 to 8, which makes 0x1FF. The second v adds no bit, while "1" and
  // "?" each bring one "not implemented" message and do not stop the parsing. The limit "12x" is
  // read up to its first non-digit.
  EXPECT_EQ(run->outputset, 0x1FFu);
  EXPECT_TRUE(run->voutput);
  EXPECT_EQ(run->uptomeasure, 12);
  EXPECT_NE(con.text().find("outputcontrol : PDVALSTGX1?V option not implemented. option not implemented."
                            "    0|    1|    2|    3|    4|    5|    6|    7|    8|"),
            std::string::npos)
      << con.text();
}

TEST_F(OptionsFixture, NoOptionsNoLimit) {
  Parse("fermino a.xml out/b.pmx");
  EXPECT_EQ(con.text(), "\na.xml\nout/b.pmx\noutputcontrol : \nupper limit of measures :     0");
  EXPECT_EQ(run->outputset, 0u);
  EXPECT_EQ(run->uptomeasure, 0);
}

TEST_F(OptionsFixture, NegativeLimitStays) {
  // The sign survives the parsing: a negative limit is neither refused nor turned into 0.
  Parse("fermino a b x -3");
  EXPECT_EQ(run->uptomeasure, -3);
}

TEST_F(OptionsFixture, QuotedProgramPathIsOneToken) {
  // The quotes keep the blank inside the first token. Split at that blank, "tools/fermino" would
  // move into the place of the input name and shift every later token.
  Parse("\"/opt/my tools/fermino\" in.xml out/o.pmx");
  EXPECT_EQ(run->in.view(), "in.xml");
  EXPECT_EQ(run->out.view(), "out/o.pmx");
}

TEST_F(OptionsFixture, TokensBeyondTheirTextsAreRefused) {
  // Here an overlong token throws and is not cut the way Append cuts. The three lines overrun the
  // input name with 128 characters, then the options and the measure limit with 16 each.
  EXPECT_THROW(Parse(("fermino " + std::string(128, 'i') + " o/x.pmx").c_str()), CapacityError);
  EXPECT_THROW(Parse("fermino a o/x.pmx pdvalstgxpdvalst"), CapacityError);
  EXPECT_THROW(Parse("fermino a o/x.pmx p 1234567890123456"), CapacityError);
}

TEST_F(OptionsFixture, Stripfilename) {
  Text<64> prefix;
  // Slash and backslash both count as separators, and the prefix runs through the last of either
  // kind. The console shows the name and then the prefix.
  Stripfilename(*run, "dir/sub\\x.pmx", prefix);
  EXPECT_EQ(prefix.view(), "dir/sub\\");
  EXPECT_EQ(con.text(), "\ndir/sub\\x.pmx\ndir/sub\\");
  // A name without a separator must empty the prefix left by the call before.
  Stripfilename(*run, "x.pmx", prefix);
  EXPECT_EQ(prefix.view(), "");
  // The prefix would need 71 characters, more than the 63 a Text<64> holds.
  EXPECT_THROW(Stripfilename(*run, std::string(70, 'd') + "/x.pmx", prefix), CapacityError);
}

TEST(Program, MissingInput) {
  testing::ScratchDir dir;
  // Nothing runs after the name, not even the verse file or the statistics.
  for (const std::string options : {"", " la"}) {
    const auto o = testing::RunFermino(dir.File("missing.xml") + " " + dir.File("x.pmx") + options);
    EXPECT_EQ(o.status, 1);
    const std::string tail = "\nThis is FERMINO.EXE Version 14.\n" + dir.File("missing.xml") + " fi is invalid";
    // Without this check a console shorter than the tail would make the unsigned subtraction below
    // wrap around, and substr would throw.
    ASSERT_GE(o.console.size(), tail.size());
    EXPECT_EQ(o.console.substr(o.console.size() - tail.size()), tail) << options;
    EXPECT_EQ(o.console.rfind("fermino: MusicXML to PMX converter\nfermino ", 0), 0u);
    EXPECT_FALSE(testing::Exists(dir.File("x.pmx")));
    EXPECT_FALSE(testing::Exists(dir.File("songtext.txt")));
  }
}

// Without the two file names, or asked for help in place of the input, the
// program shows its usage after the banner, exit 2, and touches no file.
TEST(Program, UsageWithoutTwoFileNamesOrOnAskingForHelp) {
  testing::ScratchDir dir;
  const std::string usage =
      "fermino: MusicXML to PMX converter\n"
      "usage: fermino INPUT OUTPUT [OPTIONS] [MEASURES]\n"
      "OPTIONS: one token of the letters P D V A L S T G X, in any case (README.md says what each does)";
  // This input exists, so when it is passed alone the status 2 comes from the missing output name.
  const std::string in = testing::Fixture("scores/hello.xml");
  for (const std::string& arguments :
       std::vector<std::string>{"", "  ,, ", in, "--help", "-h", "--help " + dir.File("x.pmx"),
                                "-h " + dir.File("x.pmx") + " pl"}) {
    const auto o = testing::RunFermino(arguments);
    EXPECT_EQ(o.status, 2) << arguments;
    // The whole console is compared, so even an echo of the command line after the usage would
    // fail the test.
    EXPECT_EQ(o.console, usage) << arguments;
    EXPECT_TRUE(testing::Listing(dir.path()).empty()) << arguments;
  }
}

TEST(Program, OverlongCommandLineIsRefused) {
  // The 300 letters alone exceed the limit of 254, whatever is put before them.
  const auto o = testing::RunFermino(std::string(300, 'a'));
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.console.find("command line longer than 254 characters"), std::string::npos);
}

}  // namespace
}  // namespace fermino
