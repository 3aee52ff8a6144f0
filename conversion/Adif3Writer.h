#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AsciiTransliterator.h"
#include "ContestLog.h"
#include "Maidenhead.h"
#include "TextWriter.h"
#include "Warnings.h"

namespace kestrane {

// Writes one ADIF 3.1.4 file (the ADI form) for any number of EDI logs: one
// header, then one record per QSO, each on a line of its own ending in
// <EOR>. Field names are in capitals, every value is printable ASCII, and a
// field whose value is empty or breaks its ADIF type is left out; the latter
// with a warning.
class TAdif3Writer {
 public:
  // Writes the file's header, naming created (UTC) as CREATED_TIMESTAMP.
  TAdif3Writer(TTextWriter& out, std::chrono::sys_seconds created);

  // Writes the records of QSOs 1 to QsoCount of log. What is left out or
  // changed is reported to warnings with the QSO's line, or line 0 for the
  // log's own values.
  void WriteLog(const TContestLog& log, TFileWarnings& warnings);

 private:
  void SetLog(const TContestLog& log, TFileWarnings& warnings);
  void WriteQso(const TQsoEntry& qso, TFileWarnings& warnings);

  // The value in printable ASCII, warning at the first change in a file.
  std::string_view Ascii(std::string_view value, int line, TFileWarnings& warnings);
  void AddField(std::string_view name, std::string_view value);
  void AddCapitals(std::string_view name, std::string_view value);
  // Starts the field name with value of length characters: returns where
  // they go, with room for them.
  char* AddOpening(std::string_view name, std::size_t length);
  void AddText(std::string_view text);
  void EndLine();
  // Adds text of kind kind to warnings: "'value' " then text.
  void Warn(TFileWarnings& warnings, int line, std::string_view kind,
            std::string_view what, std::string_view value, std::string_view text);

  TTextWriter& out_;
  TAsciiTransliterator transliterator_;
  // The log's values that every record carries, made once per log.
  std::string_view band_;
  std::string contest_;
  std::string stationCall_;
  std::string stationLocator_;
  std::optional<TGeoPoint> stationCentre_;
  // The line being put together, its first recordLength_ characters; kept
  // for every record, so that a QSO costs no allocation.
  std::vector<char> record_;
  std::size_t recordLength_ = 0;
  // Reused for every warning.
  std::string warning_;
};

}  // namespace kestrane
