// Where notes stand on the staff: diatonic distances, staff positions, the
// inline TeX text of single-note tremolo strokes, and the nearest of a list
// of horizontal positions.
#pragma once

#include <cstdint>
#include <span>

#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// Diatonic steps from the reference pitch up to the pitch (negative below).
// A step letter outside "a".."g" counts as step index 0.
int32_t DiaDiff(char pitchnote, int16_t pitchoctave, char refnote, int16_t refoctave);

// Staff position of the pitch under the clef: bottom line 0, middle line 4,
// top line 8. Clefs other than "t", "b", "a", "n" give 0 and a console line.
int32_t PosInStaff(Run& run, char pitchnote, int16_t pitchoctave, char clef);

// res := the tremolo text "\" + "T"/"t" + one "r" per stroke + "m" + stem
// letter + "{" + position + "}\ ", cut at the capacity of res.
void pmxTremolo(Run& run, char pitchnote, int16_t pitchoctave, char stem, char clef,
                int32_t nobeams, char pmxdur0, Text<16>& res);

// Index (from 0) of the element of pos[0 .. posmax-1] nearest to x; of
// equally near ones the first. No element (posmax <= 0 or pos empty) gives
// 0; a posmax beyond the elements passed is refused.
int16_t MinDist(int16_t x, std::span<const int16_t> pos, int16_t posmax);

}  // namespace fermino
