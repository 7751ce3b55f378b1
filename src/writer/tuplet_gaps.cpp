/*
 * Builds a gap's fill in time order: blind units to the end of the open tuplet, an ordinary rest
 * chain for the time between, then the blind start of the next note's tuplet. The pieces collect
 * in locals and reach the caller only on success, so a false return leaves its arguments as they
 * were.
 */
#include "writer/tuplet_gaps.h"

#include <algorithm>

#include "analysis/tuplet_groups.h"
#include "frame/int16.h"
#include "frame/text.h"

namespace fermino {

namespace {

template <int N>
void BlindUnits(Text<N>& out, int32_t k) {
  for (int32_t i = 0; i < k; ++i) Append(out, " rb");
  AppendCh(out, ' ');
}

}  // namespace

FillTuplet AfterRecord(const Run& run, const FillTuplet& open, const NoteDesc& nd) {
  const TupletGroup* g = UsedGroup(run, nd);
  if (g == nullptr) return open;
  return {g, Wrap16(int32_t{g->start} + g->written)};
}

bool TupletGapFill(Run& run, int16_t divisions, const FillTuplet& open, int16_t from, int16_t to,
                   const NoteDesc* next, RestChain& chain, bool& blindstart) {
  RestChain out;
  int16_t pos = from;      // where the fill has come to
  int16_t tolerance = 0;   // of the tuplets met
  bool units = false;
  if (open.group != nullptr && from < open.end) {
    const int16_t inside = Sub16(std::min(to, open.end), from);
    const int32_t k = TupletUnits(*open.group, inside);
    // A negative count drops the whole fill, even where next's tuplet could have had a blind
    // start.
    if (k < 0) return false;
    if (k > 0) {
      BlindUnits(out, k);
      units = true;
      pos = std::min(to, open.end);
      tolerance = open.group->tolerance;
    }
  }

  // The blind start of next's tuplet, begun on another line or by an
  // invisible note.
  Text<128> start;
  const TupletGroup* g = next != nullptr ? UsedGroup(run, *next) : nullptr;
  // The group may begin before the gap by up to its tolerance; widening to 32 bits keeps that
  // subtraction from wrapping.
  if (g != nullptr && g != open.group && next->tuplettype != "start" && g->start < to &&
      int32_t{g->start} >= int32_t{from} - g->tolerance) {
    const int32_t k = TupletUnits(*g, Sub16(to, g->start));
    Text<16> digit;
    Dur2PMX(run, divisions, g->written, digit);
    // The start rest is itself one unit, so k = 3 gives it and two " rb".
    if (k >= 1 && IsDigit(digit[0])) {
      Append(start, " r");
      Append(start, digit);
      Append(start, "bx");
      Append(start, IntToString(g->count));
      BlindUnits(start, k - 1);
      tolerance = std::max(tolerance, g->tolerance);
    } else {
      g = nullptr;
    }
  } else {
    g = nullptr;
  }
  if (!units && g == nullptr) return false;

  // The time between, after the open tuplet's end or before the blind start.
  const int16_t between = Sub16(g != nullptr ? std::max(g->start, pos) : to, pos);
  // A remainder within the tolerance counts as rounding and gets no rest.
  if (between > tolerance) {
    RestChain usual;
    Int2br(run, divisions, between, usual);
    Append(out, usual);
  }
  Append(out, start);
  chain = out;
  blindstart = g != nullptr;
  return true;
}

}  // namespace fermino
