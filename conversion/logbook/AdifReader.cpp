// SPDX-License-Identifier: MIT
#include "AdifReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "AdifToEdiError.h"
#include "AsciiText.h"
#include "QuotedText.h"

namespace kestrane {

namespace {

// The fields a contest log is made from, in the order of TAdifName; every
// other field is passed over.
constexpr std::array<std::string TLogbookQso::*, kAdifQsoFields> kKeptFields{
    &TLogbookQso::Call,      &TLogbookQso::QsoDate,      &TLogbookQso::TimeOn,
    &TLogbookQso::Band,      &TLogbookQso::Freq,         &TLogbookQso::Mode,
    &TLogbookQso::Submode,   &TLogbookQso::RstSent,      &TLogbookQso::RstRcvd,
    &TLogbookQso::Stx,       &TLogbookQso::Srx,          &TLogbookQso::StxString,
    &TLogbookQso::SrxString, &TLogbookQso::Gridsquare,   &TLogbookQso::StationCallsign,
    &TLogbookQso::Operator,  &TLogbookQso::MyGridsquare, &TLogbookQso::ContestId,
};

// Values up to this length are checked for the way their length counts;
// no value a contest log needs is longer.
constexpr std::size_t kCheckedLength = 4096;
// The longest UTF-8 character, and how far after a value its end is seen.
constexpr std::size_t kUtf8Bytes = 4;
constexpr std::size_t kLookPast = 64;

bool IsBlankText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

// Whether the size bytes at text, of which eight more can be read, are all
// ASCII: looked at eight at a time.
bool IsAscii(const char* text, std::size_t size) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::uint64_t bytes = 0;
  std::size_t at = 0;
  for (std::uint64_t word; at + 8 <= size; at += 8) {
    std::memcpy(&word, text + at, 8);
    bytes |= word;
  }
  std::uint64_t last;
  std::memcpy(&last, text + at, 8);
  bytes |= last & ((std::uint64_t{1} << 8 * (size - at)) - 1);
  return (bytes & kHighBits) == 0;
}

// The bytes of the UTF-8 character that lead begins, or 0 where it begins
// none.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

void ClearRecord(TLogbookQso& record) {
  for (const auto field : kKeptFields) (record.*field).clear();
  record.Line = 0;
}

}  // namespace

TAdifReader::TAdifReader(const std::string& path, TDiagnosticSink& sink)
    : path_(path), sink_(sink), input_(path) {
  inHeaderText_ = !input_.Window(1).starts_with('<');
}

TAdifReader::TAdifReader(std::string_view bytes, const std::string& path, TDiagnosticSink& sink)
    : path_(path), sink_(sink), input_(bytes) {
  inHeaderText_ = !bytes.starts_with('<');
}

bool TAdifReader::Read(TLogbookQso& qso) {
  ClearRecord(qso);
  while (input_.Find('<')) {
    const TAdifTag tag = ReadAdifTag(input_.Window(kAdifTagLimit));
    switch (tag.Kind) {
      case TAdifTagKind::kText:
        input_.Advance(1);
        break;
      case TAdifTagKind::kBadLength:
        if (inHeaderText_) {
          input_.Advance(1);
          break;
        }
        Stop(input_.Line(), "adif-length",
             "the length " + Quoted(tag.LengthText) + " of field " +
                 VisibleText(AsciiCapitals(tag.Name)) + " is not a number");
      case TAdifTagKind::kEndOfHeader:
        // The fields before it were the header's.
        input_.Advance(tag.Size);
        ClearRecord(qso);
        recordStarted_ = false;
        inHeaderText_ = false;
        break;
      case TAdifTagKind::kEndOfRecord:
        input_.Advance(tag.Size);
        inHeaderText_ = false;
        if (TakeRecord(qso)) return true;
        break;
      case TAdifTagKind::kOther:
        if (!inHeaderText_)
          Warn(input_.Line(), "adif-tag",
               "tag <" + AsciiCapitals(tag.Name) + "> has no length and is no <EOR>; passed over");
        input_.Advance(tag.Size);
        break;
      case TAdifTagKind::kField:
        if (!recordStarted_ && !IsAdifHeaderField(tag)) {
          recordStarted_ = true;
          qso.Line = input_.Line();
        }
        ReadValue(tag, qso);
        break;
    }
  }
  // Fields after the last <EOR>: a record whose <EOR> was lost, unless
  // they hold nothing of a QSO, as the fields of a header without <EOH>.
  if (!recordStarted_ || (qso.Call.empty() && qso.QsoDate.empty() && qso.TimeOn.empty()))
    return false;
  const int line = qso.Line;
  const bool taken = TakeRecord(qso);
  Warn(line, "adif-no-eor", "the last record has no <EOR>; read as a record");
  return taken;
}

