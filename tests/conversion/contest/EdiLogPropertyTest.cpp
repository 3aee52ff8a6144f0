// SPDX-License-Identifier: MIT
// Logs made of QSOs drawn at random, realistic ones and ones of any bytes:
// whatever the fields hold, the strict reader converts the log with the
// QSOs written, and lenient reading into ADIF 3 gives realistic ones back.

#include <gtest/gtest.h>

#include <random>

#include "AdifReader.h"
#include "AdifToEdiError.h"
#include "CollectedDiagnostics.h"
#include "ContestEntryBuilder.h"
#include "EdiFields.h"
#include "EdiReadBack.h"
#include "EdiWriter.h"
#include "Maidenhead.h"
#include "TestFiles.h"

namespace kestrane {
namespace {

// Random logs run the whole way from TContestEntryBuilder through WriteEdiFile to the readers. One
// TDraw, seeded anew for each log set, supplies the options and then the QSOs, so a seed named in
// a failure brings the same logs back in the same build. The draws share one generator, so adding,
// dropping or moving a draw changes everything drawn after it. Realistic QSOs must survive the way
// back into ADIF 3; hostile ones need only pass the strict reader.
class TDraw {
 public:
  explicit TDraw(unsigned seed) : random_(seed) {}

  // Both bounds can be drawn, and low must not exceed high.
  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  template <typename T>
  const T& OneOf(const std::vector<T>& values) {
    // values must not be empty, or the upper bound would be -1. The reference points into values,
    // so a caller that passes a braced list has to copy the result within the same statement.
    return values[static_cast<std::size_t>(Number(0, static_cast<int>(values.size()) - 1))];
  }
  std::string Characters(const std::string& alphabet, int low, int high) {
    std::string text(static_cast<std::size_t>(Number(low, high)), ' ');
    const int last = static_cast<int>(alphabet.size()) - 1;
    for (char& c : text) c = alphabet[static_cast<std::size_t>(Number(0, last))];
    return text;
  }
  std::string Bytes(int high) {
    std::string text(static_cast<std::size_t>(Number(0, high)), ' ');
    // All byte values can come, line breaks and NUL included.
    for (char& c : text) c = static_cast<char>(Number(0, 255));
    return text;
  }
  std::string Digits(int width, int high) {
    std::string text = std::to_string(Number(0, high));
    // width is a least width: Digits(2, 23) turns 7 into "07", while a longer number stays whole.
    // The max keeps the count from going negative, which the cast below would turn into a huge
    // size.
    const int zeros = std::max(0, width - static_cast<int>(text.size()));
    text.insert(0, static_cast<std::size_t>(zeros), '0');
    return text;
  }

