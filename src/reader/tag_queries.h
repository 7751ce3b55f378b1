// Read-only queries on tag records. All comparisons are of whole texts,
// case-sensitive, with the angle brackets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "frame/text.h"
#include "reader/tag_list.h"

namespace fermino {

// value := the value of n's attribute called name (the first of that name);
// unchanged when n has no such attribute.
template <int N>
void FindAtt(Tag n, std::string_view name, Text<N>& value) {
  for (int32_t i = 0; i < n->novalues; ++i) {
    if (n->names(i) == name) {
      value = n->values(i);
      return;
    }
  }
}

// When n's tag is tagname: the integer between the tags of the first child
// record with tag pattern, else 1. Otherwise res is unchanged.
void FindIProperty(Tag n, std::string_view tagname, std::string_view pattern, int32_t& res);

// When n's tag is tagname: 1 if a child record with tag pattern is found,
// else -1. Otherwise res is unchanged.
void FindProperty(Tag n, std::string_view tagname, std::string_view pattern, int32_t& res);

// For each of count patterns: the record FindProperty and FindIProperty
// would find for it, in one walk from n to its end tag (none where they
// would find none).
void FindChildren(Tag n, const std::string_view* patterns, int count, Tag* found);

// The number FindIProperty gives for the child it found: the integer between
// its tags; 1 for none.
int32_t PropertyNumber(Tag found);

// m := the next "<note>" record after n (the record right after n is not
// tested), or the last record of the list.
void findnextnote(Tag n, Tag& m);

// Whether the "<note>" record n is the reader's record of a forward ("<note>",
// "<rest/>", "<forward>") without a "<voice>" up to the note's "</note>".
bool VoicelessForward(Tag n);

// maxarp := notes of the arpeggio that starts at n, 0 when n starts none.
void arplen(Tag n, int32_t& maxarp);

// maxgrace := the number of grace notes in the run at n, chord members not
// counted; 0 when n starts none.
void gracelen(Tag n, int32_t& maxgrace);

// The end-tag text of pattern, "</" and pattern from its second character
// on, written into out, which has room for capacity characters: at most
// capacity-1 are written (capacity at least 3). Returns how many.
inline size_t CloseInto(std::string_view pattern, char* out, size_t capacity) {
  pattern = UpToZero(pattern);
  out[0] = '<';
  out[1] = '/';
  const size_t rest = pattern.size() > 1 ? std::min(pattern.size() - 1, capacity - 3) : 0;
  if (rest > 0) std::memcpy(out + 2, pattern.data() + 1, rest);
  return 2 + rest;
}

// closetag := the end-tag text of pattern.
template <int N>
void close(std::string_view pattern, Text<N>& closetag) {
  char r[N + 3];
  closetag.Assign(std::string_view(r, CloseInto(pattern, r, N + 3)));  // cut to the capacity
}

}  // namespace fermino
