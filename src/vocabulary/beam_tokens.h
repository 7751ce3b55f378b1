// Beam fragments of primary beams. A beam whose notes change staff is cut
// into pieces, each opened and closed on its own staff: " ]j" closes the
// piece before a change, " [jf " opens the one after it. A note that opens a
// piece and is its only note gets the closing in run.closebeam as well:
// " ]j " when the beam goes on to another staff, " ] " on its end note.
// The type and staff of the previous primary beam (run.lasttype,
// run.laststaff) are remembered for the whole run.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// pmxbeam := the fragment of the "<beam>" record n (number "1") of a note
// with the stem read so far ('u', 'd', 'n' or 0X) on staff `staff` of its
// part; sets run.closebeam and the beam memory.
void beam2PMX(Run& run, Tag n, Text<32>& pmxbeam, char stem, int32_t staff);

}  // namespace fermino
