// Large blocks of zeroed memory for stores that grow by the megabyte. The
// pages are mapped in one step when the block is made, which costs far less
// than taking them one by one on first use.
#pragma once

#include <cstddef>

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

}  // namespace fermino
