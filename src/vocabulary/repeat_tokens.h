// Barline fragments: the repeat sign of a "<repeat>" record and the volta
// fragment of an "<ending>" record.
#pragma once

#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// pmxrepeat := " Rr " (backward), " Rl " (forward) or two blanks.
void repeat2PMX(Tag n, Text<16>& pmxrepeat);

// pmxending := " V<number> " for a start (" V2b " for number "2"), "Vx " for
// a discontinue, two blanks otherwise. type := the record's "type"
// attribute; left as passed when the record has none.
void ending2PMX(Tag n, Text<16>& pmxending, Text<32>& type);

}  // namespace fermino
