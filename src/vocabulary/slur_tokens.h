// Slur fragments: " (" or " )" with a letter that tells overlapping slurs
// apart, an optional "x" (option X) and, on a start, the side of the slur.
#pragma once

#include "frame/run.h"
#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// pmxslur := the fragment of the "<slur>" record n; empty for a "continue".
void slur2PMX(Run& run, Tag n, Text<32>& pmxslur);

}  // namespace fermino
