/*
 * Numbers ties so that a stop can name the start it belongs to. A start moves the smallest number
 * from the pool of its staff and slot to the tail of the queue there; a stop takes the head of
 * that queue and returns it to the pool. Stops are therefore matched to starts by order alone, not
 * by pitch.
 */
#include "vocabulary/tie_tokens.h"

#include <bit>

#include "reader/tag_queries.h"

namespace fermino {

namespace {

// Tie numbers exist on linear staves 0..23 in voice slots 0 and 1.
constexpr int32_t kTieStaves = 24;
constexpr int32_t kTieSlots = 2;

bool HasTiePool(int32_t ps, int32_t voice) {
  return ps >= 0 && ps < kTieStaves && voice >= 0 && voice < kTieSlots;
}

void ReportNoTieNumber(Run& run, Tag n, std::string_view type, int32_t voice) {
  run.con.Ln();
  run.con.String("no tie number for tie ");
  run.con.String(type);
  run.con.String(": linear staff");
  run.con.Int(run.ps, 5);
  run.con.String(", slot");
  run.con.Int(voice, 5);
  run.con.String(", measure");
  run.con.Int(n->measure, 5);
  run.con.String("; tie not written");
}

}  // namespace

int32_t smallfree(SmallSet used) {
  // The set is a bit mask, so its smallest member is the index of the lowest set bit: {2, 5} gives
  // 2. In tied2PMX the set holds the free numbers.
  return used == 0 ? -1 : std::countr_zero(used);
}

void Enqueue(TieQueue& q, int32_t number) { q.numbers.push_back(number); }

// An optional keeps an empty queue distinct from tie number 0.
std::optional<int32_t> DequeuedNode(TieQueue& q) {
  if (q.numbers.empty()) return std::nullopt;
  const int32_t number = q.numbers.front();
  q.numbers.pop_front();
  return number;
}

void tied2PMX(Run& run, Tag n, std::string_view type, Text<32>& pmxtied, int32_t voice) {
  pmxtied.Clear();
  Text<10> orientation;
  FindAtt(n, "orientation", orientation);
  const char letter = orientation == "over" ? 'u' : orientation == "under" ? 'l' : ' ';
  const int32_t ps = run.ps;
  const bool start = type == "start";
  const bool stop = type == "stop";
  // Tested before the pools are indexed, and it guarantees that smallfree below finds a number. A
  // stop needs only a valid staff and slot.
  if ((start || stop) && (!HasTiePool(ps, voice) || (start && run.tiepool[ps][voice] == 0))) {
    ReportNoTieNumber(run, n, type, voice);
    return;
  }
  Text<12> digits;
  pmxtied = " ";
  if (start) {
    SmallSet& pool = run.tiepool[ps][voice];
    Append(pmxtied, "{");
    const int32_t number = smallfree(pool);
    Excl(pool, number);
    Enqueue(run.tiequeue[ps][voice], number);
    IntToStr(number, digits);
    Append(pmxtied, digits);
    AppendCh(pmxtied, letter);
  } else if (stop) {
    Append(pmxtied, "}");
    // With 0, 1 and 2 free, two starts take 0 and 1, a stop frees 0, and the next start takes 0
    // again, queued behind 1.
    if (const auto number = DequeuedNode(run.tiequeue[ps][voice])) {
      Incl(run.tiepool[ps][voice], *number);
      IntToStr(*number, digits);
      Append(pmxtied, digits);
    }
  }
  Append(pmxtied, " ");
}

}  // namespace fermino
