// The notation steps of the note walk: fermata, beams, tremolo, slurs, ties,
// staccato, accent, the arpeggio count and the grace-run token. Each step
// acts on the record under the walk's cursor and writes the note's record.
#pragma once

#include <cstdint>

#include "frame/records.h"
#include "frame/run.h"
#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// One note under the walk: its record and place in the store, its staff in
// its part, and the attribute values read so far in this note (a record
// without the attribute leaves its buffer as it was).
struct NoteWalk {
  NoteWalk(NoteDesc& rec, int32_t ps_, int32_t slot_, int32_t measure_, int32_t note_,
           int32_t staff_)
      : r(rec), ps(ps_), slot(slot_), measure(measure_), note(note_), staff(staff_) {}

  NoteDesc& r;
  int32_t ps;
  int32_t slot;
  int32_t measure;
  int32_t note;
  int32_t staff;
  Text<32> type;      // fermata and tuplet types
  Text<32> number;    // beam numbers
  Text<32> tietype;   // type of a "<tied>" record
  Text<32> tietype2;  // type of the "<tied>" record after a stop
  // The note is one of a two-note tremolo whose partner is left out (the
  // mark of its "<note>" record): a plain note, with no tremolo type, no
  // time modification and no beam token of its own.
  bool plaintremolo = false;
};

// The "<note>" record n starts an arpeggio: run.maxarp and r.maxarp := its
// number of notes, with the console line "maxarp".
void ArpeggioCount(Run& run, NoteWalk& w, Tag n);

// The "<note>" record n starts a grace run: r.pmxgrace := the run's token
// (which also sets the note's pitch and accidental).
void GraceRunToken(Run& run, NoteWalk& w, Tag n);

// "<fermata>": " of", or " ofd " for an inverted one.
void Fermata(NoteWalk& w, Tag n);

// "<beam>": r.beams := its number; the note's last beam counts.
void BeamCount(NoteWalk& w, Tag n);

// "<tremolo>": r.tremolotype := its type; none on a plain tremolo note.
void TremoloType(NoteWalk& w, Tag n);

// "<slur>": r.pmxslur, and r.pmxslur2 from a "<slur>" record right after it,
// onto which the cursor then moves.
void SlurTokens(Run& run, NoteWalk& w, Tag& n);

// "<tied>": r.pmxtied (start) and r.pmxtied2 (stop). A stop looks at the
// record after it: a start there is numbered first and the cursor moves onto
// it; another "<tied>" there is inconsistent (a console line, no tokens).
void TieTokens(Run& run, NoteWalk& w, Tag& n);

// "<beam>" of number "1": r.pmxbeam and r.closebeam, not for chord members
// and plain tremolo notes (whose beams still go through the beam memory).
void BeamToken(Run& run, NoteWalk& w, Tag n);

// "<staccato>" and "<accent>".
void Staccato(NoteWalk& w);
void Accent(NoteWalk& w);

// Every record: a "<tremolo>" of a single-note tremolo sets r.nobeams to the
// number of its marks.
void TremoloMarks(NoteWalk& w, Tag n);

}  // namespace fermino
