// The command line: file names, option letters and the measure limit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// TRUE for the blank, the double quote and the comma.
bool IsSep(char c);

// Copies the token at or after pos into t and leaves pos after it. A token
// that does not fit into t is refused; what names the token in the message.
void FindToken(std::string_view s, std::string& t, int32_t& pos);

// Cuts the command line into input name, output name, option letters and
// measure limit, and sets the options.
void Filenames(Run& run, std::string_view comline, Text<128>& infilename, Text<128>& outfilename,
               Text<16>& outputcontrol);

// Sets the option bits of run.outputcont and writes them.
void SetOutput(Run& run);
void OutSet(Run& run, SmallSet s);

// sout := the directory prefix of sin, with its separator.
void Stripfilename(Run& run, std::string_view sin, Text<64>& sout);

// Banner, command line, options, then the conversion. Returns the exit status.
int commandX(Run& run);

// One whole program run on a command line (the program path and the
// arguments joined by blanks): console to con, exit status returned.
// With endsProcess the conversion's memory is left to the system, which takes
// it back at once when the process ends right after; freeing it piece by
// piece would only cost time.
int RunProgram(Console& con, const std::string& commandLine, const std::string& programDir,
               bool endsProcess = false);

}  // namespace fermino
