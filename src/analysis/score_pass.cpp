#include "analysis/score_pass.h"

#include <string>

#include "analysis/attribute_changes.h"
#include "analysis/direction_records.h"
#include "analysis/linear_staves.h"
#include "analysis/measure_properties.h"
#include "analysis/note_records.h"
#include "analysis/tuplet_groups.h"
#include "analysis/voice_merging.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"

namespace fermino {

namespace {

// The nominal length of a measure in a part's divisions: beats x 4 x
// divisions DIV beat type, in 16 bits. A measure without a beat type has
// length 0; a product beyond 16 bits is refused.
int16_t NominalLength(int16_t beats, int16_t beattype, int16_t divisions) {
  if (beattype == 0) return 0;
  const int32_t product = int32_t{beats} * 4 * divisions;
  if (product > INT16_MAX || product < INT16_MIN) {
    Refuse("measure of " + std::to_string(beats) + " beats with " + std::to_string(divisions) +
           " divisions: beats x 4 x divisions beyond 32767");
  }
  return Wrap16(FloorDiv(product, beattype));
}

}  // namespace

void EnumerateTags(Run& run) {
  run.con.Ln();
  run.con.String("EnumerateTags : ");
  run.con.String("part, staff, voice, measure, note, tag, names/values, between");
  if (run.maxmeasure >= kMeasures) {
    Refuse("more than 399 measures (limit 399)");
  }

  // The voice slot of the latest note walked, of whatever staff or part.
  int32_t voice01 = 0;
  // Each handler leaves the cursor on its element's closing record, or on the
  // last record when that is missing; the walk then ends there.
  WalkTags(run.q, [&](Tag& n) {
    run.part = n->part;
    run.measure = n->measure;
    run.note = n->note;
    if (n->tag == notetag) {
      run.voice = n->voice;
      run.staff = n->staff;
      run.ps = NoteStaff(run, run.part, run.staff);
      voice01 = VOICE01(run, run.ps, run.voice, run.measure);
      if (voice01 == 2) {
        // A third voice merged into the line of another slot is read there.
        const int32_t merged = WrittenSlot(run, run.ps, run.voice, run.measure);
        if (merged >= 0) voice01 = merged;
      }
      if (voice01 == 2 && run.voice != run.voicemap[run.ps][run.measure][2]) {
        // A fourth or fifth voice on the staff: only three voice slots are
        // stored, so its notes are passed over.
        while (n->next != nullptr && n->tag != eonotetag) n = n->next;
      } else {
        const Tag start = n;
        NotesProp(run, run.part, run.staff, voice01, run.measure, run.note, n);
        GroupTupletNote(run, start, run.ps, voice01, run.measure, run.note);
      }
    }
    if (n->tag == hiddennotetag) GroupHiddenNote(run, n);
    if (n->tag == attributestag) AttributesPropM(run, voice01, run.measure, n);
    if (n->tag == directiontag) DirectionProp(run, n, voice01);
    MeasureProp(run, run.measure, n);
  });

  FinishTupletGroups(run);
  FillMeasures(run);

  // Nominal measure lengths of every part, in the part's last divisions.
  for (run.ps = 0; run.ps < run.nostaves; ++run.ps) {
    run.part = run.psmap[run.ps].part;
    if (run.part < 0 || run.part > kMaxParts) {
      Refuse("part " + std::to_string(run.part) + " (limit 26 parts)");
    }
    const int16_t divisions = run.attributes[run.part].divisions;
    for (run.measure = 1; run.measure <= run.maxmeasure; ++run.measure) {
      MeasureDesc& md = run.measures[run.measure];
      md.measuredur[run.part] = NominalLength(md.beats, md.beattype, divisions);
    }
  }

  CopyClefVoice(run);
}

}  // namespace fermino
