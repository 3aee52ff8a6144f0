/*
 * Splits a file into lines by scanning a buffer that is refilled in place. A line found whole in
 * the buffer is returned as a view of it; one that crosses a refill is gathered in spill_ first.
 * The read position, the end of input and a pending LF carry over between calls.
 */
#include "LenientLineReader.h"

namespace kestrane {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// CR, LF and Ctrl-Z are the only bytes up to Ctrl-Z that end a line; the
// scan tests each byte once against Ctrl-Z and looks closer only below it.
bool MayEndLine(char c) { return static_cast<unsigned char>(c) <= kCtrlZ; }
bool EndsLine(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

}  // namespace

TLenientLineReader::TLenientLineReader(const std::string& path)
    : file_(TPosixFile::OpenForReading(path)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize)) {}

bool TLenientLineReader::HasByte() {
  if (position_ < filled_) return true;
  // Keeps a Ctrl-Z final: without this the next call would read on in the file.
  if (ended_) return false;
  position_ = 0;
  filled_ = file_.Read(buffer_.get(), kBufferSize);
  if (filled_ == 0) ended_ = true;
  return filled_ > 0;
}

bool TLenientLineReader::ReadLine(std::string_view& line) {
  ++lineNumber_;
  lineEnd_ = TLineEnd::kEndOfInput;
  line = {};
  spill_.clear();
  bool found = false;
  while (HasByte()) {
    // The LF of a CR LF is dropped at the next read, as the pair may be split between two fills.
    // Otherwise "A", CR LF, "B" would give an empty line in between.
    if (skipLf_) {
      skipLf_ = false;
      if (buffer_[position_] == '\n') {
        ++position_;
        continue;
      }
    }
    const char* begin = buffer_.get() + position_;
    const char* end = buffer_.get() + filled_;
    const char* stop = begin;
    while (stop != end && !(MayEndLine(*stop) && EndsLine(*stop))) ++stop;
    // The next fill overwrites the buffer, so the part seen so far is saved before the search goes
    // on.
    if (stop == end) {
      spill_.append(begin, end);
      position_ = filled_;
      continue;
    }
    if (spill_.empty()) {
      line = std::string_view(begin, static_cast<std::size_t>(stop - begin));
    } else {
      spill_.append(begin, stop);
      line = spill_;
    }
    position_ = static_cast<std::size_t>(stop - buffer_.get()) + 1;
    if (*stop == kCtrlZ) {
      ended_ = true;
      position_ = filled_ = 0;
      // Text before Ctrl-Z counts as a last line; Ctrl-Z right after a line end adds none.
      found = !line.empty();
    } else {
      lineEnd_ = *stop == '\r' ? TLineEnd::kCr : TLineEnd::kLf;
      skipLf_ = *stop == '\r';
      found = true;
    }
    break;
  }
  // The file ended without a line end, and the gathered text is its last line.
  if (!found && !spill_.empty()) {
    line = spill_;
    found = true;
  }
  if (lineNumber_ == 1 && line.starts_with(kByteOrderMark))
    line.remove_prefix(kByteOrderMark.size());
  return found;
}

}  // namespace kestrane
