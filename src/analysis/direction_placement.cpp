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

bool IsHairpinStart(const DirectionDesc& entry) {
  return entry.dirtype == 'h' && (entry.wedgetype == "crescendo" || entry.wedgetype == "diminuendo");
}
bool IsHairpinStop(const DirectionDesc& entry) {
  return entry.dirtype == 'h' && entry.wedgetype == "stop";
}

// What the pass remembers of the hairpins of each part and staff: whether
// the latest start was placed on a note and no stop has come since.
struct Hairpins {
  bool startWritten[30][kMaxStavesPerPart + 1] = {};

  bool Open(int32_t part, int32_t staff) const {
    return part >= 1 && part < 30 && staff >= 1 && staff <= kMaxStavesPerPart &&
           startWritten[part][staff];
  }
  // After entry of a row of part and staff was placed or skipped. A start
  // placed without a text (a second start while one is open) leaves the
  // open hairpin as it was.
  void Remember(int32_t part, int32_t staff, const DirectionDesc& entry, bool placed) {
    if (part < 1 || part >= 30 || staff < 1 || staff > kMaxStavesPerPart) return;
    if (IsHairpinStop(entry)) {
      startWritten[part][staff] = false;
    } else if (IsHairpinStart(entry) && (!placed || !entry.pmxtext.empty())) {
      startWritten[part][staff] = placed;
    }
  }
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

// The linear staff of the row's part and staff; -1 (after one console
// line) when it has none.
int32_t TargetStaff(Run& run) {
  const bool inside = run.part >= 1 && run.part < 30 && run.staff >= 1 &&
                      run.staff <= kMaxStavesPerPart && run.measure >= 1 &&
                      run.measure < kMeasures;
  const int32_t ps = inside ? linstaff(run, run.nostaves, run.part, run.staff) : -1;
  if (ps < 0) Skipped(run, "no staff for part, staff, measure :", run.part, run.staff, run.measure);
  return ps;
}

// The slot-0 notes of the row's part and staff in measure; false when the
// staff has none there.
bool StaffNotes(const Run& run, int32_t measure, Target& t) {
  // Parts whose range starts at 0 (no start value) still begin at note 1.
  t.first = Max(run.firstnote0[run.part][run.staff][measure], 1);
  t.last = run.lastnote0[run.part][run.staff][measure];
  return t.last >= 1 && t.first <= t.last;
}

// The first measure after the current one in which the row's staff has
// slot-0 notes; 0 when there is none.
int32_t NextMeasureWithNotes(const Run& run, Target& t) {
  for (int32_t m = run.measure + 1; m <= run.maxmeasure && m < kMeasures; ++m) {
    if (StaffNotes(run, m, t)) return m;
  }
  return 0;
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
    return nd.grace == 0 && HoldsNoteOrRest(nd);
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

// Places entry j of direction idir; false when it is skipped.
bool Place(Run& run, const Hairpins& hairpins, int32_t idir, int32_t j) {
  const DirectionDesc& row = run.directions.at(idir, 0);
  DirectionDesc& entry = run.directions.ref(idir, j);
  run.part = row.part;
  run.staff = row.staff;
  run.measure = row.measure;
  int32_t L = row.lastnote;
  Target t;
  t.ps = TargetStaff(run);
  if (t.ps < 0) return false;
  if (!StaffNotes(run, run.measure, t)) {
    // A hairpin stop in a measure where its staff has no note would leave
    // its hairpin open: it goes to the first note of the next measure in
    // which the staff has notes, when its start was written.
    const int32_t next = IsHairpinStop(entry) && hairpins.Open(run.part, run.staff)
                             ? NextMeasureWithNotes(run, t)
                             : 0;
    if (next == 0) {
      Skipped(run, "no note in part, staff, measure :", run.part, run.staff, run.measure);
      return false;
    }
    run.con.Ln();
    run.con.String("hairpin stop moved to the next note : part, staff, measure, to measure");
    for (int32_t v : {run.part, run.staff, run.measure, next}) run.con.Int(v, 5);
    run.measure = next;
    L = 0;
  }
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
      return false;
  }
  // Notes past the last slot-0 note are never written, so every text is
  // held at that note.
  k = Min(k, t.last);
  if (k >= kNotes) {
    Skipped(run, "no note slot at ps, measure, note :", t.ps, run.measure, k);
    return false;
  }
  if (entry.dirtype != 'w' && entry.dirtype != 'p') k = AfterGraceNotes(run, t, k);
  run.note = k;
  DirectionTexts& receiver = run.notes.Texts(run.notes.ref(t.ps, 0, run.measure, k));
  switch (entry.dirtype) {
    case 'w': AddWords(receiver.Dtext, entry); break;
    case 'p': Append(receiver.Dtext, entry.pmxtext); break;
    default: Append(receiver.Rtext, entry.pmxtext); break;
  }
  return true;
}

}  // namespace

void DistributeDirections(Run& run) {
  Hairpins hairpins;
  for (int32_t idir = 1; idir <= run.maxdir && idir < kDirections; ++idir) {
    for (int32_t j = 1; j <= run.maxdirtype[idir] && j <= kDirectionTypes; ++j) {
      if (run.Option(kOptionD)) OutDir(run, idir, j);
      const bool placed = Place(run, hairpins, idir, j);
      const DirectionDesc& row = run.directions.at(idir, 0);
      hairpins.Remember(row.part, row.staff, run.directions.at(idir, j), placed);
    }
  }
}

}  // namespace fermino
