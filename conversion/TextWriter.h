#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PosixFile.h"
#include "WriteBehind.h"

namespace kestrane {

// Buffered writing of a text file whose lines end in CR LF. The file receives
// the text in pieces of the buffer's size whenever the buffer fills, which
// may be in the middle of a line: the system writes whole pages fastest. A
// failed write throws TIoError and nothing more is written to the file after
// it.
class TTextWriter {
 public:
  // Creates the file, or empties an existing one.
  explicit TTextWriter(const std::string& path);
  // Writes to a file already open for writing, standard output for one.
  explicit TTextWriter(TPosixFile file);
  // How the pieces reach the file: in line, when the buffer fills, or
  // behind the caller, from a thread of their own (TWriteBehind), once the
  // first inLine bytes are written in line.
  enum class TWriting { InLine, Behind };
  TTextWriter(TPosixFile file, TWriting writing,
              std::size_t inLine = TWriteBehind::kInLineBytes);
  // Writes out what is still buffered (unless a write failed) and closes the
  // file, ignoring failures: used when a run stops on another error.
  ~TTextWriter();
  TTextWriter(const TTextWriter&) = delete;
  TTextWriter& operator=(const TTextWriter&) = delete;

  void WriteLine(std::string_view line);
  // Writes text as it is: its lines end with the CR LF they hold.
  void Write(std::string_view text);

  // Text may also be put together in the buffer itself, saving a copy.
  // Space gives the place for at most size characters, or nullptr when the
  // buffer has less room left: then the text goes through Write. Commit adds
  // the text put at Space up to end.
  char* Space(std::size_t size) {
    return size <= capacity_ - used_ ? buffer_.get() + used_ : nullptr;
  }
  void Commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

  // Writes out the buffer and closes the file (standard output stays open);
  // throws the first failure.
  void Close();

  // Waits until the pieces that have reached the file are written, and
  // throws the failure of one, as writing in line would have by now. Text
  // still in the buffer waits for the buffer to fill. Called before the run
  // shows anything, so that a failure is shown first.
  void Settle() { file_.Settle(); }

 private:
  // Written behind, pieces are larger: the system writes a few large
  // pieces for less than many small ones, and the thread wakes less often.
  static constexpr std::size_t kInLineBufferSize = 64 * 1024;
  static constexpr std::size_t kBehindBufferSize = 256 * 1024;

  void Flush();

  // Written in line, its thread never starts.
  TWriteBehind file_;
  std::size_t capacity_ = kInLineBufferSize;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

}  // namespace kestrane
