// SPDX-License-Identifier: MIT
#pragma once

// Where each twin keeps the unfinished file's path (UnfinishedFile.h), as
// its system takes it: handed between the run and whatever ends the
// program, a signal handler or a thread of its own, by atomic steps alone,
// with no lock and nothing allocated or freed on the latter's side.

#include <atomic>
#include <cstring>
#include <string_view>

namespace kestrane {

template <class TChar>
class TUnfinishedSlot {
  static_assert(std::atomic<TChar*>::is_always_lock_free);

 public:
  void Keep(std::basic_string_view<TChar> path) {
    TChar* copy = new TChar[path.size() + 1];
    std::memcpy(copy, path.data(), path.size() * sizeof(TChar));
    copy[path.size()] = TChar{};
    delete[] removed_.exchange(nullptr);
    delete[] path_.exchange(copy);
  }

  void Forget() noexcept {
    delete[] path_.exchange(nullptr);
    delete[] removed_.exchange(nullptr);
  }

  // Whoever takes the path owns it: the one that removes the file leaves it
  // where the next Keep or Forget frees it.
  template <class TRemove>
  void Remove(TRemove remove) noexcept {
    if (TChar* path = path_.exchange(nullptr)) {
      remove(path);
      removed_.store(path);
    }
  }

 private:
  std::atomic<TChar*> path_{nullptr};
  std::atomic<TChar*> removed_{nullptr};
};

}  // namespace kestrane
