// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Diagnostic.h"
#include "Errors.h"
#include "TextReader.h"

namespace kestrane {

// Reports to sink that line lineNumber of the EDI file at path is not
// expectedKey, the invalid-file report, and stops the run silently: throws
// TSilentStop with the same diagnostic. The caller closes the file first.
[[noreturn]] void ReportInvalidFile(const std::string& path, int lineNumber,
                                    std::string_view expectedKey, TDiagnosticSink& sink);

// The EDI file being read, shared by the header and QSO section readers:
// counts lines so that every report names the line's number in the file.
class TEdiInput {
 public:
  // The file is read into buffer as TTextReader does; sink takes the
  // invalid-file report.
  TEdiInput(const std::string& path, TDiagnosticSink& sink, std::span<char> buffer = {})
      : path_(path), sink_(sink), reader_(path, buffer) {}

  // Reads the next line; its text stays valid until the next read. Returns
  // false (and an empty line) once the input has ended.
  bool ReadLine() {
    ++lineNumber_;
    return reader_.ReadLine(line_);
  }
  // The same, saying whether the line was cut (TTextReader::Read).
  TTextReader::TLineRead Read() {
    ++lineNumber_;
    return reader_.Read(line_);
  }
  std::string_view Line() const { return line_; }
  // The same line, with the padding that the text reader gives every line.
  const TLineView& PaddedLine() const { return line_; }
  int LineNumber() const { return lineNumber_; }

  // Reads the next line as (key, value): its first six characters and the
  // rest.
  std::pair<std::string_view, std::string_view> ReadKeyLine();

  // Closes the file, reports that line lineNumber is not expectedKey and
  // stops the run silently.
  [[noreturn]] void EdiError(int lineNumber, std::string_view expectedKey);

  // A number of the line read last that does not convert, with this file
  // and that line: thrown, or reported to the sink where the reading goes
  // on past it.
  [[noreturn]] void StopAtNumber(const TConvertError& error) const;
  void ReportNumber(const TConvertError& error) const;

  TTextReader& Reader() { return reader_; }
  void Close() { reader_.Close(); }

 private:
  const std::string& path_;
  TDiagnosticSink& sink_;
  TTextReader reader_;
  TLineView line_;
  int lineNumber_ = 0;
};

}  // namespace kestrane
