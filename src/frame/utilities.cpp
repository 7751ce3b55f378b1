/*
 * Reads 16-bit numbers and turns a voice set into an ascending list, traced on the console when
 * voutput is on.
 */
#include "frame/utilities.h"

#include "frame/errors.h"
#include "frame/int16.h"

namespace fermino {

int16_t ExtractInt(std::string_view s) {
  int32_t v = 0;
  StrToInt(s, v);
  return Wrap16(v);
}

void Outset(Run& run, SmallSet s, int32_t& count, int32_t (&elemmap)[5], bool refuse) {
  Console& con = run.con;
  count = 0;
  int32_t i = 1;
  while (i <= 30 && !In(i, s)) ++i;
  if (i > 30) i = 31;
  auto add = [&](int32_t member) {
    if (count >= 5) {
      if (refuse) Refuse("more than 5 voices on one staff in one measure (limit 5)");
    } else {
      elemmap[count] = member;
    }
    // Counts members that were not stored too, so with refuse false count can exceed 5 while
    // elemmap holds the five lowest.
    ++count;
  };
  if (run.voutput) {
    con.String("{");
    if (In(i, s)) con.Int(i, 2);
  }
  if (In(i, s)) add(i);
  for (int32_t k = i + 1; k <= 31; ++k) {
    if (!In(k, s)) continue;
    if (run.voutput) {
      con.String(",");
      con.Int(k, 2);
    }
    add(k);
  }
  if (run.voutput) {
    con.String("}");
    con.Int(count, 5);
    con.String("|");
    // The second bound matters when count is above 5.
    for (int32_t k = 0; k < count && k < 5; ++k) con.Int(elemmap[k], 5);
  }
}

}  // namespace fermino
