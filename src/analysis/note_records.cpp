#include "analysis/note_records.h"

#include <string>

#include "analysis/linear_staves.h"
#include "analysis/lyrics.h"
#include "analysis/note_notations.h"
#include "analysis/tuplet_checks.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/tag_queries.h"
#include "vocabulary/accidental_tokens.h"

namespace fermino {

namespace {

std::string Place(int32_t part, int32_t staff, int32_t measure, int32_t note) {
  return "note " + std::to_string(note) + " of part " + std::to_string(part) + ", staff " +
         std::to_string(staff) + ", measure " + std::to_string(measure);
}

// Refuses a note that has no place in the note store or the note-range
// tables, naming the limit it exceeds.
void CheckPlace(int32_t ps, int32_t part, int32_t staff, int32_t voice, int32_t measure,
                int32_t note) {
  auto refuse = [&](const char* why) { Refuse(Place(part, staff, measure, note) + ": " + why); };
  if (ps < 0) refuse("the part has no such staff");
  if (ps >= kLinearStaves) refuse("more than 27 linear staves (limit 27)");
  if (part < 0 || part > kMaxParts) refuse("more than 26 parts (limit 26)");
  if (staff < 0 || staff > kMaxStavesPerPart) refuse("more than 2 staves in one part (limit 2)");
  if (voice < 0 || voice >= kSlots) refuse("voice slot outside 0..2");
  if (measure < 0 || measure >= kMeasures) refuse("more than 399 measures (limit 399)");
  if (note < 0 || note >= kNotes) refuse("more than 63 notes in one part and measure (limit 63)");
}

// Keeps the smallest and largest note number of voice slots 0 and 1.
void NoteRange(Run& run, int32_t part, int32_t staff, int32_t voice, int32_t measure,
               int32_t note) {
  if (voice == 0) {
    run.lastnote0[part][staff][measure] = Max(note, run.lastnote0[part][staff][measure]);
    run.firstnote0[part][staff][measure] = Min(note, run.firstnote0[part][staff][measure]);
  } else if (voice == 1) {
    run.lastnote1[part][staff][measure] = Max(note, run.lastnote1[part][staff][measure]);
    run.firstnote1[part][staff][measure] = Min(note, run.firstnote1[part][staff][measure]);
  }
}

// The walk of one note: the notation steps' buffers, the note's part and
// MusicXML voice, and the number of the latest "<tuplet>" record read in
// this note (empty when it has none).
struct NoteVisit : NoteWalk {
  NoteVisit(NoteDesc& rec, int32_t ps_, int32_t slot_, int32_t measure_, int32_t note_,
            int32_t staff_, int32_t part_, int32_t xmlvoice_)
      : NoteWalk(rec, ps_, slot_, measure_, note_, staff_), part(part_), xmlvoice(xmlvoice_) {}
  int32_t part;
  int32_t xmlvoice;
  Text<32> tupletnumber;
};

// A "<pitch>" whose step and octave stand on its own line (its text holds a
// tag): they would not be read and the note would vanish from the output, so
// the input is refused.
void CheckPitchLine(const NoteVisit& w, Tag n) {
  if (n->between.view().find('<') == std::string_view::npos) return;
  RefuseInMeasure(w.measure, w.part, "a pitch written on one line with its tags; one tag per line is needed");
}

// Whether the note is, so far in its walk, a note of a two-note tremolo, or
// the note left of a pair whose other note is left out: written plain, it
// still stands for the tremolo, which PMX cannot write inside a tuplet.
bool TremoloNote(const NoteVisit& w) { return w.plaintremolo || TwoNoteTremolo(w.r.tremolotype); }

// "<tuplet>": its type goes into the type buffer and the note's tuplet type.
// A stop of the tuplet that this same note started makes a tuplet of one
// note, which is written as an ordinary note. Tuplets of grace notes are
// not followed.
void Tuplet(Run& run, NoteVisit& w, Tag n) {
  FindAtt(n, "type", w.type);
  Text<32> number;
  FindAtt(n, "number", number);
  if (w.r.grace == 0) {
    TupletMark(run, w.part, w.xmlvoice, w.measure, w.type, number, TremoloNote(w));
  }
  if (w.type == "stop" && w.r.tuplettype == "start" && number == w.tupletnumber) {
    w.r.actual = 0;
    w.r.normal = 0;
    w.r.tuplettype = "";
  } else {
    w.r.tuplettype = w.type;
    w.tupletnumber = number;
  }
}

// The display step and octave of an unpitched note, on the two records after
// "<unpitched>"; the cursor ends on the second. It never moves past the
// note's "</note>" or the end of the list.
void DisplayLookahead(NoteWalk& w, Tag& n) {
  auto step = [&n] {
    if (n->next != nullptr && n->tag != eonotetag) n = n->next;
  };
  step();
  if (n->tag == "<display-step>") w.r.pitchnote = LowerCh(n->between[0]);
  step();
  if (n->tag == "<display-octave>") w.r.pitchoctave = ExtractInt(n->between);
}

// The checks by tag text, in their order; each tests the record the cursor
// stands on at that moment.
void Checks(Run& run, NoteVisit& w, Tag& n) {
  NoteDesc& r = w.r;
  int32_t value = 0;
  if (n->tag == forwardtag) r.blind = 'b';
  if (n->tag == pitchtag) CheckPitchLine(w, n);
  if (n->tag == steptag) r.pitchnote = LowerCh(n->between[0]);
  if (n->tag == octavetag) r.pitchoctave = ExtractInt(n->between);
  if (n->tag == "<unpitched>") DisplayLookahead(w, n);
  if (n->tag == durationtag) r.duration = ExtractInt(n->between);
  // A plain tremolo note's time modification was its tremolo's.
  if (n->tag == actualtag && !w.plaintremolo) {
    StrToInt(n->between, value);
    r.actual = Wrap16(value);
  }
  if (n->tag == stemtag) r.stem = n->between[0];
  if (n->tag == normaltag && !w.plaintremolo) {
    StrToInt(n->between, value);
    r.normal = Wrap16(value);
  }
  if (n->tag == "<type>") r.type = n->between.view();
  if (n->tag == "<normal-type>") r.type = n->between.view();
  Accidentals(run, n, w.ps, w.slot, w.measure, w.note);
  if (n->tag == resttag || n->tag == "<rest>" || n->tag == "</rest>") r.rest = 'r';
  if (n->tag == chordtag || n->tag == "<chord>") r.chord = 'z';
  if (n->tag == fermatatag) Fermata(w, n);
  if (n->tag == beamtag) BeamCount(w, n);
  if (n->tag == "<tremolo>") {
    TremoloType(w, n);
    if (r.grace == 0 && TremoloNote(w)) {
      RefuseTremoloInTuplet(run, w.part, w.xmlvoice, w.measure);
    }
  }
  if (n->tag == slurtag) SlurTokens(run, w, n);
  if (n->tag == tiedtag) TieTokens(run, w, n);
  if (n->tag == beamtag) BeamToken(run, w, n);
  if (n->tag == staccatotag) Staccato(w);
  if (n->tag == "<accent>") Accent(w);
  if (n->tag == tuplettag) Tuplet(run, w, n);
}

// One visit of the walk. The arpeggio and grace positions are carried by
// the "<note>" record, visited first.
void Visit(Run& run, NoteVisit& w, Tag& n, bool first) {
  bool checks = true;
  if (first) {
    if (n->arp > 0) {
      w.r.arp = n->arp;
      if (n->arp == 1) ArpeggioCount(run, w, n);
    }
    if (n->grace > 0) {
      w.r.grace = n->grace;
      if (n->chord == 'c') w.r.grace = -1;
    }
    if (n->grace == 1) {
      GraceRunToken(run, w, n);
      checks = false;
    }
  }
  if (checks) Checks(run, w, n);
  TremoloMarks(w, n);
  if (run.Option(kOptionL) && n->tag == lyrictag) lyric(run, w.ps, n);
}

// A chord member whose line (linear staff and voice slot) holds no note of
// its chord yet, the chord having its first note on another staff, is
// written as a note of its own: no chord mark, the duration of the chord's
// first note, and no beam token, as for any chord member. Later members of
// the chord on that line are chord notes of it. Grace notes are left alone.
void ChordAcrossLines(Run& run, NoteDesc& r, int32_t part, int32_t ps, int32_t slot,
                      int32_t measure) {
  if (r.grace != 0) return;
  ChordLines& chord = run.chordlines;
  if (r.chord != 'z') {
    chord = ChordLines{};
    chord.part = part;
    chord.measure = measure;
    chord.duration = r.duration;
    chord.lines[ps][slot] = true;
    return;
  }
  if (chord.part != part || chord.measure != measure || chord.lines[ps][slot]) return;
  chord.lines[ps][slot] = true;
  r.chord = 0;
  r.duration = chord.duration;
  r.pmxbeam.Clear();
  r.closebeam.Clear();
}

}  // namespace

void NotesProp(Run& run, int32_t part, int32_t staff, int32_t voice, int32_t measure,
               int32_t& note, Tag& n) {
  if (n == nullptr) return;
  const int32_t ps = linstaff(run, run.nostaves, part, staff);
  CheckPlace(ps, part, staff, voice, measure, note);
  run.ps = ps;  // the tie tokens read the note's linear staff here
  NoteDesc& r = run.notes.ref(ps, voice, measure, note);
  r.from = n->from;
  r.to = n->to;
  NoteRange(run, part, staff, voice, measure, note);
  r.clef = run.lastclef[ps];
  Text<6> defaultx;  // its first five characters
  FindAtt(n, "default-x", defaultx);
  int32_t x = 0;
  StrToInt(defaultx, x);
  r.defaultx = Wrap16(x);

  NoteVisit w{r, ps, voice, measure, note, staff, part, n->voice};
  w.plaintremolo = n->plaintremolo;
  bool first = true;
  while (Handled(n) && n->tag != eonotetag) {
    Visit(run, w, n, first);
    first = false;
    if (n->tag != eonotetag && n->next != nullptr) n = n->next;
  }
  ChordAcrossLines(run, r, part, ps, voice, measure);
}

}  // namespace fermino
