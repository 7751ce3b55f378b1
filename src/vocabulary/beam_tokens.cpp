#include "vocabulary/beam_tokens.h"

#include "reader/tag_queries.h"

namespace fermino {

void beam2PMX(Run& run, Tag n, Text<32>& pmxbeam, char stem, int32_t staff) {
  pmxbeam.Clear();
  const Text<32> type = n->between.view();
  run.closebeam.Clear();
  pmxbeam = " ";

  const bool fromOtherStaff = run.lasttype == "continue" && run.laststaff != staff;
  char c = 0;
  bool jump = false;
  if (type == "begin") {
    c = '[';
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
    } else {
      Tag m = nullptr;
      findnextnote(n, m);
      if (m->staff != staff) {
        c = ']';
        jump = true;
      }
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
