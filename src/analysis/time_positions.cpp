#include "analysis/time_positions.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/linear_staves.h"
#include "frame/errors.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "vocabulary/durations.h"

namespace fermino {

namespace {

// A time of measure in 32 bits, refused when the measure runs beyond the
// 16 bits of positions and voice times.
int16_t Time16(const Run& run, int32_t value) {
  if (value < INT16_MIN || value > INT16_MAX) {
    Refuse("measure " + std::to_string(run.measure) + " of part " + std::to_string(run.part) +
           " longer than 32767 divisions");
  }
  return static_cast<int16_t>(value);
}

// The cursors part, staff and measure from the note or time-only record n;
// returns its linear staff.
int32_t NoteCursors(Run& run, Tag n) {
  run.part = n->part;
  run.staff = n->staff;
  run.measure = n->measure;
  if (run.measure < 0 || run.measure >= kMeasures) {
    Refuse("a note in measure " + std::to_string(run.measure) + " (limit " +
           std::to_string(kMeasures - 1) + " measures)");
  }
  const int32_t ps = StaffInd(run, run.nostaves, run.part, run.staff);
  if (ps < 0 || ps >= kLinearStaves) {
    Refuse("a note on linear staff " + std::to_string(ps) + " (limit " +
           std::to_string(kLinearStaves) + " staves)");
  }
  return ps;
}

// The span of n, which starts after the latest one, moved back by a backup
// before it; the time cursor moves to it.
void Span(Run& run, Tag n) {
  n->from = Time16(run, int32_t{run.lastto} + 1 - n->backup);
  n->to = Time16(run, int32_t{n->from} + n->duration - 1);
  run.lastto = n->to;
  run.lastfrom = n->from;
}

// Places one note record; latestps := its linear staff, measureto := the
// larger of it and the note's end.
void TimeNote(Run& run, Tag n, int32_t& latestps, int16_t& measureto) {
  const int32_t ps = NoteCursors(run, n);
  const int32_t slot = VOICE01(run, ps, n->voice, run.measure);
  run.voice = slot;
  latestps = ps;
  if (n->chord == 'c') {
    // A chord member shares the span of the note before it.
    n->from = run.lastfrom;
    n->to = run.lastto;
    n->time = run.lastto;
  } else if (n->grace == 0) {
    int16_t& t = run.voicetime[ps][slot];
    // A fourth or fifth voice shares slot 2 but is not written; its notes
    // must not fill the third voice's time.
    if (slot != 2 || n->voice == run.voicemap[ps][run.measure][2]) {
      t = Time16(run, int32_t{t} + n->duration);
      run.measures[run.measure].voicetime[ps][slot] = t;
    }
    n->time = t;
    Span(run, n);
    if (n->to > measureto) measureto = n->to;
  }
  // A grace note that is no chord member takes no time.
}

// Places a time-only record: it moves the time cursor like a note but
// fills no voice, so its time stays to be filled with invisible rests.
void TimeHidden(Run& run, Tag n, int32_t& latestps, int16_t& measureto) {
  latestps = NoteCursors(run, n);
  Span(run, n);
  if (n->to > measureto) measureto = n->to;
}

// The end of part's measure in the divisions of the bottom staff's part;
// -1 when it does not fall on one of them.
int32_t InBottomDivisions(const Run& run, int32_t part, int16_t measureto) {
  if (run.nostaves < 1 || run.nostaves > kLinearStaves) return -1;
  const int32_t bottom = run.psmap[run.nostaves - 1].part;
  const int32_t here = part >= 0 && part <= kMaxParts ? run.attributes[part].divisions : 0;
  const int32_t there = bottom >= 0 && bottom <= kMaxParts ? run.attributes[bottom].divisions : 0;
  if (here <= 0 || there <= 0) return -1;
  const int32_t scaled = int32_t{measureto} * there;
  return scaled % here == 0 ? scaled / here : -1;
}

}  // namespace

void progress(Run& run, FIFO q) {
  int32_t latestps = -1;  // linear staff of the latest note handled; -1 before any
  int16_t measureto = 0;  // the latest end of a note of the measure
  // Per measure, the longest part's end so far, in the bottom part's divisions.
  std::vector<int16_t> longest(kMeasures, 0);
  WalkTags(q, [&](Tag& n) {
    if (n->tag == measuretag) {
      erasetime(run.nostaves, run.voicetime);
      run.lastto = 0;
      run.lastfrom = 0;
      measureto = 0;
    } else if (n->tag == notetag) {
      TimeNote(run, n, latestps, measureto);
    } else if (n->tag == hiddennotetag) {
      TimeHidden(run, n, latestps, measureto);
    } else if (n->tag == eomeasuretag && n->measure >= 0 && n->measure < kMeasures) {
      // The measure is as long as its longest voice, whichever ends last, in
      // the longest part: a short part is filled with rests, and a long one
      // gets a bar that holds all its notes.
      int16_t& most = longest[n->measure];
      const int32_t end = InBottomDivisions(run, n->part, measureto);
      if (end > most) most = Time16(run, end);
      if (latestps >= 0 && latestps == run.nostaves - 1) run.measures[n->measure].lastto = static_cast<int16_t>(Max(measureto, most));
    }
  });
  // The meter of every measure, read from its filled length in the
  // divisions of the last part (whose bottom staff gave the lengths).
  const int16_t divisions = run.attributes[run.part].divisions;
  for (int32_t m = 1; m <= run.maxmeasure && m < kMeasures; ++m) {
    MeasureDesc& md = run.measures[m];
    dur2beat(md.lastto, divisions, md.beats, md.beattype);
  }
}

}  // namespace fermino
