#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PosixFile.h"

namespace kestrane {

// Buffered writing of a text file whose lines end in CR LF. A failed write
// throws TIoError and nothing more is written to the file after it.
class TTextWriter {
 public:
  // Creates the file, or empties an existing one.
  explicit TTextWriter(const std::string& path);
  // Writes to a file already open for writing, standard output for one.
  explicit TTextWriter(TPosixFile file);
  // Writes out what is still buffered (unless a write failed) and closes the
  // file, ignoring failures: used when a run stops on another error.
  ~TTextWriter();
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;

  void WriteLine(std::string_view line);
  // Writes out the buffer and closes the file (standard output stays open);
  // throws the first failure.
  void Close();

 private:
  void Write(std::string_view text);
  void Flush();

  TPosixFile file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace kestrane
