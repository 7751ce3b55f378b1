// The verse file: staves and verses in order, CR LF line ends with a lone
// LF before each verse, underscores left out, lines broken before a blank
// past column 80, and a file that cannot be created.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "frame/console.h"
#include "frame/run.h"
#include "support/harness.h"
#include "writer/verse_file.h"

namespace fermino {
namespace {

using testing::Fixture;
using testing::ReadFile;
using testing::RunFermino;
using testing::ScratchDir;

struct Verses {
  Console con;
  std::unique_ptr<fermino::Run> run = std::make_unique<fermino::Run>(con);
  ScratchDir dir;

  explicit Verses(int32_t staves) {
    run->nostaves = staves;
    run->sout = dir.path() + "/";
  }
  void Set(int32_t ps, int32_t verse, const std::string& text) {
    run->verses[ps][verse] = text;
    run->nstr[ps] = std::max(run->nstr[ps], verse);
  }
  std::string File() {
    EXPECT_TRUE(writetext(*run));
    return ReadFile(dir.File("songtext.txt"));
  }
};

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(VerseFile, StavesAndVersesInOrder) {
  Verses v(2);
  v.Set(0, 1, "Hal-lo du ");
  v.Set(0, 2, "Sec-ond ");
  EXPECT_EQ(v.File(), "\n1|1Hal-lo du \r\n\n1|2Sec-ond \r\n\r\n\r\n");
  EXPECT_EQ(v.con.text(), "\nStorage for verses : " + v.dir.path() + "/songtext.txt");
}

TEST(VerseFile, EmptyVersesAndStaves) {
  {
    Verses v(3);  // no lyrics at all
    EXPECT_EQ(v.File(), "\r\n\r\n\r\n");
  }
  {
    Verses v(2);  // verse 2 empty, staff 2 with verse 1 only
    v.Set(0, 1, "a ");
    v.Set(0, 3, "c ");
    v.Set(1, 1, "b ");
    EXPECT_EQ(v.File(), "\n1|1a \r\n\r\n\n1|3c \r\n\r\n\n2|1b \r\n\r\n");
  }
  {
    Verses v(2);  // verse 0 is collected but never written
    v.Set(0, 0, "zero ");
    EXPECT_EQ(v.File(), "\r\n\r\n");
  }
}

TEST(VerseFile, StavesBeyondTheVerseStoreHaveNoVerses) {
  Verses v(10);
  v.Set(7, 1, "last ");
  EXPECT_EQ(v.File(), Repeat("\r\n", 7) + "\n8|1last \r\n\r\n" + Repeat("\r\n", 2));
}

TEST(VerseFile, VerseTextLayout) {
  const std::string a80(80, 'a');
  const std::string a79(79, 'a');
  struct Case {
    const char* what;
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"underscores are left out", "Ky_ri-e e_lei-son ", "Kyri-e elei-son "},
      {"nine-letter words: break after the ninth, when the column reaches 81",
       Repeat("abcdefghi ", 10), Repeat("abcdefghi ", 8) + "abcdefghi\r\n abcdefghi "},
      {"a long word is never split", std::string(85, 'w') + " x", std::string(85, 'w') + "\r\n x"},
      {"80 characters taken: no break yet", a80 + " x y", a80 + " x\r\n y"},
      {"underscores count in the column", "_" + a80 + " x", a80 + "\r\n x"},
      {"a second blank in a row is taken and counted", a79 + "  x y", a79 + "  x\r\n y"},
      {"a single blank after a word is not counted", a79 + " x y", a79 + " x y"},
      {"a leading blank is written and counted", " " + a80 + " x", " " + a80 + "\r\n x"},
  };
  for (const Case& c : cases) {
    Verses v(1);
    v.Set(0, 1, c.text);
    EXPECT_EQ(v.File(), "\n1|1" + c.written + "\r\n\r\n") << c.what;
  }
}

TEST(VerseFile, NameIsCutTo63Characters) {
  ScratchDir base;
  // A directory prefix of 55 characters leaves room for "songtext".
  std::string prefix = base.path() + "/";
  ASSERT_LT(prefix.size(), 54u);
  const std::string sub(54 - prefix.size(), 'd');
  std::filesystem::create_directory(prefix + sub);
  prefix += sub + "/";
  ASSERT_EQ(prefix.size(), 55u);
  Console con;
  auto run = std::make_unique<fermino::Run>(con);
  run->nostaves = 1;
  run->sout = prefix;
  EXPECT_TRUE(writetext(*run));
  EXPECT_EQ(ReadFile(prefix + "songtext"), "\r\n");
}

TEST(VerseFile, FileThatCannotBeCreated) {
  {
    Verses v(1);
    v.run->sout = v.dir.path() + "/missing/";
    const std::string name = v.dir.path() + "/missing/songtext.txt";
    EXPECT_FALSE(writetext(*v.run));
    EXPECT_EQ(v.con.text(), "\nStorage for verses : " + name + "\ncannot write " + name);
  }
  {
    Verses v(1);  // a directory already bears the name
    std::filesystem::create_directory(v.dir.File("songtext.txt"));
    EXPECT_FALSE(writetext(*v.run));
    EXPECT_NE(v.con.text().find("\ncannot write " + v.dir.File("songtext.txt")), std::string::npos);
    EXPECT_EQ(v.con.text().find('\n', 1), v.con.text().rfind('\n'));  // one line after the first
    EXPECT_TRUE(std::filesystem::is_directory(v.dir.File("songtext.txt")));
  }
}

// Lyrics of two parts in three verses, converted with option L.
TEST(VerseFile, ConversionWithLyrics) {
  ScratchDir dir;
  const auto o = RunFermino(Fixture("notetoken/lyrics.xml") + " " + dir.File("song.pmx") + " L");
  EXPECT_EQ(o.status, 0) << o.console;
  EXPECT_EQ(ReadFile(dir.File("songtext.txt")), ReadFile(Fixture("notetoken/songtext.txt")));
  EXPECT_NE(o.console.find(" PMX registered\nStorage for verses : " + dir.File("songtext.txt")),
            std::string::npos);
}

// Without the output directory neither the PMX file nor the verse file can be
// written: the verse file's line, then the tag statistics, and exit 1.
TEST(VerseFile, ConversionIntoAMissingDirectory) {
  ScratchDir dir;
  const std::string out = dir.path() + "/missing/out.pmx";
  const auto o = RunFermino(Fixture("scores/hello.xml") + " " + out + " la");
  EXPECT_EQ(o.status, 1);
  const std::string verses = "\nStorage for verses : " + dir.path() + "/missing/songtext.txt" +
                             "\ncannot write " + dir.path() + "/missing/songtext.txt\n";
  const auto at = o.console.find(verses);
  ASSERT_NE(at, std::string::npos) << o.console;
  EXPECT_LT(o.console.find(" not available."), at);
  EXPECT_EQ(o.console.find("\n===============================================\n Sorted List of Tags ", at),
            at + verses.size() - 1);
}

// The PMX file is registered before the verse file fails: it stays, exit 1.
TEST(VerseFile, ConversionWhoseVerseFileFails) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("songtext.txt"));
  const auto o = RunFermino(Fixture("scores/hello.xml") + " " + dir.File("out.pmx") + " l");
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(testing::Exists(dir.File("out.pmx")));
  const auto at = o.console.find(" PMX registered\nStorage for verses : " + dir.File("songtext.txt") +
                                 "\ncannot write " + dir.File("songtext.txt"));
  EXPECT_NE(at, std::string::npos) << o.console;
}

}  // namespace
}  // namespace fermino
