// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace kestrane {

// The buffer a text file is read into or written from: memory given by the
// run, which outlives the buffer, or else memory of its own.
class TFileBuffer {
 public:
  // given, or ownSize bytes of its own where given has no more than
  // reserved bytes: those its user keeps beside the file's text.
  TFileBuffer(std::span<char> given, std::size_t ownSize, std::size_t reserved = 0) {
    if (given.size() > reserved) {
      data_ = given.data();
      size_ = given.size();
    } else {
      own_ = std::make_unique_for_overwrite<char[]>(ownSize);
      data_ = own_.get();
      size_ = ownSize;
    }
  }

  char* data() const { return data_; }
  std::size_t size() const { return size_; }
  char& operator[](std::size_t index) const { return data_[index]; }

 private:
  std::unique_ptr<char[]> own_;
  char* data_;
  std::size_t size_;
};

}  // namespace kestrane
