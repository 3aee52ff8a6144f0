// SPDX-License-Identifier: MIT
// The run's buffers and tables are carved from the room after its record.

#include "RunBuffers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane {
namespace {

TEST(RunBuffersTest, PiecesLieInTheRoomApartAndStartZeroed) {
  const TContestLogPtr log = NewContestLog();
  const std::span<char> room = RunRoom(log);
  const TRunBuffers buffers = RunBuffers(log);
  // The order matters: the loop below expects the pieces to lie in the room in this sequence.
  const std::span<char> pieces[] = {buffers.Output, buffers.Input, buffers.Adif3};
  EXPECT_EQ(buffers.Output.size(), TRunBuffers::kOutputBytes);
  EXPECT_EQ(buffers.Input.size(), TRunBuffers::kInputBytes);
  EXPECT_EQ(buffers.Adif3.size(), TAdif3Writer::kRoomBytes);
  // Holds where the previous piece ended, at first the room's start, so no piece may begin before
  // the room or overlap its predecessor.
  const char* end = room.data();
  for (const std::span<char> piece : pieces) {
    // Gaps pass, as alignment needs them: after an end at address 100, the next multiple of 64 is
    // 128.
    EXPECT_GE(piece.data(), end);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(piece.data()) % 64, 0u);
    end = piece.data() + piece.size();
  }
  // Ends only rise through the loop, so checking the last one bounds them all.
  EXPECT_LE(end, room.data() + room.size());
  EXPECT_TRUE(std::all_of(buffers.Adif3.begin(), buffers.Adif3.end(),
                          [](char byte) { return byte == 0; }));
}

}  // namespace
}  // namespace kestrane
