// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrane::bench {

// SplitMix64: the same seed gives the same logs on every machine and with
// every standard library, which <random>'s distributions do not promise.
class TRandom {
 public:
  explicit TRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A number from 0 to bound - 1.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
  // A number from low to high, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // True in about percent out of 100 calls.
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(Below(static_cast<int>(N)))];
  }

 private:
  std::uint64_t state_;
};

// A call of a European station: a prefix, a digit and one to three
// letters, now and then portable.
inline std::string RandomCall(TRandom& random) {
  static constexpr std::array<std::string_view, 24> kPrefixes{
      "DL", "DK", "DJ", "DG", "DB", "OK", "OL", "OE", "HB9", "F",  "G",  "PA",
      "SP", "S5", "9A", "OM", "HA", "I",  "IK", "ON", "OZ",  "SM", "YL", "LY"};
  std::string call(kPrefixes[static_cast<std::size_t>(random.Below(kPrefixes.size()))]);
  call.push_back(static_cast<char>('0' + random.Below(10)));
  const int letters = 1 + random.Below(3);
  for (int letter = 0; letter < letters; ++letter)
    call.push_back(static_cast<char>('A' + random.Below(26)));
  if (random.Chance(8)) call.append("/P");
  return call;
}

// A 6-character locator, mostly of central Europe: fields IN to KP.
inline std::string RandomLocator(TRandom& random) {
  std::string locator;
  locator.push_back(static_cast<char>('I' + random.Below(3)));
  locator.push_back(static_cast<char>('N' + random.Below(3)));
  locator.push_back(static_cast<char>('0' + random.Below(10)));
  locator.push_back(static_cast<char>('0' + random.Below(10)));
  locator.push_back(static_cast<char>('A' + random.Below(24)));
  locator.push_back(static_cast<char>('A' + random.Below(24)));
  return locator;
}

}  // namespace kestrane::bench
