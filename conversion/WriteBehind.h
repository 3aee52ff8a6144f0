#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "PosixFile.h"

namespace kestrane {

// Writes the pieces of a file from a thread of its own, in the order they
// are handed over, while the caller goes on with the next input: the system
// copies the text into the file at the same time as the program reads. The
// first megabytes are written in line, by the caller.
//
// The file receives the same pieces as when written in line. A failed write
// is kept, nothing more is written after it, and the caller gets it from the
// next call, or from Settle, which waits until every piece handed over is
// written: the caller settles before it shows anything, so that a failure
// comes first, where writing in line would have met it.
class TWriteBehind {
 public:
  // The first pieces, up to inLine bytes, are written in line: starting
  // and waking a thread costs as much as writing a few megabytes, which a
  // short file never wins back.
  static constexpr std::size_t kInLineBytes = 4 * 1024 * 1024;
  // All of the file in line: no thread ever starts.
  static constexpr std::size_t kAllInLine = std::numeric_limits<std::size_t>::max();
  explicit TWriteBehind(TPosixFile file, std::size_t inLine = kInLineBytes);
  // Writes what was handed over, unless a write failed, and closes the
  // file, ignoring failures: used when a run stops on another error.
  ~TWriteBehind();
  TWriteBehind(const TWriteBehind&) = delete;
  TWriteBehind& operator=(const TWriteBehind&) = delete;

  // Hands over the first size bytes of buffer, of capacity bytes, and puts
  // an empty buffer of the same capacity in its place. Throws the failure of
  // an earlier write, and then keeps buffer.
  void Write(std::unique_ptr<char[]>& buffer, std::size_t size, std::size_t capacity);
  // Waits until every piece handed over is written; throws the first
  // failure.
  void Settle();
  // Settles and closes the file (standard output stays open); throws the
  // first failure.
  void Close();

 private:
  // At most this many buffers are in the writer's hands, and it is woken
  // once this many wait: a wake-up costs more than the write of a buffer.
  static constexpr std::size_t kBuffers = 4;
  static constexpr std::size_t kBatch = 2;

  struct TPiece {
    std::unique_ptr<char[]> Text;
    std::size_t Size = 0;
  };

  void Run();
  void WakeWriter();
  void ThrowFailure();

  TPosixFile file_;
  std::mutex mutex_;
  std::condition_variable writerWake_;
  std::condition_variable written_;
  // Handed over and not yet taken by the writer; the pieces it is writing.
  std::vector<TPiece> waiting_;
  std::vector<TPiece> writing_;
  std::vector<std::unique_ptr<char[]>> spare_;
  std::size_t buffers_ = 0;
  // The writer has been woken and has not yet found nothing to do.
  bool awake_ = false;
  bool stopping_ = false;
  const std::size_t inLineBytes_;
  std::size_t writtenInLine_ = 0;
  // No thread could be started: the caller writes.
  bool noThread_ = false;
  std::exception_ptr failure_;
  // Started once inLineBytes_ are written.
  std::thread writer_;
};

}  // namespace kestrane
