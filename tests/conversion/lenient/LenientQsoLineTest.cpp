// SPDX-License-Identifier: MIT
// A clean QSO line is read by a shortcut that takes its fields as the QSO
// line reader does; any other line by the lenient rules. The shortcut must
// take only lines that the rules read with no warning, and fill the same
// fields: each case below is a clean line with one departure, read both
// ways.

#include "LenientCleanQsoLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LenientLine.h"
#include "RecordingSink.h"

namespace kestrane {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kClean = "240426;1400;OZ8SHA/P;1;59;001;59;224;;IO13BL;298;;;;";

// A line as the lenient line reader hands it out: with its masks, and
// followed by padding that holds text, as the rest of the buffer may.
class TPaddedLine {
 public:
  explicit TPaddedLine(std::string_view text)
      : bytes_(std::string(text) + std::string(TLenientLine::kPadding, ';')), size_(text.size()) {}
  TLenientLine Line() const { return ScanLenientLine(bytes_.data(), size_); }

 private:
  std::string bytes_;
  std::size_t size_;
};

Lines Fields(const TQsoEntry& qso) {
  return {std::string(qso.QsoDate.View()),      std::string(qso.QsoTime.View()),
          std::string(qso.Call.View()),         std::string(qso.Mode.View()),
          std::string(qso.SentRst.View()),      std::string(qso.SentNr.View()),
          std::string(qso.RcvdRst.View()),      std::string(qso.RcvdNr.View()),
          std::string(qso.RcvdExchange.View()), std::string(qso.Locator.View()),
          std::string(qso.Points.View()),       std::to_string(qso.LineNumber)};
}

// Reads line by the rules into qso, and returns the warnings.
Lines Read(std::string_view text, const TCenturyRule& century, TQsoEntry& qso) {
  const TPaddedLine line(text);
  test::TRecordingSink sink;
  TFileDiagnostics diagnostics(sink, "test.edi");
  TLenientWarnings warnings(diagnostics);
  ReadQsoLineLeniently(line.Line(), 40, century, qso, warnings);
  return sink.GroupedWarnings();
}

// A record that holds another QSO in every field already, as the record of
// a run does: a field the shortcut left alone would show.
TQsoEntry FilledRecord() {
  TQsoEntry qso;
  Read("991231;2359;XX9XX/MM;7;599;9999;599;9999;EXCHANGE;RR99XX;999999", TCenturyRule{}, qso);
  qso.LineNumber = 7;
  return qso;
}

// kClean with field (counted from 1) replaced by value.
std::string WithField(int field, std::string_view value) {
  std::string line(kClean);
  std::size_t begin = 0;
  for (int skipped = 1; skipped < field; ++skipped) begin = line.find(';', begin) + 1;
  line.replace(begin, line.find(';', begin) - begin, value);
  return line;
}

TCentury Century(std::string_view digits) {
  TCentury century;
  century.Assign(digits);
  return century;
}

struct TCase {
  std::string Line;
  bool Clean;  // the shortcut must take it, if its fields lie in the masks
};

// Where a line's eleventh field ends: at the ';' after it or at the line's
// end; npos for a line of fewer fields.
std::size_t FieldsEnd(const std::string& line) {
  std::size_t end = 0;
  for (int separator = 1; separator <= 10; ++separator) {
    end = line.find(';', end);
    if (end == std::string::npos) return end;
    ++end;
  }
  return std::min(line.find(';', end), line.size());
}

// Whether the eleven fields of line end at a ';' within the first kHead
// characters but the last, which the masks describe, or at the end of a
// line shorter than that.
bool FieldsInHead(const std::string& line) {
  const std::size_t end = FieldsEnd(line);
  if (end == std::string::npos) return false;
  return end == line.size() ? line.size() < TLenientLine::kHead : end < TLenientLine::kHead - 1;
}

// Digits alone, one to seven, that keep at most four once their leading
// zeros go: the serial numbers the shortcut takes.
bool IsShortSerial(const std::string& value) {
  if (value.empty() || value.size() > 7) return false;
  if (value.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::size_t zeros = std::min(value.find_first_not_of('0'), value.size() - 1);
  return value.size() - zeros <= 4;
}

// The QSO line whose masks end right after its locator's ';'.
const std::string kFullHead = "240426;1400;OZ8SHA/P;1;599;0001;599;0002;ABCDEFGHIJKLMN;IO13BL;";

std::vector<TCase> Cases() {
  std::vector<TCase> cases{{std::string(kClean), true}};
  // Values as long as their fields hold, one character longer, empty, and
  // with blanks or other bytes at either end or inside.
  const std::size_t longest[] = {6, 4, 14, 1, 3, 4, 3, 4, 20, 6, 6};
  const std::string values[] = {"240426", "1400", "OZ8SHA/P", "1", "59", "001",
                                "59",     "224",  "DOK",      "IO13BL", "298"};
  for (int field = 1; field <= 11; ++field) {
    const std::string& value = values[field - 1];
    const std::size_t size = longest[field - 1];
    const bool number = field == 4 || field == 6 || field == 8;
    const std::string digits = field == 4 ? "7" : std::string(size, '9');
    cases.push_back({WithField(field, digits), true});
    cases.push_back({WithField(field, std::string(size, 'A')), !number});
    cases.push_back({WithField(field, digits + "9"), false});
    cases.push_back({WithField(field, ""), !number});
    for (const std::string other : {" ", "\t", "\r", "\x01", "\x7F", "\xC3\xA9"}) {
      cases.push_back({WithField(field, other + value), false});
      cases.push_back({WithField(field, value + other), false});
      cases.push_back({WithField(field, other), false});
      if (value.size() < 2) continue;
      const std::string inner = value.substr(0, 1) + other + value.substr(1);
      cases.push_back({WithField(field, inner), !number && inner.size() <= size});
    }
  }
  // Modes and serial numbers in the forms the rules read otherwise, and
  // with bytes next to the digits (':' and '/') or that differ from a digit
  // in the high bit alone.
  for (const std::string mode : {"0", "9", "01", " 1", "+1", "$2", "12", "-1", "ssb", "CW"})
    cases.push_back({WithField(4, mode), mode.size() == 1});
  for (const std::string serial :
       {"0", "0000", "0000000", "00000000", "0009999", "00009999", "000000001", "10000",
        "00010000", "$1F", "x1f", "+1", "-1", "1/", "010/", "1 JO31AA", "#1", "1.0", "1e3", ":",
        "/", "1:", "9/", "0/", "\xB1", "1\xB9", "0000000\xB0", "\xC3\xA9"}) {
    cases.push_back({WithField(6, serial), IsShortSerial(serial)});
    cases.push_back({WithField(8, serial), IsShortSerial(serial)});
  }
  // A report fused with its serial number, and a serial number fused with
  // the locator.
  cases.push_back({"240426;1400;OZ8SHA/P;1;59001;;59;224;;IO13BL;298", false});
  cases.push_back({"240426;1400;OZ8SHA/P;2;599;001;579002;;;IO13BL;298", false});
  cases.push_back({"240426;1400;OZ8SHA/P;1;59;001;59;224 IO13BL;;;298", false});
  // Fewer fields, and the eleventh ending at the line's end.
  cases.push_back({"240426;1400;OZ8SHA/P;1;59;001;59;224;;IO13BL;298", true});
  cases.push_back({"240426;1400;OZ8SHA/P;1;59;001;59;224;;IO13BL;", true});
  cases.push_back({"240426;1400;OZ8SHA/P;1;59;001;59;224;;IO13BL", false});
  cases.push_back({"240426;1400;OZ8SHA/P;1;59;001;59;224", false});
  cases.push_back({"240426", false});
  cases.push_back({"", false});
  cases.push_back({";;;;;;;;;;", false});
  // Lines longer than the masks, whose eleventh field ends in them or after
  // them.
  const std::string tail = ";D;" + std::string(80, 'x');
  cases.push_back({std::string(kClean) + tail, true});
  cases.push_back({kFullHead + "1", true});
  cases.push_back({kFullHead.substr(1) + "1", true});
  cases.push_back({"240426;1400;OZ8SHA/P;1;599;0001;599;0002;ABCDEFGHIJKLMNO;IO13BL", false});
  cases.push_back({"240426;1400;OZ8SHA/P;1;599;0001;599;0002;ABCDEFGHIJKLMN;IO13BL1", false});
  cases.push_back({kFullHead.substr(1) + "1" + tail, true});
  cases.push_back({kFullHead + "1" + tail, false});
  cases.push_back({kFullHead + "12", false});
  cases.push_back({kFullHead + " ", false});
  return cases;
}

TEST(LenientQsoLineTest, TheShortcutReadsCleanLinesAsTheRulesDoAndNoOthers) {
  ASSERT_EQ(kFullHead.size(), TLenientLine::kHead - 1);
  const TCenturyRule rules[] = {{Century("20"), false}, {Century("19"), false}, {{}, true}};
  for (const TCase& c : Cases()) {
    const TPaddedLine padded(c.Line);
    for (const TCenturyRule& century : rules) {
      const std::string context =
          ::testing::PrintToString(c.Line) + " century " + std::string(century.Century.View());
      TQsoEntry ruled = FilledRecord(), shortcut = FilledRecord();
      const Lines ruledWarnings = Read(c.Line, century, ruled);
      const bool taken = ReadCleanQsoLine(padded.Line(), 40, century, shortcut);
      EXPECT_EQ(taken, c.Clean && FieldsInHead(c.Line)) << context;
      if (taken) {
        EXPECT_EQ(ruledWarnings, Lines()) << context;
      } else {  // the lenient reader's way on
        Read(c.Line, century, shortcut);
      }
      EXPECT_EQ(Fields(shortcut), Fields(ruled)) << context;
    }
  }
}

}  // namespace
}  // namespace kestrane
