// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "AdifInput.h"
#include "AdifTag.h"
#include "Diagnostic.h"
#include "LogbookQso.h"

namespace kestrane {

// Reads the records of an ADI file as logging programs write it, one at a
// time, the file streamed through memory of a fixed size:
// - a header or none: text before the first field, or a file that begins
//   with '<', and the fields up to <EOH>, which are passed over;
// - field names, <EOR> and <EOH> in any letter case, with or without a type
//   (<CALL:5:S>); fields other than those of TLogbookQso, application-defined
//   (APP_...) and user-defined ones among them, passed over by their length;
// - any line ends, and any text between fields;
// - values beyond ASCII whose length counts their UTF-8 bytes, as ADIF has
//   it, or their characters, as some programs count: each value is read as
//   the one that ends where a field, blanks or the end of the file follow.
//   The first value of each kind in a file is warned of.
// Warnings go to sink, with the path and the line.
//
// Stops with TAdifToEdiError, at the line of the field or the record, for a
// length that is not a number, a value that runs past the end of the file,
// and a record without CALL, QSO_DATE or TIME_ON. A failing file step throws
// TIoError.
class TAdifReader {
 public:
  // The longest value kept of a field; the rest is passed over, with a
  // warning.
  static constexpr std::size_t kValueLimit = 1024;

  TAdifReader(const std::string& path, TDiagnosticSink& sink);
  // Reads ADI bytes held in memory, which outlive the reader, as the file
  // at path.
  TAdifReader(std::string_view bytes, const std::string& path, TDiagnosticSink& sink);

  // Reads the next record into qso; false at the end of the file, qso's
  // fields then left unspecified. A qso read into again keeps the room of
  // its texts.
  bool Read(TLogbookQso& qso);

  void Close() { input_.Close(); }

 private:
  // Reads the value of the field that tag, at the position, opens into
  // its field of qso, if it has one.
  void ReadValue(const TAdifTag& tag, TLogbookQso& qso);
  // The same where the value is not all in the window or not all ASCII.
  void ReadValueCarefully(const TAdifTag& tag, std::string* target);
  // How many bytes the value of a field of length holds.
  std::uint64_t ValueBytes(const std::string& name, std::uint64_t length, int line);
  // Whether what follows the first bytes of window is the next field, blanks
  // or the end of the file: where a value ends.
  bool EndsValue(std::string_view window, std::size_t bytes);
  bool TakeRecord(TLogbookQso& qso);
  void Warn(int line, std::string kind, std::string text);
  [[noreturn]] void Stop(int line, std::string kind, std::string text);

  std::string path_;
  TDiagnosticSink& sink_;
  TAdifInput input_;
  // Until the first <EOH> or <EOR> of a file that begins with text: a '<'
  // there that opens no well-formed field is text of the header.
  bool inHeaderText_ = false;
  // A field of a record has been read since the last <EOR> or <EOH>.
  bool recordStarted_ = false;
  std::string value_;
  bool warnedBytes_ = false;
  bool warnedCharacters_ = false;
};

}  // namespace kestrane
