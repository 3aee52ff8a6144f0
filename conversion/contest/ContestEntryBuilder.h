// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "AdifBands.h"
#include "AsciiTransliterator.h"
#include "ContestEntry.h"
#include "Diagnostic.h"
#include "EntryHeader.h"
#include "LogbookQso.h"

namespace kestrane {

// What makes contest logs of the QSOs of ADIF logbooks.
struct TEntryOptions {
  // The band of the one log to make: a band name ("2m"), a "PBand=" value
  // ("144 MHz") or a frequency in MHz; empty for a log of every band that
  // has QSOs.
  std::string Band;
  // The contest period in UTC, YYYYMMDDHHMM, the minute of Until included;
  // empty for no bound.
  std::string From;
  std::string Until;
  // Header values, "KEY=VALUE" with the EDI layout's keys ("PCall=SM5XYZ").
  std::vector<std::string> Settings;
  // The header values of an earlier log of the station, which the logs
  // take where settings give none; empty where it has none. Its date and
  // the values that the QSOs decide (PBand, the claimed score) are not
  // taken.
  TEdiHeaderValues Header;
  // The remarks of the logs.
  std::vector<std::string> Remarks;
};

// Gathers QSOs, from any number of ADIF inputs, into contest logs: one per
// band, of the QSOs in the period, in time order (QSOs of the same time in
// the order given). A QSO that two inputs hold (same call, band, mode and
// minute) is kept once. What each QSO's fields become:
// - the band from BAND, or else from FREQ; a QSO with neither is left out;
// - the mode code of MODE and SUBMODE (EdiModeCode), or 0;
// - the call in capitals; the reports as written; the serial numbers, from
//   STX and SRX or else STX_STRING and SRX_STRING that are digits alone,
//   with at least 3 digits; the exchange from SRX_STRING that is not;
// - the locator from GRIDSQUARE, in capitals, as its first 6 characters.
// Texts are made printable ASCII by transliteration, and a ';' in a field
// of a QSO line '?'; blanks around them are dropped. Whatever is left out
// or changed is warned of to sink at the QSO's path and line.
class TContestEntryBuilder {
 public:
  // Checks options: a band, a period or settings that are wrong stop with
  // TAdifToEdiError.
  TContestEntryBuilder(const TEntryOptions& options, TDiagnosticSink& sink);

  // Takes a QSO of the input numbered input (0 for the first), the file
  // at path. A QSO_DATE or TIME_ON that is no date or time stops with
  // TAdifToEdiError at the QSO's line.
  void Add(const TLogbookQso& qso, const std::string& path, int input);

  // Once every QSO is added: the logs, one for each band that has QSOs,
  // in the order of their frequencies, each scored (ScoreContestEntry).
  // Stops with
  // TAdifToEdiError where there is no QSO, a band has more than an EDI log
  // holds, the QSOs of a log lie in two centuries, or a header lacks a
  // value a contest needs (one error for all of them).
  std::vector<TContestEntry> Make();

 private:
  // What a QSO line was made from.
  struct TCandidate {
    std::int64_t Time;  // YYYYMMDDHHMMSS
    int Input;
    int Line;
    // The texts of the header that the QSO names, in texts_.
    std::uint32_t StationCall;
    std::uint32_t MyLocator;
    std::uint32_t ContestId;
  };
  // What makes a QSO one that inputs may share.
  struct TSharedQso {
    std::string Call;
    std::size_t Band;  // in kAdifBands
    int Mode;
    std::int64_t Minute;  // YYYYMMDDHHMM
    bool operator==(const TSharedQso&) const = default;
  };
  struct TSharedQsoHash {
    std::size_t operator()(const TSharedQso& qso) const;
  };
  // Where a QSO that inputs may share was seen first.
  struct TSeen {
    int Input;
    int Line;
  };
  // The last text of the header given in a field, in plain ASCII, as texts_
  // holds it.
  struct TLastText {
    std::string Given;
    std::uint32_t Text = 0;
  };

  const TAdifBand* BandOf(const TLogbookQso& qso, const std::string& path);
  std::string Ascii(std::string_view text, const std::string& path, int line);
  // The same for a field of a QSO line, a ';' in it written as '?'.
  std::string FieldText(std::string_view text, const std::string& path, int line);
  std::string Serial(std::string_view number, std::string_view text, std::string_view field,
                     const std::string& path, int line);
  std::string Locator(std::string_view gridsquare, const std::string& path, int line);
  // The text of the header that a QSO gives, in capitals where asked, in
  // texts_.
  std::uint32_t HeaderText(std::string_view given, bool capitals, TLastText& last,
                           const std::string& path, int line);
  // From now on QSOs are looked up in seen_, which takes those so far.
  void StartSharing();
  TQsoHeaderValues HeaderValues(const std::vector<TCandidate>& qsos, const std::string& band);
  void Warn(const std::string& path, int line, std::string kind, std::string text);
  std::string PeriodText() const;

  TDiagnosticSink& sink_;
  const TAdifBand* band_ = nullptr;
  std::int64_t from_ = 0;
  std::int64_t until_ = std::numeric_limits<std::int64_t>::max();
  std::vector<TEdiSetting> settings_;
  TEdiHeaderValues base_;
  std::vector<std::string> remarks_;
  std::string fromText_, untilText_;
  // The QSOs of a band: their lines, which become the log's as they stand
  // where they come in time order, and beside each what it was made from.
  struct TBandQsos {
    std::vector<TEntryQso> Lines;
    std::vector<TCandidate> Candidates;
  };
  // The QSOs of each band, at the band's place in kAdifBands.
  std::array<TBandQsos, kAdifBands.size()> bands_;
  // The path of each input.
  std::vector<std::string> paths_;
  // Until QSOs of a second input come, none can be shared, and none is
  // looked up.
  int firstInput_ = -1;
  bool sharing_ = false;
  std::unordered_map<TSharedQso, TSeen, TSharedQsoHash> seen_;
  // Each text of the header that QSOs give, once; the first is empty.
  std::vector<std::string> texts_{std::string()};
  TLastText lastStation_, lastLocator_, lastContest_;
  TAsciiTransliterator transliterator_;
};

}  // namespace kestrane
