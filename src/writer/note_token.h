// The token string of one note or rest, written into the PMX body.
#pragma once

#include <cstdint>

#include "frame/files.h"
#include "frame/records.h"
#include "frame/run.h"
#include "frame/text.h"
#include "writer/voice_line.h"

namespace fermino {

// Writes the token of note record nd (notes[ps][slot][measure][note]) at
// rider r, with the texts before and after it and, on the voice's last
// note, the end of the voice line. before/after receive copies of the
// note's Dtext/Rtext, tuplet whether the note is in a tuplet; line is the
// state of the voice line being written.
void WriteNote2PMX(Run& run, Rider& r, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t firstslot,
                   int32_t measure, int32_t note, Text<128>& before, Text<128>& after, bool& tuplet,
                   VoiceLine& line);

// The end of a voice line of linear staff ps in measure: on the bottom
// staff's first slot the bar style and a right repeat on a line of its own,
// then " /".
void WriteLineEnd(Run& run, Rider& r, int32_t ps, int32_t slot, int32_t firstslot, int32_t measure);

}  // namespace fermino
