/*
 * Turns the notation records met while walking one note into fields of its note record, one small
 * step per kind of record. Attribute values land in buffers of the walk that outlast a step, so a
 * value read earlier in the note can still be there. The slur and tie steps take the cursor by
 * reference, since they may use up two records at once.
 */
#include "analysis/note_notations.h"

#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"
#include "vocabulary/beam_tokens.h"
#include "vocabulary/grace_tokens.h"
#include "vocabulary/slur_tokens.h"
#include "vocabulary/tie_tokens.h"

namespace fermino {

void ArpeggioCount(Run& run, NoteWalk& w, Tag n) {
  arplen(n, run.maxarp);
  w.r.maxarp = Wrap16(run.maxarp);
  run.con.Ln();
  run.con.String("maxarp");
  run.con.Int(run.maxarp, 5);
}

void GraceRunToken(Run& run, NoteWalk& w, Tag n) {
  int32_t maxgrace = 0;
  gracelen(n, maxgrace);
  Text<32> token;
  grace(run, n, w.ps, w.slot, w.measure, w.note, maxgrace, token);
  w.r.pmxgrace = token;
}

void Fermata(NoteWalk& w, Tag n) {
  FindAtt(n, "type", w.type);
  w.r.fermata = " of";
  if (w.type == "inverted") Append(w.r.fermata, "d ");
}

void BeamCount(NoteWalk& w, Tag n) {
  FindAtt(n, "number", w.number);
  StrToInt(w.number, w.r.beams);
}

void TremoloType(NoteWalk& w, Tag n) {
  if (!w.plaintremolo) FindAtt(n, "type", w.r.tremolotype);
}

void SlurTokens(Run& run, NoteWalk& w, Tag& n) {
  Text<32> token;
  slur2PMX(run, n, token);
  w.r.pmxslur = token;
  if (n->next != nullptr && n->next->tag == slurtag) {
    n = n->next;
    slur2PMX(run, n, token);
    w.r.pmxslur2 = token;
  }
}

void TieTokens(Run& run, NoteWalk& w, Tag& n) {
  Text<32> token;
  FindAtt(n, "type", w.tietype);
  if (w.tietype == "start") {
    tied2PMX(run, n, "start", token, w.slot);
    w.r.pmxtied = token;
  } else if (w.tietype == "stop") {
    const Tag after = n->next;
    if (after == nullptr || after->tag != tiedtag) {
      tied2PMX(run, n, "stop", token, w.slot);
      w.r.pmxtied2 = token;
      return;
    }
    FindAtt(after, "type", w.tietype2);
    if (w.tietype2 == "start") {
      // The new tie takes its number before the ending one frees its own.
      tied2PMX(run, after, "start", token, w.slot);
      w.r.pmxtied = token;
      tied2PMX(run, n, "stop", token, w.slot);
      w.r.pmxtied2 = token;
    } else {
      run.con.Ln();
      run.con.String("===========Notesprop: tie inconsistent");
      run.con.Int(w.ps, 5);
      run.con.Int(w.slot, 5);
      run.con.Int(w.measure, 5);
    }
    // The cursor moves even after an inconsistent pair, so the walk does not read the second
    // record again as a tie of its own.
    n = after;
  }
}

void BeamToken(Run& run, NoteWalk& w, Tag n) {
  FindAtt(n, "number", w.number);
  // Higher beam numbers get no token, but BeamCount has already stored them: records 1, 2 and 3
  // leave r.beams at 3.
  if (w.number != "1") return;
  Text<32> token;
  beam2PMX(run, n, token, w.r.stem, w.staff);
  if (w.r.chord != 'z' && !w.plaintremolo) {
    w.r.pmxbeam = token;
    w.r.closebeam = run.closebeam;
  }
}

void Staccato(NoteWalk& w) { w.r.staccato = " o. "; }

void Accent(NoteWalk& w) { w.r.accent = " o> "; }

void TremoloMarks(NoteWalk& w, Tag n) {
  // TremoloType runs earlier in the same visit, so the type is in place here; a single tremolo
  // with text 3 gives nobeams 3.
  if (n->tag == "<tremolo>" && w.r.tremolotype == "single") StrToInt(n->between, w.r.nobeams);
}

}  // namespace fermino
