// The tag list: one record per stored input line, in reading order.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/tag_record.h"
#include "frame/text.h"

namespace fermino {

struct Run;

// Appends n at the tail of q.
void Enqueue(FIFO& q, Tag n);

// The reader's texts for one record: up to 10 names and values.
struct AttributeTable {
  Text<32> names[10];
  Text<32> values[10];
};

// Makes one record from the reader's values and appends it to run.q.
void StoreTag(Run& run, int32_t itags, std::string_view tag, std::string_view endtag, int32_t part,
              int32_t voice, int32_t measure, int32_t note, int32_t attnum, int32_t dirnum,
              int32_t lastnote, int32_t novalues, const AttributeTable& pairs,
              std::string_view between);

// Whether a walk handles n: every pass handles a record only while it has a
// successor, so the last record of the list is never handled.
inline bool Handled(Tag n) { return n != nullptr && n->next != nullptr; }

// The walk every pass makes: from q.first, handling each record while it has
// a successor. The handler gets the cursor by reference and may move it on
// (onto an element's end record, say); the walk goes on after that record.
template <class Handler>
void WalkTags(const FIFO& q, Handler&& handle) {
  for (Tag n = q.first; Handled(n); n = n->next) handle(n);
}

}  // namespace fermino
