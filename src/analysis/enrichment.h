// Tag enrichment: voice, staff, duration, chord, grace and arpeggio marks.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Annotates the tag records: each note gets its voice, staff, duration,
// chord mark, grace-run and arpeggio positions; each direction its staff
// and the note number and voice of the next note; each backup its duration,
// which the next note that takes time (or time-only record) carries too. A
// chord member without a voice takes the voice of the note before it; a
// forward without a voice that follows a note of its measure with no backup
// between goes on in that note's voice (and staff, when it names none).
// Raises lastnoteall. Ends with Enrich2.
// A note on staff 3 or more (or below 0) is refused.
void Enrich(Run& run, FIFO q);

// Marks every note with its voice slot + 1 (pmxvoice) and, unless it is a
// chord member, with the number of the latest earlier slot-0 note of its
// measure (lastnote). Writes "Enrich2" on a line of its own.
void Enrich2(Run& run, FIFO q);

}  // namespace fermino
