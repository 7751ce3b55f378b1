#include "analysis/direction_placement.h"

#include <span>

#include "analysis/direction_records.h"
#include "analysis/linear_staves.h"
#include "frame/utilities.h"
#include "vocabulary/staff_positions.h"
#include "vocabulary/tex_filters.h"

namespace fermino {

namespace {

// Where the entries of one direction row may go: its linear staff and the
// slot-0 notes of its staff in its measure.
struct Target {
  int32_t ps = -1;
  int32_t first = 0;  // firstnote0: the first slot-0 note, grace notes included
  int32_t last = 0;   // lastnote0 (Z)
};

void Skipped(Run& run, std::string_view why, int32_t a, int32_t b, int32_t c) {
  run.con.Ln();
  run.con.String("DistributeDirections : ");
  run.con.String(why);
  run.con.Int(a, 5);
  run.con.Int(b, 5);
  run.con.Int(c, 5);
  run.con.String(" skipped.");
}

// The target of the row's part, staff and measure; false (after one console
// line) when the row has no linear staff or its staff no slot-0 note there.
bool FindTarget(Run& run, Target& t) {
  const bool inside = run.part >= 1 && run.part < 30 && run.staff >= 1 &&
                      run.staff <= kMaxStavesPerPart && run.measure >= 1 &&
                      run.measure < kMeasures;
  t.ps = inside ? linstaff(run, run.nostaves, run.part, run.staff) : -1;
  if (t.ps < 0) {
    Skipped(run, "no staff for part, staff, measure :", run.part, run.staff, run.measure);
    return false;
  }
  // Parts whose range starts at 0 (no start value) still begin at note 1.
  t.first = Max(run.firstnote0[run.part][run.staff][run.measure], 1);
  t.last = run.lastnote0[run.part][run.staff][run.measure];
  if (t.last < 1 || t.first > t.last) {
    Skipped(run, "no note in part, staff, measure :", run.part, run.staff, run.measure);
    return false;
  }
  return true;
}

// The first note of the target that is not a grace note, with its console
// line when a grace run had to be passed over.
int32_t FirstRealNote(Run& run, const Target& t) {
  int32_t f = t.first;
  if (run.notes.at(t.ps, 0, run.measure, f).grace > 0) {
    while (f < kNotes - 1 && run.notes.at(t.ps, 0, run.measure, f).grace != 0) ++f;
    run.con.Ln();
    run.con.String(" first real note at ps, measure, note :");
    run.con.Int(t.ps, 5);
    run.con.Int(run.measure, 5);
    run.con.Int(f, 5);
  }
  return f;
}

// The note that receives a dynamics mark: L is the number of the last note
// completed before the direction, F the first real note.
int32_t DynamicsNote(const Run& run, const Target& t, int32_t L, int32_t F, int16_t D) {
  if (L == 0) {
    if (D <= 0) return F;
    int16_t posnote[kNotes] = {};
    const int32_t count = t.last - t.first + 1;
    for (int32_t k = t.first; k <= t.last; ++k) {
      posnote[k - t.first] = run.notes.at(t.ps, 0, run.measure, k).defaultx;
    }
    return t.first + MinDist(D, std::span<const int16_t>(posnote, count), count);
  }
  return L < t.last ? L + 1 : L;
}

// Adds a words text to a note's before-text: a first text stands as it is,
// a later one is joined into it and the entry's own text emptied.
void AddWords(Text<128>& Dtext, DirectionDesc& entry) {
  if (Dtext.empty()) {
    Append(Dtext, entry.pmxtext);
  } else {
    APPzca(Dtext, entry.pmxtext);
    loesch(entry.pmxtext);
  }
}

// A text written after a grace note would stand inside the grace run: it
// goes to the next note of the target that is written and no grace note,
// else to the last such note before it; with none, it stays on k.
int32_t AfterGraceNotes(const Run& run, const Target& t, int32_t k) {
  auto real = [&](int32_t number) {
    const NoteDesc& nd = run.notes.at(t.ps, 0, run.measure, number);
    return nd.grace == 0 && (IsAlpha(nd.pitchnote) || nd.rest == 'r');
  };
  if (run.notes.at(t.ps, 0, run.measure, k).grace == 0) return k;
  for (int32_t number = k + 1; number <= t.last && number < kNotes; ++number) {
    if (real(number)) return number;
  }
  for (int32_t number = k - 1; number >= t.first; --number) {
    if (real(number)) return number;
  }
  return k;
}

void Place(Run& run, int32_t idir, int32_t j) {
  const DirectionDesc& row = run.directions.at(idir, 0);
  DirectionDesc& entry = run.directions.ref(idir, j);
  run.part = row.part;
  run.staff = row.staff;
  run.measure = row.measure;
  const int32_t L = row.lastnote;
  Target t;
  if (!FindTarget(run, t)) return;
  run.ps = t.ps;
  const int32_t F = FirstRealNote(run, t);

  int32_t k = 0;
  switch (entry.dirtype) {
    case 'w':
    case 'h':
    case 's':
    case 'c': k = Max(L, F); break;
    case 'p': k = Max(L + 1, F); break;
    case 'd': k = DynamicsNote(run, t, L, F, entry.defaultx); break;
    default:
      run.con.Ln();
      run.con.String("DistributeDirections : dirtype unknown.");
      return;
  }
  // Notes past the last slot-0 note are never written, so every text is
  // held at that note.
  k = Min(k, t.last);
  if (k >= kNotes) {
    Skipped(run, "no note slot at ps, measure, note :", t.ps, run.measure, k);
    return;
  }
  if (entry.dirtype != 'w' && entry.dirtype != 'p') k = AfterGraceNotes(run, t, k);
  run.note = k;
  DirectionTexts& receiver = run.notes.Texts(run.notes.ref(t.ps, 0, run.measure, k));
  switch (entry.dirtype) {
    case 'w': AddWords(receiver.Dtext, entry); break;
    case 'p': Append(receiver.Dtext, entry.pmxtext); break;
    default: Append(receiver.Rtext, entry.pmxtext); break;
  }
}

}  // namespace

void DistributeDirections(Run& run) {
  for (int32_t idir = 1; idir <= run.maxdir && idir < kDirections; ++idir) {
    for (int32_t j = 1; j <= run.maxdirtype[idir] && j <= kDirectionTypes; ++j) {
      if (run.Option(kOptionD)) OutDir(run, idir, j);
      Place(run, idir, j);
    }
  }
}

}  // namespace fermino
