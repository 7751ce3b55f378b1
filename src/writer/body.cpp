#include "writer/body.h"

#include "frame/int16.h"
#include "frame/records.h"
#include "frame/text.h"
#include "frame/utilities.h"
#include "vocabulary/clef_key_strings.h"
#include "vocabulary/durations.h"
#include "writer/note_token.h"
#include "writer/output_primitives.h"
#include "writer/rest_filling.h"
#include "writer/voice_line.h"

namespace fermino {

namespace {

// PMX writes two voices a staff: the lines of slots 0 and 1. A third voice
// is written only where it is merged into one of them.
constexpr int32_t kLines = 2;

// What the body loop carries from one voice line to the next.
struct BodyState {
  int32_t ipickup = 0;  // 1 when the score starts with an upbeat
  Text<128> before;     // receive the texts and tuplet state of each note
  Text<128> after;
  bool tuplet = false;
  int16_t beats = 0;     // the meter in force
  int16_t beattype = 0;
  bool meter = false;    // the measure being written has a meter of its own
  bool change = false;   // and it differs from the meter in force
};

// A key change in measure m: in measure 1 when some part's first key differs
// from the last part's, later when some part's key differs from its own key
// in the measure before.
bool KeyChange(const Run& run, int32_t m) {
  for (int32_t p = 1; p <= run.maxpart; ++p) {
    if (m == 1 ? run.akeys[p] != run.akeys[run.maxpart]
               : run.measures[m].keys[p] != run.measures[m - 1].keys[p]) {
      return true;
    }
  }
  return false;
}

// The key lines of measure m: in later measures the last part's key, then
// the line of the parts whose key differs from it (possibly empty).
void WriteKeyChange(Run& run, Rider& r, int32_t m) {
  const MeasureDesc& md = run.measures[m];
  for (int32_t p = 1; p <= run.maxpart; ++p) run.mkeys[p] = md.keys[p];
  testmakekey(run, run.maxpart, m, run.keytotal);
  if (m > 1) {
    const int16_t k = md.keys[run.maxpart];
    WriteString(r, "K+0");
    if (k >= 0) WriteString(r, "+");
    WriteString(r, IntToString(k));
    WriteCRLF(r);
  }
  WriteString(r, run.keytotal);
  WriteCRLF(r);
}

// The meter of measure m: a change when it differs from the meter in force.
// A measure whose filled length gave no meter (no beats or no beat type)
// changes nothing and keeps the meter in force.
void DecideMeter(const Run& run, BodyState& st, int32_t m) {
  const MeasureDesc& md = run.measures[m];
  st.meter = md.beats > 0 && md.beattype > 0;
  st.change = m > 1 && st.meter && (md.beats != st.beats || md.beattype != st.beattype);
}

// Applies the meter of measure m to the part of the staff being written:
// at a change the meter fragment and the part's measure length; in a measure
// without a meter of its own the length in force. True at a change.
bool MeterChange(Run& run, const BodyState& st, int32_t m, int32_t part) {
  MeasureDesc& md = run.measures[m];
  AttributesDesc& att = run.attributes[part];
  if (!st.meter) {
    md.measuredur[part] = att.measuredur;
    return false;
  }
  if (!st.change) return false;
  NewBeat(md.beats, md.beattype, md.pmxmeter, false);
  const int16_t length = Div16(Mul16(Mul16(md.beats, 4), att.divisions), md.beattype);
  att.measuredur = length;
  md.measuredur[part] = length;
  return true;
}

// The upbeat's blind meter line in measure 2, which restores the header's
// meter after the short first measure: only when measure 2 has no meter of
// its own or one equal to the header's, since otherwise it would undo the
// real meter change of measure 2.
bool UpbeatMeter(const Run& run) {
  const AttributesDesc& att = run.attributes[1];
  if (att.pickup <= 0) return false;
  const MeasureDesc& md = run.measures[2];
  if (md.beats <= 0 || md.beattype <= 0) return true;
  return int32_t{md.beats} * att.beattype == int32_t{att.beats} * md.beattype;
}

// Whether the note token writer ended the voice line after note n: the
// staff's last note, or the last note of slot 0 or slot 1; a grace chord
// member writes nothing.
bool EndsLine(const Run& run, const NoteDesc& nd, int32_t part, int32_t staff, int32_t m, int32_t s, int32_t n) {
  if (nd.grace == -1) return false;
  return n == run.lastnoteall[part][staff][m] || (s == 0 && n == run.lastnote0[part][staff][m]) ||
         (s == 1 && n == run.lastnote1[part][staff][m]);
}

// The start of a voice line of linear staff ps in measure m: the comment
// line naming the voice, then, on the bottom staff's first line, the meter
// change, the upbeat's meter, the volta and the left repeat. The meter of m
// is applied to the staff's part on every line.
void WriteLineHead(Run& run, Rider& r, const BodyState& st, int32_t m, int32_t ps, int32_t s, int32_t voice) {
  const int32_t part = run.psmap[ps].part;
  const bool first = ps == run.nostaves - 1 && s == 0;
  MeasureDesc& md = run.measures[m];

  WriteString(r, "% (");
  WriteLInt(r, part);
  WriteString(r, "|");
  WriteLInt(r, run.psmap[ps].staff);
  WriteString(r, "|");
  WriteLInt(r, voice);
  WriteString(r, ")");
  WriteLInt(r, m - st.ipickup);
  WriteCRLF(r);

  if (MeterChange(run, st, m, part) && first) {
    WriteCRLF(r);
    WriteString(r, md.pmxmeter);
    WriteCRLF(r);
    run.con.Ln();
    run.con.String(" measure, meterchange : ");
    run.con.Int(m, 5);
    run.con.String(md.pmxmeter);
  }
  if (first && m == 2 && UpbeatMeter(run)) {
    Text<16> upbeat;
    NewBeat(run.attributes[1].beats, run.attributes[1].beattype, upbeat, true);
    WriteString(r, upbeat);
    WriteCRLF(r);
  }
  if (first && !md.pmxending.empty()) WriteString(r, md.pmxending);
  if (first && md.pmxrepeat == " Rl ") WriteString(r, " Rl ");
}

// Invisible rests for the whole of measure m in the part: its length as the
// meter left it, or the upbeat's length in an upbeat measure.
void WriteBlindMeasure(Run& run, Rider& r, int32_t m, int32_t part) {
  int16_t length = run.measures[m].measuredur[part];
  if (m == 1 && run.attributes[1].pickup > 0) {
    const int32_t div1 = run.attributes[1].divisions;
    length = div1 <= 0 ? 0 : Wrap16(FloorDiv(int64_t{run.attributes[1].pickup} * run.attributes[part].divisions, div1));
  }
  if (length <= 0) return;
  RestChain chain;
  CalcForward(run, length, run.attributes[part].divisions, chain);
  WriteString(r, chain);
}

// The one line of a staff that has no voice in measure m: PMX needs a line
// for every staff of a block, or every later line shifts into another voice.
// It is written like a first voice line, with voice 0.
void WriteEmptyLine(Run& run, Rider& r, const BodyState& st, int32_t m, int32_t ps) {
  WriteLineHead(run, r, st, m, ps, 0, 0);
  WriteBlindMeasure(run, r, m, run.psmap[ps].part);
  WriteLineEnd(run, r, ps, 0, 0, m);
  WriteCRLF(r);
}

// The voices of linear staff ps in measure m that no line writes: those
// beyond the second, but for a third voice merged into one of the lines.
int32_t DroppedVoices(const Run& run, int32_t ps, int32_t m) {
  const int32_t nv = run.nvoices[ps][m];
  if (nv <= kLines) return 0;
  return nv - kLines - (run.merged[ps][m].third != 0 ? 1 : 0);
}

// One voice line: slot s of linear staff ps in measure m.
void WriteVoiceLine(Run& run, Rider& r, BodyState& st, int32_t m, int32_t ps, int32_t s) {
  const int32_t part = run.psmap[ps].part;
  const int32_t staff = run.psmap[ps].staff;
  WriteLineHead(run, r, st, m, ps, s, run.voicemap[ps][m][s]);

  const bool second = s == 1;
  const int32_t notefrom = (second ? run.firstnote1 : run.firstnote0)[part][staff][m];
  const int32_t noteto = (second ? run.lastnote1 : run.lastnote0)[part][staff][m];
  if (st.ipickup == 0 || m > 1) FillRests(run, notefrom, noteto, m, ps, s);
  VoiceLine line = BeginVoiceLine(run, ps, s, m, notefrom, noteto);

  int32_t written = 0;
  bool closed = false;  // the last note written ended the line with " /"
  for (int32_t n = Max(notefrom, 1); n <= Min(noteto, kNotes - 1); ++n) {
    const NoteDesc& nd = run.notes.at(ps, s, m, n);
    if (!HoldsNoteOrRest(nd)) continue;
    WriteNote2PMX(run, r, nd, ps, s, 0, m, n, st.before, st.after, st.tuplet, line);
    ++written;
    closed = EndsLine(run, nd, part, staff, m, s, n);
  }
  // A line whose last note was not written (a record without pitch or rest,
  // a grace chord member) is ended here. A voice none of whose records is
  // written still needs its line: invisible rests for the measure.
  if (written == 0) {
    WriteBlindMeasure(run, r, m, part);
    WriteLineEnd(run, r, ps, s, 0, m);
  } else if (!closed) {
    WriteString(r, " /");
  }
  if (run.nvoices[ps][m] >= 2 && s == 0) WriteString(r, "/");
  WriteCRLF(r);
}

}  // namespace

void WritePMX(Run& run, Rider& r) {
  Console& con = run.con;
  BodyState st;
  st.ipickup = run.attributes[1].pickup > 0 ? 1 : 0;
  st.beats = run.attributes[1].beats;  // the header's meter
  st.beattype = run.attributes[1].beattype;
  WriteCRLF(r);
  con.Ln();
  con.String("vor WritePMX");
  con.Ln();
  if (run.uptomeasure > 0 && run.uptomeasure <= run.maxmeasure) run.maxmeasure = run.uptomeasure;
  const int32_t lastmeasure = Min(run.maxmeasure, kMeasures - 1);
  const int32_t nostaves = Min(run.nostaves, kLinearStaves);

  for (int32_t m = 1; m <= lastmeasure; ++m) {
    run.measure = m;
    erasetime(nostaves, run.voicetime);
    if (KeyChange(run, m)) WriteKeyChange(run, r, m);
    DecideMeter(run, st, m);
    for (int32_t ps = nostaves - 1; ps >= 0; --ps) {
      run.ps = ps;
      run.part = run.psmap[ps].part;
      run.staff = run.psmap[ps].staff;
      const int32_t nv = run.nvoices[ps][m];
      if (nv == 0) WriteEmptyLine(run, r, st, m, ps);
      for (int32_t s = 0; s < Min(nv, kLines); ++s) WriteVoiceLine(run, r, st, m, ps, s);
      if (DroppedVoices(run, ps, m) > 0) {
        con.Ln();
        con.String(" more than 2 voices, lines dropped : staff, measure, voices ");
        con.Int(ps, 5);
        con.Int(m, 5);
        con.Int(nv, 5);
      }
    }
    // The meter in force is the one PMX was given last: the bottom staff's
    // first line, a voice's or the line of an empty staff, carries every
    // change.
    if (st.meter) {
      st.beats = run.measures[m].beats;
      st.beattype = run.measures[m].beattype;
    }
  }

  con.Ln();
  con.String(" Divisions : ");
  for (int32_t i = 1; i <= run.maxpart; ++i) {
    con.Ln();
    con.Int(i, 5);
    con.Int(run.attributes[i].divisions, 5);
  }
}

}  // namespace fermino
