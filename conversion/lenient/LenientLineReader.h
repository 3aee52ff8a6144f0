// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FileBuffer.h"
#include "LenientLine.h"
#include "LenientWarnings.h"
#include "File.h"

namespace kestrane {

// Buffered reading of a text file whose lines end as contest programs end
// them: at CR, CR LF or LF alone, mixed in one file. A Ctrl-Z byte ends the
// input, and a UTF-8 byte-order mark before the first line is dropped. Lines
// that lie in the buffer are handed out in place, so reading costs no copy
// and, once the longest line has been met, no allocation. A line longer
// than kLineLimit characters is cut to its first kLineLimit, and the rest of
// it passed over, with a cut-line warning: memory does not grow with the
// input. Every failure throws TIoError.
class TLenientLineReader {
 public:
  enum class TLineEnd { kEndOfInput, kCr, kLf };  // kCr also stands for CR LF

  // Far more than any line of a log, whose longest are a few hundred
  // characters.
  static constexpr std::size_t kLineLimit = 64 * 1024;

  // Opens an existing file for reading, into buffer, which outlives the
  // reader and is read into whole but for the padding of a line, or into a
  // buffer of its own where buffer has no room beside that padding.
  // warnings, which outlive the reader, take the warnings of the lines cut.
  TLenientLineReader(const std::string& path, TLenientWarnings& warnings,
                     std::span<char> buffer = {});

  // Reads the next line, without its line end, into line with its masks and
  // padding; it stays valid until the next call. Returns false, with line
  // empty, once the input has ended; the line number still counts that read.
  bool ReadLine(TLenientLine& line) {
    ++lineNumber_;
    // Nearly every line is short and lies whole in the buffer: it is found
    // with its masks in one look at its first 64 bytes. The first line may
    // begin with a byte-order mark.
    if (!otherLine_ && FindLenientShortLine(buffer_.data() + position_, line)) {
      PassLineEnd(line.Text.data() + line.Text.size());
      return true;
    }
    return ReadOtherLine(line);
  }

  // The number of the line just read; after the end, one past the last line.
  int LineNumber() const { return lineNumber_; }
  // How the line just read ended.
  TLineEnd LineEnd() const { return lineEnd_; }

  void Close() { file_.Close(); }

 private:
  // Makes at least one unread byte available unless the input has ended.
  bool HasByte();
  void Refill();
  // Moves past the CR or LF at end, which lies in the buffer, and an LF
  // after a CR.
  void PassLineEnd(const char* end) {
    position_ = static_cast<std::size_t>(end - buffer_.data()) + 1;
    if (*end == '\n') {
      lineEnd_ = TLineEnd::kLf;
      return;
    }
    lineEnd_ = TLineEnd::kCr;
    if (position_ < filled_) {
      position_ += buffer_[position_] == '\n';
    } else {
      skipLf_ = true;
      otherLine_ = true;
    }
  }
  bool ReadOtherLine(TLenientLine& line);
  // A line from begin that ends at end, or runs on past stop, the end of
  // the buffer, after what was spilt of it: the line cut to kLineLimit
  // characters, its rest passed over.
  std::string_view CutLine(const char* begin, const char* end, const char* stop);
  // Passes over the rest of a line cut after its first kLineLimit bytes, up
  // to its end, counting it into lineLength_.
  void PassRest();
  void WarnCutLine();

  TFile file_;
  // The bytes read, up to a Ctrl-Z, then kPadding zero bytes, which end no
  // line.
  TFileBuffer buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  // Nothing more is read from the file: it has ended, or the buffer holds
  // the input up to a Ctrl-Z, which was cut off with all after it.
  bool ended_ = false;
  bool skipLf_ = false;  // the last line ended at CR at the buffer's end
  // The next line is the first or follows skipLf_: ReadOtherLine reads it.
  bool otherLine_ = true;
  std::string spill_;    // a line that runs past the end of the buffer
  int lineNumber_ = 0;
  TLineEnd lineEnd_ = TLineEnd::kEndOfInput;
  TLenientWarnings& warnings_;
  std::uint64_t lineLength_ = 0;  // of a line that is cut, counted as it is passed over
};

}  // namespace kestrane
