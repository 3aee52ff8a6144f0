// SPDX-License-Identifier: MIT
#pragma once

// Maidenhead locators ("JO31", "JO31AA", "JO31AA55") and the distance
// between two of them.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ByteWords.h"
#include "FixedText.h"

namespace kestrane {

// A point on the earth in degrees: north and east positive.
struct TGeoPoint {
  double Latitude = 0;
  double Longitude = 0;
};

// For each byte, its index as the character of a pair of the kind named,
// 'A' or 'a' being 0, '0' being 0, or 255 for a byte that cannot stand
// there. Every QSO's locator is read, and a look-up is the cheapest way both
// to check a character and to take its value: an index of 255 has its high
// bit set, valid ones never do.
inline constexpr std::uint8_t kOutside = 255;
using TIndexTable = std::array<std::uint8_t, 256>;
constexpr TIndexTable IndexTable(char first, int count) {
  TIndexTable table;
  table.fill(kOutside);
  for (int k = 0; k < count; ++k) {
    table[static_cast<unsigned char>(first + k)] = static_cast<std::uint8_t>(k);
    if (first == 'A') table[static_cast<unsigned char>('a' + k)] = static_cast<std::uint8_t>(k);
  }
  return table;
}
// Fields A to R, squares 0 to 9, subsquares A to X, extended squares 0 to 9.
inline constexpr TIndexTable kFieldIndex = IndexTable('A', 18);
inline constexpr TIndexTable kDigitIndex = IndexTable('0', 10);
inline constexpr TIndexTable kSubsquareIndex = IndexTable('A', 24);

// True for a locator of 4, 6 or 8 characters: two field letters A to R, two
// square digits, then optionally two subsquare letters A to X and then
// optionally two extended square digits. Letters in either case.
bool IsLocator(std::string_view locator);

// A locator read pair by pair: the index of each pair's letter or digit,
// for longitude and for latitude ("JO31AA": J = 9, 3 and A = 0; O = 14, 1
// and A = 0).
struct TLocatorSquares {
  int Pairs = 0;  // 2, 3 or 4
  std::array<std::uint8_t, 4> Longitude{};
  std::array<std::uint8_t, 4> Latitude{};
};

// The squares of locator, in either case; nothing when it is not a locator
// (IsLocator).
std::optional<TLocatorSquares> LocatorSquares(std::string_view locator);
// The same into squares, for every QSO: an optional of them comes back
// through the stack in pieces that the processor cannot forward. False when
// locator is not a locator; squares are then left unspecified.
bool LocatorSquares(std::string_view locator, TLocatorSquares& squares);
// The same for a QSO's locator as the record keeps it, all of whose
// characters are checked at once.
bool LocatorSquares(const TFixedText<6>& locator, TLocatorSquares& squares);

// The indices of the characters of a QSO's locator as the record keeps it,
// in the order of the characters, one a byte ("JO31AA": 9, 14, 3, 1, 0, 0),
// the bytes past the locator 0; false for a text that is no locator of 4 or
// 6 characters. Inline, as every QSO's distance begins with it.
inline bool LocatorIndices(const TFixedText<6>& locator, std::uint64_t& index) {
  const std::size_t size = locator.Size();
  if (size != 4 && size != 6) return false;
  // Each byte against its own range, as BytesOutside checks one range for
  // all: the fields' letters A to R, the squares' digits, the subsquares'
  // letters A to X. Letters are first made lower case: only a letter of
  // either case becomes one by that.
  constexpr auto perByte = [](int field, int square, int subsquare) {
    constexpr std::uint64_t pair = 0x0101;
    return pair * static_cast<std::uint64_t>(field) |
           pair * static_cast<std::uint64_t>(square) << 16 |
           pair * static_cast<std::uint64_t>(subsquare) << 32;
  };
  constexpr std::uint64_t kLetters = perByte(0x20, 0, 0x20);
  constexpr std::uint64_t kFirst = perByte('a', '0', 'a');
  constexpr std::uint64_t kLast = perByte('r', '9', 'x');
  const std::uint64_t word = LoadBytes<6>(locator.Storage()) | kLetters;
  const std::uint64_t low = word & ~kByteHighBits;
  const std::uint64_t fromFirst = low + (0x80 * kByteOnes - kFirst);
  const std::uint64_t pastLast = low + (0x7F * kByteOnes - kLast);
  const std::uint64_t kept = kFirstBytes[size];
  if (((word | ~fromFirst | pastLast) & kByteHighBits & kept) != 0) return false;
  // No byte of the locator lies below its first: none borrows from the next.
  index = (word - kFirst) & kept;
  return true;
}

// The centre of the square that squares name, at their own precision, and
// each of its coordinates alone.
TGeoPoint SquaresCentre(const TLocatorSquares& squares);
double SquaresLatitude(const TLocatorSquares& squares);
double SquaresLongitude(const TLocatorSquares& squares);

// The centre of the square that locator names, at the locator's own
// precision; nothing when it is not a locator (IsLocator).
std::optional<TGeoPoint> LocatorCentre(std::string_view locator);

// The earth's mean radius.
constexpr double kEarthRadiusKm = 6371.0;

// The great-circle distance in km between a and b on a sphere of radiusKm,
// the earth's mean radius unless another is asked for.
double GreatCircleKm(TGeoPoint a, TGeoPoint b, double radiusKm = kEarthRadiusKm);

// km rounded to a whole number as std::llround rounds it, halves away from
// zero, for km from 0 to 2^52; with less work than the library's call.
inline long long RoundedKm(double km) {
  // The fraction that km - whole leaves is exact.
  const long long whole = static_cast<long long>(km);
  return km - static_cast<double>(whole) >= 0.5 ? whole + 1 : whole;
}

// Degrees in radians, as GreatCircleKm turns them.
double Radians(double degrees);

}  // namespace kestrane
