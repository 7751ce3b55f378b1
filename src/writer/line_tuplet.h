// The tuplet open on one voice line. PMX writes a tuplet as an xtuplet: its
// first note or rest carries the span of the whole group and "x" with the
// number of its notes, the later ones no duration digit of their own. A later
// note is therefore right only on a line whose tuplet start was written.
#pragma once

#include <cstdint>

namespace fermino {

// PMX keeps the notes of a beam, and an xtuplet is beamed as one, in arrays
// of 24.
constexpr int32_t kMaxTupletNotes = 24;

struct LineTuplet {
  bool open = false;         // a start written, its stop not yet reached
  bool heldBeamEnd = false;  // a beam end met inside it, for its last record
};

// A tuplet of count notes starts on the line (replacing one still open). A
// count above kMaxTupletNotes is refused.
void OpenTuplet(LineTuplet& tuplet, int32_t count, int32_t part, int32_t measure);

// A later member of a tuplet is written: refused when the line has no tuplet
// open (its start is missing, or was not written).
void RequireOpenTuplet(const LineTuplet& tuplet, int32_t part, int32_t measure);

// The record that stops the tuplet has been written.
void CloseTuplet(LineTuplet& tuplet);

}  // namespace fermino
