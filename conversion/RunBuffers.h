#pragma once

#include <cstddef>
#include <span>

#include "Adif3Writer.h"
#include "ContestLog.h"
#include "LenientLine.h"

namespace kestrane {

// The buffers and tables of a run, in the room after its record. Each
// buffer holds a quarter of a MiB of text: a quarter of the system calls of
// 64 KiB pieces, and for the output larger pages of the system's cache,
// while both still fit the processor's second-level cache.
struct TRunBuffers {
  static constexpr std::size_t kOutputBytes = std::size_t{256} << 10;
  // With room for the padding after a line, the lenient reader's the larger.
  static constexpr std::size_t kInputBytes = kOutputBytes + TLenientLine::kPadding;
  static_assert(TLenientLine::kPadding >= TLineView::kPadding);

  std::span<char> Output;  // the output buffer
  std::span<char> Input;   // the buffer each input is read into in turn
  std::span<char> Adif3;   // the ADIF 3 writer's tables, zero at first
};

TRunBuffers RunBuffers(const TContestLogPtr& log);

}  // namespace kestrane
