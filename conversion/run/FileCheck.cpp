// SPDX-License-Identifier: MIT
#include "FileCheck.h"

#include <algorithm>
#include <optional>

#include "Conversion.h"
#include "EdiInput.h"
#include "EdiQsoReader.h"
#include "Errors.h"
#include "MessageLines.h"

namespace kestrane {

namespace {

// Header lines 1 to 37 and "[Remarks]": the remarks begin after them.
constexpr int kLinesBeforeRemarks = 38;

// What stopped a reading, ready to report.
struct TStop {
  bool Number;  // a number that does not convert
  TCheckError Error;
};

// Runs reading; returns what stopped it, or nothing when it went through.
// invalidFile is the invalid-file report, for a reader that names no key.
template <class TReading>
std::optional<TStop> StopOf(TReading reading, const TReadPlace& place,
                            const std::string& invalidFile) {
  try {
    reading();
    return std::nullopt;
  } catch (const TSilentStop&) {
    const std::string text =
        place.Expected.empty() ? invalidFile : InvalidFileText(place.Expected);
    return TStop{false, {place.Path, place.Line, text}};
  } catch (const TConvertError& error) {
    return TStop{true, {place.Path, place.Line, ErrorBoxText(error.what())}};
  } catch (const TIoError& error) {
    return TStop{false, {error.Path(), 0, ErrorBoxText(error.what())}};
  }
}

// Reads again a file whose reading stopped at a number, reporting every QSO
// line with a number that does not convert and reading on past it. Its
// header and "[Remarks]" line were accepted, so only the count line is
// looked for. Throws what stops the reading otherwise, as the reader does.
void ReportEveryBadNumber(const std::string& path, TReadPlace& place,
                          const TInvalidFileReport& report,
                          const TCheckErrorReport& errors) {
  TEdiInput input(path, report, place);
  for (int line = 1; line <= kLinesBeforeRemarks; ++line) input.ReadLine();
  const std::int32_t count = ReadCountLine(input);
  // The century does not take part in any conversion of a number.
  const TCentury century;
  TQsoEntry qso;
  for (std::int32_t number = 1; number <= count; ++number) {
    try {
      ReadQsoLine(input, century, qso);
    } catch (const TConvertError& error) {
      errors({path, input.LineNumber(), ErrorBoxText(error.what())});
    }
  }
  input.Close();
}

}  // namespace

TFileCheck CheckFile(const std::string& path, TContestLog& log,
                     const TConversionOptions& options,
                     const TCheckErrorReport& errors) {
  std::string invalidFile;
  const TInvalidFileReport report = [&](std::string_view message) {
    invalidFile = message;
  };
  TReadPlace place;
  TCentury century;
  TFileWarnings warnings(path, options.Warnings);
  std::optional<TStop> stop = StopOf(
      [&] { ReadInput(path, log, century, report, warnings, place, options); },
      place, invalidFile);
  warnings.Report();
  if (!stop) return {true, std::max(log.QsoCount, 0)};

  // The first bad number is found again, with the others after it.
  if (stop->Number)
    stop = StopOf([&] { ReportEveryBadNumber(path, place, report, errors); },
                  place, invalidFile);
  if (stop) errors(stop->Error);
  return {false, 0};
}

}  // namespace kestrane
