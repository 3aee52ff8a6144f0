// SPDX-License-Identifier: MIT
// Texts checked and turned eight bytes at a time: every byte value in every
// place of a word, and texts of every length whose storage holds more.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "ByteWords.h"

namespace kestrane {
namespace {

// A word of eight copies of filler with byte b in place at.
std::uint64_t WordWith(unsigned char filler, unsigned char b, int at) {
  std::uint64_t word = filler * kByteOnes;
  word &= ~(std::uint64_t{0xFF} << (8 * at));
  return word | std::uint64_t{b} << (8 * at);
}

TEST(ByteWordsTest, EveryByteInEveryPlaceIsInsideOrOutsideItsRange) {
  for (int at = 0; at < 8; ++at) {
    for (int value = 0; value < 256; ++value) {
      const auto b = static_cast<unsigned char>(value);
      const std::uint64_t place = std::uint64_t{0x80} << (8 * at);
      EXPECT_EQ((BytesOutside<' ', '~'>(WordWith('~', b, at))),
                value < 32 || value > 126 ? place : 0)
          << value << " at " << at;
      EXPECT_EQ((BytesOutside<'0', '9'>(WordWith('0', b, at))),
                value < '0' || value > '9' ? place : 0)
          << value << " at " << at;
      // Neighbours at both ends of the range do not change the answer.
      EXPECT_EQ((BytesOutside<'0', '9'>(WordWith('9', b, at))),
                value < '0' || value > '9' ? place : 0)
          << value << " at " << at;
    }
  }
}

TEST(ByteWordsTest, EveryByteInEveryPlaceIsPutInCapitalsAsItsOwnCapital) {
  for (int at = 0; at < 8; ++at) {
    for (int value = 0; value < 256; ++value) {
      const auto b = static_cast<unsigned char>(value);
      const auto capital =
          static_cast<unsigned char>(value >= 'a' && value <= 'z' ? value - 32 : value);
      EXPECT_EQ(Capitals(WordWith('z', b, at)), WordWith('Z', capital, at))
          << value << " at " << at;
      EXPECT_EQ(Capitals(WordWith('a', b, at)), WordWith('A', capital, at))
          << value << " at " << at;
    }
  }
}

// Checks texts of every length of a TFixedText<Capacity> whose storage past
// the text holds bytes outside every range, left there by a longer text.
template <std::size_t Capacity>
void CheckTextsOfEveryLength() {
  for (std::size_t size = 0; size <= Capacity; ++size) {
    TFixedText<Capacity> text;
    text.Assign(std::string(Capacity, '\x01'));
    text.Assign(std::string(size, '7'));
    EXPECT_EQ((TextBytesOutside<'0', '9'>(text)), 0u) << Capacity << ", size " << size;
    EXPECT_EQ((TextBytesOutside<' ', '~'>(text)), 0u) << Capacity << ", size " << size;
    for (std::size_t at = 0; at < size; ++at) {
      std::string value(size, '7');
      value[at] = 'x';
      text.Assign(std::string(Capacity, '\x01'));
      text.Assign(value);
      EXPECT_NE((TextBytesOutside<'0', '9'>(text)), 0u)
          << Capacity << ", size " << size << ", at " << at;
      EXPECT_EQ((TextBytesOutside<' ', '~'>(text)), 0u)
          << Capacity << ", size " << size << ", at " << at;
    }

    std::string lower(size, 'q');
    text.Assign(std::string(Capacity, 'q'));
    text.Assign(lower);
    char out[Capacity + 8];
    const char* end = PutCapitals(out, text);
    EXPECT_EQ(std::string(static_cast<const char*>(out), end), std::string(size, 'Q'))
        << Capacity << ", size " << size;
  }
}

// The same for pairs of texts of at most four bytes, checked in one word.
template <std::size_t Capacity>
void CheckPairsOfEveryLength() {
  const auto text = [](const std::string& value) {
    TFixedText<Capacity> made;
    made.Assign(std::string(Capacity, '\x01'));
    made.Assign(value);
    return made;
  };
  for (std::size_t firstSize = 0; firstSize <= Capacity; ++firstSize) {
    for (std::size_t secondSize = 0; secondSize <= Capacity; ++secondSize) {
      const std::string first(firstSize, '3'), second(secondSize, '9');
      EXPECT_EQ((TextPairBytesOutside<'0', '9'>(text(first), text(second))), 0u)
          << firstSize << " " << secondSize;
      for (std::size_t at = 0; at < firstSize; ++at) {
        std::string bad = first;
        bad[at] = '/';
        const std::uint64_t outside = TextPairBytesOutside<'0', '9'>(text(bad), text(second));
        EXPECT_EQ(outside, std::uint64_t{0x80} << (8 * at)) << firstSize << " " << at;
      }
      for (std::size_t at = 0; at < secondSize; ++at) {
        std::string bad = second;
        bad[at] = ':';
        const std::uint64_t outside = TextPairBytesOutside<'0', '9'>(text(first), text(bad));
        EXPECT_EQ(outside, std::uint64_t{0x80} << (32 + 8 * at)) << secondSize << " " << at;
      }
    }
  }
}

// LoadBytes reads its bytes in overlapping loads: each byte lands in its
// own place, and nothing of the bytes around them.
TEST(ByteWordsTest, LoadBytesTakesJustItsBytesInOrder) {
  char bytes[24];
  for (std::size_t k = 0; k < sizeof bytes; ++k) bytes[k] = static_cast<char>(0x81 + 7 * k);
  const auto check = [&]<std::size_t... Count>(std::index_sequence<Count...>) {
    const auto one = [&]<std::size_t count>(std::integral_constant<std::size_t, count>) {
      for (std::size_t at = 0; at + count <= sizeof bytes; ++at) {
        std::uint64_t expected = 0;
        for (std::size_t k = 0; k < count; ++k)
          expected |= std::uint64_t{static_cast<unsigned char>(bytes[at + k])} << 8 * k;
        EXPECT_EQ(LoadBytes<count>(bytes + at), expected) << count << " bytes at " << at;
      }
    };
    (one(std::integral_constant<std::size_t, Count + 1>{}), ...);
  };
  check(std::make_index_sequence<8>{});
}

TEST(ByteWordsTest, BytesPastATextAreLeftOut) {
  CheckPairsOfEveryLength<3>();
  CheckPairsOfEveryLength<4>();
  CheckTextsOfEveryLength<3>();
  CheckTextsOfEveryLength<4>();
  CheckTextsOfEveryLength<6>();
  CheckTextsOfEveryLength<8>();
  CheckTextsOfEveryLength<14>();
  CheckTextsOfEveryLength<20>();
}

}  // namespace
}  // namespace kestrane
