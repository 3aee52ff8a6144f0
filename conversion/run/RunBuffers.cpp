// SPDX-License-Identifier: MIT
#include "RunBuffers.h"

namespace kestrane {

namespace {

// Divides the room behind a run's record into output, input and ADIF 3 parts that do not overlap,
// each starting at a multiple of 64 bytes from the room's start.
constexpr std::size_t RoundedUp(std::size_t size) { return (size + 63) / 64 * 64; }

constexpr std::size_t kInputOffset = RoundedUp(TRunBuffers::kOutputBytes);
constexpr std::size_t kAdif3Offset = kInputOffset + RoundedUp(TRunBuffers::kInputBytes);
// Fails the build when the parts outgrow the room; subspan does not promise to check its bounds.
static_assert(kAdif3Offset + TAdif3Writer::kRoomBytes <= kRunRoomBytes);

}  // namespace

TRunBuffers RunBuffers(const TContestLogPtr& log) {
  const std::span<char> room = RunRoom(log);
  return {room.subspan(0, TRunBuffers::kOutputBytes),
          room.subspan(kInputOffset, TRunBuffers::kInputBytes),
          room.subspan(kAdif3Offset, TAdif3Writer::kRoomBytes)};
}

}  // namespace kestrane
