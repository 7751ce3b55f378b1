// Edits of the tag list before the analysis.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Whether the "<note>" record n starts a cue note (a "<cue/>" among its
// records up to its "</note>").
bool CueNote(Tag n);

// Whether the note at the "<note>" record n is left out of the PMX file:
// an invisible note (print-object "no") or a cue note, which PMX has not.
bool LeftOut(Tag n);

// Unlinks every note that is left out (invisible notes and cue notes). One
// that takes time (neither chord member nor grace note, with an end record)
// leaves its "<note>" record behind as a time-only record in place of its
// records; so does a forward without a voice right after a backup (voice 0:
// it fills no voice). When cue notes that are not invisible were left out,
// a console line counts them.
void DelTag(Run& run);

// Unlinks the record deltag.
void DeleteTag(Run& run, Tag deltag);

// Unlinks every record of the set but the list's last, in one walk.
void DeleteTags(Run& run, const std::unordered_set<Tag>& tags);

// Unlinks every record whose tag text is tag and reports the count.
void DeleteTS(Run& run, std::string_view tag);

}  // namespace fermino
