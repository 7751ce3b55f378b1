#include "writer/rest_filling.h"

#include "frame/int16.h"
#include "frame/records.h"
#include "frame/text.h"
#include "frame/utilities.h"
#include "vocabulary/durations.h"
#include "writer/tuplet_gaps.h"

namespace fermino {

namespace {

// A record that holds a note, chord member, grace note, rest or forward
// that is written; a rest of a tuplet not written on its line is not.
bool Holds(const NoteDesc& nd) { return HoldsNoteOrRest(nd) && !nd.silent; }

// The time the slot's written records fill: its voice time without the
// records that take time but are never written (neither pitch nor rest, such
// as an unpitched note without display step).
int16_t WrittenTime(const Run& run, int32_t notefrom, int32_t noteto, int32_t measure, int32_t ps, int32_t slot) {
  int16_t time = run.measures[measure].voicetime[ps][slot];
  for (int32_t n = Max(notefrom, 1); n <= Min(noteto, kNotes - 1); ++n) {
    const NoteDesc& nd = run.notes.at(ps, slot, measure, n);
    if (nd.from > 0 && nd.chord != 'z' && nd.grace == 0 && !Holds(nd)) time = Sub16(time, nd.duration);
  }
  return time;
}

// A forward is written as the chain of its duration: the carry joins that
// duration, and what the forward's chain leaves is the next carry.
int16_t CarryThrough(Run& run, NoteDesc& forward, int16_t divisions, int16_t carry) {
  forward.duration = Add16(forward.duration, carry);
  RestChain chain;
  return CalcForward(run, forward.duration, divisions, chain);
}

}  // namespace

void FillRests(Run& run, int32_t notefrom, int32_t noteto, int32_t measure, int32_t ps, int32_t slot) {
  if (measure < 1 || measure >= kMeasures || ps < 0 || ps >= kLinearStaves || slot < 0 || slot >= kSlots) return;
  const int32_t part = run.psmap[ps].part;
  if (part < 0 || part >= 27) return;
  const MeasureDesc& md = run.measures[measure];
  const int16_t measuredur = md.measuredur[part];
  if (WrittenTime(run, notefrom, noteto, measure, ps, slot) >= measuredur) return;  // the slot is complete

  Console& con = run.con;
  con.Ln();
  con.String("Fillrests: notefrom. noteto ");
  con.Int(notefrom, 5);
  con.Int(noteto, 5);
  for (int32_t n = notefrom; n <= noteto; ++n) {
    con.Ln();
    con.Int(measure, 5);
    con.Int(ps, 5);
    con.Int(slot, 5);
    con.Int(n, 5);
  }

  // Gaps before notes: records without a time position (grace notes, notes
  // of other slots) neither open a gap nor move the end reached. A record
  // with neither pitch nor rest is not written, so its time counts as gap.
  // What a chain leaves unwritten (less than a 64th) is carried into the
  // line's next chain, so the line still adds up to its measure. A gap
  // inside a tuplet, or before a tuplet's note whose tuplet starts in the
  // gap, is filled in units of the tuplet, and leaves no carry.
  const int16_t divisions = run.attributes[part].divisions;
  int16_t lastto = 0;
  int32_t lastnote = 0;
  int16_t carry = 0;
  FillTuplet open;
  for (int32_t n = notefrom; n <= noteto; ++n) {
    const NoteDesc& nd = run.notes.at(ps, slot, measure, n);
    if (nd.from <= 0 || !Holds(nd)) continue;
    const int16_t gap = Sub16(Sub16(nd.from, lastto), 1);
    if (gap > 0) {
      NoteDesc& w = run.notes.ref(ps, slot, measure, n);
      if (TupletGapFill(run, divisions, open, lastto, Sub16(nd.from, 1), &nd, w.restbefore, w.blindstart)) {
        carry = 0;
      } else {
        carry = Int2br(run, divisions, Add16(gap, carry), w.restbefore);
      }
    }
    if (nd.blind == 'b' && nd.duration > 0) carry = CarryThrough(run, run.notes.ref(ps, slot, measure, n), divisions, carry);
    open = AfterRecord(run, open, nd);
    lastnote = n;
    lastto = nd.to;
  }

  // A line of grace notes alone has no timed note to follow: the whole
  // measure goes after its last grace note (a grace chord member writes
  // nothing, so it cannot carry the chain).
  if (lastnote == 0) {
    for (int32_t n = notefrom; n <= noteto; ++n) {
      const NoteDesc& nd = run.notes.at(ps, slot, measure, n);
      if (nd.grace > 0 && Holds(nd)) lastnote = n;
    }
  }
  // A line whose only records are rests of a tuplet written elsewhere: the
  // last of them carries the chain.
  if (lastnote == 0) {
    for (int32_t n = notefrom; n <= noteto; ++n) {
      if (run.notes.at(ps, slot, measure, n).silent) lastnote = n;
    }
  }

  // The rest of the measure after the slot's last note with a position;
  // inside an open tuplet, its units without the carry.
  int16_t delta = Sub16(measuredur, lastto);
  const bool intuplet = open.group != nullptr && lastto < open.end && delta > 0 && lastnote > 0;
  if (delta > 0 && !intuplet) delta = Add16(delta, carry);
  con.Ln();
  con.Int(ps, 5);
  con.Int(measure, 5);
  con.String(" note delta : ");
  con.Ln();
  con.Int(lastnote, 5);
  con.Int(delta, 5);
  if (delta <= 0 || lastnote <= 0) return;
  NoteDesc& last = run.notes.ref(ps, slot, measure, lastnote);
  bool blindstart = false;
  if (intuplet && TupletGapFill(run, divisions, open, lastto, measuredur, nullptr, last.restafter, blindstart)) return;
  Int2br(run, divisions, intuplet ? Add16(delta, carry) : delta, last.restafter);
}

}  // namespace fermino
