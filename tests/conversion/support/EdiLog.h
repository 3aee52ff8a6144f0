// SPDX-License-Identifier: MIT
#pragma once

// The EDI logs the tests write: a small valid log, part by part, each part
// open to change, and its text. The core's, the command line's and the
// windows' tests build their logs with it.

#include <string>
#include <vector>

namespace kestrane::test {

// Lines 1 to 37 of a valid log: the first line and the 36 header lines.
inline std::vector<std::string> HeaderLines() {
  return {"[REG1TEST;1]", "TName=Test Contest", "TDate=20240506;20240507",
          "PCall=SM5XYZ", "PWWLo=JO89AB", "PExch=", "PAdr1=Street 1",
          "PAdr2=Town", "PSect=SINGLE", "PBand=144 MHz", "PClub=",
          "RName=Op", "RCall=SM5XYZ", "RAdr1=", "RAdr2=", "RPoCo=",
          "RCity=", "RCoun=", "RPhon=", "RHBBS=", "MOpe1=", "MOpe2=",
          "STXEq=", "SPowe=", "SRXEq=", "SAnte=", "SAntH=", "CQSOs=",
          "CQSOP=", "CWWLs=", "CWWLB=", "CExcs=", "CExcB=", "CDXCs=",
          "CDXCB=", "CToSc=", "CODXC="};
}

// A QSO line whose serial numbers and points follow from number, and its
// call too ("CALL<number>") unless one is given.
inline std::string QsoLine(int number, const std::string& call = {}) {
  const std::string nr = std::to_string(number);
  return "240506;1200;" + (call.empty() ? "CALL" + nr : call) + ";1;59;" + nr + ";57;" + nr +
         ";;JO31AA;" + nr + ";;N;;";
}

inline std::string JoinLines(const std::vector<std::string>& lines,
                             const std::string& ending = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + ending;
  return text;
}

// A valid log of three QSOs as its parts: lines 1 to 37, "[Remarks]" (not
// kept, as it never changes), the remark lines, the count line, the QSO
// lines, and the closing line with whatever follows it.
struct TEdiLog {
  std::vector<std::string> Header = HeaderLines();
  std::vector<std::string> Remarks;
  // Empty stands for "[QSORecords;N]", N the number of QSO lines.
  std::string CountLine;
  std::vector<std::string> Qsos{QsoLine(1), QsoLine(2), QsoLine(3)};
  std::vector<std::string> Closing{"[END; Test]"};

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines = Header;
    lines.push_back("[Remarks]");
    lines.insert(lines.end(), Remarks.begin(), Remarks.end());
    lines.push_back(CountLine.empty() ? "[QSORecords;" + std::to_string(Qsos.size()) + "]"
                                      : CountLine);
    lines.insert(lines.end(), Qsos.begin(), Qsos.end());
    lines.insert(lines.end(), Closing.begin(), Closing.end());
    return lines;
  }
  std::string Text(const std::string& ending = "\r\n") const { return JoinLines(Lines(), ending); }
  // The number of the count line in the file, 1 for the first line.
  int CountLineNumber() const { return static_cast<int>(Header.size() + Remarks.size()) + 2; }
};

// The lines of a valid log with the given QSO lines and closing line (none
// when empty).
inline std::vector<std::string> EdiLines(const std::vector<std::string>& qsos,
                                         const std::string& closing = "[END; Test]") {
  TEdiLog log;
  log.Qsos = qsos;
  log.Closing.clear();
  if (!closing.empty()) log.Closing.push_back(closing);
  return log.Lines();
}

inline std::vector<std::string> EdiLinesWithQsos(int count) {
  std::vector<std::string> qsos;
  for (int number = 1; number <= count; ++number) qsos.push_back(QsoLine(number));
  return EdiLines(qsos);
}

}  // namespace kestrane::test
