// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>

#include "Adif3Writer.h"
#include "ContestLog.h"
#include "LenientLine.h"

namespace kestrane {

// The buffers and tables of a run, in the room after its record. The output
// goes to the system in pieces of half a MiB: on this scale, the fewer and
// larger the writes, the less the kernel spends per byte (a quarter of a
// MiB took 4% longer over many logs). Inputs are read in pieces of a
// quarter of a MiB, which holds a whole log of nearly any size.
struct TRunBuffers {
  static constexpr std::size_t kOutputBytes = std::size_t{512} << 10;
  // With room for the padding after a line, the lenient reader's the larger.
  static constexpr std::size_t kInputBytes = (std::size_t{256} << 10) + TLenientLine::kPadding;
  static_assert(TLenientLine::kPadding >= TLineView::kPadding);

  std::span<char> Output;  // the output buffer
  std::span<char> Input;   // the buffer each input is read into in turn
  std::span<char> Adif3;   // the ADIF 3 writer's tables, zero at first
};

TRunBuffers RunBuffers(const TContestLogPtr& log);

}  // namespace kestrane