inline void TAdifReader::ReadValue(const TAdifTag& tag, TLogbookQso& qso) {
  std::string* const target = tag.Named < static_cast<TAdifName>(kAdifQsoFields)
                                  ? &(qso.*kKeptFields[static_cast<std::size_t>(tag.Named)])
                                  : nullptr;
  // Nearly every value is ASCII, and lies in the window with its tag.
  const std::string_view window = input_.Buffered();
  const char* const value = window.data() + tag.Size;
  if (tag.Length + 8 > window.size() - tag.Size || (target && tag.Length > kValueLimit) ||
      !IsAscii(value, tag.Length))
    return ReadValueCarefully(tag, target);
  if (target && !target->empty())
    Warn(input_.Line(), "adif-duplicate",
         AsciiCapitals(tag.Name) + " given twice in one record; the first kept");
  else if (target)
    target->append(value, tag.Length);  // to an empty text, with less ado than assign
  input_.Advance(tag.Size + tag.Length);
}

void TAdifReader::ReadValueCarefully(const TAdifTag& tag, std::string* target) {
  // The tag's name and line before the window moves.
  const std::string name = AsciiCapitals(tag.Name);
  const int line = input_.Line();
  const std::uint64_t length = tag.Length;
  input_.Advance(tag.Size);
  const std::uint64_t bytes = ValueBytes(name, length, line);
  if (target && !target->empty()) {
    Warn(line, "adif-duplicate", name + " given twice in one record; the first kept");
    target = nullptr;
  }
  value_.clear();
  if (input_.Pass(bytes, value_, target ? kValueLimit : 0) < bytes)
    Stop(line, "adif-past-end",
         "the value of " + name + " (length " + std::to_string(length) +
             ") runs past the end of the file");
  if (!target) return;
  target->swap(value_);
  if (bytes > kValueLimit)
    Warn(line, "adif-long",
         name + " value of " + std::to_string(bytes) + " bytes cut to its first " +
             std::to_string(kValueLimit));
}

std::uint64_t TAdifReader::ValueBytes(const std::string& name, std::uint64_t length, int line) {
  if (length == 0 || length > kCheckedLength) return length;
  const std::string_view window = input_.Window(length * kUtf8Bytes + kLookPast);
  if (window.size() < length) return length;  // it runs past the end
  const std::string_view bytes = window.substr(0, length);
  if (std::all_of(bytes.begin(), bytes.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return length;
  if (EndsValue(window, length)) {
    if (!std::exchange(warnedBytes_, true))
      Warn(line, "adif-bytes",
           "text beyond ASCII in " + name + "; its length counts bytes, as ADIF has it");
    return length;
  }
  // The same number of UTF-8 characters.
  std::size_t at = 0;
  for (std::uint64_t character = 0; character < length; ++character) {
    const std::size_t size =
        at < window.size() ? Utf8Length(static_cast<unsigned char>(window[at])) : 0;
    if (size == 0 || at + size > window.size()) return length;
    for (std::size_t k = 1; k < size; ++k)
      if ((static_cast<unsigned char>(window[at + k]) & 0xC0) != 0x80) return length;
    at += size;
  }
  if (!EndsValue(window, at)) return length;
  if (!std::exchange(warnedCharacters_, true))
    Warn(line, "adif-characters",
         "text beyond ASCII in " + name +
             " whose length counts characters, not bytes as ADIF has it; read as characters");
  return at;
}

bool TAdifReader::EndsValue(std::string_view window, std::size_t bytes) {
  // Blanks that run to the end of the window: the end of the file, or
  // more blanks than any program writes between fields.
  const std::string_view after = window.substr(bytes);
  const std::size_t next = after.find_first_not_of(" \t\r\n");
  return next == std::string_view::npos || after[next] == '<';
}

bool TAdifReader::TakeRecord(TLogbookQso& qso) {
  if (!recordStarted_) return false;
  std::vector<std::string_view> missing;
  if (IsBlankText(qso.Call)) missing.push_back("CALL");
  if (IsBlankText(qso.QsoDate)) missing.push_back("QSO_DATE");
  if (IsBlankText(qso.TimeOn)) missing.push_back("TIME_ON");
  if (!missing.empty()) {
    std::string text = "record without ";
    for (std::size_t k = 0; k < missing.size(); ++k) {
      if (k > 0) text += k + 1 == missing.size() ? " and " : ", ";
      text += missing[k];
    }
    text += "; every QSO needs CALL, QSO_DATE and TIME_ON";
    Stop(qso.Line, "adif-record", std::move(text));
  }
  recordStarted_ = false;
  return true;
}

void TAdifReader::Warn(int line, std::string kind, std::string text) {
  sink_.Report(TDiagnostic{path_, line, TSeverity::kWarning, std::move(kind), std::move(text)});
}

void TAdifReader::Stop(int line, std::string kind, std::string text) {
  StopAdifToEdi(path_, line, std::move(kind), std::move(text));
}

}  // namespace kestrane
