#include "analysis/enrichment.h"

#include <string>

#include "analysis/linear_staves.h"
#include "frame/errors.h"
#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "frame/utilities.h"
#include "reader/tag_queries.h"

namespace fermino {

namespace {

constexpr int32_t kRangeParts = 30;  // part index of the note-range tables
constexpr int32_t kRangeStaves = 3;  // staff index 0..2
constexpr int32_t kRangeMeasures = 500;

// The notes handled before the one being enriched: the previous one of the
// whole list, and the latest one since the measure began or a backup went
// back in time (none then).
struct EarlierNotes {
  Tag previous = nullptr;
  Tag latest = nullptr;
};

void EnrichNote(Run& run, Tag n, EarlierNotes& earlier) {
  // A grace run goes on over measure boundaries; only a note that is no
  // grace note ends it.
  if (n->next->tag == gracetag || n->next->tag == gracetag2) {
    ++run.lastgrace;
    n->grace = Wrap16(run.lastgrace);
  } else {
    run.lastgrace = 0;
  }
  // The note's arpeggio, voice, staff, duration and chord mark, found in one
  // walk over its records (a missing number reads 1). A chord mark written
  // with an end tag or attributes is stored as "<chord>".
  static constexpr std::string_view kChildren[] = {"<arpeggiate>", voicetag, stafftag, durationtag,
                                                   chordtag, "<chord>"};
  Tag child[6];
  FindChildren(n, kChildren, 6, child);
  if (child[0] != nullptr) {
    ++run.lastarpeggio;
    n->arp = Wrap16(run.lastarpeggio);
  } else {
    run.lastarpeggio = 0;
  }
  n->voice = PropertyNumber(child[1]);
  n->staff = PropertyNumber(child[2]);
  // A forward without a voice goes on in the voice (and, without a staff,
  // on the staff) of the note it follows.
  if (earlier.latest != nullptr && VoicelessForward(n)) {
    n->voice = earlier.latest->voice;
    if (child[2] == nullptr) n->staff = earlier.latest->staff;
  }
  n->duration = Wrap16(PropertyNumber(child[3]));
  if (child[4] != nullptr || child[5] != nullptr) {
    n->chord = 'c';
    // A chord member without a voice belongs to its chord's voice.
    if (child[1] == nullptr && earlier.previous != nullptr) n->voice = earlier.previous->voice;
  }

  if (n->staff < 0 || n->staff >= kRangeStaves) {
    Refuse("a note on staff " + std::to_string(n->staff) + " in part " + std::to_string(n->part) +
           " (limit " + std::to_string(kMaxStavesPerPart) + " staves per part)");
  }
  if (n->part < 0 || n->part >= kRangeParts || n->measure < 0 || n->measure >= kRangeMeasures) {
    Refuse("a note outside the note tables (part " + std::to_string(n->part) + ", measure " +
           std::to_string(n->measure) + ")");
  }
  int32_t& highest = run.lastnoteall[n->part][n->staff][n->measure];
  highest = Max(highest, n->note);
  earlier.previous = n;
  earlier.latest = n;
}

void EnrichDirection(Tag n) {
  FindIProperty(n, directiontag, stafftag, n->staff);
  Tag m = nullptr;
  findnextnote(n, m);
  if (m->tag == notetag) {
    n->dirnote = m->note;
    FindIProperty(m, notetag, voicetag, n->dirvoice);
  } else {
    // No note follows the direction.
    n->dirnote = 0;
    n->dirvoice = 0;
  }
}

// Whether m is a record that starts where the time cursor stands: a note that
// is no grace note, or a time-only record. A backup is carried onto it.
bool TakesTime(Tag m) {
  if (m->tag == hiddennotetag) return true;
  return m->tag == notetag && m->next->tag != gracetag && m->next->tag != gracetag2;
}

void EnrichBackup(Tag n) {
  int32_t duration = 0;
  FindIProperty(n, backuptag, durationtag, duration);
  n->backup = Wrap16(duration);
  Tag m = n;
  while (m->next != nullptr && !TakesTime(m)) m = m->next;
  m->backup = n->backup;
}

}  // namespace

void Enrich(Run& run, FIFO q) {
  run.lastarpeggio = 0;
  EarlierNotes earlier;
  WalkTags(q, [&](Tag& n) {
    if (n->tag == notetag) {
      EnrichNote(run, n, earlier);
    } else if (n->tag == directiontag) {
      EnrichDirection(n);
    } else if (n->tag == backuptag) {
      EnrichBackup(n);
      earlier.latest = nullptr;
    } else if (n->tag == measuretag) {
      earlier.latest = nullptr;
    }
  });
  Enrich2(run, run.q);
}

void Enrich2(Run& run, FIFO q) {
  run.con.Ln();
  run.con.String("Enrich2");
  run.con.Ln();
  int32_t last = 0;
  WalkTags(q, [&](Tag& n) {
    if (n->tag == measuretag) last = 0;
    if (n->tag == notetag) {
      const int32_t ps = NoteStaff(run, n->part, n->staff);
      n->pmxvoice = VOICE01(run, ps, n->voice, n->measure) + 1;
      if (n->chord != 'c') n->lastnote = last;
    }
    if (n->pmxvoice == 1) last = n->note;
  });
}

}  // namespace fermino
