// Compact storage of the tag records. A score of some megabytes has more than
// 100,000 records; each keeps its texts as pointers into one shared store of
// characters, cut to their capacities when stored, and the records
// themselves lie in large blocks. Nothing is freed before the run ends.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/bulk_memory.h"

namespace fermino {

// A text of a tag record: points at a length byte that is followed by the
// characters and a zero character. The empty text needs no storage.
class TagText {
 public:
  TagText() = default;
  explicit TagText(const char* at) : at_(at) {}

  std::string_view view() const {
    return at_ == nullptr ? std::string_view()
                          : std::string_view(at_ + 1, static_cast<unsigned char>(at_[0]));
  }
  operator std::string_view() const { return view(); }  // NOLINT: reads like a text
  int length() const { return at_ == nullptr ? 0 : static_cast<unsigned char>(at_[0]); }
  bool empty() const { return length() == 0; }
  const char* c_str() const { return at_ == nullptr ? "" : at_ + 1; }
  // Character i; 0X outside the text.
  char operator[](int i) const { return (i >= 0 && i < length()) ? at_[1 + i] : '\0'; }

  friend bool operator==(const TagText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const TagText& a, const char* b) { return a == std::string_view(b); }

  // Whether the text has storage (the empty text may have some, in a run).
  bool stored() const { return at_ != nullptr; }
  // The stored form that follows this one (for texts stored one after the other).
  const char* end() const { return at_ + 2 + length(); }

 private:
  const char* at_ = nullptr;
};

template <class Record>
class TagStore {
 public:
  TagStore() = default;
  TagStore(const TagStore&) = delete;
  TagStore& operator=(const TagStore&) = delete;

  // A new record, all fields at their defaults.
  Record& NewRecord() { return records_.New(); }
  size_t size() const { return records_.size(); }

  // The texts first and second, each cut to capacity-1 characters, stored
  // one after the other, once for all records that keep the same two (a
  // tag and its end tag repeat throughout a score). The result points at
  // first; none when both are empty.
  TagText SharedPair(std::string_view first, std::string_view second, int capacity) {
    first = Cut(first, capacity);
    second = Cut(second, capacity);
    if (first.empty() && second.empty()) return TagText();
    if (2 * (sharedCount_ + 1) > shared_.size()) Rehash();
    const size_t mask = shared_.size() - 1;
    const size_t h = Hash(first, second);
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      Slot& slot = shared_[i];
      if (!slot.text.stored()) {
        const std::string_view texts[2] = {first, second};
        slot.text = KeepRun(2, capacity, [&texts, capacity](int k) { return Piece{texts[k], capacity}; });
        slot.hash = h;
        ++sharedCount_;
        return slot.text;
      }
      if (slot.hash == h && slot.text.view() == first && TagText(slot.text.end()).view() == second) {
        return slot.text;
      }
    }
  }

  // A text and its capacity.
  struct Piece {
    std::string_view text;
    int capacity;
  };
  // A run of count texts, piece(0) .. piece(count-1), each cut to its
  // capacity-1 characters (widest is the largest capacity), stored one after
  // the other for one record. The result points at the first; none for an
  // empty run. Each piece is asked for once.
  template <class PieceAt>
  TagText KeepRun(int count, int widest, PieceAt&& piece) {
    if (count <= 0) return TagText();
    char* first = nullptr;
    char* at = nullptr;
    size_t room = 0;
    for (int k = 0; k < count; ++k) {
      const Piece p = piece(k);
      const std::string_view s = Cut(p.text, p.capacity);
      if (first == nullptr) {
        // Room for this piece and for the rest at their widest.
        room = s.size() + 2 + static_cast<size_t>(count - 1 - k) * (static_cast<size_t>(widest) + 1);
        first = at = Room(room);
      }
      Put(at, s);
      at += s.size() + 2;
    }
    GiveBack(room - static_cast<size_t>(at - first));
    return TagText(first);
  }

 private:
  static constexpr size_t kRecordsPerBlock = 4096;
  static constexpr size_t kCharsPerBlock = 64 * 1024;

  static std::string_view Cut(std::string_view s, int capacity) {
    const size_t z = s.find('\0');
    if (z != std::string_view::npos) s = s.substr(0, z);
    const size_t most = capacity > 1 ? static_cast<size_t>(capacity - 1) : 0;
    return s.size() > most ? s.substr(0, most) : s;
  }
  static void Put(char* at, std::string_view s) {
    at[0] = static_cast<char>(s.size());
    if (!s.empty()) std::memcpy(at + 1, s.data(), s.size());
    at[1 + s.size()] = '\0';
  }
  static uint64_t Load(const char* p, size_t n) {  // n = 1..8 bytes
    uint64_t w = 0;
    std::memcpy(&w, p, n);
    return w;
  }
  static uint64_t Mix(uint64_t h, uint64_t w) {
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
  }
  static uint64_t HashText(uint64_t h, std::string_view s) {
    const char* p = s.data();
    const size_t n = s.size();
    h ^= n;
    if (n >= 8) {
      // Words of eight, the last one overlapping the one before.
      size_t i = 0;
      for (; i + 8 < n; i += 8) h = Mix(h, Load(p + i, 8));
      return Mix(h, Load(p + n - 8, 8));
    }
    if (n >= 4) return Mix(h, Load(p, 4) | (Load(p + n - 4, 4) << 32));
    if (n > 0) return Mix(h, Load(p, 1) | (Load(p + n / 2, 1) << 8) | (Load(p + n - 1, 1) << 16));
    return h;
  }
  // The end tag mostly follows from the tag: its length is enough to tell
  // the few pairs apart that share a tag.
  static size_t Hash(std::string_view first, std::string_view second) {
    const uint64_t h = HashText(0x9E3779B97F4A7C15ull ^ (second.size() << 8), first);
    return static_cast<size_t>(h ^ (h >> 29));
  }
  // The table of shared texts twice as large (open addressing, linear probing).
  void Rehash() {
    std::vector<Slot> old(shared_.empty() ? 256 : 2 * shared_.size());
    old.swap(shared_);
    const size_t mask = shared_.size() - 1;
    for (const Slot& slot : old) {
      if (!slot.text.stored()) continue;
      size_t i = slot.hash & mask;
      while (shared_[i].text.stored()) i = (i + 1) & mask;
      shared_[i] = slot;
    }
  }
  // Returns the last n characters handed out by Room.
  void GiveBack(size_t n) { charsUsed_ -= n; }
  char* Room(size_t n) {
    if (chars_.empty() || charsUsed_ + n > charsSize_) {
      const size_t size = n > kCharsPerBlock ? n : kCharsPerBlock;
      chars_.emplace_back(size);
      charsSize_ = size;
      charsUsed_ = 0;
    }
    char* at = chars_.back().data() + charsUsed_;
    charsUsed_ += n;
    return at;
  }

  Pool<Record, kRecordsPerBlock> records_;
  std::vector<BulkBlock> chars_;
  size_t charsUsed_ = 0;
  size_t charsSize_ = 0;
  struct Slot {
    size_t hash = 0;
    TagText text;
  };
  std::vector<Slot> shared_;  // pairs of texts kept once, by hash
  size_t sharedCount_ = 0;
};

}  // namespace fermino
