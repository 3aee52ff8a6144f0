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
//
// Memory does not grow with the input. A line that lies in the buffer is
// handed out whole, in place. Of a line that runs past the buffer's end at
// most kKeptLine characters are gathered: a longer one is handed out cut to
// them, and its rest follows in pieces (ReadRest) to a reader that wants it;
// the next line passes over what is left of it.
class TTextReader {
 public:
  // The characters of a line that every reading of a line but that of a QSO
  // line takes, and more: line 1, key lines and their kept values (6 and
  // 75), the count text (characters 13 to 87) and the comment from the
  // closing line (characters 6 to 147). Each reads the same from a longer
  // line cut to them: none of them needs to know by how much it was longer.
  static constexpr std::size_t kKeptLine = 256;

  // Opens an existing file for reading, into buffer, which outlives the
  // reader and is read into whole but for the padding of a line, or into a
  // buffer of its own where buffer has no room beside that padding.
  explicit TTextReader(const std::string& path, std::span<char> buffer = {});

  // Reads the next line, whatever its length; line views its text until the
  // next call. Returns false, with line empty, when the input has already
  // ended; reading on past the end gives any number of such empty lines.
  bool ReadLine(TLineView& line) { return Read(line) != TLineRead::kEnded; }
  // The same, copying the line's text into line.
  bool ReadLine(std::string& line);

  // How a read ended: the input had ended, or a line was read whole, or cut
  // to its first kKeptLine characters, its rest still to come.
  enum class TLineRead : unsigned char { kEnded, kWhole, kCut };
  // ReadLine, saying whether the line was cut.
  TLineRead Read(TLineView& line) {
    // Nearly every line is short and lies whole in the buffer: it is handed
    // out in place.
    if (!otherLine_ &&
        FindShortLine(buffer_.data() + position_, buffer_.data() + filled_, line)) {
      PassLine(line);
      return TLineRead::kWhole;
    }
    return ReadOtherLine(line);
  }
  // After a line that was cut, hands out the next piece of its rest, which
  // piece views until the next call, followed by padding as a line is.
  // Returns false, with piece empty, once the line has ended.
  bool ReadRest(TLineView& piece);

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
    PassLf();
  }
  // Moves past an LF at the reading position, or remembers to look for one
  // after the next refill: the line before ended at a CR.
  void PassLf() {
    if (position_ < filled_ && buffer_[position_] == '\n') {
      ++position_;
    } else {
      skipLf_ = true;
      otherLine_ = true;
    }
  }
  TLineRead ReadOtherLine(TLineView& line);
  // The rest of a line that runs past the end of the buffer, gathered in
  // longLine_ up to kKeptLine characters.
  TLineRead ReadLongLine(TLineView& line);
  // Passes over what is left of a line that was cut.
  void PassRest();
  void Refill();

  TFile file_;
  TFileBuffer buffer_;
  std::size_t position_ = 0;
  std::size_t filled_ = 0;
  // Nothing more is read from the file: it has ended, or the buffer holds
  // the input up to a Ctrl-Z, which was cut off with all after it.
  bool ended_ = false;
  bool skipLf_ = false;      // the last line ended at CR; an LF may follow
  bool cut_ = false;         // the last line was cut; its rest is not passed yet
  // The next line is not looked for in place: skipLf_ or cut_.
  bool otherLine_ = false;
  // Its padding is zero, so no byte of a line's padding is left undefined.
  std::string longLine_;
};

}  // namespace kestrane
