// Tuplet groups: the tuplets of the score as the score pass joins their notes
// by time, whatever staff each note stands on, invisible notes included, and
// how each is written once all its notes are known. PMX writes a tuplet on
// each voice line that holds a note of it: a line without its first note
// starts it with a blind rest, and the time of its notes on other lines or
// left out becomes blind units of it.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Joins the note just read from the "<note>" record start into
// notes[ps][slot][measure][note] to its tuplet group, when it is a tuplet
// note (time modification; no chord member, grace note or tremolo note):
// - a note with a tuplet start opens a group (none when its span is 0);
// - a later note joins the group of its part and voice when it lies in the
//   same measure, has the same time modification, begins at or after the
//   group's start and its middle lies before the span's end;
// - a note that joins none opens a candidate, which the notes that follow
//   it one after the other join; when they fill its span (two notes at
//   least, no tuplet mark but a stop on the last) the first becomes the
//   tuplet's start and the last its stop; otherwise nothing changes.
void GroupTupletNote(Run& run, Tag start, int32_t ps, int32_t slot, int32_t measure, int32_t note);

// Joins the invisible note left as the time-only record n, when it kept its
// tuplet data, as a note that is not written.
void GroupHiddenNote(Run& run, Tag n);

// After the score pass: how each group is written, and the rests of a group
// that PMX cannot write on their line. A group whose first note is written
// is written when its notes fill its span, or as an xtuplet of all its
// notes when they have one length and are more than its actual count. A
// group whose first note is invisible is written when its notes fill its
// span, or the part of it they fill when that is a tuplet of its own. On a
// line where all the written notes of a group with notes on another staff
// or invisible notes are rests, those rests are not written.
void FinishTupletGroups(Run& run);

// The group of the note record nd when that group is written; none else.
const TupletGroup* UsedGroup(const Run& run, const NoteDesc& nd);

// The number of units of g in length divisions, when it is whole within the
// group's tolerance; -1 otherwise.
int32_t TupletUnits(const TupletGroup& g, int32_t length);

// Whether notes of g stand on two linear staves or more.
bool AcrossStaves(const TupletGroup& g);

}  // namespace fermino
