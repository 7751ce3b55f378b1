// Linear staves and voice slots.
//
// Every staff of the score has a linear staff number ps, counted from 0 over
// all parts in part order (part 1 staff 1 is the top staff). psmap gives the
// part and staff of each; linstaff and StaffInd answer the reverse question.
// The voice census lists the MusicXML voices of every linear staff and
// measure; VOICE01 maps a voice to its slot 0, 1 or 2 there.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Fills psmap from the per-part staff counts: all staves of part 1 first,
// staff 1 before staff 2. A third staff in a part and a 28th linear staff
// are refused.
void AllStaves(Run& run, const int32_t (&staves)[30]);

// The linear staff of (part, staff), or -1 when the part has no entry. A
// staff number the part does not have gives the entry right after the
// part's last staff (the next part's first staff), or -1 when none follows.
int32_t linstaff(const Run& run, int32_t nostaves, int32_t part, int32_t staff);

// The linear staff of (part, staff); any pair not in the table gives the
// bottom staff nostaves - 1.
int32_t StaffInd(const Run& run, int32_t nostaves, int32_t part, int32_t staff);

// The linear staff of a note of (part, staff); a pair without one (linstaff
// gives -1) is refused.
int32_t NoteStaff(const Run& run, int32_t part, int32_t staff);

// The voice census: adds the voice of every note record to voicemeasure of
// its linear staff and measure and to voiceps of the staff. A voice number
// outside 1..31 is refused.
void Voicing(Run& run, FIFO q);

// The voice slot of MusicXML voice number voice on linear staff ps in
// measure: 0 for the lowest voice present there, 1 for the second, 2 for any
// other (also before the voice map is built).
int32_t VOICE01(const Run& run, int32_t ps, int32_t voice, int32_t measure);

}  // namespace fermino
