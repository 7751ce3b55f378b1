// Test support: a run with a tag list built record by record, each record
// as the reader stores it (tag text, text between, attribute pairs).
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "frame/console.h"
#include "frame/run.h"
#include "reader/tag_list.h"
#include "reader/tag_queries.h"

namespace fermino::testing {

using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

struct TagRecords {
  Console console;
  std::unique_ptr<Run> run = std::make_unique<Run>(console);

  // Appends one record and returns it; the end tag is made as the reader
  // makes it.
  Tag Add(std::string_view tag, std::string_view between = {}, Pairs pairs = {}) {
    AttributeTable table;
    int32_t k = 0;
    for (const auto& [name, value] : pairs) {
      table.names[k] = name;
      table.values[k] = value;
      ++k;
    }
    Text<256> endtag;
    close(tag, endtag);
    StoreTag(*run, ++run->itags, tag, endtag, 1, 1, 1, 1, 0, 0, 0, k, table, between);
    return run->q.last;
  }
};

}  // namespace fermino::testing
