// The tuplet open on one voice line. PMX writes a tuplet as an xtuplet: its
// first note or rest carries the span of the whole group and "x" with the
// number of its notes, the later ones no duration digit of their own. A later
// note is therefore right only on a line whose tuplet start was written.
#pragma once

#include <cstdint>

#include "vocabulary/duration_token.h"

namespace fermino {

struct LineTuplet {
  bool open = false;         // a start written, its stop not yet reached
  bool heldBeamEnd = false;  // a beam end met inside it, for its last record
  int32_t group = 0;         // its tuplet group (NoteDesc::group); 0 none known
};

// A tuplet of count notes, of tuplet group `group` (0 none known), starts
// on the line (replacing one still open): a written start, or the blind
// start of a tuplet whose first note is on another line or invisible. A
// count above kMaxTupletNotes is refused.
void OpenTuplet(LineTuplet& tuplet, int32_t count, int32_t group, int32_t part, int32_t measure);

// A later member of a tuplet of group `group` is written: refused when the
// line has no tuplet open (its start is missing, or was not written), or
// has another group's tuplet open.
void RequireOpenTuplet(const LineTuplet& tuplet, int32_t group, int32_t part, int32_t measure);

// The record that stops the tuplet has been written.
void CloseTuplet(LineTuplet& tuplet);

}  // namespace fermino
