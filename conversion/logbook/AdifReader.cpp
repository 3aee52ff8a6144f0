// SPDX-License-Identifier: MIT
#include "AdifReader.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "AdifToEdiError.h"
#include "AsciiText.h"
#include "QuotedText.h"

namespace kestrane {

namespace {

// The fields a contest log is made from; every other field is passed over.
struct TKeptField {
  std::string_view Name;
  std::string TLogbookQso::*Value;
};
constexpr std::array<TKeptField, 18> kKeptFields{{
    {"CALL", &TLogbookQso::Call},
    {"QSO_DATE", &TLogbookQso::QsoDate},
    {"TIME_ON", &TLogbookQso::TimeOn},
    {"BAND", &TLogbookQso::Band},
    {"FREQ", &TLogbookQso::Freq},
    {"MODE", &TLogbookQso::Mode},
    {"SUBMODE", &TLogbookQso::Submode},
    {"RST_SENT", &TLogbookQso::RstSent},
    {"RST_RCVD", &TLogbookQso::RstRcvd},
    {"STX", &TLogbookQso::Stx},
    {"SRX", &TLogbookQso::Srx},
    {"STX_STRING", &TLogbookQso::StxString},
    {"SRX_STRING", &TLogbookQso::SrxString},
    {"GRIDSQUARE", &TLogbookQso::Gridsquare},
    {"STATION_CALLSIGN", &TLogbookQso::StationCallsign},
    {"OPERATOR", &TLogbookQso::Operator},
    {"MY_GRIDSQUARE", &TLogbookQso::MyGridsquare},
    {"CONTEST_ID", &TLogbookQso::ContestId},
}};

// The longest tag looked for: a field name, its length and its type.
constexpr std::size_t kTagLimit = 256;
// Values up to this length are checked for the way their length counts;
// no value a contest log needs is longer.
constexpr std::size_t kCheckedLength = 4096;
// The longest UTF-8 character, and how far after a value its end is seen.
constexpr std::size_t kUtf8Bytes = 4;
constexpr std::size_t kLookPast = 64;

// A character ADIF allows in a field name.
bool IsNameCharacter(char c) {
  return c > ' ' && c <= '~' && c != ',' && c != ':' && c != '<' && c != '>' && c != '{' &&
         c != '}';
}

bool IsBlankText(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

// The bytes of the UTF-8 character that lead begins, or 0 where it begins
// none.
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

const TKeptField* KeptField(std::string_view name) {
  // Most names differ from most kept ones in their size or first letter.
  for (const TKeptField& field : kKeptFields)
    if (field.Name.size() == name.size() && field.Name[0] == name[0] && field.Name == name)
      return &field;
  return nullptr;
}

// A field of the header, which begins no record where a header lacks its
// <EOH>.
bool IsHeaderField(std::string_view name) {
  return name == "ADIF_VER" || name == "PROGRAMID" || name == "PROGRAMVERSION" ||
         name == "CREATED_TIMESTAMP" || name.starts_with("USERDEF");
}

void ClearRecord(TLogbookQso& record) {
  for (const TKeptField& field : kKeptFields) (record.*field.Value).clear();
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
  std::uint64_t length = 0;
  while (input_.Find('<')) {
    const int line = input_.Line();
    switch (ReadTag(name_, length)) {
      case TTag::kText:
        input_.Advance(1);
        break;
      case TTag::kEndOfHeader:
        // The fields before it were the header's.
        ClearRecord(record_);
        recordStarted_ = false;
        inHeaderText_ = false;
        break;
      case TTag::kEndOfRecord:
        inHeaderText_ = false;
        if (TakeRecord(qso)) return true;
        break;
      case TTag::kOther:
        if (!inHeaderText_)
          Warn(line, "adif-tag", "tag <" + name_ + "> has no length and is no <EOR>; passed over");
        break;
      case TTag::kField:
        if (!recordStarted_ && !IsHeaderField(name_)) {
          recordStarted_ = true;
          record_.Line = line;
        }
        ReadValue(name_, length, line);
        break;
    }
  }
  // Fields after the last <EOR>: a record whose <EOR> was lost, unless
  // they hold nothing of a QSO, as the fields of a header without <EOH>.
  if (!recordStarted_ ||
      (record_.Call.empty() && record_.QsoDate.empty() && record_.TimeOn.empty()))
    return false;
  const int line = record_.Line;
  const bool taken = TakeRecord(qso);
  Warn(line, "adif-no-eor", "the last record has no <EOR>; read as a record");
  return taken;
}

TAdifReader::TTag TAdifReader::ReadTag(std::string& name, std::uint64_t& length) {
  const std::string_view window = input_.Window(kTagLimit);
  const std::string_view tag = window.substr(0, kTagLimit);
  // The name runs to a ':' or the '>' that closes the tag; a tag is closed
  // before the next '<'.
  std::size_t at = 1;
  while (at < tag.size() && IsNameCharacter(tag[at])) ++at;
  if (at == 1 || at == tag.size() || (tag[at] != ':' && tag[at] != '>')) return TTag::kText;
  const std::size_t colon = at;
  while (at < tag.size() && tag[at] != '>' && tag[at] != '<') ++at;
  if (at == tag.size() || tag[at] != '>') return TTag::kText;
  const std::size_t close = at;
  name.assign(tag.substr(1, colon - 1));
  std::transform(name.begin(), name.end(), name.begin(), AsciiCapital);

  if (colon == close) {
    input_.Advance(close + 1);
    if (name == "EOH") return TTag::kEndOfHeader;
    if (name == "EOR") return TTag::kEndOfRecord;
    return TTag::kOther;
  }
  // The length, then an optional type, which is not needed: the fields
  // kept are all read as text.
  const std::string_view afterName = tag.substr(colon + 1, close - colon - 1);
  const std::string_view written = afterName.substr(0, afterName.find(':'));
  const std::string_view lengthText = TrimBlanks(written);
  if (!IsDigits(lengthText)) {
    if (inHeaderText_) return TTag::kText;
    Stop(input_.Line(), "adif-length",
         "the length " + Quoted(written) + " of field " + VisibleText(name) + " is not a number");
  }
  // A length beyond any file stays one: the value runs past the end.
  constexpr std::uint64_t kBeyondAnyFile = std::uint64_t{1} << 62;
  length = 0;
  for (const char digit : lengthText)
    length = std::min(kBeyondAnyFile, length * 10 + static_cast<std::uint64_t>(digit - '0'));
  input_.Advance(close + 1);
  return TTag::kField;
}

void TAdifReader::ReadValue(const std::string& name, std::uint64_t length, int line) {
  const TKeptField* const field = KeptField(name);
  const std::uint64_t bytes = ValueBytes(name, length, line);
  std::string* target = field ? &(record_.*field->Value) : nullptr;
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
  if (IsBlankText(record_.Call)) missing.push_back("CALL");
  if (IsBlankText(record_.QsoDate)) missing.push_back("QSO_DATE");
  if (IsBlankText(record_.TimeOn)) missing.push_back("TIME_ON");
  if (!missing.empty()) {
    std::string text = "record without ";
    for (std::size_t k = 0; k < missing.size(); ++k) {
      if (k > 0) text += k + 1 == missing.size() ? " and " : ", ";
      text += missing[k];
    }
    text += "; every QSO needs CALL, QSO_DATE and TIME_ON";
    Stop(record_.Line, "adif-record", std::move(text));
  }
  // Swapped field by field, which keeps the strings' room on both sides.
  for (const TKeptField& field : kKeptFields) (qso.*field.Value).swap(record_.*field.Value);
  qso.Line = record_.Line;
  ClearRecord(record_);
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
