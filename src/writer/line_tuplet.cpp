/*
 * Tracks, for one voice line, whether a tuplet is open and which group it belongs to, so that a
 * later member is refused when its start was not written there.
 */
#include "writer/line_tuplet.h"

#include <string>

#include "frame/errors.h"
#include "frame/text.h"

namespace fermino {

void OpenTuplet(LineTuplet& tuplet, int32_t count, int32_t group, int32_t part, int32_t measure) {
  if (count > kMaxTupletNotes) {
    RefuseInMeasure(measure, part,
                    "a tuplet of " + IntToString(count) + " notes; PMX takes at most " + IntToString(kMaxTupletNotes));
  }
  tuplet.open = true;
  tuplet.group = group;
}

void RequireOpenTuplet(const LineTuplet& tuplet, int32_t group, int32_t part, int32_t measure) {
  // With a tuplet open, group 0 on either side matches: 0 against 5 passes, 4 against 5 is
  // refused.
  if (!tuplet.open || (group != 0 && tuplet.group != 0 && tuplet.group != group)) {
    RefuseInMeasure(measure, part, "a tuplet note whose tuplet is not written (its start is missing or invisible)");
  }
}

void CloseTuplet(LineTuplet& tuplet) { tuplet = LineTuplet{}; }

}  // namespace fermino
