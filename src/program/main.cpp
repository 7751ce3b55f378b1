// fermino: converts one MusicXML file into one PMX file.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "program/command_line.h"
#include "frame/console.h"

namespace {

// The directory of the running program, for input files given by bare name.
std::string ProgramDir(const char* argv0) {
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(argv0);
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The conversion's memory is left to the system at the end, except where a
// leak checker watches the program.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEndsProcess = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kEndsProcess = false;
#else
constexpr bool kEndsProcess = true;
#endif
#else
constexpr bool kEndsProcess = true;
#endif

}  // namespace

int main(int argc, char** argv) {
  // The process command line as one text: the program path (quoted when it
  // holds a blank) and the arguments joined by single blanks.
  std::string line = argc > 0 ? argv[0] : "fermino";
  if (line.find(' ') != std::string::npos) line = "\"" + line + "\"";
  for (int i = 1; i < argc; ++i) {
    line += ' ';
    line += argv[i];
  }
  fermino::Console con(stdout);
  const int status = fermino::RunProgram(con, line, ProgramDir(argc > 0 ? argv[0] : ""), kEndsProcess);
  con.String("\n");
  con.Flush();
  return status;
}
