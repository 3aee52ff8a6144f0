// SPDX-License-Identifier: MIT
#pragma once

// The tags of ADI files, "<CALL:5>", "<call:5:S>" and "<EOR>", each taken
// apart from the bytes that begin with its '<'.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kestrane {

// The names that a reader of logbooks looks for: first the fields a
// contest log is made from, in the order of TLogbookQso, then the tags
// that end a record or the header, and the header's own fields.
enum class TAdifName : std::uint8_t {
  kCall,
  kQsoDate,
  kTimeOn,
  kBand,
  kFreq,
  kMode,
  kSubmode,
  kRstSent,
  kRstRcvd,
  kStx,
  kSrx,
  kStxString,
  kSrxString,
  kGridsquare,
  kStationCallsign,
  kOperator,
  kMyGridsquare,
  kContestId,
  kEndOfRecord,  // EOR
  kEndOfHeader,  // EOH
  kAdifVer,
  kProgramId,
  kProgramVersion,
  kCreatedTimestamp,
  kOther,  // any other name
};

// How many of the names are fields of a contest log's QSOs.
inline constexpr std::size_t kAdifQsoFields = static_cast<std::size_t>(TAdifName::kEndOfRecord);

// What a '<' opens.
enum class TAdifTagKind {
  kText,         // no tag: a '<' among other text
  kField,        // a field with its length, <NAME:LENGTH> or <NAME:LENGTH:TYPE>
  kEndOfRecord,  // <EOR>
  kEndOfHeader,  // <EOH>
  kOther,        // any other tag without a length, <NAME>
  kBadLength,    // a field whose length is not a number
};

struct TAdifTag {
  TAdifTagKind Kind = TAdifTagKind::kText;
  std::size_t Size = 0;   // its bytes, '<' and '>' included
  std::string_view Name;  // as written, in the bytes it was read from
  TAdifName Named = TAdifName::kOther;
  std::uint64_t Length = 0;     // of a field's value
  std::string_view LengthText;  // as written, where it is not a number
};

// The longest tag looked for: a field name, its length and its type.
inline constexpr std::size_t kAdifTagLimit = 256;

// The tag at the start of bytes, which begin with '<'. A name is of the
// characters ADIF allows, in any letter case, and runs to a ':' or the '>'
// that closes the tag; a tag is closed within kAdifTagLimit bytes and
// before the next '<', or is text. Blanks around a length are allowed; a
// length beyond any file stays one. Inline, as every field of a logbook
// begins with one; ReadAdifTagCarefully reads what it does not.
inline TAdifTag ReadAdifTag(std::string_view bytes);

// The same for any tag, byte by byte.
TAdifTag ReadAdifTagCarefully(std::string_view bytes);

// The longest name that is looked up as a known one.
inline constexpr std::size_t kAdifLongestNamed = 24;

// The name of size bytes at name, of which at least kAdifLongestNamed can
// be read, as a known name in any letter case or kOther.
TAdifName AdifNamed(const char* name, std::size_t size);

// The header's fields, which begin no record: ADIF_VER, PROGRAMID,
// PROGRAMVERSION, CREATED_TIMESTAMP and the USERDEFn fields.
bool IsAdifHeaderField(const TAdifTag& tag);

// The kind of a tag without a length that names named.
constexpr TAdifTagKind AdifKindWithoutLength(TAdifName named) {
  if (named == TAdifName::kEndOfRecord) return TAdifTagKind::kEndOfRecord;
  if (named == TAdifName::kEndOfHeader) return TAdifTagKind::kEndOfHeader;
  return TAdifTagKind::kOther;
}

// The characters ADIF allows in a field name.
inline constexpr auto kAdifNameCharacter = [] {
  std::array<bool, 256> allowed{};
  for (int c = '!'; c <= '~'; ++c) allowed[static_cast<std::size_t>(c)] = true;
  for (const char c : std::string_view(",:<>{}")) allowed[static_cast<unsigned char>(c)] = false;
  return allowed;
}();

