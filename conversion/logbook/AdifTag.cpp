// SPDX-License-Identifier: MIT
#include "AdifTag.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "AsciiText.h"

namespace kestrane {

namespace {

static_assert(std::endian::native == std::endian::little, "names are compared as words");

constexpr std::pair<std::string_view, TAdifName> kNames[] = {
    {"CALL", TAdifName::kCall},
    {"QSO_DATE", TAdifName::kQsoDate},
    {"TIME_ON", TAdifName::kTimeOn},
    {"BAND", TAdifName::kBand},
    {"FREQ", TAdifName::kFreq},
    {"MODE", TAdifName::kMode},
    {"SUBMODE", TAdifName::kSubmode},
    {"RST_SENT", TAdifName::kRstSent},
    {"RST_RCVD", TAdifName::kRstRcvd},
    {"STX", TAdifName::kStx},
    {"SRX", TAdifName::kSrx},
    {"STX_STRING", TAdifName::kStxString},
    {"SRX_STRING", TAdifName::kSrxString},
    {"GRIDSQUARE", TAdifName::kGridsquare},
    {"STATION_CALLSIGN", TAdifName::kStationCallsign},
    {"OPERATOR", TAdifName::kOperator},
    {"MY_GRIDSQUARE", TAdifName::kMyGridsquare},
    {"CONTEST_ID", TAdifName::kContestId},
    {"EOR", TAdifName::kEndOfRecord},
    {"EOH", TAdifName::kEndOfHeader},
    {"ADIF_VER", TAdifName::kAdifVer},
    {"PROGRAMID", TAdifName::kProgramId},
    {"PROGRAMVERSION", TAdifName::kProgramVersion},
    {"CREATED_TIMESTAMP", TAdifName::kCreatedTimestamp},
};

// Names are compared as three words of eight bytes, in any letter case: a
// name matches where each of its words, with the case bit of each of the
// known name's letters set, is the known name in lower case. Only a letter
// of either case becomes a lower-case letter that way, so a match is
// exact, and checks every byte of the name.
constexpr std::size_t kNameWords = 3;
constexpr std::size_t kLongestName = kAdifLongestNamed;
static_assert(kLongestName == 8 * kNameWords);

struct TNameWords {
  std::size_t Size = 0;
  std::array<std::uint64_t, kNameWords> Lower{};
  std::array<std::uint64_t, kNameWords> Letters{};
  TAdifName Named = TAdifName::kOther;
};

constexpr TNameWords Words(std::string_view name, TAdifName named) {
  TNameWords words{name.size(), {}, {}, named};
  for (std::size_t k = 0; k < name.size(); ++k) {
    const char c = name[k];
    const bool letter = c >= 'A' && c <= 'Z';
    const int shift = 8 * static_cast<int>(k % 8);
    words.Lower[k / 8] |= std::uint64_t{static_cast<unsigned char>(letter ? c | 0x20 : c)} << shift;
    if (letter) words.Letters[k / 8] |= std::uint64_t{0x20} << shift;
  }
  return words;
}

// For each size of a name, the bytes of each of its words.
constexpr auto kWordMasks = [] {
  std::array<std::array<std::uint64_t, kNameWords>, kLongestName + 1> masks{};
  for (std::size_t size = 0; size <= kLongestName; ++size)
    for (std::size_t k = 0; k < kNameWords; ++k) {
      const std::size_t bytes = std::min<std::size_t>(8, size > 8 * k ? size - 8 * k : 0);
      masks[size][k] = bytes == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * bytes) - 1;
    }
  return masks;
}();

// Each known name has a slot of its own in a table of 64, found from its
// first word in lower case and its size by a multiplier that parts them
// all, looked for when this is compiled.
constexpr std::size_t kSlotBits = 6;
constexpr std::size_t Slot(std::uint64_t first, std::size_t size, std::uint64_t multiplier) {
  return ((first | 0x2020202020202020) * multiplier >> (64 - kSlotBits) ^ size) &
         ((1 << kSlotBits) - 1);
}
struct TSlots {
  std::uint64_t Multiplier = 0;
  std::array<TNameWords, 1 << kSlotBits> Names{};  // Size 0 for none
};
constexpr TSlots kSlots = [] {
  for (std::uint64_t multiplier = 0x9E3779B97F4A7C15;; multiplier += 2) {
    TSlots slots{multiplier, {}};
    bool parted = true;
    for (const auto& [name, named] : kNames) {
      const TNameWords words = Words(name, named);
      TNameWords& slot = slots.Names[Slot(words.Lower[0], words.Size, multiplier)];
      parted = parted && slot.Size == 0;
      slot = words;
    }
    if (parted) return slots;
  }
}();
static_assert(std::all_of(std::begin(kNames), std::end(kNames),
                          [](const auto& name) { return name.first.size() <= kLongestName; }));

}  // namespace

