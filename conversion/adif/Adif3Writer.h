// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "AsciiTransliterator.h"
#include "ContestLog.h"
#include "FileDiagnostics.h"
#include "Maidenhead.h"
#include "StationDistances.h"
#include "TextWriter.h"

namespace kestrane {

// Writes one ADIF 3.1.4 file (the ADI form) for any number of EDI logs: one
// header, then one record per QSO, each on a line of its own ending in
// <EOR>. Field names are in capitals, every value is printable ASCII, and a
// field whose value is empty or breaks its ADIF type is left out; the latter
// with a warning.
class TAdif3Writer {
 public:
  // The size of the room for the writer's tables.
  static constexpr std::size_t kRoomBytes =
      TStationDistances::kTablesBytes + kMaxQsos * sizeof(std::int32_t);

  // Writes the file's header, naming created (UTC) as CREATED_TIMESTAMP.
  // The writer keeps its tables in room, which outlives it, where that is
  // given with kRoomBytes bytes, all zero, on an 8-byte boundary; otherwise
  // in memory of its own.
  TAdif3Writer(TTextWriter& out, std::chrono::sys_seconds created,
               std::span<char> room = {});

  // Writes the records of QSOs 1 to QsoCount of log. What is left out or
  // changed is reported to warnings with the QSO's line, or line 0 for the
  // log's own values.
  void WriteLog(const TContestLog& log, TFileDiagnostics& warnings);

 private:
  // The texts of a QSO that ADIF needs in printable ASCII, made so before
  // its record is put together: the record's room depends on their sizes.
  // Their changes are warned of where the record reaches them.
  enum TTextIndex { kCall, kSentRst, kRcvdRst, kExchange, kTextCount };
  struct TQsoTexts {
    std::array<std::string_view, kTextCount> Values;
    std::array<bool, kTextCount> Changed{};  // transliterated, to be warned of
    std::size_t Size = 0;                    // of all values together
  };

  void SetLog(const TContestLog& log, TFileDiagnostics& warnings);
  // The distance of each QSO of log in km, or -1 where its locator is none,
  // into km_: all of a log's together, before its records, so that no
  // record waits for its distance.
  void WorkOutDistances(const TContestLog& log);
  // Puts at out the record of a QSO whose record is plain: its call, both
  // reports and serial numbers and its points are there; its texts are
  // ASCII with no blank in a report, its date and time real, its serial
  // numbers and points digits alone, and the distance to its locator known.
  // Returns the record's end, or nullptr for any other QSO. out has room as
  // for PutRecord with no texts made. Nearly every QSO is plain, and its
  // record is put together with no test per field.
  [[gnu::always_inline]] char* PutPlainRecord(char* out, const TQsoEntry& qso, std::int32_t km);
  // The record of any QSO, whose distance is km (as WorkOutDistances gives
  // it) where the station is located.
  [[gnu::noinline]] void WriteQso(const TQsoEntry& qso, std::int32_t km,
                                  TFileDiagnostics& warnings);
  TQsoTexts AsciiTexts(const TQsoEntry& qso);
  // Puts qso's record, its CR LF included, at out and returns its end, or
  // puts nothing and warns when the record would hold none of qso's own
  // values; its texts are those of texts or, with none, qso's own, which
  // are then ASCII with no blank around the reports. out has room for
  // kFixedRoom characters, the log's fields and the texts.
  char* PutRecord(char* out, const TQsoEntry& qso, std::int32_t km, const TQsoTexts* texts,
                  TFileDiagnostics& warnings);
  // A field of a band or mode, whose value has at most 7 characters: " <"
  // and a name of at most 4, ':', one digit, '>' and the value.
  struct TShortField {
    std::array<char, 16> Text{};
    std::size_t Size = 0;
  };
  static TShortField ShortField(const char (&opening)[8], std::string_view value);
  // Copies all of field's text, of which only its size is kept.
  static char* PutShortField(char* out, const TShortField& field);
  // Puts the log's fields at out.
  char* PutStationFields(char* out) const;
  // The MODE field of an EDI mode name, or nothing.
  const TShortField& ModeField(const TFixedText<6>& mode);
  bool IsDate(const TFixedText<8>& date);

  // The value in printable ASCII, warning at the first change in a file.
  std::string_view Ascii(std::string_view value, int line, TFileDiagnostics& warnings);
  void WarnAscii(TFileDiagnostics& warnings, int line, std::string_view ascii);
  // Adds text of kind kind to warnings: "'value' " then text.
  void Warn(TFileDiagnostics& warnings, int line, std::string_view kind,
            std::string_view what, std::string_view value, std::string_view text);

  TTextWriter& out_;
  std::array<TAsciiTransliterator, kTextCount> transliterators_;
  // The log's fields that every record carries, put together once per log
  // with the blank before each: BAND, and MY_GRIDSQUARE, STATION_CALLSIGN
  // and CONTEST_ID, which follow one another.
  TShortField bandField_;
  std::string stationFields_;  // at least kStationFieldsCopy characters
  std::size_t stationFieldsSize_ = 0;
  static constexpr std::size_t kStationFieldsCopy = 128;
  bool stationLocated_ = false;
  TStationDistances distances_;
  std::vector<std::int32_t> ownKm_;  // unless a room was given
  std::int32_t* km_;                 // of kMaxQsos, the distance of QSO n at n - 1
  // The mode names seen, each as a number (the seven bytes of the record's
  // text, its storage and its size, and a top bit, so that no key is 0),
  // with their fields: a log has few modes, and making a field costs more.
  // A reader stores a mode's name with the same bytes after it every time;
  // one stored with others counts as another mode, of the same field. Each
  // key has one place, from its hash, which the last mode there keeps: a
  // search among them would guess wrong at every change of mode.
  struct TModeField {
    std::uint64_t Key = 0;
    TShortField Field;
  };
  static constexpr std::size_t kModesKept = 16;
  std::array<TModeField, kModesKept> modeFields_;
  // The bytes of the last date found to be a real one: a log's QSOs fall on
  // a day or two. None before the first, as any bytes may be a date's.
  std::optional<std::uint64_t> realDate_;
  // A record that does not fit into the rest of the output buffer is put
  // together here; kept for every record, so that a QSO costs no allocation.
  std::vector<char> record_;
};

}  // namespace kestrane
