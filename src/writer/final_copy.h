// The final copy of the intermediate file into the output file.
#pragma once

#include <cstdint>

#include "frame/files.h"
#include "frame/run.h"

namespace fermino {

// Copies the whole intermediate file into the output file, both from their
// first byte: the platform's 8-bit letters 80X..96X become their
// ISO 8859-1 codes (every other byte stays), every run of blanks becomes one
// blank, and a line is broken (CR LF inserted) after the first blank that is
// written as its 101st or a later byte.
void Copywo(Run& run, File& from, File& to);

}  // namespace fermino
