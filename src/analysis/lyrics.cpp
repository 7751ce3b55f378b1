#include "analysis/lyrics.h"

#include "frame/tag_vocabulary.h"
#include "frame/text.h"
#include "frame/utilities.h"
#include "reader/tag_queries.h"

namespace fermino {

namespace {

constexpr int32_t kLyricStaves = 8;  // linear staves 0..7 keep verses
constexpr int32_t kVerses = 6;       // verse numbers 0..5

}  // namespace

void lyric(Run& run, int32_t ps, Tag& n) {
  if (n->tag != lyrictag) return;
  Text<32> goal = n->endtag().view();
  Text<10> number;
  FindAtt(n, "number", number);
  int32_t verse = 0;
  StrToInt(number, verse);
  // Beyond the verse store the lyric is passed over: its records are still
  // consumed, but nothing is kept and nstr stays as it is.
  const bool kept = ps >= 0 && ps < kLyricStaves && verse >= 0 && verse < kVerses;
  if (kept) run.nstr[ps] = Max(verse, run.nstr[ps]);

  // The walk ends on the lyric's end record; a lyric without one of its own
  // ends at the note's end record or at the last record of the list.
  Text<10> syllabic;
  while (n->tag != goal.view() && n->tag != eonotetag && n->next != nullptr) {
    if (n->tag == syllabictag) {
      syllabic = n->between;
    } else if (n->tag == texttag && kept) {
      Append(run.verses[ps][verse], n->between);
    }
    n = n->next;
  }
  if (!kept) return;
  if (syllabic == "single" || syllabic == "end") {
    AppendCh(run.verses[ps][verse], ' ');
  } else if (syllabic == "begin" || syllabic == "middle") {
    AppendCh(run.verses[ps][verse], '-');
  }
}

}  // namespace fermino
