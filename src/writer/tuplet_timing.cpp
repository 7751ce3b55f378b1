/*
 * Checks that a tuplet note has a length PMX can express, and rewrites its duration text only when
 * it follows an invisible first note.
 */
#include "writer/tuplet_timing.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/tuplet_groups.h"
#include "frame/errors.h"
#include "vocabulary/duration_token.h"
#include "vocabulary/durations.h"

namespace fermino {

bool TupletTimed(const NoteDesc& nd) {
  return nd.actual != 0 && nd.grace == 0 && nd.chord == 0 && nd.tremolotype.empty();
}

int16_t TupletCount(const Run& run, const NoteDesc& nd) {
  const TupletGroup* g = UsedGroup(run, nd);
  return g != nullptr ? g->count : nd.actual;
}

void TimeTupletNote(const Run& run, const NoteDesc& nd, int16_t divisions, Text<16>& dur, int32_t part,
                    int32_t measure) {
  if (!TupletTimed(nd)) return;
  const TupletGroup* g = UsedGroup(run, nd);
  // The group replaces the note's own ratio only where the two can differ.
  const bool grouped = g != nullptr && (g->againstspan || g->count != g->actual);
  const int64_t count = grouped ? g->count : nd.actual;
  const int64_t span = grouped ? g->written : TupletSpan(divisions, nd.type, nd.normal);
  const int64_t played = count * nd.duration;
  char letter = 0;
  // The old duration text is dropped here; with no letter it stays empty, a plain unit. The other
  // branch uses its letter only for the check below.
  if (grouped && g->againstspan && nd.tuplettype != "start") {
    letter = SpanLetter(played, span);
    dur.Clear();
    if (letter != 0) AppendCh(dur, letter);
  } else {
    letter = UnitLetter(int64_t{nd.actual} * nd.duration, TupletSpan(divisions, nd.type, nd.normal));
  }
  // Rounding in the duration is multiplied by count, so the margin grows with it: 7 notes of 10
  // against a span of 64 differ by 6 and pass.
  if (span == 0 || letter != 0 || std::llabs(played - span) <= std::max<int64_t>(5, count)) return;
  RefuseInMeasure(measure, part,
                  "a tuplet note of " + IntToString(nd.duration) + " divisions that is not 1, 1.5 or 2 units of its tuplet (" +
                      IntToString(nd.actual) + ":" + IntToString(nd.normal) + "); PMX cannot write it");
}

}  // namespace fermino
