// SPDX-License-Identifier: MIT
#pragma once

// The tags of ADI files, "<CALL:5>", "<call:5:S>" and "<EOR>", each taken
// apart from the bytes that begin with its '<'.

#include <cstddef>
#include <cstdint>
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
// length beyond any file stays one.
TAdifTag ReadAdifTag(std::string_view bytes);

// The header's fields, which begin no record: ADIF_VER, PROGRAMID,
// PROGRAMVERSION, CREATED_TIMESTAMP and the USERDEFn fields.
bool IsAdifHeaderField(const TAdifTag& tag);

}  // namespace kestrane
