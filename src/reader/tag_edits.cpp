#include "reader/tag_edits.h"

#include "frame/tag_vocabulary.h"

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

}  // namespace

void DelTag(Run& run) {
  Tag kept = run.q.first;
  Tag cur = kept;
  while (Handled(cur)) {
    const Tag s = cur->next;
    if (s->tag == notetag && s->printobj == 'n') {
      // The whole note leaves the list; the walk goes on from its end record,
      // whose next still leads into the list.
      const Tag end = EndOfNote(s);
      const Tag last = end != nullptr ? end : s;
      kept->next = last->next;
      if (run.q.last == last) run.q.last = kept;
      cur = last;
    } else {
      cur = s;
      kept = s;
    }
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

void DeleteTS(Run& run, std::string_view tag) {
  int32_t count = 0;
  // The predecessor is kept while walking, so each removal is immediate.
  Tag prev = nullptr;
  for (Tag cur = run.q.first; Handled(cur);) {
    const Tag next = cur->next;
    if (cur->tag == tag) {
      Unlink(run, prev, cur);
      ++count;
    } else {
      prev = cur;
    }
    cur = next;
  }
  Console& con = run.con;
  con.Ln();
  con.String("********************************");
  con.Int(count, 5);
  con.String(tag);
  con.String("deleted");
}

}  // namespace fermino
