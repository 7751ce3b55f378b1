// Tie numbers and tie fragments. Every linear staff 0..23 has, in voice
// slots 0 and 1, a pool of ten tie numbers (run.tiepool) and a first-in,
// first-out queue of its open ties (run.tiequeue); neither is ever reset, so
// a tie may run across bar lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/run.h"
#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// The smallest member of used (a set that is not empty; -1 for the empty set).
int32_t smallfree(SmallSet used);

// Appends the tie number at the tail of q.
void Enqueue(TieQueue& q, int32_t number);

// Removes and returns the oldest tie number of q; nothing when q is empty.
std::optional<int32_t> DequeuedNode(TieQueue& q);

// pmxtied := the fragment of the "<tied>" record n of type "start" or "stop"
// in voice slot voice of linear staff run.ps: a start takes the smallest free
// number, " {" number orientation " " (orientation "u" for over, "l" for
// under, else a blank); a stop frees the oldest open number, " }" number " ",
// or " } " when none is open. A tie that has no number to take (an eleventh
// open tie, linear staves 24..26, slot 2) gets no fragment (the empty text)
// and one console line.
void tied2PMX(Run& run, Tag n, std::string_view type, Text<32>& pmxtied, int32_t voice);

}  // namespace fermino