TAdifName AdifNamed(const char* name, std::size_t size) {
  if (size > kLongestName) return TAdifName::kOther;
  std::uint64_t first;
  std::memcpy(&first, name, 8);
  first &= kWordMasks[size][0];
  const TNameWords& known = kSlots.Names[Slot(first, size, kSlots.Multiplier)];
  if (known.Size != size || (first | known.Letters[0]) != known.Lower[0]) return TAdifName::kOther;
  // The words after the first, of a longer name.
  for (std::size_t k = 1; k < kNameWords && 8 * k < size; ++k) {
    std::uint64_t word;
    std::memcpy(&word, name + 8 * k, 8);
    if (((word & kWordMasks[size][k]) | known.Letters[k]) != known.Lower[k])
      return TAdifName::kOther;
  }
  return known.Named;
}

namespace {

// The name of a tag whose bytes may end with it.
TAdifName NamedCarefully(std::string_view name) {
  std::array<char, kLongestName> padded{};
  if (name.size() > kLongestName) return TAdifName::kOther;
  std::copy(name.begin(), name.end(), padded.begin());
  return AdifNamed(padded.data(), name.size());
}

}  // namespace

TAdifTag ReadAdifTagCarefully(std::string_view bytes) {
  const std::string_view tag = bytes.substr(0, kAdifTagLimit);
  std::size_t at = 1;
  while (at < tag.size() && IsAdifNameCharacter(tag[at])) ++at;
  if (at == 1 || at == tag.size() || (tag[at] != ':' && tag[at] != '>')) return {};
  const std::size_t colon = at;
  while (at < tag.size() && tag[at] != '>' && tag[at] != '<') ++at;
  if (at == tag.size() || tag[at] != '>') return {};
  const std::size_t close = at;
  TAdifTag read;
  read.Kind = TAdifTagKind::kField;
  read.Size = close + 1;
  read.Name = tag.substr(1, colon - 1);
  read.Named = NamedCarefully(read.Name);
  if (colon == close) {
    read.Kind = AdifKindWithoutLength(read.Named);
    return read;
  }
  // The length, then an optional type, which is not needed.
  const std::string_view afterName = tag.substr(colon + 1, close - colon - 1);
  const std::string_view written = afterName.substr(0, afterName.find(':'));
  const std::string_view lengthText = TrimBlanks(written);
  if (!IsDigits(lengthText)) {
    read.Kind = TAdifTagKind::kBadLength;
    read.LengthText = written;
    return read;
  }
  constexpr std::uint64_t kBeyondAnyFile = std::uint64_t{1} << 62;
  for (const char digit : lengthText)
    read.Length =
        std::min(kBeyondAnyFile, read.Length * 10 + static_cast<std::uint64_t>(digit - '0'));
  return read;
}

bool IsAdifHeaderField(const TAdifTag& tag) {
  return (tag.Named >= TAdifName::kAdifVer && tag.Named <= TAdifName::kCreatedTimestamp) ||
         (tag.Name.size() >= 7 && EqualIgnoringAsciiCase(tag.Name.substr(0, 7), "USERDEF"));
}

}  // namespace kestrane
