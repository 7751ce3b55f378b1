// Test support: whole conversions in memory, scratch folders and fixtures.
#pragma once

#include <set>
#include <string>

namespace fermino::testing {

// A fresh empty folder under the system's temporary directory, removed when
// the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The result of one program run.
struct Outcome {
  int status = 0;
  std::string console;
};

// Runs the program on a command line of arguments (without the program
// path), console into a string.
// (in program.cpp)
Outcome RunFermino(const std::string& arguments);

// Whole file contents, and whether a file exists.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// The names of the entries of a folder.
std::set<std::string> Listing(const std::string& folder);

// A fixture under tests/fixtures.
std::string Fixture(const std::string& name);

}  // namespace fermino::testing
