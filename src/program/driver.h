// The conversion driver: every pass in its fixed order.
#pragma once

#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// Runs one conversion from the input file to the output file. Returns the
// exit status: 0 done, 1 input missing or a file that cannot be written.
int InOut(Run& run, Text<128> infilename, Text<128> outfilename);

}  // namespace fermino
