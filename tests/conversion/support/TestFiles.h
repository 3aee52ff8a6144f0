// SPDX-License-Identifier: MIT
#pragma once

// Helpers shared by the core tests: a scratch folder, files in it, and the
// lines of a small valid EDI log to vary.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrane::test {

// A path given in UTF-8, as the core takes paths, and back: a path's
// string() on Windows is in the ANSI code page, which most names outside
// ASCII are not.
inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
inline std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

class TTempDir {
 public:
  // A new folder of a random name under the system's temporary folder.
  TTempDir() {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 35);
    const char* const kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name = "kestrane-test-";
      for (int k = 0; k < 6; ++k) name += kDigits[digit(random)];
      path_ = std::filesystem::temp_directory_path() / name;
      if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("no new temporary folder");
  }
  ~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  // The path of name, UTF-8, in the folder; the folder itself, ending in a
  // separator, for an empty name.
  std::string Path(const std::string& name) const { return Utf8(path_ / PathOf(name)); }

  // Writes bytes to a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = Path(name);
    std::ofstream(PathOf(path), std::ios::binary) << bytes;
    return path;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::string& path) {
  std::ifstream file(PathOf(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The new files of outputs that a run left in folder, which must be none
// once it has ended: their names, in no order.
inline std::vector<std::string> LeftOutputFiles(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder))) {
    const std::string name = Utf8(entry.path().filename());
    if (name.starts_with(".kestrane-") && name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

// Lines 1 to 37 of a valid log.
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

// A QSO line whose serial numbers and call follow from number.
inline std::string QsoLine(int number) {
  const std::string nr = std::to_string(number);
  return "240506;1200;CALL" + nr + ";1;59;" + nr + ";57;" + nr +
         ";;JO31AA;" + nr + ";;N;;";
}

// A valid log with the given QSO lines and closing line.
inline std::vector<std::string> EdiLines(const std::vector<std::string>& qsos,
                                         const std::string& closing = "[END; Test]") {
  std::vector<std::string> lines = HeaderLines();
  lines.push_back("[Remarks]");
  lines.push_back("[QSORecords;" + std::to_string(qsos.size()) + "]");
  lines.insert(lines.end(), qsos.begin(), qsos.end());
  if (!closing.empty()) lines.push_back(closing);
  return lines;
}

inline std::vector<std::string> EdiLinesWithQsos(int count) {
  std::vector<std::string> qsos;
  for (int number = 1; number <= count; ++number) qsos.push_back(QsoLine(number));
  return EdiLines(qsos);
}

inline std::string JoinLines(const std::vector<std::string>& lines,
                             const std::string& ending = "\r\n") {
  std::string text;
  for (const std::string& line : lines) text += line + ending;
  return text;
}

}  // namespace kestrane::test
