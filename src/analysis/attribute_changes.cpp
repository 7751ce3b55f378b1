#include "analysis/attribute_changes.h"

#include <string>

#include "analysis/title_attributes.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "vocabulary/clef_key_strings.h"

namespace fermino {

namespace {

void CheckMeasure(int32_t measure) {
  if (measure < 0 || measure >= kMeasures) {
    Refuse("attributes in measure " + std::to_string(measure) + " (limit 399 measures)");
  }
}

void CheckPart(int32_t part) {
  if (part < 0 || part > kMaxParts) {
    Refuse("attributes of part " + std::to_string(part) + " (limit 26 parts)");
  }
}

// The PMX clef letter of sign and line becomes the clef in force on the
// current linear staff and goes on note k of voice slot `voice` there in
// measure; a copy for slot 1 is recorded when another slot follows in that
// staff and measure. A change read before the first note of its
// measure (k 0) goes on the slot's last note of the previous measure, so it
// stands just before the bar line; in measure 1, or when the slot has no
// note there, only the staff's current clef changes. Slot 2 is not written.
void ClefChange(Run& run, int32_t voice, int32_t measure, int32_t k, char sign, int32_t line) {
  const int32_t ps = run.ps;
  if (ps < 0 || ps >= kLinearStaves) {
    Refuse("clef change on linear staff " + std::to_string(ps) + " (limit 27 staves)");
  }
  char c = 0;
  clefPMX(run, sign, Wrap16(line), c, run.clefspec[ps]);
  run.lastclef[ps] = c;
  if (voice >= 2) {
    // A third voice is written only when merged into another's line, and
    // then its notes count as that slot's: a change after a note of a voice
    // that is not written goes after slot 0's latest note, so the staff
    // still changes its clef.
    voice = 0;
    const PartStaff& at = run.psmap[ps];
    k = run.lastnote0[at.part][at.staff][measure];
  }
  int32_t m = measure;
  if (k == 0) {
    if (measure <= 1) return;
    m = measure - 1;
    const PartStaff& at = run.psmap[ps];
    k = (voice == 1 ? run.lastnote1 : run.lastnote0)[at.part][at.staff][m];
    if (k <= 0) return;
  }
  NoteDesc& r = run.notes.ref(ps, voice, m, k);
  r.clefchange = c;
  if (voice < run.nvoices[ps][m] - 1) {
    if (run.countclef + 1 >= kClefCopies) {
      Refuse("more than 26 clef changes to repeat in a second voice (limit 26)");
    }
    CopyClef& copy = run.clefcopies[++run.countclef];
    copy.ps = ps;
    copy.measure = m;
    copy.clefchange = c;
    copy.before = r.to;
  }
}

}  // namespace

void AttributesPropM(Run& run, int32_t voice, int32_t measure, Tag& n) {
  if (n->tag != attributestag || n->done) return;
  const int32_t part = n->part;
  CheckMeasure(measure);
  CheckPart(part);
  char sign = 0;
  int32_t line = 0;
  int32_t number = 0;
  MeasureDesc& md = run.measures[measure];
  for (; n->tag != eoattributestag && n->next != nullptr; n = n->next) {
    if (n->tag == cleftag) {
      ReadClef(n, sign, line, number);
      ClefChange(run, voice, measure, n->lastnote, sign, line);
      if (n->next == nullptr) break;  // the clef ended the list
    } else if (n->tag == timetag) {
      ReadTime(n, md.beats, md.beattype);
      if (n->next == nullptr) break;  // the time ended the list
    } else if (n->tag == fifthstag) {
      ReadKey(run, n, part, measure);
    } else if (n->tag == divisionstag) {
      run.attributes[part].divisions = ExtractInt(n->between);
    }
  }
}

void FillMeasures(Run& run) {
  const int32_t maxpart = Min(run.maxpart, kMaxParts);
  for (int32_t measure = 1; measure < run.maxmeasure && measure + 1 < kMeasures; ++measure) {
    MeasureDesc& next = run.measures[measure + 1];
    for (int32_t i = 1; i <= maxpart; ++i) {
      if ((next.keyparts >> i & 1u) == 0) next.keys[i] = run.measures[measure].keys[i];
    }
  }
}

void CopyClefVoice(Run& run) {
  for (int32_t c = 1; c <= run.countclef; ++c) {
    const CopyClef& copy = run.clefcopies[c];
    const PartStaff& at = run.psmap[copy.ps];
    const int32_t first = run.firstnote1[at.part][at.staff][copy.measure];
    const int32_t last = run.lastnote1[at.part][at.staff][copy.measure];
    for (int32_t note = first; note <= last; ++note) {
      if (run.notes.at(copy.ps, 1, copy.measure, note).to == copy.before) {
        run.notes.ref(copy.ps, 1, copy.measure, note).clefchange = copy.clefchange;
        break;
      }
    }
  }
}

}  // namespace fermino
