// Read-only queries on tag records. All comparisons are of whole texts,
// case-sensitive, with the angle brackets.
#pragma once

#include <cstdint>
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

// m := the next "<note>" record after n (the record right after n is not
// tested), or the last record of the list.
void findnextnote(Tag n, Tag& m);

// maxarp := notes of the arpeggio that starts at n, 0 when n starts none.
void arplen(Tag n, int32_t& maxarp);

// maxgrace := grace notes (chord members not counted) of the run at n.
void gracelen(Tag n, int32_t& maxgrace);

// closetag := the end-tag text of pattern: "</" and pattern from its second
// character on.
template <int N>
void close(std::string_view pattern, Text<N>& closetag) {
  pattern = UpToZero(pattern);
  char r[N + 2] = {'<', '/'};
  size_t n = 2;
  for (size_t i = 1; i < pattern.size() && n < static_cast<size_t>(N); ++i) r[n++] = pattern[i];
  closetag.Assign(std::string_view(r, n));  // cut to the capacity
}

}  // namespace fermino
