// SPDX-License-Identifier: MIT
#include "LenientReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "AmateurBand.h"
#include "BandName.h"
#include "EdiFields.h"
#include "EdiInput.h"
#include "EdiLayout.h"
#include "LenientCleanQsoLine.h"
#include "LenientFields.h"
#include "LenientLineReader.h"
#include "LenientQsoLine.h"
#include "QuotedText.h"
#include "ReadEdiFile.h"
#include "StopError.h"

namespace kestrane {

namespace {

// The header keys the record needs, without their "=".
enum THeaderKey { kName, kDate, kCall, kLocator, kBand, kHeaderKeys };
constexpr std::array<std::string_view, kHeaderKeys> kKeyNames{"TName", "TDate", "PCall",
                                                              "PWWLo", "PBand"};
// The same in lower case, all of one length: a key is lowered once and
// then compared whole.
constexpr std::size_t kKeyLength = 5;
constexpr std::array<std::string_view, kHeaderKeys> kLowerKeyNames{"tname", "tdate", "pcall",
                                                                   "pwwlo", "pband"};

constexpr std::string_view kCenturyFromYear =
    "each QSO's century taken from its year (00-79: 20, 80-99: 19)";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// text without the characters 0 to 32 at its start: how the closing line is
// found after blank lines.
std::string_view SkipBlanks(std::string_view text) {
  while (!text.empty() && IsControlOrBlank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  text = SkipBlanks(text);
  while (!text.empty() && IsControlOrBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsCountLine(std::string_view text) { return StartsWithIgnoringCase(text, kCountPrefix); }

// ";;;;;" with blanks at most: a QSO line with nothing in it.
bool IsEmptyRecord(std::string_view text) {
  for (const char c : text)
    if (c != ';' && !IsControlOrBlank(c)) return false;
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A line after the announced QSOs is a QSO line when it begins like one,
// with the digits of its date; otherwise it is the closing line.
bool LooksLikeQso(std::string_view text) {
  return IsDigit(text.front()) && text.find(';') != std::string_view::npos;
}

// The ten ';' between the eleven fields of a QSO line that the record
// takes: a remark does not hold so many, whatever it begins with.
bool HoldsQsoFields(std::string_view text) {
  return std::count(text.begin(), text.end(), ';') >= 10;
}

std::string Quantity(std::int32_t number) {
  return std::to_string(number) + (number == 1 ? " QSO" : " QSOs");
}

class TLenientReader {
 public:
  TLenientReader(const std::string& path, TContestLog& log, TCentury& century,
                 TDiagnosticSink& sink, std::span<char> buffer)
      : path_(path), log_(log), century_(century), diagnostics_(sink, path),
        warnings_(diagnostics_), lines_(path, warnings_, buffer) {}

  void Read() {
    ReadHeader();
    ReadQsos();
    lines_.Close();
  }
  int LineNumber() const { return lines_.LineNumber(); }

 private:
  bool Next();
  // Next in the QSO section, where the first line is long read and no line
  // waits.
  bool NextQsoLine() {
    const bool read = lines_.ReadLine(line_);
    if (firstLineEndsAtCr_ && lines_.LineEnd() == TLenientLineReader::TLineEnd::kLf)
      WarnLineEnd();
    return read;
  }
  void WarnLineEnd();
  [[noreturn]] void InvalidFile(int lineNumber, std::string_view expected);
  void ReadHeader();
  void ReadHeaderLine(std::string_view line);
  void ReadDate(std::string_view value, TLenientFields& fields);
  void ReadBand(std::string_view value, TLenientFields& fields);
  void FinishHeader();
  bool ReadsAsLayoutCount(std::int32_t& count) const;
  void TakeCountLine(std::string_view line, int lineNumber, std::optional<std::int32_t> exact);
  bool ReadCleanQsos(const TCenturyRule& century, std::int32_t& found);
  void WarnBlankLines();
  void ReadAsTheLayoutReads();
  void ReadQsos();

  const std::string& path_;
  TContestLog& log_;
  TCentury& century_;
  TFileDiagnostics diagnostics_;
  TLenientWarnings warnings_;
  TLenientLineReader lines_;
  TLenientLine line_;
  bool pending_ = false;  // line_ is read but not yet taken
  bool firstLineEndsAtCr_ = false;
  std::array<bool, kHeaderKeys> seen_{};
  bool centuryFromYear_ = false;
  int countLine_ = 0;
  bool countKnown_ = false;
  std::int32_t count_ = 0;
  // The blank lines among the announced QSO lines not yet warned of: the
  // first of them and how many, in a row.
  int blankFrom_ = 0;
  int blankLines_ = 0;
  int passing_ = 0;   // lines ReadCleanQsos passes over after the next line not clean
  int passOver_ = 0;  // lines it still passes over
  bool endedInHeader_ = false;   // the file ended right after its count line
  std::string closingLine_;      // a closing line met while looking for the count line
};

bool TLenientReader::Next() {
  if (pending_) {
    pending_ = false;
    return true;
  }
  const bool read = lines_.ReadLine(line_);
  const auto end = lines_.LineEnd();
  if (lines_.LineNumber() == 1) {
    firstLineEndsAtCr_ = end == TLenientLineReader::TLineEnd::kCr;
  } else if (firstLineEndsAtCr_ && end == TLenientLineReader::TLineEnd::kLf) {
    WarnLineEnd();
  }
  return read;
}

// The layout ends lines at CR only; a file read by it would run the line
// just read on into the next.
void TLenientReader::WarnLineEnd() {
  warnings_.Add(TLenientWarning::kLineEnd, lines_.LineNumber(), [] {
    return std::string("line ends in LF alone, unlike the first line; read as a line end");
  });
}

void TLenientReader::InvalidFile(int lineNumber, std::string_view expected) {
  lines_.Close();
  ReportInvalidFile(path_, lineNumber, expected, diagnostics_.Sink());
}

// From the first line to the count line: the first non-blank line must
// open a section; then KEY=VALUE lines up to "[Remarks]", remark lines and
// blank lines.
void TLenientReader::ReadHeader() {
  do {
    if (!Next()) InvalidFile(lines_.LineNumber(), kFirstLine);
  } while (SkipBlanks(line_.Text).empty());
  if (SkipBlanks(line_.Text).front() != '[') InvalidFile(lines_.LineNumber(), kFirstLine);

  bool inHeader = true;
  // A count line in another form than the layout's might be a remark: the
  // next line that is not blank tells. A QSO line confirms it (one that
  // begins with its date's digits, or holds the fields of one), other text
  // makes it a remark. A "[" line might be the closing line of a log
  // without QSOs or another remark; the end of the file, before any other
  // count line, makes it the closing line.
  std::string candidate;
  int candidateLine = 0;
  for (bool firstLine = true;; firstLine = false) {
    if (!firstLine && !Next()) {
      if (candidateLine == 0) InvalidFile(lines_.LineNumber(), kCountExpected);
      TakeCountLine(candidate, candidateLine, std::nullopt);
      endedInHeader_ = true;
      break;
    }
    const std::string_view text = TrimBlanks(line_.Text);
    if (text.empty()) continue;
    if (IsCountLine(text)) {
      std::int32_t count = 0;
      if (line_.Text.starts_with(kCountPrefix) && ReadsAsLayoutCount(count)) {
        TakeCountLine(line_.Text, lines_.LineNumber(), count);
        break;
      }
      candidate = line_.Text;
      candidateLine = lines_.LineNumber();
      closingLine_.clear();
      continue;
    }
    if (candidateLine != 0) {
      if (IsEmptyRecord(text) || LooksLikeQso(text) || HoldsQsoFields(text)) {
        TakeCountLine(candidate, candidateLine, std::nullopt);
        pending_ = true;
        break;
      }
      if (text.front() == '[' && !EqualIgnoringCase(text, kRemarksLine)) {
        if (closingLine_.empty()) closingLine_ = SkipBlanks(line_.Text);
        continue;
      }
      candidateLine = 0;
      closingLine_.clear();
    }
    if (!inHeader) continue;
    if (EqualIgnoringCase(text, kRemarksLine))
      inHeader = false;
    else if (text.front() != '[')
      ReadHeaderLine(line_.Text);
  }
  FinishHeader();
}

void TLenientReader::ReadHeaderLine(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view key = TrimPadding(line.substr(0, equals));
  if (key.size() != kKeyLength) return;
  char lowered[kKeyLength];
  std::transform(key.begin(), key.end(), lowered, LowerCase);
  const std::string_view value = line.substr(equals + 1);
  for (int index = 0; index < kHeaderKeys; ++index) {
    if (std::string_view(lowered, kKeyLength) != kLowerKeyNames[index]) continue;
    TLenientFields fields(lines_.LineNumber(), warnings_);
    if (seen_[index]) {
      fields.Warn(TLenientWarning::kDuplicateKey, [&] {
        return std::string(kKeyNames[index]) + "= given again; the first one is kept";
      });
      return;
    }
    seen_[index] = true;
    switch (index) {
      case kName:
        fields.Store(log_.ContestName, fields.Text(value, "contest name"),
                     TLenientWarning::kCutName, "contest name");
        break;
      case kDate: ReadDate(value, fields); break;
      case kCall:
        fields.Store(log_.StationCall, fields.Text(value, "station call"),
                     TLenientWarning::kCutStationCall, "station call");
        break;
      case kLocator:
        fields.Store(log_.StationLocator, fields.Text(value, "station locator"),
                     TLenientWarning::kCutStationLocator, "station locator");
        break;
      case kBand: ReadBand(value, fields); break;
    }
    return;
  }
}

// The century is the first two characters of "TDate=", when they are
// digits; otherwise each QSO's own year gives it.
void TLenientReader::ReadDate(std::string_view value, TLenientFields& fields) {
  const std::string_view text = TrimPadding(value);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.size() >= 2 && digit(text[0]) && digit(text[1])) {
    century_.Assign(text.substr(0, 2));
    if (!value.starts_with(century_.View())) fields.Blanks(value, "TDate= value");
    return;
  }
  centuryFromYear_ = true;
  fields.Warn(TLenientWarning::kCentury, [&] {
    return "TDate= value " + Quoted(value) + " begins with no year; " +
           std::string(kCenturyFromYear);
  });
}

// Values in the layout's band table keep their names; other spellings of a
// band or a frequency in it give that band's name.
void TLenientReader::ReadBand(std::string_view value, TLenientFields& fields) {
  const std::string_view name = BandName(value);
  if (!name.empty()) {
    log_.Band.Assign(name);
    return;
  }
  const std::string_view band = AmateurBandName(value);
  log_.Band.Assign(band);
  if (!band.empty())
    fields.Warn(TLenientWarning::kBand, [&] {
      return "band " + Quoted(value) + " read as " + std::string(band);
    });
}

// Defaults for the keys the header lacks; a file's values never come from
// the file before.
void TLenientReader::FinishHeader() {
  if (!seen_[kName]) {
    log_.ContestName.Clear();
    warnings_.Add(TLenientWarning::kNameMissing, 0, [] {
      return std::string("no TName= line; contest name left empty");
    });
  }
  if (!seen_[kDate]) {
    centuryFromYear_ = true;
    warnings_.Add(TLenientWarning::kCentury, 0,
                  [] { return "no TDate= line; " + std::string(kCenturyFromYear); });
  }
  if (centuryFromYear_) century_.Clear();
  if (!seen_[kCall]) log_.StationCall.Clear();
  if (!seen_[kLocator]) log_.StationLocator.Clear();
  if (!seen_[kBand]) {
    log_.Band.Assign(BandName({}));
    warnings_.Add(TLenientWarning::kBandMissing, 0,
                  [] { return std::string("no PBand= line; band written as ?"); });
  }
}

// Whether the line just read, which begins with "[QSORecords;", gives its
// count in the layout's form, which count is set to. Where the first line
// ends at CR, a line that ends in LF alone runs on for the layout, and the
// character it drops from the count may be that LF.
bool TLenientReader::ReadsAsLayoutCount(std::int32_t& count) const {
  if (TryParseInteger(CountText(line_.Text), count)) return true;
  return firstLineEndsAtCr_ && lines_.LineEnd() == TLenientLineReader::TLineEnd::kLf &&
         TryParseInteger(line_.Text.substr(kCountPrefix.size()).substr(0, kCountTextLimit),
                         count);
}

// The count that the line announces: the number between "[QSORecords;"
// and "]", in any letter case, with blanks around. exact: the count as the
// layout reads it, if it reads one.
void TLenientReader::TakeCountLine(std::string_view line, int lineNumber,
                                   std::optional<std::int32_t> exact) {
  countLine_ = lineNumber;
  std::string_view text = TrimBlanks(line).substr(kCountPrefix.size());
  if (text.ends_with(']')) text.remove_suffix(1);
  countKnown_ = TryParseInteger(TrimPadding(text), count_);
  if (!countKnown_) {
    warnings_.Add(TLenientWarning::kCountText, countLine_, [&] {
      return "count line " + Quoted(line) + " gives no number";
    });
    return;
  }
  if (exact != count_)
    warnings_.Add(TLenientWarning::kCountText, countLine_, [&] {
      return "count line " + Quoted(line) + " read as " + std::to_string(count_);
    });
}

// Nearly every line is a clean QSO line, which begins with its date's
// digits: those are read where they are met, from line_ on, as ReadQsos
// would read them as QSO lines. Returns true at the first other line, which
// is left in line_, false when the input ends.
//
// A log whose QSO lines all depart from the layout alike is looked at so
// only now and then: after the second line in a row that is no clean QSO
// line, one line is passed over, after the next 3, then 7 and at most 15,
// until a line is clean again.
bool TLenientReader::ReadCleanQsos(const TCenturyRule& century, std::int32_t& found) {
  // After blank lines, a QSO line has warnings to give first.
  if (blankLines_ > 0) return true;
  if (passOver_ > 0) {
    --passOver_;
    return true;
  }
  TQsoEntry* const entries = &log_.Qsos[1];
  const std::int32_t announced = countKnown_ ? count_ : 0;
  for (;;) {
    const std::string_view text = line_.Text;
    const bool qsoLine = !text.empty() && (IsDigit(text.front()) ||
                                           (found < announced && text.front() != '['));
    if (!qsoLine || found == kMaxQsos) return true;
    if (!ReadCleanQsoLine(line_, lines_.LineNumber(), century, entries[found])) {
      passOver_ = passing_;
      passing_ = std::min(2 * passing_ + 1, 15);
      return true;
    }
    passing_ = 0;
    ++found;
    if (!NextQsoLine()) return false;
  }
}

// Blank lines followed by more QSO lines, empty records included, are read
// otherwise than by the QSO section reader, which takes them as QSOs; after
// the last QSO they are the count's affair.
void TLenientReader::WarnBlankLines() {
  for (int line = blankFrom_; line < blankFrom_ + blankLines_; ++line)
    warnings_.Add(TLenientWarning::kBlankLine, line,
                  [] { return std::string("blank line among the QSO lines skipped"); });
  blankLines_ = 0;
}

// More QSO lines follow than a log holds. The default reader reads no more
// than its count line announces, which may be fewer: where it reads the log,
// so does lenient reading, as it reads it; where it does not, the log holds
// too many QSOs.
void TLenientReader::ReadAsTheLayoutReads() {
  lines_.Close();
  class TQuiet final : public TDiagnosticSink {
   public:
    void Report(const TDiagnostic&) override {}
  } quiet;
  try {
    ReadEdiFile(path_, log_, century_, quiet);
  } catch (const TSilentStop&) {
    InvalidFile(countLine_, kCountTooLarge);
  } catch (const TConvertError&) {
    InvalidFile(countLine_, kCountTooLarge);
  }
  warnings_.Add(TLenientWarning::kCount, countLine_, [&] {
    return "more than " + std::to_string(kMaxQsos) +
           " QSO lines follow, more than a log holds; read as the layout reads the log: the " +
           Quantity(std::max<std::int32_t>(log_.QsoCount, 0)) +
           " its count line announces, then its closing line";
  });
}

// The QSO lines up to the closing line or the end of the file, then the
// comment from the closing line.
void TLenientReader::ReadQsos() {
  const TCenturyRule century{century_, centuryFromYear_};
  std::int32_t found = 0;
  bool closed = false;
  if (endedInHeader_ && !closingLine_.empty()) {
    AssignClosingComment(log_.Comment, closingLine_);
    closed = true;
  }
  for (bool read = !endedInHeader_ && Next(); read; read = NextQsoLine()) {
    if (!ReadCleanQsos(century, found)) break;
    // While lines are announced, the QSO section reader takes every line as
    // a QSO line; after them it looks for the closing line.
    const bool announced = countKnown_ && found < count_;
    const std::string_view text = SkipBlanks(line_.Text);
    if (text.empty()) {
      if (announced && blankLines_++ == 0) blankFrom_ = lines_.LineNumber();
      continue;
    }
    if (text.front() == '[' || (!announced && !IsEmptyRecord(text) && !LooksLikeQso(text))) {
      AssignClosingComment(log_.Comment, text);
      closed = true;
      break;
    }
    WarnBlankLines();
    if (IsEmptyRecord(text)) {
      warnings_.Add(TLenientWarning::kEmptyRecord, lines_.LineNumber(),
                    [] { return std::string("empty QSO record skipped"); });
      continue;
    }
    if (found == kMaxQsos) {
      ReadAsTheLayoutReads();
      return;
    }
    ++found;
    ReadQsoLineLeniently(line_, lines_.LineNumber(), century, log_.Qsos[found], warnings_);
  }
  if (!closed) log_.Comment.Assign(kUnknownSoftware);
  log_.QsoCount = found;
  // A count of 0 or below announces no QSO line, as the QSO section reader
  // reads it.
  if (countKnown_ && found != std::max<std::int32_t>(count_, 0))
    warnings_.Add(TLenientWarning::kCount, countLine_, [&] {
      const std::string announced = "count line announces " + Quantity(count_);
      if (found == 0) return announced + " but none follow";
      return announced + " but " + std::to_string(found) + " follow; all " +
             std::to_string(found) + " read";
    });
}

}  // namespace

void ReadEdiFileLeniently(const std::string& path, TContestLog& log, TCentury& century,
                          TDiagnosticSink& sink, std::span<char> buffer) {
  std::optional<TLenientReader> reader;
  ReadWithinMemory(
      path,
      [&] {
        reader.emplace(path, log, century, sink, buffer);
        reader->Read();
      },
      [&] { return reader ? reader->LineNumber() : 0; });
}

}  // namespace kestrane
