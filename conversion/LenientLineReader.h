#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PosixFile.h"

namespace kestrane {

// Buffered reading of a text file whose lines end as contest programs end
// them: at CR, CR LF or LF alone, mixed in one file. A Ctrl-Z byte ends the
// input, and a UTF-8 byte-order mark before the first line is dropped. Lines
// that lie in the buffer are handed out in place, so reading costs no copy
// and, once the longest line has been met, no allocation. Every failure
// throws TIoError.
class TLenientLineReader {
 public:
  enum class TLineEnd { kEndOfInput, kCr, kLf };  // kCr also stands for CR LF

  // Opens an existing file for reading.
  explicit TLenientLineReader(const std::string& path);

  // Reads the next line, without its line end, into line, which stays valid
  // until the next call. Returns false, with line empty, once the input has
  // ended; the line number still counts that read.
  bool ReadLine(std::string_view& line);

  // The number of the line just read; after the end, one past the last line.
  int LineNumber() const { return lineNumber_; }
  // How the line just read ended.
  TLineEnd LineEnd() const { return lineEnd_; }

  void Close() { file_.Close(); }

 private:
  // Makes at least one unread byte available unless the input has ended.
  bool HasByte();

  TPosixFile file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  bool ended_ = false;   // end of file or Ctrl-Z reached
  bool skipLf_ = false;  // the last line ended at CR; an LF may follow
  std::string spill_;    // a line that runs past the end of the buffer
  int lineNumber_ = 0;
  TLineEnd lineEnd_ = TLineEnd::kEndOfInput;
};

}  // namespace kestrane
