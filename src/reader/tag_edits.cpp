#include "reader/tag_edits.h"

#include "frame/int16.h"
#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"

namespace fermino {

namespace {

// The "</note>" that ends the note starting at n, or none when another
// "<note>" record or the end of the list comes first (a note written on one
// line, a cut-off file).
Tag EndOfNote(Tag n) {
  for (Tag m = n->next; m != nullptr; m = m->next) {
    if (m->tag == eonotetag) return m;
    if (m->tag == notetag) return nullptr;
  }
  return nullptr;
}

// Unlinks n, whose predecessor in run.q is prev (none when n is the first).
void Unlink(Run& run, Tag prev, Tag n) {
  if (prev == nullptr) {
    run.q.first = n->next;
  } else {
    prev->next = n->next;
  }
  if (run.q.last == n) run.q.last = prev;
}

// Unlinks every record a walk handles for which drop(record) holds, and
// returns their number. The predecessor is kept while walking, so each
// removal is immediate.
template <class Drop>
int32_t UnlinkWhere(Run& run, Drop drop) {
  int32_t count = 0;
  Tag prev = nullptr;
  for (Tag cur = run.q.first; Handled(cur);) {
    const Tag next = cur->next;
    if (drop(cur)) {
      Unlink(run, prev, cur);
      ++count;
    } else {
      prev = cur;
    }
    cur = next;
  }
  return count;
}

// Whether a record of the note from n to end is a chord or grace mark: such
// a note takes no time of its own.
bool TakesNoTime(Tag n, Tag end) {
  for (Tag m = n->next; m != end; m = m->next) {
    if (m->tag == chordtag || m->tag == "<chord>" || m->tag == gracetag || m->tag == gracetag2) return true;
  }
  return false;
}

// The tuplet data of the note from n to end, as its note record would read
// it: the latest time modification, note type or normal type, and tuplet
// type. False for a note without time modification or with a tremolo, whose
// time modification is the tremolo's.
bool KeptTuplet(Tag n, Tag end, HiddenTuplet& kept) {
  bool tremolo = false;
  int32_t value = 0;
  for (Tag m = n->next; m != end; m = m->next) {
    if (m->tag == actualtag) {
      StrToInt(m->between, value);
      kept.actual = Wrap16(value);
    }
    if (m->tag == normaltag) {
      StrToInt(m->between, value);
      kept.normal = Wrap16(value);
    }
    if (m->tag == typetag || m->tag == "<normal-type>") kept.type = m->between.view();
    if (m->tag == tuplettag) FindAtt(m, "type", kept.tuplettype);
    if (m->tag == "<tremolo>") tremolo = true;
  }
  return kept.actual != 0 && !tremolo;
}

// Turns the note from n to end into a time-only record: n stays in the list
// as "<hidden-note>", followed by the record after end, with the note's
// duration, staff and voice (the given voice when voiceless, else its own).
// A note of a tuplet keeps its tuplet data, to take its place in the tuplet.
void HideNote(Run& run, Tag n, Tag end, bool voiceless) {
  Tag duration = nullptr;
  Tag staff = nullptr;
  Tag voice = nullptr;
  for (Tag m = n->next; m != end; m = m->next) {
    if (m->tag == durationtag && duration == nullptr) duration = m;
    if (m->tag == stafftag) staff = m;
    if (m->tag == voicetag) voice = m;
  }
  HiddenTuplet kept;
  if (!voiceless && KeptTuplet(n, end, kept)) run.hiddentuplets[n] = kept;
  n->tag = run.tagRecords.SharedPair(hiddennotetag, "", 32);
  n->duration = Wrap16(PropertyNumber(duration));
  n->staff = PropertyNumber(staff);
  n->voice = voiceless ? 0 : PropertyNumber(voice);
  n->next = end->next;
  if (run.q.last == end) run.q.last = n;
}

}  // namespace

bool CueNote(Tag n) {
  const Tag end = EndOfNote(n);
  if (end == nullptr) return false;
  for (Tag m = n->next; m != end; m = m->next) {
    if (m->tag == "<cue/>" || m->tag == "<cue>") return true;
  }
  return false;
}

bool LeftOut(Tag n) { return n->printobj == 'n' || CueNote(n); }

void DelTag(Run& run) {
  Tag kept = run.q.first;
  Tag cur = kept;
  // A voiceless forward right after a backup (no note kept in between)
  // moves the time for the voice that follows and belongs to no voice.
  bool afterBackup = false;
  int32_t cues = 0;  // visible cue notes left out
  while (Handled(cur)) {
    const Tag s = cur->next;
    if (s->tag == notetag) {
      const Tag end = EndOfNote(s);
      const bool cue = s->printobj != 'n' && CueNote(s);
      if (cue) ++cues;
      const bool out = s->printobj == 'n' || cue;
      if (end != nullptr && afterBackup && VoicelessForward(s)) {
        HideNote(run, s, end, true);
      } else if (out && end != nullptr && !TakesNoTime(s, end)) {
        // An invisible or cue note keeps its time.
        HideNote(run, s, end, false);
      } else if (out) {
        // The whole note leaves the list; the walk goes on from its end
        // record, whose next still leads into the list.
        const Tag last = end != nullptr ? end : s;
        kept->next = last->next;
        if (run.q.last == last) run.q.last = kept;
        cur = last;
        continue;
      } else {
        afterBackup = false;
      }
    } else if (s->tag == backuptag) {
      afterBackup = true;
    } else if (s->tag == measuretag) {
      afterBackup = false;
    }
    cur = s;
    kept = s;
  }
  if (cues > 0) {
    run.con.Ln();
    run.con.String(" cue notes left out (PMX has no cue notes) : ");
    run.con.Int(cues, 5);
  }
}

void DeleteTag(Run& run, Tag deltag) {
  Tag prev = nullptr;
  for (Tag m = run.q.first; m != nullptr; prev = m, m = m->next) {
    if (m == deltag) {
      Unlink(run, prev, m);
      return;
    }
  }
}

void DeleteTags(Run& run, const std::unordered_set<Tag>& tags) {
  UnlinkWhere(run, [&](Tag n) { return tags.contains(n); });
}

void DeleteTS(Run& run, std::string_view tag) {
  const int32_t count = UnlinkWhere(run, [&](Tag n) { return n->tag == tag; });
  Console& con = run.con;
  con.Ln();
  con.String("********************************");
  con.Int(count, 5);
  con.String(tag);
  con.String("deleted");
}

}  // namespace fermino
