// The lyrics verse file.
#pragma once

#include "frame/run.h"

namespace fermino {

// Writes "songtext.txt" into the output file's directory: every linear
// staff's verses 1..nstr, CR LF line ends and a lone LF before each verse.
// Returns false, after one console line, when the file cannot be created.
bool writetext(Run& run);

}  // namespace fermino
