#include "vocabulary/beam_tokens.h"

#include "frame/tag_vocabulary.h"
#include "reader/tag_queries.h"

namespace fermino {

namespace {

// The staff of the next note after the "<beam>" record n that is not a chord
// member; a record that is not a note (the list's last one) gives its own.
int32_t NextNoteStaff(Tag n) {
  Tag m = nullptr;
  findnextnote(n, m);
  while (m->tag == notetag && m->chord == 'c') {
    Tag after = nullptr;
    findnextnote(m, after);
    if (after == m) break;
    m = after;
  }
  return m->staff;
}

}  // namespace

void beam2PMX(Run& run, Tag n, Text<32>& pmxbeam, char stem, int32_t staff) {
  pmxbeam.Clear();
  const Text<32> type = n->between.view();
  run.closebeam.Clear();
  pmxbeam = " ";

  const bool fromOtherStaff =
      (run.lasttype == "begin" || run.lasttype == "continue") && run.laststaff != staff;
  // PMX pairs the forced beams of one staff: a piece that the beam leaves for
  // another staff is closed on this staff with " ]j".
  const bool goesOn = (type == "begin" || type == "continue") && NextNoteStaff(n) != staff;
  char c = 0;
  bool jump = false;
  if (type == "begin") {
    c = '[';
    if (goesOn) run.closebeam = " ]j ";
  } else if (type == "end") {
    if (fromOtherStaff) {
      c = '[';
      jump = true;
      run.closebeam = " ] ";
    } else {
      c = ']';
    }
  } else if (type == "continue") {
    if (fromOtherStaff) {
      c = '[';
      jump = true;
      if (goesOn) run.closebeam = " ]j ";
    } else if (goesOn) {
      c = ']';
      jump = true;
    }
  }

  if (c != 0) AppendCh(pmxbeam, c);
  if (jump) {
    AppendCh(pmxbeam, 'j');
    if (c == '[') Append(pmxbeam, "f ");
  } else if (c == '[') {
    if (stem == 'd') {
      AppendCh(pmxbeam, 'l');
    } else if (stem == 'u') {
      AppendCh(pmxbeam, 'u');
    }
    AppendCh(pmxbeam, ' ');
  }
  if (type == "continue" && !jump) pmxbeam.Clear();

  run.lasttype = type;
  run.laststaff = staff;
}

}  // namespace fermino
