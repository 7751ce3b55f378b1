#include "analysis/measure_properties.h"

#include <string>

#include "frame/errors.h"
#include "frame/tag_vocabulary.h"
#include "frame/text.h"
#include "vocabulary/repeat_tokens.h"

namespace fermino {

namespace {

// The measure record a barline fragment goes into; a measure beyond the
// store is refused.
MeasureDesc& BarlineMeasure(Run& run, int32_t measure) {
  if (measure < 0 || measure >= kMeasures) {
    Refuse("barline in measure " + std::to_string(measure) + " (limit 399 measures)");
  }
  return run.measures[measure];
}

}  // namespace

void MeasureProp(Run& run, int32_t measure, Tag n) {
  if (n->tag == barstyletag) {
    if (n->between == "light-light") BarlineMeasure(run, measure).pmxbarstyle = " Rd ";
  } else if (n->tag == repeattag) {
    Text<16> pmxrepeat;
    repeat2PMX(n, pmxrepeat);
    BarlineMeasure(run, measure).pmxrepeat = pmxrepeat;
  } else if (n->tag == endingtag) {
    Text<16> pmxending;
    Text<32> type;
    ending2PMX(n, pmxending, type);
    if (type == "start") {
      BarlineMeasure(run, measure).pmxending = pmxending;
    } else if (type == "discontinue") {
      // The discontinue mark closes the volta at the start of the next
      // measure; after the last measure of the store there is none to take it.
      BarlineMeasure(run, measure);
      if (measure + 1 < kMeasures) run.measures[measure + 1].pmxending = pmxending;
    }
  }
}

}  // namespace fermino
