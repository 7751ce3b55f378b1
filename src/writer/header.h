// The PMX header.
#pragma once

#include "frame/files.h"
#include "frame/run.h"

namespace fermino {

// Writes the PMX header at rider r: preamble comments, the staff, meter and
// page lines, the instrument names, the clef line, the title block, the
// percussion lines and the page size. Sets nostaves (the staves of the first
// attributes blocks), psmap, and the first clef letter (lastclef) and
// percussion mark (clefspec) of every linear staff; "Acoustic Grand Piano"
// becomes "Piano" in pmxcontrol. A score beyond the part or staff capacity
// is refused before anything is written.
void ControlData(Run& run, Rider& r);

}  // namespace fermino