inline bool IsAdifNameCharacter(char c) {
  return kAdifNameCharacter[static_cast<unsigned char>(c)];
}

// The high bit of each byte of word that is C. A borrow can mark a byte
// above one that is C, never one below the first: the lowest mark is
// exact.
template <char C>
constexpr std::uint64_t AdifBytesOf(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(C));
  return (x - kOnes) & ~x & (kOnes * 0x80);
}

// Whether the size bytes at name, of which the words that hold them can be
// read, are all characters of names, where none is ':' or '>': eight at a
// time, each against the range of printable characters and the four others
// that cannot stand in a name.
inline bool AreAdifNameCharacters(const char* name, std::size_t size) {
  constexpr std::uint64_t kOnes = 0x0101010101010101, kHigh = 0x80 * kOnes;
  for (std::size_t at = 0; at < size; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, name + at, 8);
    // The bytes past the name are made a letter.
    if (size - at < 8) {
      const std::uint64_t kept = (std::uint64_t{1} << 8 * (size - at)) - 1;
      word = (word & kept) | ('A' * kOnes & ~kept);
    }
    const std::uint64_t low = word & ~kHigh;
    const std::uint64_t outside =
        (word | ~(low + (0x80 - '!') * kOnes) | (low + (0x7F - '~') * kOnes));
    if (((outside | AdifBytesOf<','>(word) | AdifBytesOf<'<'>(word) | AdifBytesOf<'{'>(word) |
          AdifBytesOf<'}'>(word)) &
         kHigh) != 0)
      return false;
  }
  return true;
}

inline TAdifTag ReadAdifTag(std::string_view bytes) {
  // The tags of nearly every file, <NAME:DIGITS> and <NAME:DIGITS:TYPE>
  // with a name of letters and the like, are read in one pass over the
  // first kQuickBytes, which hold every tag that programs write; every other
  // tag, and a tag at the end of the bytes, carefully.
  constexpr std::size_t kQuickBytes = 64;
  constexpr std::size_t kQuickDigits = 9;
  if (bytes.size() < kQuickBytes) return ReadAdifTagCarefully(bytes);
  const char* const tag = bytes.data();
  // The name runs to the first ':' or '>', eight bytes at a time; a known
  // name is all name characters, and any other is looked at.
  std::size_t at = 1;
  for (std::uint64_t word;; at += 8) {
    if (at > kAdifLongestNamed + 1) return ReadAdifTagCarefully(bytes);
    std::memcpy(&word, tag + at, 8);
    if (const std::uint64_t ends = AdifBytesOf<':'>(word) | AdifBytesOf<'>'>(word)) {
      at += static_cast<std::size_t>(std::countr_zero(ends)) / 8;
      break;
    }
  }
  if (at == 1 || at - 1 > kAdifLongestNamed) return ReadAdifTagCarefully(bytes);
  TAdifTag read;
  read.Kind = TAdifTagKind::kField;
  read.Size = at + 1;
  read.Name = {tag + 1, at - 1};
  read.Named = AdifNamed(read.Name.data(), read.Name.size());
  if (read.Named == TAdifName::kOther && !AreAdifNameCharacters(read.Name.data(), read.Name.size()))
    return ReadAdifTagCarefully(bytes);
  if (tag[at] == '>') {
    read.Kind = AdifKindWithoutLength(read.Named);
    return read;
  }
  const std::size_t digits = ++at;
  for (; at < digits + kQuickDigits && tag[at] >= '0' && tag[at] <= '9'; ++at)
    read.Length = read.Length * 10 + static_cast<std::uint64_t>(tag[at] - '0');
  if (at == digits || at == digits + kQuickDigits) return ReadAdifTagCarefully(bytes);
  if (tag[at] == ':') {
    // A type of letters.
    ++at;
    while (at < kQuickBytes && IsAdifNameCharacter(tag[at])) ++at;
    if (at == kQuickBytes) return ReadAdifTagCarefully(bytes);
  }
  if (tag[at] != '>') return ReadAdifTagCarefully(bytes);
  read.Size = at + 1;
  return read;
}

}  // namespace kestrane
