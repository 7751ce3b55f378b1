/*
 * Numbers the staves of all parts in one sequence and sorts voices by that number. AllStaves has
 * to fill psmap first, because the searches read it and Voicing reaches it through NoteStaff for
 * each note. AllStaves leaves run.nostaves alone, yet NoteStaff takes its search length from it,
 * so both must agree.
 */
#include "analysis/linear_staves.h"

#include <string>

#include "frame/errors.h"
#include "frame/tag_vocabulary.h"

namespace fermino {

namespace {

constexpr int32_t kPsmapEntries = 30;
constexpr int32_t kVoiceMeasures = 500;  // measure index of the voice tables

// The entries of psmap a search may look at.
int32_t Entries(int32_t nostaves) { return nostaves < kPsmapEntries ? nostaves : kPsmapEntries; }

}  // namespace

void AllStaves(Run& run, const int32_t (&staves)[30]) {
  int32_t i = 0;
  for (int32_t part = 1; part <= run.maxpart && part < 30; ++part) {
    if (staves[part] > kMaxStavesPerPart) {
      Refuse("part " + std::to_string(part) + " has " + std::to_string(staves[part]) +
             " staves (limit " + std::to_string(kMaxStavesPerPart) + " staves per part)");
    }
    // With two staves in part 1 and one in part 2, psmap entries 0, 1 and 2 become (1,1), (1,2)
    // and (2,1).
    for (int32_t staff = 1; staff <= staves[part]; ++staff) {
      if (i >= kLinearStaves) {
        Refuse("more than " + std::to_string(kLinearStaves) + " staves in the score (limit " +
               std::to_string(kLinearStaves) + ")");
      }
      run.psmap[i] = PartStaff{part, staff};
      ++i;
    }
  }
}

// The first loop finds the part's block, the second stops at the staff or where the block ends. In
// a table of (1,1), (1,2), (2,1), part 1 staff 3 gives 2, while part 2 staff 2 runs off the end
// and gives -1.
int32_t linstaff(const Run& run, int32_t nostaves, int32_t part, int32_t staff) {
  const int32_t n = Entries(nostaves);
  int32_t i = 0;
  while (i < n && run.psmap[i].part != part) ++i;
  while (i < n && run.psmap[i].part == part && run.psmap[i].staff != staff) ++i;
  return i < n ? i : -1;
}

int32_t StaffInd(const Run& run, int32_t nostaves, int32_t part, int32_t staff) {
  // The search stops at this entry without testing it, so a match there and no match at all give
  // the same result.
  const int32_t bottom = Entries(nostaves) - 1;
  int32_t i = 0;
  while (i < bottom && !(run.psmap[i].part == part && run.psmap[i].staff == staff)) ++i;
  return i;
}

int32_t NoteStaff(const Run& run, int32_t part, int32_t staff) {
  const int32_t ps = linstaff(run, run.nostaves, part, staff);
  if (ps < 0) {
    Refuse("a note of part " + std::to_string(part) + " on staff " + std::to_string(staff) +
           ", a staff the part does not have");
  }
  return ps;
}

void Voicing(Run& run, FIFO q) {
  WalkTags(q, [&](Tag& n) {
    if (n->tag != notetag) return;
    const int32_t ps = NoteStaff(run, n->part, n->staff);
    run.ps = ps;
    if (n->voice < 1 || n->voice > 31) {
      Refuse("voice number " + std::to_string(n->voice) + " in measure " +
             std::to_string(n->measure) + " of part " + std::to_string(n->part) +
             " (voice numbers 1..31)");
    }
    if (n->measure < 0 || n->measure >= kVoiceMeasures) {
      Refuse("measure " + std::to_string(n->measure) + " (limit 399 measures)");
    }
    Incl(run.voicemeasure[ps][n->measure], n->voice);
    Incl(run.voiceps[ps], n->voice);
  });
}

int32_t VOICE01(const Run& run, int32_t ps, int32_t voice, int32_t measure) {
  if (ps < 0 || ps >= kPsmapEntries || measure < 0 || measure >= kVoiceMeasures) {
    Refuse("voice slot asked for outside the voice map (linear staff " + std::to_string(ps) +
           ", measure " + std::to_string(measure) + ")");
  }
  // Only the first two of the five entries are compared, so a third listed voice and an unlisted
  // one both get slot 2.
  const int32_t(&map)[5] = run.voicemap[ps][measure];
  if (map[0] == voice) return 0;
  if (map[1] == voice) return 1;
  return 2;
}

}  // namespace fermino
