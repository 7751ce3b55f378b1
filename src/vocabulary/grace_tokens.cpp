/*
 * Builds a grace token in two stages. A walk along the linked tag records gathers slash, type and
 * stem in local texts and stores the pitch in the note record; the token is then put together in a
 * fixed order from both.
 */
#include "vocabulary/grace_tokens.h"

#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/tag_queries.h"
#include "vocabulary/accidental_tokens.h"

namespace fermino {

void grace(Run& run, Tag n, int32_t ps, int32_t voice, int32_t measure, int32_t note,
           int32_t maxgrace, Text<32>& res) {
  res.Clear();
  Text<32> slash;
  Text<32> type;
  Text<32> stem;
  // A reference, not a copy: the walk changes the stored note, and the pitch part of the token is
  // read back from it, so the walk has to come first.
  NoteDesc& r = run.notes.ref(ps, voice, measure, note);

  // Ends at the note's closing tag, or at the last record of the list, which is itself not
  // examined.
  for (Tag m = n; m->next != nullptr && m->tag != eonotetag; m = m->next) {
    if (m->tag == gracetag || m->tag == gracetag2) FindAtt(m, "slash", slash);
    if (m->tag == steptag) r.pitchnote = LowerCh(m->between[0]);
    if (m->tag == octavetag) r.pitchoctave = ExtractInt(m->between.view());
    Accidentals(run, m, ps, voice, measure, note);
    if (m->tag == typetag) type = m->between.view();
    if (m->tag == stemtag) stem = m->between.view();
  }

  Text<16> count;
  IntToStr(maxgrace, count);
  res = "G";
  Append(res, count);
  AppendCh(res, 'm');
  // PMX needs a flag count 0..4 after "m"; unflagged or unknown types get 0.
  if (type == "eighth") {
    AppendCh(res, '1');
  } else if (type == "16th") {
    AppendCh(res, '2');
  } else if (type == "32nd") {
    AppendCh(res, '3');
  } else if (type == "64th") {
    AppendCh(res, '4');
  } else {
    AppendCh(res, '0');
  }
  // For two 16th notes with slash "yes", stem up, pitch e5 and no accidental letters the token is
  // "G2m2xue5 "; option G makes it "G2m2sxue5 ".
  if (run.Option(kOptionG)) AppendCh(res, 's');
  if (slash == "yes") AppendCh(res, 'x');
  if (stem == "up") {
    AppendCh(res, 'u');
  } else if (stem == "down") {
    AppendCh(res, 'l');
  }
  if (r.pitchnote != 0) AppendCh(res, r.pitchnote);
  Text<16> octave;
  IntToStr(r.pitchoctave, octave);
  Append(res, octave);
  Append(res, AccidentalLetters(r.accidental.view()));
  AppendCh(res, ' ');
}

}  // namespace fermino
