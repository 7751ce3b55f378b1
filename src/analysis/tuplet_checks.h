// Tuplets PMX cannot write: a tuplet inside another one, and a two-note
// tremolo inside a tuplet. The tuplets open in each part and MusicXML voice
// are followed note by note as the score pass reads them.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"

namespace fermino {

// Whether a tuplet is open in part and voice (a MusicXML voice) at measure:
// its start has been read in this measure and its stop not yet.
bool TupletOpen(const Run& run, int32_t part, int32_t voice, int32_t measure);

// A "<tuplet>" of type and number on a note that is no grace note; tremolo
// says whether the note is known so far as a note of a two-note tremolo. A
// start opens a tuplet of its number, replacing an open one of the same
// number; it is refused while a tuplet of another number is open, and on a
// tremolo note. A stop closes the open tuplet of its number.
void TupletMark(Run& run, int32_t part, int32_t voice, int32_t measure, std::string_view type,
                std::string_view number, bool tremolo);

// A note that is no grace note and is written as a two-note tremolo (or
// came from one) is refused while a tuplet is open in its part and voice.
void RefuseTremoloInTuplet(const Run& run, int32_t part, int32_t voice, int32_t measure);

// Whether a tremolo type makes a note one of a two-note tremolo.
bool TwoNoteTremolo(std::string_view tremolotype);

}  // namespace fermino
