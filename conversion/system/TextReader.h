// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "FileBuffer.h"
#include "LineSearch.h"
#include "LineView.h"
#include "File.h"

namespace kestrane {

// Buffered reading of an EDI text file by its line rules: a line ends at CR
// or CR LF; a lone LF is part of the line; a Ctrl-Z byte ends the input.
// Every failure throws TIoError.
class TTextReader {
 public:
  // Opens an existing file for reading, into buffer, which outlives the
  // reader and is read into whole but for the padding of a line, or into a
  // buffer of its own where buffer has no room beside that padding.
  explicit TTextReader(const std::string& path, std::span<char> buffer = {});

  // Reads the next line, whatever its length; line views its text until the
  // next call. Returns false, with line empty, when the input has already
  // ended; reading on past the end gives any number of such empty lines.
  bool ReadLine(TLineView& line) {
    // Nearly every line is short and lies whole in the buffer: it is handed
    // out in place.
    if (!skipLf_ && FindShortLine(buffer_.data() + position_, buffer_.data() + filled_, line)) {
      PassLine(line);
      return true;
    }
    return ReadOtherLine(line);
  }
  // The same, copying the line's text into line.
  bool ReadLine(std::string& line);

  // Passes over bytes 0 to 32 other than Ctrl-Z. Returns true when a line's
  // text follows, false when the input has ended.
  bool SkipBlanks();

  void Close() { file_.Close(); }

 private:
  // Makes at least one unread byte available unless the input has ended.
  bool HasByte();
  // Moves past line, which ended at a CR in the buffer, and an LF after it.
  void PassLine(const TLineView& line) {
    position_ += line.size() + 1;
    if (position_ < filled_ && buffer_[position_] == '\n')
      ++position_;
    else
      skipLf_ = true;
  }
  bool ReadOtherLine(TLineView& line);
  // The rest of a line that runs past the end of the buffer, gathered in
  // longLine_.
  bool ReadLongLine(TLineView& line);
  void Refill();

  TFile file_;
  TFileBuffer buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  // Nothing more is read from the file: it has ended, or the buffer holds
  // the input up to a Ctrl-Z, which was cut off with all after it.
  bool ended_ = false;
  bool skipLf_ = false;      // the last line ended at CR; an LF may follow
  // Its padding is zero, so no byte of a line's padding is left undefined.
  std::string longLine_;
};

}  // namespace kestrane
