// What the note token writer keeps while it writes one voice line (one
// staff's voice slot in one measure): the line's open tuplet.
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
};

}  // namespace fermino
