// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "ContestLog.h"
#include "TextWriter.h"

namespace kestrane {

// Writes ADIF 1.00 blocks: for each EDI file its comment line,
// "<adif_ver:4>1.00", "<eoh>", then four lines per QSO. Values are written
// byte for byte as the record holds them; so is the comment, but for its
// '<' and '>', which it has as free text (AdifFreeText.h).
class TAdifWriter {
 public:
  explicit TAdifWriter(TTextWriter& out) : out_(out) {}

  // Writes the block of the file whose record is log.
  void WriteBlock(const TContestLog& log);

 private:
  // A field of the file rather than the QSO, the same in every record of a
  // block, put together once per block.
  template <std::size_t OpeningSize, std::size_t Capacity>
  using TBlockField = TFixedText<OpeningSize - 1 + 3 + Capacity>;
  template <std::size_t OpeningSize, std::size_t Capacity>
  static TBlockField<OpeningSize, Capacity> BlockField(const char (&opening)[OpeningSize],
                                                       const TFixedText<Capacity>& value);
  using TBandField = TBlockField<sizeof "<Band:", decltype(TContestLog::Band)::kCapacity>;
  using TContestField =
      TBlockField<sizeof "<CONTEST_ID:", decltype(TContestLog::ContestName)::kCapacity>;

  // Puts the four lines of qso's record at out and returns their end.
  static char* PutRecord(char* out, const TQsoEntry& qso, const TBandField& band,
                         const TContestField& contest);
  // Each part of a line is put at out and returns the end of what it added.
  template <std::size_t OpeningSize, std::size_t Capacity>
  static char* AddField(char* out, const char (&opening)[OpeningSize],
                        const TFixedText<Capacity>& value);
  template <std::size_t Size>
  static char* AddText(char* out, const char (&text)[Size]) {
    std::memcpy(out, text, Size - 1);
    return out + Size - 1;
  }
  // Copies the text's whole storage, of which only its length is kept.
  template <std::size_t Capacity>
  static char* AddText(char* out, const TFixedText<Capacity>& text) {
    std::memcpy(out, text.Storage(), Capacity);
    return out + text.Size();
  }
  // The same for a block's field, as a rule with a shorter copy: a contest
  // name seldom takes much of its room.
  template <std::size_t Capacity>
  static char* AddBlockText(char* out, const TFixedText<Capacity>& text) {
    constexpr std::size_t kShortCopy = 48;
    if constexpr (Capacity > kShortCopy) {
      if (text.Size() <= kShortCopy) {
        std::memcpy(out, text.Storage(), kShortCopy);
        return out + text.Size();
      }
    }
    return AddText(out, text);
  }

  // The longest value of a field is the contest name.
  static constexpr std::size_t kValueCapacity =
      decltype(TContestLog::ContestName)::kCapacity;
  static_assert(kValueCapacity < 100, "AddField writes lengths of two digits");
  // A record line has at most five fields, each an opening of at most 12
  // characters, a length of at most 2 digits, ">" and the value, which
  // AddField copies with its whole capacity; then CR LF. A short field's
  // opening may carry the CR LF before it and its value's one digit, within
  // the same room. So a record is put together in place and a QSO costs no
  // allocation.
  static constexpr std::size_t kRecordCapacity = 4 * (5 * (12 + 2 + 1 + kValueCapacity) + 2);

  TTextWriter& out_;
  // A record that does not fit into the rest of the output buffer is put
  // together here.
  std::array<char, kRecordCapacity> record_;
};

template <std::size_t OpeningSize, std::size_t Capacity>
char* TAdifWriter::AddField(char* out, const char (&opening)[OpeningSize],
                            const TFixedText<Capacity>& value) {
  static_assert(Capacity <= kValueCapacity);
  // Copies of a size known here are a move or two, where a copy of the
  // value's own length would be a call to memcpy: the opening without its
  // NUL, and the value's whole storage, of which only its length is kept.
  std::memcpy(out, opening, OpeningSize - 1);
  out += OpeningSize - 1;
  const std::size_t length = value.Size();
  if constexpr (Capacity >= 10) {
    if (length >= 10) {
      *out++ = static_cast<char>('0' + length / 10);
      *out++ = static_cast<char>('0' + length % 10);
    } else {
      *out++ = static_cast<char>('0' + length);
    }
  } else {
    *out++ = static_cast<char>('0' + length);
  }
  *out++ = '>';
  std::memcpy(out, value.Storage(), Capacity);
  return out + length;
}

template <std::size_t OpeningSize, std::size_t Capacity>
TAdifWriter::TBlockField<OpeningSize, Capacity> TAdifWriter::BlockField(
    const char (&opening)[OpeningSize], const TFixedText<Capacity>& value) {
  std::array<char, TBlockField<OpeningSize, Capacity>::kCapacity> text;
  const char* end = AddField(text.data(), opening, value);
  TBlockField<OpeningSize, Capacity> field;
  field.Assign({text.data(), static_cast<std::size_t>(end - text.data())});
  return field;
}

}  // namespace kestrane
