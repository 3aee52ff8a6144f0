// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "InvalidFileReport.h"
#include "ReadPlace.h"
#include "TextReader.h"

namespace kestrane {

// Shows through report that line lineNumber of the EDI file at path is not
// expectedKey:
//   Error: file <path> is not an vaild edi file (line<n> must be '<key>')
// and stops the run silently (throws TSilentStop); place then names that
// line and the key. The caller closes the file first.
[[noreturn]] void ReportInvalidFile(const std::string& path, int lineNumber,
                                    std::string_view expectedKey,
                                    const TInvalidFileReport& report, TReadPlace& place);

// The EDI file being read, shared by the header and QSO section readers:
// counts lines so that every report names the line's number in the file.
// The count is kept in place, where a front end finds it after a stop.
class TEdiInput {
 public:
  // place must outlive the input; its Line and Expected start anew. The
  // file is read into buffer as TTextReader does.
  TEdiInput(const std::string& path, const TInvalidFileReport& report,
            TReadPlace& place, std::span<char> buffer = {});

  // Reads the next line; its text stays valid until the next read. Returns
  // false (and an empty line) once the input has ended.
  bool ReadLine() {
    ++place_.Line;
    return reader_.ReadLine(line_);
  }
  std::string_view Line() const { return line_; }
  // The same line, with the padding that the text reader gives every line.
  const TLineView& PaddedLine() const { return line_; }
  int LineNumber() const { return place_.Line; }

  // Reads the next line as (key, value): its first six characters and the
  // rest.
  std::pair<std::string_view, std::string_view> ReadKeyLine();

  // Closes the file, reports that line lineNumber is not expectedKey and
  // stops the run silently. The place then names that line and the key.
  [[noreturn]] void EdiError(int lineNumber, std::string_view expectedKey);

  TTextReader& Reader() { return reader_; }
  void Close() { reader_.Close(); }

 private:
  const std::string& path_;
  const TInvalidFileReport& report_;
  TReadPlace& place_;
  TTextReader reader_;
  TLineView line_;
};

}  // namespace kestrane
