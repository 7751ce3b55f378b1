/*
 * Console listings of the tag list: OutTag prints one record, SortTags a table of the different
 * tag texts with their counts. SortTags walks run.q once, finds known keys through a map and lets
 * InsertRanked link new ones into a sorted chain, which it then prints. Neither changes the tag
 * list.
 */
#include "reader/tag_listings.h"

#include <deque>
#include <iterator>
#include <map>

namespace fermino {

namespace {

// a < b as unsigned 8-bit codes; a text that begins a longer one sorts first.
bool KeyLess(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Plain char may be signed, which would sort codes above 127 before the ASCII ones.
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb;
  }
  return a.size() < b.size();
}

}  // namespace

void OutTag(Run& run, Tag n, bool ln) {
  Console& con = run.con;
  if (n == nullptr) {
    con.Ln();
    con.String("Tag ist NIL. ");
    return;
  }
  if (ln) con.Ln();
  con.Int(n->itags, 5);
  con.String(" :  ");
  con.Int(n->part, 5);
  con.String(" :  ");
  con.Int(n->staff, 5);
  con.Int(n->voice, 5);
  con.String("|");
  for (int32_t v : {int32_t{n->pmxvoice}, int32_t{n->measure}, int32_t{n->note}, int32_t{n->grace},
                    int32_t{n->from}, int32_t{n->to}}) {
    con.Int(v, 5);
  }
  // A zero character is shown as "-" so that the column stays filled.
  con.Char(n->chord == '\0' ? '-' : n->chord);
  for (int32_t v : {int32_t{n->dirnum}, int32_t{n->lastnote}, int32_t{n->dirnote},
                    int32_t{n->dirvoice}, int32_t{n->attnum}, int32_t{n->arp}}) {
    con.Int(v, 5);
  }
  con.Char(n->printobj);
  con.String(n->tag);
  for (int32_t i = 0; i < n->novalues; ++i) {
    con.String(n->names(i));
    con.String("=");
    con.String(n->values(i));
    con.String("|");
  }
  con.String(n->between);
  if (n->done) con.String("+");
}

// Takes a link, not just a head: first may be any next field of a sorted chain, and the entry is
// placed from there on. With a key already present, that entry's count rises and newnode stays
// unlinked.
void InsertRanked(Node& first, Node newnode) {
  const std::string_view key = newnode->key;
  if (first == nullptr || KeyLess(key, first->key)) {
    newnode->count = 1;
    newnode->next = first;
    first = newnode;
    return;
  }
  Node cur = first;
  while (cur->next != nullptr && !KeyLess(key, cur->next->key)) cur = cur->next;
  if (cur->key == key) {
    ++cur->count;
    return;
  }
  newnode->count = 1;
  newnode->next = cur->next;
  cur->next = newnode;
}

void SortTags(Run& run) {
  // A deque leaves its elements in place when it grows at the end, so the Node pointers in the
  // chain and the index stay valid.
  std::deque<NodeDesc> entries;  // lives for the listing only
  Node first = nullptr;
  // The entries by key, so that a key already listed is counted at once and
  // a new one is ranked from the entry before it, not from the head.
  struct Less {
    bool operator()(std::string_view a, std::string_view b) const { return KeyLess(a, b); }
  };
  std::map<std::string_view, Node, Less> index;
  // Runs to the null link, so the last record, which WalkTags leaves out, is counted too.
  for (Tag n = run.q.first; n != nullptr; n = n->next) {
    const std::string_view key = n->tag.view();
    auto at = index.lower_bound(key);
    if (at != index.end() && at->first == key) {
      ++at->second->count;
      continue;
    }
    NodeDesc& e = entries.emplace_back();
    e.key = key;
    // With "<a>" and "<c>" listed, "<b>" finds "<c>" as its lower bound and is handed the next
    // link of "<a>", where it goes in at the first comparison. A key below all others gets the
    // head link instead.
    InsertRanked(at == index.begin() ? first : std::prev(at)->second->next, &e);
    index.emplace_hint(at, key, &e);
  }
  Console& con = run.con;
  con.Ln();
  con.String("===============================================");
  con.Ln();
  con.String(" Sorted List of Tags ");
  for (Node e = first; e != nullptr; e = e->next) {
    // End tags are counted but not printed.
    if (e->key[1] == '/') continue;
    con.Ln();
    con.String(e->key);
    con.Int(e->count, 5);
  }
}

}  // namespace fermino
