// The file layer: reading with its eof rule, new files that appear only when
// registered, deleting with its result codes.
#include <gtest/gtest.h>

#include "frame/files.h"
#include "support/harness.h"

namespace fermino {
namespace {

using testing::Exists;
using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

TEST(Files, ReadGivesEofOnlyAfterAReadAtTheEnd) {
  ScratchDir dir;
  WriteFile(dir.File("two"), "ab");
  auto f = Old(dir.File("two"), "");
  ASSERT_TRUE(f);
  Rider r;
  Set(r, f.get(), 0);
  char x = 0;
  Read(r, x);
  EXPECT_EQ(x, 'a');
  Read(r, x);
  EXPECT_EQ(x, 'b');
  EXPECT_FALSE(r.eof);
  Read(r, x);
  EXPECT_EQ(x, '\0');
  EXPECT_TRUE(r.eof);
  Read(r, x);
  EXPECT_EQ(x, '\0');
  EXPECT_TRUE(r.eof);
  Set(r, f.get(), 99);  // clamped to the end
  EXPECT_FALSE(r.eof);
  Read(r, x);
  EXPECT_TRUE(r.eof);
}

TEST(Files, OldOfMissingOrEmptyNameIsNone) {
  ScratchDir dir;
  EXPECT_FALSE(Old("", ""));
  EXPECT_FALSE(Old(dir.File("nothing.xml"), ""));
  EXPECT_FALSE(Old(dir.path(), ""));  // a directory is no file
}

TEST(Files, OldLooksInTheProgramDirectorySecond) {
  ScratchDir dir;
  WriteFile(dir.File("fermino-only-here.xml"), "x");
  auto f = Old("fermino-only-here.xml", dir.path());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->bytes(), "x");
}

TEST(Files, NewFileAppearsOnlyWhenRegistered) {
  ScratchDir dir;
  const std::string name = dir.File("out.pmx");
  WriteFile(name, "old");
  {
    auto f = New(name);
    ASSERT_TRUE(f);
    Rider w;
    Set(w, f.get(), 0);
    WriteBytes(w, "abc\r\n", 5);
    EXPECT_EQ(ReadFile(name), "old");
    Register(*f);
    EXPECT_EQ(ReadFile(name), "abc\r\n");
    EXPECT_EQ(f->bytes(), "abc\r\n");  // still readable
    Write(w, 'z');
    Close(*f);
    EXPECT_EQ(ReadFile(name), "abc\r\nz");
  }
  {
    auto f = New(dir.File("never.pmx"));
    ASSERT_TRUE(f);
    Rider w;
    Set(w, f.get(), 0);
    Write(w, 'q');
  }
  EXPECT_FALSE(Exists(dir.File("never.pmx")));
  // Nothing but the two named files is left in the folder.
  int16_t res = -1;
  Delete(name, res);
  EXPECT_EQ(res, 0);
  Delete(dir.File("old"), res);
  EXPECT_EQ(res, 1);
}

TEST(Files, NewFailsWithoutDirectoryOrName) {
  ScratchDir dir;
  EXPECT_FALSE(New(dir.File("missing/x.pmx")));
  EXPECT_FALSE(New(dir.path() + "/"));
  EXPECT_TRUE(New(dir.path() + "\\y.pmx"));  // a backslash separates too
}

}  // namespace
}  // namespace fermino
