// Durations: lengths in divisions turned into PMX duration digits and
// invisible-rest chains, tuplet lengths, meters read from filled measures.
//
// A length is split greedily into pieces of the duration classes whole "0"
// down to the 64th "6": five pieces for a duration digit, up to 31 for an
// invisible-rest chain. The counts of the latest split are kept in
// run.durvec; a remainder shorter than a 64th is left over.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/text.h"

namespace fermino {

struct Run;

constexpr int32_t kDurationClasses = 8;
// The classes a length is split into: whole to 64th. PMX takes no 128th
// ("7") as a length.
constexpr int32_t kSplitClasses = 7;
// Pieces that make a duration digit with its dots, and the most pieces of an
// invisible-rest chain.
constexpr int32_t kDigitPieces = 5;
constexpr int32_t kChainPieces = 31;

// An invisible-rest chain: up to 31 pieces of four characters and the final
// blank.
using RestChain = Text<128>;

// The invisible rest of each duration class; its second character is the
// class's PMX duration digit.
inline constexpr std::string_view resttoken[10] = {"r0b", "r2b", "r4b", "r8b", "r1b",
                                                   "r3b", "r6b", "r7b", "",    ""};

// MusicXML note-type names from short to long: entry i lasts 2^i 64th notes.
inline constexpr std::string_view notetypexml[10] = {"64th", "32nd",  "16th", "eighth", "quarter",
                                                     "half", "whole", "breve", "",      ""};

// Length in divisions of duration class cls (0..7) for div divisions per
// quarter; 0 for a class that does not divide evenly (or outside 0..7). The
// length is exact: with more than 8191 divisions the whole note (and above
// 16383 the half) is longer than any 16-bit length and so is never taken.
int32_t ClassLength(int16_t div, int32_t cls);

// One step of the split: the first class of whole .. 64th whose length is at
// most note (a class that does not divide div has length 0). index := that
// class, rest := note minus its length, one more count in run.durvec[index].
// Returns false, changing nothing, when no class fits (a negative length, or
// a remainder shorter than the 64th).
bool FindDurit(Run& run, int16_t note, int16_t div, int16_t& index, int16_t& rest);

// Adds the pieces of note to run.durvec (it does not clear the counts) and
// returns what remains unsplit. Steps until nothing remains, no class fits or
// the pieces are taken; the first five steps may take a class of length 0
// (one that does not divide div), later ones stop there.
int16_t Durit(Run& run, int16_t note, int16_t div, int32_t pieces);

// res := the duration digit of intdur with "d" or "dd" from its first five
// pieces, or empty when the first class found has two pieces or more (or
// nothing is found). Exactly two and three whole notes are the breve "9" and
// the dotted breve "9d".
void Dur2PMX(Run& run, int16_t divisions, int16_t intdur, Text<16>& res);

// res := the invisible-rest chain of the counts of classes 0..7, whole first:
// " " before each piece's rest and one " " at the end, e.g. " r4b r8b ";
// " " when nothing is counted.
void blindrest(const int16_t (&durvec)[10], RestChain& res);

// res := the invisible-rest chain of note divisions (silent); returns the
// remainder the chain leaves out.
int16_t CalcForward(Run& run, int16_t note, int16_t div, RestChain& res);

// res := the invisible-rest chain of intdur divisions, and one console line
// reporting divisions, length and chain; returns the remainder the chain
// leaves out.
int16_t Int2br(Run& run, int16_t divisions, int16_t intdur, RestChain& res);

// The length in divisions of normal notes of type normaltype: div × normal ×
// 2^i DIV 16 for notetypexml[i]. An unknown type gives 0 and a console line.
// The product is exact; a quotient beyond 16 bits is held at the nearest
// 16-bit value.
int16_t tupletduration(Run& run, int16_t div, std::string_view normaltype, int16_t normal);
// The same length without the console line: 0 for an unknown type.
int16_t TupletSpan(int16_t div, std::string_view normaltype, int16_t normal);

// Sets beat/beattype to the meter that a filled length spells (over 4, else
// over 8, else over 16); leaves both unchanged when none fits or divisions
// gives no divisor.
void dur2beat(int16_t duration, int16_t divisions, int16_t& beat, int16_t& beattype);

// Clears rows nostaves-1 down to 0 of the running voice times.
void erasetime(int32_t nostaves, int16_t (&time)[27][4]);

}  // namespace fermino
