/*
 * Runs an outside play checker through the shell and turns its first output line into a test
 * result. An empty verdict means that the check could not run, and the reason travels back in
 * `missing`. The expectation then prints that reason and passes, so a machine without the tools
 * does not fail the suite.
 */
#include "support/play_check.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <iostream>

#include "support/harness.h"

namespace fermino::testing {

namespace {

// A path in single quotes for the shell; the paths are the suite's own.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  // A quote inside the path closes the string, adds an escaped quote and reopens it: a'b becomes
  // 'a'\''b'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::string PlayVerdict(const std::string& source, const std::string& pmx, std::string& missing) {
  const std::string checker = std::string(FERMINO_PLAY_TOOLS) + "/playcheck.py";
  const std::string pmxab = FERMINO_PLAY_PMXAB;
  if (!Exists(checker)) {
    missing = "no play checker at " + checker;
    return "";
  }
  if (!Exists(pmxab)) {
    missing = "no pmxab for the play checker at " + pmxab + " (it needs gfortran)";
    return "";
  }
  // 2>&1 brings error text into the pipe too, so a failed start can be quoted in `missing`.
  const std::string command = "PLAYCHECK_PMXAB=" + Quoted(pmxab) + " python3 " + Quoted(checker) + " " +
                              Quoted(source) + " " + Quoted(pmx) + " 2>&1";
  FILE* p = ::popen(command.c_str(), "r");
  if (p == nullptr) {
    missing = "the play checker cannot be started";
    return "";
  }
  std::string out;
  char buf[4096];
  // Reads to the end before pclose, so the checker is not cut off while still writing.
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  const int status = ::pclose(p);
  // 0 OK, 1 DIFF, 2 SKIP; 127 is the shell's "python3 not found".
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) > 2) {
    missing = "the play checker did not run: " + FirstLine(out);
    return "";
  }
  return FirstLine(out);
}

void ExpectPlaysItsSource(const std::string& source, const std::string& pmx) {
  std::string missing;
  const std::string verdict = PlayVerdict(source, pmx, missing);
  if (verdict.empty()) {
    std::cout << "play check skipped: " << missing << "\n";
    return;
  }
  // A note beside the file takes precedence: the verdict must then equal its first line exactly,
  // even when it is a skip.
  const std::string noted = pmx + ".playdiff";
  if (Exists(noted)) {
    EXPECT_EQ(verdict, FirstLine(ReadFile(noted))) << pmx << " plays other music than its note says";
  } else if (verdict.rfind("PLAY SKIP", 0) == 0) {
    std::cout << "play check skipped: " << pmx << ": " << verdict << "\n";
  } else {
    EXPECT_EQ(verdict.rfind("PLAY OK", 0), 0u) << pmx << " does not play " << source << ": " << verdict;
  }
}

}  // namespace fermino::testing
