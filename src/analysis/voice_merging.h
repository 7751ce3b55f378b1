// A third voice in the rests of another voice.
//
// PMX writes two voices a staff. A third voice of a staff and measure is
// written in the line of slot 1 (else slot 0) when it sounds only where
// that slot's voice rests and PMX reads every pitch of it as the source
// spells it: the rests it sounds in and its own rests are then not written,
// and the line's records are put in the order of their start times. Any
// other voice beyond the second is not written.
#pragma once

#include <cstdint>

#include "frame/run.h"

namespace fermino {

// After the time positions: decides for every staff and measure with a
// third voice whether it is merged, keeps the decision in run.merged, grows
// the slot's voice time by the third voice's durations, and prints one
// console line per merge.
void MergeThirdVoices(Run& run);

// The voice slot whose line writes MusicXML voice `voice` of linear staff ps
// in measure: 0 or 1, the merging slot for a merged third voice, -1 for a
// voice that is not written.
int32_t WrittenSlot(const Run& run, int32_t ps, int32_t voice, int32_t measure);

// Whether note number `note` of linear staff ps in measure is a rest that a
// merge leaves unwritten.
bool HiddenByMerge(const Run& run, int32_t ps, int32_t measure, int32_t note);

// After the score pass and the placement of directions: in every merged
// line, the rests that are not written lose their rest mark (their time is
// filled with invisible rests; their direction texts and clef change go to
// the next written record, else the one before), and the records, a note
// with its chord notes as one group, are put in the order of their start
// times, the slot's own voice first at equal times.
void LineUpMergedVoices(Run& run);

}  // namespace fermino
