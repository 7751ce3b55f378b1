#include "writer/note_token.h"

#include <algorithm>
#include <string_view>

#include "analysis/tuplet_groups.h"
#include "frame/errors.h"
#include "frame/text.h"
#include "vocabulary/accidental_tokens.h"
#include "vocabulary/duration_token.h"
#include "vocabulary/durations.h"
#include "vocabulary/staff_positions.h"
#include "writer/beam_ends.h"
#include "writer/line_tuplet.h"
#include "writer/output_primitives.h"
#include "writer/tuplet_timing.h"

namespace fermino {

namespace {

// A fragment's kind is its second character: "(" / ")" slurs, "{" / "}"
// ties, "[" / "]" beams.
template <int N>
bool Kind(const Text<N>& fragment, char ch) {
  return fragment[1] == ch;
}

template <int N>
void AppendNumber(Text<N>& token, int32_t x) {
  Text<16> digits;
  IntToStr(x, digits);
  Append(token, digits);
}

// The slot's previous note is a grace note: the record one note number lower,
// or for note number 1 the slot's last note of the previous measure.
bool AfterGrace(const Run& run, int32_t ps, int32_t slot, int32_t part, int32_t staff, int32_t measure,
                int32_t note) {
  if (note > 1) return run.notes.at(ps, slot, measure, note - 1).grace != 0;
  if (measure <= 1) return false;
  const int32_t last = slot == 1 ? run.lastnote1[part][staff][measure - 1] : run.lastnote0[part][staff][measure - 1];
  return run.notes.at(ps, slot, measure - 1, last).grace != 0;
}

// The note's tie fragment of kind ch ("{" start, "}" stop): pmxtied, else
// pmxtied2.
void AppendTie(Token& token, const NoteDesc& nd, char ch) {
  if (Kind(nd.pmxtied, ch)) {
    Append(token, nd.pmxtied);
  } else if (Kind(nd.pmxtied2, ch)) {
    Append(token, nd.pmxtied2);
  }
}

template <int N>
void ClefChange(Text<N>& token, char clef) {
  Append(token, " C");
  AppendCh(token, clef);
  AppendCh(token, ' ');
}

// PMX writes an octave as one digit: any other octave would come out as some
// other character and corrupt the token, so it is refused.
void CheckOctave(const NoteDesc& nd, int32_t part, int32_t measure) {
  if (nd.pitchoctave < 0 || nd.pitchoctave > 9) {
    RefuseInMeasure(measure, part,
                    "octave " + IntToString(nd.pitchoctave) + " cannot be written (PMX octaves are 0 to 9)");
  }
}

// A duration text that must carry a digit but has none is refused: PMX would
// read the octave digit, or what follows, as the length.
void CheckDigit(const Spelled& spelled, const Text<16>& dur, int16_t divisions, int32_t part, int32_t measure) {
  if (spelled.kind == Spelled::kNothing || IsDigit(dur[0])) return;
  RefuseInMeasure(measure, part,
                  std::string(spelled.kind == Spelled::kSpan ? "a tuplet span" : "a note length") +
                      " PMX cannot write (" + IntToString(spelled.length) + " divisions at " + IntToString(divisions) +
                      " per quarter)");
}

// A tuplet note or rest after the first: no tuplet start, and no tremolo,
// whose notes carry their own durations or the pair's. It carries no digit
// and needs its tuplet's start written on its line.
bool LaterTupletMember(const NoteDesc& nd) { return TupletTimed(nd) && nd.tuplettype != "start"; }

// The tuplet start: "x" and the tuplet's number of notes, which opens the
// line's tuplet.
template <int N>
void TupletStart(const Run& run, Text<N>& token, VoiceLine& line, const NoteDesc& nd, int32_t part, int32_t measure) {
  const int16_t count = TupletCount(run, nd);
  OpenTuplet(line.tuplet, count, nd.group, part, measure);
  AppendCh(token, 'x');
  AppendNumber(token, count);
}

// The tuplet rules before a tuplet note's token: a blind start before it
// (in its rests before) opens its tuplet on the line; a later note needs
// its tuplet open there.
void EnterTuplet(const Run& run, const NoteDesc& nd, VoiceLine& line, int32_t part, int32_t measure) {
  if (nd.blindstart) OpenTuplet(line.tuplet, TupletCount(run, nd), nd.group, part, measure);
  if (LaterTupletMember(nd)) RequireOpenTuplet(line.tuplet, nd.group, part, measure);
}

// A note of a tuplet written on two staves starts no beam: the blind rests
// that stand for its notes on the other staff cannot stand inside a beam.
bool BeamsAcrossStaves(const Run& run, const NoteDesc& nd) {
  const TupletGroup* g = UsedGroup(run, nd);
  return g != nullptr && AcrossStaves(*g);
}

// Where the record stops its line's tuplet, the tuplet is over.
void TupletStop(const NoteDesc& nd, VoiceLine& line) {
  if (nd.actual != 0 && nd.grace == 0 && nd.tuplettype == "stop") CloseTuplet(line.tuplet);
}

// The note's slur fragments of kind ch ("(" starts, ")" stops).
template <int N>
void Slurs(Text<N>& token, const NoteDesc& nd, char ch) {
  if (Kind(nd.pmxslur, ch)) Append(token, nd.pmxslur);
  if (Kind(nd.pmxslur2, ch)) Append(token, nd.pmxslur2);
}

// The slur starts of the later notes of the grace run whose first note is
// `note`: inside a grace run PMX takes only pitches, so the run's first note
// writes them. The run ends at the next record with a note or rest that is
// no grace note, or at the next run; grace chord members are passed over.
void LaterGraceSlurStarts(const Run& run, Token& token, int32_t ps, int32_t slot, int32_t measure,
                          int32_t note) {
  for (int32_t n = note + 1; n < kNotes; ++n) {
    const NoteDesc& later = run.notes.at(ps, slot, measure, n);
    if (later.grace == 1 || (later.grace == 0 && HoldsNoteOrRest(later))) return;
    if (later.grace > 1) Slurs(token, later, '(');
  }
}

// The token of a pitched note, grace notes and chord members included.
void NoteToken(Run& run, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t part, int32_t staff,
               int32_t measure, int32_t note, VoiceLine& line, Token& token) {
  CheckOctave(nd, part, measure);
  const bool graced = nd.grace != 0;
  const bool inTuplet = nd.actual != 0;
  const bool isChord = nd.chord != 0;
  const std::string_view tuplettype = nd.tuplettype;
  const std::string_view tremolotype = nd.tremolotype;
  const bool slursAllowed = !(run.Option(kOptionG) && graced);

  EnterTuplet(run, nd, line, part, measure);
  Text<16> dur;
  if (!graced) {
    const int16_t divisions = run.attributes[part].divisions;
    const Spelled spelled = PMXDuration(run, nd.tuplettype, nd.tremolotype, divisions, nd.duration, nd.actual,
                                        nd.normal, dur, inTuplet, nd.type);
    if (!isChord) CheckDigit(spelled, dur, divisions, part, measure);
    TimeTupletNote(run, nd, divisions, dur, part, measure);
  }
  token = " ";
  if (slursAllowed && nd.grace < 2) Slurs(token, nd, '(');  // a later grace note's go with its run's first
  if (slursAllowed && nd.grace == 1) LaterGraceSlurStarts(run, token, ps, slot, measure, note);
  if (nd.grace == 1) Append(token, nd.pmxgrace);
  if (!graced) AppendTie(token, nd, '{');  // inside a grace run PMX reads only pitches
  if ((!inTuplet || tuplettype == "start") && Kind(nd.pmxbeam, '[') && !graced && tremolotype != "start" &&
      !BeamsAcrossStaves(run, nd)) {
    Append(token, nd.pmxbeam);
    run.beamopen[ps][slot] = true;
  }
  if (nd.nobeams > 0) {
    Text<16> tremolo;
    pmxTremolo(run, nd.pitchnote, nd.pitchoctave, nd.stem, nd.clef, nd.nobeams, dur[0], tremolo);
    Append(token, tremolo);
  }
  if (isChord) AppendCh(token, nd.chord);
  if (nd.grace != 1) AppendCh(token, nd.pitchnote);
  if (!isChord) Append(token, dur);
  // An editorial mark of the accidental (" oes ") is a word of its own: it
  // follows the letters that end the note's word, the stem among them. Inside
  // a grace run only the accidental's letters are taken.
  std::string_view accidental = nd.grace == 1 ? std::string_view() : nd.accidental.view();
  if (graced) accidental = AccidentalLetters(accidental);
  const size_t mark = std::min(accidental.find(' '), accidental.size());
  if (nd.grace != 1) {
    AppendCh(token, static_cast<char>(48 + nd.pitchoctave));
    Append(token, accidental.substr(0, mark));
  }
  // The chord's first note carries the start; PMX takes no "x" in a chord note.
  if (tuplettype == "start" && inTuplet && !graced && !isChord) TupletStart(run, token, line, nd, part, measure);
  if (tremolotype == "start" && inTuplet) {
    Append(token, "xT");
    AppendNumber(token, nd.beams);
    AppendCh(token, '0');
  }
  // A stemless note gets no letter: PMX would read "n" as a natural.
  if (!isChord && tuplettype != "start" && !graced && tremolotype != "start" && nd.stem != 0 && nd.stem != 'n') {
    AppendCh(token, nd.stem == 'd' ? 'l' : nd.stem);
  }
  Append(token, accidental.substr(mark));
  if (!inTuplet) {
    AppendCh(token, ' ');
    Append(token, nd.fermata);
  }
  AppendCh(token, ' ');
  Append(token, nd.staccato);
  AppendCh(token, ' ');
  Append(token, nd.accent);
  if (nd.arp == 1) {  // arpeggio start
    Append(token, " ? ");
    run.maxarp = nd.maxarp;
  }
  if (run.maxarp > 0 && nd.arp == run.maxarp) {  // arpeggio end
    Append(token, " ? ");
    run.maxarp = 0;
  }
  if (!graced && !(run.Option(kOptionG) && AfterGrace(run, ps, slot, part, staff, measure, note))) {
    Slurs(token, nd, ')');
  }
  if (!graced) AppendTie(token, nd, '}');
  NoteBeamEnds(run, token, nd, ps, slot, note, line);
  TupletStop(nd, line);
  if (nd.clefchange != 0) {
    ClefChange(token, nd.clefchange);
    run.con.String("cleff");
    run.con.Char(nd.clefchange);
  }
}

// The token of a rest or a forward; a forward's holds a whole invisible-rest
// chain.
using RestTokenText = Text<64 + 128>;
void RestToken(Run& run, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t part, int32_t measure,
               int32_t note, VoiceLine& line, RestTokenText& token) {
  const AttributesDesc& att = run.attributes[part];
  token = " ";
  if (nd.blind == 'b') {
    if (nd.duration > 0) {  // a forward without length takes no time and writes no rest
      RestChain chain;
      CalcForward(run, nd.duration, att.divisions, chain);
      Append(token, chain);
    }
  } else if (nd.silent) {
    // A rest of a tuplet not written on this line keeps only what is not
    // its token.
    Slurs(token, nd, ')');
  } else {
    EnterTuplet(run, nd, line, part, measure);
    Text<16> dur;
    const Spelled spelled = PMXDuration(run, nd.tuplettype, nd.tremolotype, att.divisions, nd.duration, nd.actual,
                                        nd.normal, dur, nd.actual != 0, nd.type);
    if (nd.duration == att.measuredur) {
      Append(token, "rp");
    } else {
      CheckDigit(spelled, dur, att.divisions, part, measure);
      TimeTupletNote(run, nd, att.divisions, dur, part, measure);
      AppendCh(token, 'r');
      Append(token, dur);
      if (nd.tuplettype == "start" && nd.actual != 0) TupletStart(run, token, line, nd, part, measure);
    }
    Slurs(token, nd, ')');
    Append(token, RestBeamEnd(run, nd, ps, slot, note, line));
    TupletStop(nd, line);
  }
  AppendCh(token, ' ');
  if (nd.clefchange != 0) ClefChange(token, nd.clefchange);
}

}  // namespace

void WriteNote2PMX(Run& run, Rider& r, const NoteDesc& nd, int32_t ps, int32_t slot, int32_t firstslot,
                   int32_t measure, int32_t note, Text<128>& before, Text<128>& after, bool& tuplet,
                   VoiceLine& line) {
  if (!NoteStore::Inside(ps, slot, measure, note)) {
    Refuse("note outside the note store (staff " + IntToString(ps) + ", measure " + IntToString(measure) + ")");
  }
  Console& con = run.con;
  if (nd.grace == -1) {  // a grace chord member is not written
    con.Ln();
    con.String("grace = -1");
    con.Int(ps, 5);
    con.Int(measure, 5);
    con.Int(note, 5);
    return;
  }
  const int32_t part = run.psmap[ps].part;
  const int32_t staff = run.psmap[ps].staff;
  if (part < 0 || part >= 30 || staff < 0 || staff > kMaxStavesPerPart) {
    Refuse("staff outside the staff map (staff " + IntToString(ps) + ")");
  }

  before = nd.Dtext();
  after = nd.Rtext();
  tuplet = nd.actual != 0;
  if (!before.empty()) WriteString(r, before);
  if (!nd.restbefore.empty()) WriteString(r, nd.restbefore);

  Token token;
  if (nd.pitchnote != 0) {
    NoteToken(run, nd, ps, slot, part, staff, measure, note, line, token);
    WriteString(r, token);
  } else if (nd.rest == 'r') {
    RestTokenText rest;
    RestToken(run, nd, ps, slot, part, measure, note, line, rest);
    WriteString(r, rest);
  }

  if (!after.empty()) WriteString(r, after);
  if (!nd.restafter.empty()) WriteString(r, nd.restafter);

  // The voice's last note in the measure ends its line.
  const bool last = note == run.lastnoteall[part][staff][measure] ||
                    (slot == 0 && note == run.lastnote0[part][staff][measure]) ||
                    (slot == 1 && note == run.lastnote1[part][staff][measure]);
  if (last) WriteLineEnd(run, r, ps, slot, firstslot, measure);
}

void WriteLineEnd(Run& run, Rider& r, int32_t ps, int32_t slot, int32_t firstslot, int32_t measure) {
  const MeasureDesc& m = run.measures[measure];
  if (ps == run.nostaves - 1 && slot == firstslot) {
    if (!m.pmxbarstyle.empty()) WriteString(r, m.pmxbarstyle);
    if (m.pmxrepeat == " Rr ") {
      WriteCRLF(r);
      WriteString(r, " Rr ");
    }
  }
  WriteString(r, " /");
}

}  // namespace fermino
