/*
 * Rewrites divisions and durations in the tag list so that each part keeps a single divisions
 * value. A first walk over the list gathers each part's values and their common multiple; a second
 * walk rewrites the records of the parts that change. Both depend on list order, and run.q and
 * run.maxpart must be filled beforehand.
 */
#include "reader/common_divisions.h"

#include <numeric>
#include <string>
#include <vector>

#include "frame/errors.h"
#include "frame/tag_vocabulary.h"
#include "frame/text.h"
#include "frame/utilities.h"
#include "reader/tag_list.h"

namespace fermino {

namespace {

constexpr int64_t kMostDivisions = 8191;
// Beyond this the common multiple is only reported, no longer formed.
constexpr int64_t kHuge = int64_t{1} << 40;

// The divisions values of one part.
struct PartDivisions {
  int16_t first = 0;      // the first value above 0, 0 before any
  bool changes = false;   // another value above 0 follows
  int64_t common = 0;     // their least common multiple (up to kHuge)
  int16_t inforce = 0;    // while rewriting: the latest value read
};

// n's text between becomes text; its attribute pairs stay.
void SetBetween(Run& run, Tag n, std::string_view text) {
  n->between = run.tagRecords.KeepRun(1 + 2 * n->npairs, 64, [&](int k) {
    // Piece 0 is the text; after the decrement an even k is a name and an odd k its value, giving
    // text, name 0, value 0, name 1, value 1.
    if (k == 0) return TagRecords::Piece{text, 64};
    --k;
    return TagRecords::Piece{k % 2 == 0 ? n->names(k / 2) : n->values(k / 2), 32};
  });
}

}  // namespace

void CommonDivisions(Run& run) {
  // Indexed by part number, so slot 0 stays unused; records with a part outside the range are
  // skipped through the null result of the lookup.
  std::vector<PartDivisions> parts(static_cast<size_t>(run.maxpart) + 1);
  auto of = [&parts](Tag n) -> PartDivisions* {
    return n->part >= 1 && n->part < static_cast<int32_t>(parts.size()) ? &parts[n->part] : nullptr;
  };
  bool any = false;
  for (Tag n = run.q.first; n != nullptr; n = n->next) {
    PartDivisions* p = of(n);
    if (p == nullptr || n->tag != divisionstag) continue;
    const int16_t value = ExtractInt(n->between);
    // Keeps zero out of first and inforce, which later serve as divisor.
    if (value <= 0) continue;
    if (p->first == 0) {
      p->first = value;
      p->common = value;
    } else if (value != p->first) {
      p->changes = true;
      any = true;
    }
    // Values 4 and 6 give 12. Growth stops above kHuge, and one more 16-bit factor on at most 2^40
    // still fits 64 bits.
    if (p->common <= kHuge) p->common = std::lcm(p->common, int64_t{value});
  }
  if (!any) return;
  for (size_t part = 1; part < parts.size(); ++part) {
    PartDivisions& p = parts[part];
    if (!p.changes) continue;
    // Checked for all parts before any record is rewritten.
    if (p.common > kMostDivisions) {
      Refuse("refused: part " + std::to_string(part) + ": its divisions change and their common multiple " +
             std::to_string(p.common) + " lies outside 1..8191");
    }
    p.inforce = p.first;
  }

  for (Tag n = run.q.first; n != nullptr; n = n->next) {
    PartDivisions* p = of(n);
    if (p == nullptr || !p->changes) continue;
    if (n->tag == divisionstag) {
      // The old value must be read before SetBetween replaces it, because the durations that
      // follow are scaled by it.
      const int16_t value = ExtractInt(n->between);
      if (value > 0) p->inforce = value;
      SetBetween(run, n, std::to_string(p->common));
    } else if (n->tag == durationtag) {
      int32_t value = 0;
      StrToInt(n->between, value);
      // The division is exact, since common is a multiple of every value in force. With 4, then 6,
      // and common 12, a duration of 4 under 4 becomes 12, and 3 under 6 becomes 6.
      const int64_t scaled = int64_t{value} * (p->common / p->inforce);
      // Factor 1 or duration 0: the record keeps its text.
      if (scaled == value) continue;
      if (scaled < INT16_MIN || scaled > INT16_MAX) {
        RefuseInMeasure(n->measure, n->part,
                        "a duration of " + std::to_string(scaled) + " beyond 16 bits in the common divisions " +
                            std::to_string(p->common));
      }
      SetBetween(run, n, std::to_string(scaled));
    }
  }
}

}  // namespace fermino
