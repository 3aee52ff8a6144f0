/*
 * Passes filled buffers from the caller to a writer thread and emptied ones back. Under mutex_, a
 * buffer goes from waiting_ through writing_ to spare_, from which Write refills the caller's
 * hand. The caller touches file_ itself only before the thread starts and, in Close, after Settle
 * has seen both queues empty.
 */
#include "WriteBehind.h"

#include <system_error>
#include <utility>

namespace kestrane {

TWriteBehind::TWriteBehind(TPosixFile file, std::size_t inLine)
    : file_(std::move(file)), inLineBytes_(inLine) {
  // Reserved now, so that handing over a piece never allocates.
  waiting_.reserve(kBuffers + 1);
  writing_.reserve(kBuffers + 1);
  spare_.reserve(kBuffers + 1);
}

TWriteBehind::~TWriteBehind() {
  if (!writer_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    writerWake_.notify_one();
  }
  writer_.join();
}

void TWriteBehind::Write(std::unique_ptr<char[]>& buffer, std::size_t size,
                         std::size_t capacity) {
  // Until the thread starts, the caller writes: no other thread looks at
  // the file yet.
  if (!writer_.joinable()) {
    // Tested before adding: with 256 KiB pieces and a limit of 4 MiB, 16 go in line and the 17th
    // starts the thread.
    if (noThread_ || writtenInLine_ < inLineBytes_) {
      writtenInLine_ += size;
      file_.WriteAll(buffer.get(), size);
      return;
    }
    // Where the system has no thread to give, the file is written in line.
    try {
      writer_ = std::thread(&TWriteBehind::Run, this);
    } catch (const std::system_error&) {
      noThread_ = true;
      file_.WriteAll(buffer.get(), size);
      return;
    }
  }
  std::unique_lock lock(mutex_);
  ThrowFailure();
  waiting_.push_back({std::move(buffer), size});
  if (waiting_.size() >= kBatch) WakeWriter();
  // Up to four buffers are added to the caller's first, hence the room for kBuffers + 1 in each
  // vector.
  if (spare_.empty() && buffers_ < kBuffers) {
    ++buffers_;
    lock.unlock();
    buffer = std::make_unique_for_overwrite<char[]>(capacity);
    return;
  }
  if (spare_.empty()) {
    WakeWriter();
    written_.wait(lock, [this] { return !spare_.empty(); });
  }
  buffer = std::move(spare_.back());
  spare_.pop_back();
}

void TWriteBehind::Settle() {
  std::unique_lock lock(mutex_);
  if (!waiting_.empty()) WakeWriter();
  written_.wait(lock, [this] { return waiting_.empty() && writing_.empty(); });
  ThrowFailure();
}

void TWriteBehind::Close() {
  Settle();
  file_.Close();
}

void TWriteBehind::WakeWriter() {
  if (awake_) return;
  awake_ = true;
  writerWake_.notify_one();
}

void TWriteBehind::ThrowFailure() {
  if (failure_) std::rethrow_exception(failure_);
}

void TWriteBehind::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    writerWake_.wait(lock, [this] { return awake_ || stopping_; });
    while (!waiting_.empty()) {
      std::swap(waiting_, writing_);
      // After a failure the pieces are skipped, but their buffers still reach spare_, so a caller
      // waiting for one wakes up.
      const bool failed = failure_ != nullptr;
      lock.unlock();
      std::exception_ptr failure;
      for (std::size_t piece = 0; piece < writing_.size() && !failed && !failure; ++piece) {
        // The failure travels to the caller's thread, which throws it.
        try {
          file_.WriteAll(writing_[piece].Text.get(), writing_[piece].Size);
        } catch (...) {
          failure = std::current_exception();
        }
      }
      lock.lock();
      if (failure) failure_ = failure;
      for (TPiece& piece : writing_) spare_.push_back(std::move(piece.Text));
      writing_.clear();
      written_.notify_all();
    }
    // Cleared under the lock that found waiting_ empty, so the next hand-over can wake the thread
    // again. Stopping is tested only here, after the queue is drained.
    awake_ = false;
    if (stopping_) return;
  }
}

}  // namespace kestrane
