#include "vocabulary/duration_token.h"

#include <cstdlib>

#include "frame/int16.h"
#include "frame/run.h"
#include "vocabulary/durations.h"

namespace fermino {

char SpanLetter(int64_t played, int64_t span) {
  char letter = 0;
  if (std::llabs(played - 2 * span) < 5) letter = 'D';
  if (std::llabs(2 * played - 3 * span) < 5) letter = 'd';
  return letter;
}

char UnitLetter(int64_t played, int64_t span) { return std::llabs(played - span) > 5 ? SpanLetter(played, span) : 0; }

Spelled PMXDuration(Run& run, std::string_view tuplettype, std::string_view tremolotype, int16_t div, int16_t xmldur,
                    int16_t actual, int16_t normal, Text<16>& pmxdur, bool istuplet, std::string_view type) {
  if (istuplet && tremolotype.empty()) {
    const int16_t tupletdur = tupletduration(run, div, type, normal);
    Spelled spelled;
    if (tuplettype == "start") {
      Dur2PMX(run, div, tupletdur, pmxdur);
      spelled = {Spelled::kSpan, tupletdur};
    } else {
      pmxdur.Clear();
    }
    const char letter = UnitLetter(int64_t{actual} * xmldur, tupletdur);
    if (letter != 0) AppendCh(pmxdur, letter);
    return spelled;
  }
  if (istuplet && tremolotype == "start") {
    // The span of the type ignores dots: a pair of dotted notes, each one and
    // a half units, gets the span of a dotted note.
    int16_t span = tupletduration(run, div, type, normal);
    if (2 * int64_t{actual} * xmldur == 3 * int64_t{span})
      span = Wrap16(FloorDiv(int32_t{span} * 3, 2));
    Dur2PMX(run, div, span, pmxdur);
    return {Spelled::kSpan, span};
  }
  if (istuplet && tremolotype == "stop") {
    // The pair's start carries the whole pair. Outside a tuplet the pair is
    // written as two ordinary notes, each with its own duration: PMX would
    // read a lone octave digit as the duration.
    pmxdur.Clear();
    return {};
  }
  Dur2PMX(run, div, xmldur, pmxdur);
  return {Spelled::kLength, xmldur};
}

}  // namespace fermino
