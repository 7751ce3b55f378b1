/*
 * Gets zeroed memory from an anonymous mapping, or from calloc when mapping fails, and records in
 * mapped_ which of the two must give it back.
 */
#include "frame/bulk_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace fermino {

BulkBlock::BulkBlock(size_t size) : size_(size) {
  if (size == 0) return;
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (p != MAP_FAILED) {
    data_ = static_cast<char*>(p);
    mapped_ = true;
    return;
  }
  data_ = static_cast<char*>(std::calloc(1, size));
  if (data_ == nullptr) throw std::bad_alloc();
}

BulkBlock::~BulkBlock() { Release(); }

BulkBlock::BulkBlock(BulkBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

BulkBlock& BulkBlock::operator=(BulkBlock&& other) noexcept {
  if (this != &other) {
    // Release comes first because munmap needs the old size_, which is overwritten below; other
    // ends up empty, so its destructor frees nothing.
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

void BulkBlock::Release() {
  // A default, zero-size or moved-from block has no data.
  if (data_ == nullptr) return;
  if (mapped_) {
    ::munmap(data_, size_);
  } else {
    std::free(data_);
  }
  data_ = nullptr;
}

}  // namespace fermino
