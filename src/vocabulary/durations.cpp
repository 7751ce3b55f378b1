#include "vocabulary/durations.h"

#include <algorithm>

#include "frame/int16.h"
#include "frame/run.h"

namespace fermino {

namespace {

// The index of a note-type name in notetypexml; -1 for none.
int32_t TypeIndex(std::string_view name) {
  for (int32_t i = 0; i < kDurationClasses; ++i) {
    if (notetypexml[i] == name) return i;
  }
  return -1;
}

// Sets the class counts 0..7 to zero before a new split.
void ClearCounts(Run& run) {
  for (int32_t i = 0; i < kDurationClasses; ++i) run.durvec[i] = 0;
}

// The first class of whole .. 64th whose length is at most r; -1 when none.
int32_t FirstFit(int16_t div, int16_t r) {
  for (int32_t i = 0; i < kSplitClasses; ++i) {
    if (ClassLength(div, i) <= r) return i;
  }
  return -1;
}

}  // namespace

int32_t ClassLength(int16_t div, int32_t cls) {
  if (cls < 0 || cls >= kDurationClasses) return 0;
  if (cls <= 2) return int32_t{div} * (4 >> cls);  // whole, half, quarter
  const int32_t parts = 1 << (cls - 2);              // eighth: 2, 16th: 4, ...
  if (FloorMod(div, parts) != 0) return 0;
  return static_cast<int32_t>(FloorDiv(div, parts));
}

bool FindDurit(Run& run, int16_t note, int16_t div, int16_t& index, int16_t& rest) {
  const int32_t i = FirstFit(div, note);
  if (i < 0) return false;
  index = static_cast<int16_t>(i);
  rest = Wrap16(int32_t{note} - ClassLength(div, i));
  run.durvec[i] = Add16(run.durvec[i], 1);
  return true;
}

int16_t Durit(Run& run, int16_t note, int16_t div, int32_t pieces) {
  // A length of 0 still takes a first piece: the class of length 0 that
  // follows the classes dividing div, when there is one.
  int16_t r = note;
  for (int32_t step = 0; step < pieces; ++step) {
    // Beyond the fifth piece a class of length 0 ends the split instead of
    // being counted over and over.
    if (step >= kDigitPieces && ClassLength(div, FirstFit(div, r)) == 0) break;
    int16_t index = 0;
    int16_t rest = 0;
    if (!FindDurit(run, r, div, index, rest)) break;
    r = rest;
    if (r == 0) break;
  }
  return r;
}

void Dur2PMX(Run& run, int16_t divisions, int16_t intdur, Text<16>& res) {
  ClearCounts(run);
  res.Clear();
  if (divisions > 0 && int32_t{intdur} == 8 * int32_t{divisions}) {
    Append(res, "9");
    return;
  }
  if (divisions > 0 && int32_t{intdur} == 12 * int32_t{divisions}) {
    Append(res, "9d");
    return;
  }
  Durit(run, intdur, divisions, kDigitPieces);
  int32_t i = 0;
  while (i < kDurationClasses && run.durvec[i] == 0) ++i;
  if (i == kDurationClasses || run.durvec[i] != 1) return;
  // A piece of the next class is a dot, one of the class after that a
  // second dot; entries 8 and 9 of durvec are never counted.
  AppendCh(res, resttoken[i][1]);
  if (run.durvec[i + 1] == 1) {
    Append(res, "d");
    if (run.durvec[i + 2] == 1) Append(res, "d");
  }
}

void blindrest(const int16_t (&durvec)[10], RestChain& res) {
  res.Clear();
  for (int32_t i = 0; i < kDurationClasses; ++i) {
    for (int32_t k = 0; k < durvec[i]; ++k) {
      Append(res, " ");
      Append(res, resttoken[i]);
    }
  }
  Append(res, " ");
}

int16_t CalcForward(Run& run, int16_t note, int16_t div, RestChain& res) {
  ClearCounts(run);
  const int16_t left = Durit(run, note, div, kChainPieces);
  blindrest(run.durvec, res);
  return left;
}

int16_t Int2br(Run& run, int16_t divisions, int16_t intdur, RestChain& res) {
  const int16_t left = CalcForward(run, intdur, divisions, res);
  run.con.Ln();
  run.con.String("divisions : ");
  run.con.Int(divisions, 5);
  run.con.String("duration : ");
  run.con.Int(intdur, 5);
  run.con.String("pmx-decomposition : ");
  run.con.String(res);
  return left;
}

int16_t TupletSpan(int16_t div, std::string_view normaltype, int16_t normal) {
  const int32_t i = TypeIndex(normaltype);
  if (i < 0) return 0;
  const int64_t product = int64_t{div} * normal * (int64_t{1} << i);
  return static_cast<int16_t>(std::clamp<int64_t>(FloorDiv(product, 16), INT16_MIN, INT16_MAX));
}

int16_t tupletduration(Run& run, int16_t div, std::string_view normaltype, int16_t normal) {
  if (TypeIndex(normaltype) >= 0) return TupletSpan(div, normaltype, normal);
  run.con.Ln();
  run.con.String("tupletduration normaltype ");
  run.con.String(normaltype);
  run.con.String("not found");
  return 0;
}

void dur2beat(int16_t duration, int16_t divisions, int16_t& beat, int16_t& beattype) {
  if (divisions == 0) return;
  if (Mod16(duration, divisions) == 0) {
    beattype = 4;
    beat = Div16(duration, divisions);
    return;
  }
  const int16_t eighth = Div16(divisions, 2);
  if (eighth != 0 && Mod16(duration, eighth) == 0) {
    beattype = 8;
    beat = Wrap16(FloorDiv(2 * int32_t{duration}, divisions));
    return;
  }
  const int16_t sixteenth = Div16(divisions, 4);
  if (sixteenth != 0 && Mod16(duration, sixteenth) == 0) {
    beattype = 16;
    beat = Wrap16(FloorDiv(4 * int32_t{duration}, divisions));
  }
}

void erasetime(int32_t nostaves, int16_t (&time)[27][4]) {
  for (int32_t ps = std::min<int32_t>(nostaves, 27) - 1; ps >= 0; --ps) {
    for (int16_t& t : time[ps]) t = 0;
  }
}

}  // namespace fermino
