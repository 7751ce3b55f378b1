// What the note token writer keeps while it writes one voice line (one
// staff's voice slot in one measure): the line's open tuplet and the line's
// last pitched note, on which a beam still open is closed.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "frame/text.h"
#include "writer/line_tuplet.h"

namespace fermino {

// The token of one note or rest: 63 characters, the rest is cut.
using Token = Text<64>;

struct VoiceLine {
  LineTuplet tuplet;
  int32_t lastpitched = 0;  // note number of the last pitched note that is no grace note; 0 none
};

// The state at the start of the line of slot `slot` of linear staff ps in
// measure, whose records are notes from..to of the store.
VoiceLine BeginVoiceLine(const Run& run, int32_t ps, int32_t slot, int32_t measure, int32_t from, int32_t to);

}  // namespace fermino
