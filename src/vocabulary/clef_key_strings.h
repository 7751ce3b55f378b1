// Clef letters, meter tokens, key lines and percussion-clef lines.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "frame/text.h"

namespace fermino {

// c := the PMX clef letter of a MusicXML clef (first character of its sign,
// its line); a percussion sign "p" marks otherclef with "p" (a mark that
// stays). Writes a trace of the clef and the chosen letter to the console.
void clefPMX(Run& run, char clefsign, int16_t clefline, char& c, char& otherclef);

// The PMX duration digit of a meter denominator; -1 with a console line for
// a denominator PMX has no digit for.
int16_t pmxtype(Run& run, int16_t xmltype);

// res := the meter token "m" beat "/" beattype "/" followed by beat "/"
// beattype " ", or by "0/0 " when blind.
void NewBeat(int16_t beat, int16_t beattype, Text<16>& res, bool blind);

// keytotal := the key line of the measure: "K" followed by the piece of
// every part whose key differs from the last part's, or "" when none does.
// Measure 1 compares the first keys (run.akeys), later measures the current
// ones (run.mkeys). A part count beyond the key tables is refused.
void testmakekey(Run& run, int32_t maxpart, int32_t measure, Text<132>& keytotal);

// keystr := one part's key piece: "Ki" for the last part, else "i", the
// instrument number counted from the last part, "+0" and the signed key.
void Makekeystr(int32_t maxpart, int32_t part, int16_t keys, Text<16>& keystr);

// The two TeX lines of a percussion staff with instrument number ps.
void percussionclef(int32_t ps, Text<32>& perclef, Text<32>& perline);

}  // namespace fermino
