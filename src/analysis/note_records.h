// Note records: one NoteDesc per note, rest, chord member, grace note and forward.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Fills the note record of the "<note>" record n (voice is the voice slot) and the note-range tables; returns with n on the note's "</note>" record, or on the last record of the list.
// A note outside the store, or one whose pitch stands on one line with its step and octave, is refused.
void NotesProp(Run& run, int32_t part, int32_t staff, int32_t voice, int32_t measure, int32_t& note, Tag& n);

}  // namespace fermino