 private:
  std::mt19937 random_;
};

const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string kDigits = "0123456789";

TLogbookQso RealisticQso(TDraw& draw, int minute) {
  TLogbookQso qso;
  qso.Call = draw.Characters(kLetters, 1, 2) + draw.Characters(kDigits, 1, 1) +
             draw.Characters(kLetters, 1, 3) + draw.OneOf<std::string>({"", "", "/P", "/M"});
  // About one QSO in six gets one of three spellings of the same call, so that dupes turn up.
  if (draw.Number(0, 5) == 0) qso.Call = draw.OneOf<std::string>({"oh2zz", "OH2ZZ", " OH2ZZ "});
  qso.QsoDate = draw.OneOf<std::string>({"20240506", "20240507"});
  // minute does not set the time; an odd one merely adds seconds, so both lengths of TIME_ON
  // occur.
  qso.TimeOn = draw.Digits(2, 23) + draw.Digits(2, 59) + (minute % 2 ? draw.Digits(2, 59) : "");
  qso.Band = draw.OneOf<std::string>({"2m", "2M", "", "70cm"});
  qso.Freq = draw.OneOf<std::string>({"144.300", "432.2", ""});
  // auto makes a copy here, which is needed because the list drawn from is gone after this
  // statement.
  const auto mode = draw.OneOf<std::pair<std::string, std::string>>(
      {{"SSB", "USB"}, {"CW", ""}, {"FM", ""}, {"FT8", ""}, {"MFSK", "FT4"}, {"AM", ""},
       {"SSTV", ""}, {"ATV", ""}, {"DIGITALVOICE", "C4FM"}, {"", ""}});
  qso.Mode = mode.first;
  qso.Submode = mode.second;
  qso.RstSent = draw.OneOf<std::string>({"59", "599", "-12", "+05", "57", ""});
  qso.RstRcvd = draw.OneOf<std::string>({"59", "579", "-08", "+02", "55", ""});
  // One QSO in four has no serial number; the others have leading zeros at times.
  qso.Stx = draw.Number(0, 3) ? draw.Digits(draw.Number(1, 4), 9999) : "";
  qso.Srx = draw.Number(0, 3) ? draw.Digits(draw.Number(1, 4), 9999) : "";
  qso.SrxString = draw.OneOf<std::string>(
      {"", "", "HB", "G\xC3\xB6teborg", "A;B", "12 JO", draw.Characters(kLetters + "; ", 1, 12)});
  // Eight characters that form a valid locator, cut to 6 or 4 below. "KN2" is the one choice that
  // is no locator.
  const std::string locator =
      draw.Characters("ABCDEFGHIJKLMNOPQR", 2, 2) + draw.Characters(kDigits, 2, 2) +
      draw.Characters("ABCDEFGHIJKLMNOPQRSTUVWX", 2, 2) + draw.Characters(kDigits, 2, 2);
  qso.Gridsquare = draw.OneOf<std::string>(
      {locator.substr(0, 6), locator, locator.substr(0, 4), "", "KN2", "jo89ab"});
  qso.StationCallsign = "SM5XYZ";
  qso.MyGridsquare = "JO89AB";
  qso.ContestId = "NAC";
  qso.Line = minute + 1;
  return qso;
}

// Fields of any bytes, and QSO_DATE and TIME_ON that stand.
TLogbookQso HostileQso(TDraw& draw, int minute) {
  TLogbookQso qso;
  qso.Call = draw.Bytes(30);
  // Also catches an empty draw, as nothing is found in that either.
  if (qso.Call.find_first_not_of(" \t\r\n") == std::string::npos) qso.Call = "X";
  // Fixed, because a bad date or time stops Make with an error that the test does not accept.
  qso.QsoDate = "20240507";
  qso.TimeOn = "1200";
  qso.Band = draw.OneOf<std::string>({"2m", draw.Bytes(5)});
  qso.Freq = draw.Bytes(12);
  qso.Mode = draw.Bytes(8);
  qso.Submode = draw.Bytes(8);
  qso.RstSent = draw.Bytes(8);
  qso.RstRcvd = draw.Bytes(8);
  // The digits run up to ten places after the zeros, so too large serial numbers occur as well as
  // texts that are none.
  qso.Stx = draw.OneOf<std::string>({draw.Bytes(6), draw.Digits(12, 2'000'000'000)});
  qso.Srx = draw.Bytes(6);
  qso.StxString = draw.Bytes(6);
  qso.SrxString = draw.Bytes(40);
  qso.Gridsquare = draw.Bytes(10);
  qso.StationCallsign = draw.Number(0, 9) ? "SM5XYZ" : draw.Bytes(10);
  qso.MyGridsquare = "JO89AB";
  qso.ContestId = draw.Bytes(20);
  qso.Line = minute + 1;
  return qso;
}

void ExpectReadBack(const TContestEntry& entry, const std::string& path, bool realistic,
                    const test::TTempDir& dir) {
  const std::string text = test::ReadBytes(path);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    // Printable ASCII, or CR and LF as a pair. A failure returns from this function only, so the
    // readers are skipped but the test goes on with the next log.
    ASSERT_TRUE((c >= ' ' && c <= '~') || (c == '\r' && text[at + 1] == '\n') ||
                (c == '\n' && text[at - 1] == '\r'))
        << at;
  }
  test::ExpectStrictReaderFinds(path, entry);
  if (realistic) test::ExpectAdif3GivesBack(path, entry, dir);
}

TEST(EdiLogPropertyTest, EveryLogWrittenIsReadBack) {
  test::TTempDir dir;
  // Indexed by realistic: 0 counts hostile logs, 1 realistic ones.
  int written[2] = {};
  for (const bool realistic : {true, false}) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE((realistic ? "realistic, seed " : "hostile, seed ") + std::to_string(seed));
      TDraw draw(seed);
      TEntryOptions options;
      options.Settings = {"TName=" + draw.Bytes(20), "RName=" + draw.Bytes(20)};
      // The second remark looks like the start of the QSO section and must not be read as one.
      options.Remarks = {draw.Bytes(30), "[QSORecords;1]"};
      test::TCollectedDiagnostics diagnostics;
      std::vector<TContestEntry> entries;
      try {
        TContestEntryBuilder builder(options, diagnostics);
        const int count = draw.Number(1, 60);
        for (int k = 0; k < count; ++k)
          builder.Add(realistic ? RealisticQso(draw, k) : HostileQso(draw, k), "in.adi", 0);
        entries = builder.Make();
      } catch (const TAdifToEdiError& error) {
        // A contest name of no byte that stands, or no QSO on a band.
        const std::string& kind = error.Diagnostic().Kind;
        // Other kinds of error fail the test, and so does a realistic draw left without QSOs.
        EXPECT_TRUE(kind == "edi-header" || (!realistic && kind == "edi-no-qso")) << error.what();
        continue;
      }
      written[realistic] += static_cast<int>(entries.size());
      for (const TContestEntry& entry : entries) {
        // The logs share one path, so each is read back before the next is written.
        const std::string path = dir.Path("log.edi");
        WriteEdiFile(path, entry);
        ExpectReadBack(entry, path, realistic, dir);
      }
    }
  }
  // Nearly every draw makes a log or two.
  EXPECT_GT(written[true], 150);
  // Without these floors the test would also pass if nearly every draw ended in an accepted error
  // and nothing was read back.
  EXPECT_GT(written[false], 60);
}

}  // namespace
}  // namespace kestrane
