// Large blocks of zeroed memory for stores that grow by the megabyte. The
// pages are mapped in one step when the block is made, which costs far less
// than taking them one by one on first use.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

namespace fermino {

class BulkBlock {
 public:
  BulkBlock() = default;
  // A block of at least size bytes, all zero. Out of memory: std::bad_alloc.
  explicit BulkBlock(size_t size);
  ~BulkBlock();
  BulkBlock(BulkBlock&& other) noexcept;
  BulkBlock& operator=(BulkBlock&& other) noexcept;
  BulkBlock(const BulkBlock&) = delete;
  BulkBlock& operator=(const BulkBlock&) = delete;

  char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  void Release();
  char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
};

// Objects of type T made one after the other in bulk blocks, the first of
// perBlock/16 objects, each further one twice as large up to perBlock; they
// stay where they are and are never destroyed one by one.
template <class T, size_t perBlock>
class Pool {
  static_assert(std::is_trivially_destructible_v<T>, "pooled objects are never destroyed");

 public:
  // A new object, value-initialized.
  T& New() {
    if (blocks_.empty() || used_ == room_) {
      room_ = blocks_.empty() ? (perBlock >= 16 ? perBlock / 16 : 1) : (2 * room_ < perBlock ? 2 * room_ : perBlock);
      blocks_.emplace_back(room_ * sizeof(T));
      used_ = 0;
    }
    ++count_;
    return *new (blocks_.back().data() + sizeof(T) * used_++) T();
  }
  size_t size() const { return count_; }

 private:
  std::vector<BulkBlock> blocks_;
  size_t room_ = 0;  // objects the latest block holds
  size_t used_ = 0;
  size_t count_ = 0;
};

}  // namespace fermino
