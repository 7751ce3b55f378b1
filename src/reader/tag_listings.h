// Console listings of the tag list.
#pragma once

#include <cstdint>
#include <string_view>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// One entry of the tag statistics: a tag text and its number of records.
struct NodeDesc {
  Text<64> key;
  int32_t count = 0;  // 32 bits: a tag text may have more than 32767 records
  NodeDesc* next = nullptr;
};
using Node = NodeDesc*;

// Writes one record on the console.
void OutTag(Run& run, Tag n, bool ln);

// Counts the tag texts of the list and writes the sorted counts.
void SortTags(Run& run);

// Inserts newnode into the ascending list at first (keys compared as
// unsigned 8-bit codes), or counts it on the entry of equal key; newnode is
// then not linked in.
void InsertRanked(Node& first, Node newnode);

}  // namespace fermino
