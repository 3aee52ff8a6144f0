#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Conversion.h"
#include "TextReader.h"

namespace kestrane {

// The EDI file being read, shared by the header and QSO section readers:
// counts lines so that every report names the line's number in the file.
class TEdiInput {
 public:
  TEdiInput(const std::string& path, const TInvalidFileReport& report);

  // Reads the next line; its text stays valid until the next read. Returns
  // false (and an empty line) once the input has ended.
  bool ReadLine() {
    ++lineNumber_;
    return reader_.ReadLine(line_);
  }
  std::string_view Line() const { return line_; }
  // The same line, with the padding that the text reader gives every line.
  TLineView PaddedLine() const { return line_; }
  int LineNumber() const { return lineNumber_; }

  // Reads the next line as (key, value): its first six characters and the
  // rest.
  std::pair<std::string_view, std::string_view> ReadKeyLine();

  // Closes the file, reports that line lineNumber is not expectedKey and
  // stops the run silently.
  [[noreturn]] void EdiError(int lineNumber, std::string_view expectedKey);

  TTextReader& Reader() { return reader_; }
  void Close() { reader_.Close(); }

 private:
  const std::string& path_;
  const TInvalidFileReport& report_;
  TTextReader reader_;
  TLineView line_;
  int lineNumber_ = 0;
};

}  // namespace kestrane
