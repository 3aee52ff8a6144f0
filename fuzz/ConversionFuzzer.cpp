// libFuzzer target: a whole conversion run over arbitrary bytes. The bytes
// are cut at kFileSeparator into up to kMaxFiles EDI files. Whatever they
// hold, the run must end normally or with a designed error, leave complete
// ADIF blocks of the files before the stop and nothing else, leave the
// inputs and the descriptor table as they were, and give for each file the
// block it gives when converted alone. Converted again as one ADIF 3 file,
// the run must end the same way and give one record per QSO of the ADIF
// 1.00 blocks, in printable ASCII, every field's length true.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "Conversion.h"
#include "ConversionOptions.h"
#include "Errors.h"
#include "PosixFile.h"

namespace kestrane {
namespace {

constexpr std::string_view kFileSeparator = "\n#next-file#\n";
constexpr std::size_t kMaxFiles = 8;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "conversion fuzzer: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

void Check(bool condition, const std::string& what) {
  if (!condition) Fail(what);
}

// A folder for the files of one process, on tmpfs where there is one.
class TScratch {
 public:
  TScratch() {
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path();
    std::string pattern = (base / "kestrane-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("cannot make a scratch folder");
    path_ = pattern;
  }
  ~TScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

const TScratch& Scratch() {
  static const TScratch scratch;
  return scratch;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(file.good(), "cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The lowest free descriptor: it moves when a run leaves one open.
int LowestFreeDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  return fd;
}

// Reads return at most this many bytes, so that line ends, Ctrl-Z and the
// blanks before the closing line fall on every possible buffer boundary.
std::size_t readLimit = 0;

ssize_t LimitedRead(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, readLimit == 0 ? size : std::min(size, readLimit));
}

struct TOutcome {
  enum TKind { kDone, kInvalidFile, kConvertError } Kind = kDone;
  std::string Message;
  std::string Output;
};

TOutcome Convert(const std::vector<std::string>& inputs, const std::string& output,
                 const TConversionOptions* options = nullptr) {
  TOutcome outcome;
  int reports = 0;
  const auto report = [&](std::string_view message) {
    ++reports;
    outcome.Message = message;
  };
  try {
    if (options != nullptr)
      RunConversion(inputs, output, *options, report);
    else
      RunConversion(inputs, output, report);
  } catch (const TSilentStop&) {
    outcome.Kind = TOutcome::kInvalidFile;
    Check(reports == 1, "silent stop after " + std::to_string(reports) + " reports");
  } catch (const TConvertError& error) {
    outcome.Kind = TOutcome::kConvertError;
    outcome.Message = error.what();
  } catch (const TIoError& error) {
    Fail(std::string("I/O error on files that are all there: ") + error.what());
  } catch (const TRunError& error) {
    Fail(std::string("run refused: ") + error.what());
  }
  if (outcome.Kind != TOutcome::kInvalidFile)
    Check(reports == 0, "a report without a silent stop");
  outcome.Output = ReadFile(output);
  return outcome;
}

// Reads one field "<Tag:N>value" at the start of line; returns the value.
std::string_view TakeField(std::string_view& line, std::string_view opening,
                           std::size_t capacity) {
  Check(line.starts_with(opening), "expected " + std::string(opening));
  line.remove_prefix(opening.size());
  const std::size_t close = line.find('>');
  Check(close != std::string_view::npos && close > 0, "field without a length");
  const std::string_view digits = line.substr(0, close);
  Check(digits.find_first_not_of("0123456789") == std::string_view::npos &&
            (digits.size() == 1 || digits[0] != '0'),
        "length not in plain decimal: " + std::string(digits));
  Check(digits.size() <= 3, "length too long");
  const std::size_t length = std::stoul(std::string(digits));
  Check(length <= capacity, std::string(opening) + " longer than its capacity");
  line.remove_prefix(close + 1);
  Check(length <= line.size(), "field runs past its line");
  const std::string_view value = line.substr(0, length);
  line.remove_prefix(length);
  return value;
}

void CheckSerialNumber(std::string_view number) {
  static const std::regex kPlain("|0|-?[1-9][0-9]*");
  Check(std::regex_match(number.begin(), number.end(), kPlain),
        "serial number not in plain decimal: " + std::string(number));
}

// Checks that text is a sequence of whole ADIF blocks; returns how many.
std::size_t CountBlocks(std::string_view text) {
  Check(text.empty() || text.ends_with("\r\n"), "output does not end in CR LF");
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  for (const std::string_view line : lines)
    Check(line.find('\r') == std::string_view::npos, "a CR inside a line");

  std::size_t blocks = 0;
  std::size_t at = 0;
  while (at < lines.size()) {
    const std::string_view comment = lines[at];
    Check(comment == "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark" ||
              (comment.starts_with("To EDI: ") && comment.size() <= 150),
          "bad comment line");
    Check(at + 2 < lines.size() && lines[at + 1] == "<adif_ver:4>1.00" &&
              lines[at + 2] == "<eoh>",
          "block header incomplete");
    at += 3;
    ++blocks;
    std::optional<std::string_view> band, contest;
    while (at < lines.size() && lines[at].starts_with("<Call:")) {
      Check(at + 3 < lines.size(), "record incomplete");
      std::string_view line = lines[at];
      TakeField(line, "<Call:", 14);
      TakeField(line, "<QSO_Date:", 8);
      TakeField(line, "<Time_On:", 4);
      const std::string_view thisBand = TakeField(line, "<Band:", 7);
      TakeField(line, "<Mode:", 6);
      Check(line.empty(), "record line 1 too long");
      line = lines[at + 1];
      TakeField(line, "<RST_SENT:", 3);
      CheckSerialNumber(TakeField(line, "<STX:", 4));
      TakeField(line, "<RST_RCVD:", 3);
      CheckSerialNumber(TakeField(line, "<SRX:", 4));
      Check(line.empty(), "record line 2 too long");
      line = lines[at + 2];
      TakeField(line, "<GRIDSQUARE:", 6);
      TakeField(line, "<QRB:", 6);
      const std::string_view thisContest = TakeField(line, "<CONTEST_ID:", 75);
      Check(line.empty(), "record line 3 too long");
      Check(lines[at + 3] == "<eor>", "record without <eor>");
      Check(!band || (*band == thisBand && *contest == thisContest),
            "band or contest differs within a block");
      band = thisBand;
      contest = thisContest;
      at += 4;
    }
  }
  return blocks;
}

// The records of the ADIF 1.00 blocks in text: lines "<eor>".
std::size_t CountRecords(std::string_view text) {
  std::size_t records = 0;
  for (std::size_t at = 0; (at = text.find("\n<eor>\r\n", at)) != std::string_view::npos; ++at)
    ++records;
  return records;
}

// Checks that text is an ADIF 3 file of the given number of records.
void CheckAdif3File(std::string_view text, std::size_t records) {
  constexpr std::string_view kHeader =
      "ADIF 3.1.4 written by Kestrane 1.0 from EDI contest logs\r\n<ADIF_VER:5>3.1.4\r\n"
      "<PROGRAMID:8>Kestrane\r\n<PROGRAMVERSION:3>1.0\r\n"
      "<CREATED_TIMESTAMP:15>19700101 000000\r\n<EOH>\r\n";
  Check(text.starts_with(kHeader), "ADIF 3 header");
  text.remove_prefix(kHeader.size());
  std::size_t found = 0;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    Check(end != std::string_view::npos, "ADIF 3 output does not end in CR LF");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    for (const char c : line) Check(c >= 32 && c <= 126, "ADIF 3 byte not printable ASCII");
    ++found;
    while (line != "<EOR>") {
      Check(line.starts_with('<'), "ADIF 3 field expected");
      const std::size_t colon = line.find(':');
      const std::size_t close = line.find('>', colon);
      Check(colon != std::string_view::npos && close != std::string_view::npos,
            "ADIF 3 field without a length");
      const std::string_view name = line.substr(1, colon - 1);
      Check(!name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") ==
                                 std::string_view::npos,
            "ADIF 3 field name: " + std::string(name));
      const std::string_view digits = line.substr(colon + 1, close - colon - 1);
      Check(!digits.empty() && digits.size() <= 4 && digits[0] != '0' &&
                digits.find_first_not_of("0123456789") == std::string_view::npos,
            "ADIF 3 length: " + std::string(digits));
      const std::size_t length = std::stoul(std::string(digits));
      line.remove_prefix(close + 1);
      Check(length < line.size() && line[length] == ' ', "ADIF 3 field runs past its record");
      line.remove_prefix(length + 1);
    }
  }
  Check(found == records, "ADIF 3 records differ from the QSOs");
}

std::vector<std::string_view> SplitFiles(std::string_view data) {
  std::vector<std::string_view> files;
  for (;;) {
    const std::size_t separator = data.find(kFileSeparator);
    if (separator == std::string_view::npos || files.size() + 1 == kMaxFiles) {
      files.push_back(data);
      return files;
    }
    files.push_back(data.substr(0, separator));
    data.remove_prefix(separator + kFileSeparator.size());
  }
}

void ConvertBytes(std::string_view data) {
  const int freeDescriptor = LowestFreeDescriptor();
  const std::vector<std::string_view> files = SplitFiles(data);
  std::vector<std::string> inputs;
  for (std::size_t k = 0; k < files.size(); ++k) {
    inputs.push_back(Scratch().Path("log" + std::to_string(k) + ".edi"));
    WriteFile(inputs.back(), files[k]);
  }
  const std::string output = Scratch().Path("out.adi");

  readLimit = data.size() % 3 == 0 ? 0 : 1 + data.size() % 61;
  SysCalls().Read = &LimitedRead;
  const TOutcome outcome = Convert(inputs, output);
  SysCalls().Read = &::read;

  Check(LowestFreeDescriptor() == freeDescriptor, "a descriptor was left open");
  for (std::size_t k = 0; k < files.size(); ++k)
    Check(ReadFile(inputs[k]) == files[k], "input " + std::to_string(k) + " changed");

  const std::size_t blocks = CountBlocks(outcome.Output);
  switch (outcome.Kind) {
    case TOutcome::kDone:
      Check(blocks == files.size(), "a run that ended normally missed blocks");
      break;
    case TOutcome::kInvalidFile: {
      Check(blocks < files.size(), "a block for an invalid file");
      static const std::regex kReport(
          "Error: file (.*) is not an vaild edi file \\(line[1-9][0-9]* must be '.*'\\)");
      std::smatch match;
      Check(std::regex_match(outcome.Message, match, kReport), "bad report: " + outcome.Message);
      Check(match[1] == inputs[blocks], "the report names the wrong file");
      break;
    }
    case TOutcome::kConvertError: {
      Check(blocks < files.size(), "a block for a file that failed");
      // The message is a C string: a NUL byte in the rejected text ends it.
      Check(outcome.Message.starts_with("'") &&
                (outcome.Message.ends_with("' is not a valid integer value") ||
                 data.find('\0') != std::string_view::npos),
            "bad conversion error: " + outcome.Message);
      break;
    }
  }

  TConversionOptions adif3;
  adif3.Adif3 = true;
  adif3.Created = {};
  const TOutcome asAdif3 = Convert(inputs, output, &adif3);
  Check(asAdif3.Kind == outcome.Kind && asAdif3.Message == outcome.Message,
        "the ADIF 3 run ends another way");
  CheckAdif3File(asAdif3.Output, CountRecords(outcome.Output));

  // Each block is the one its file gives alone, read in one piece: nothing
  // of an earlier file or of how the reads were cut shows in it. The file
  // that stopped the run stops it alone too, with the same error.
  if (files.size() == 1 && readLimit == 0) return;
  std::string alone;
  const std::size_t converted = outcome.Kind == TOutcome::kDone ? blocks : blocks + 1;
  for (std::size_t k = 0; k < converted; ++k) {
    const TOutcome single = Convert({inputs[k]}, output);
    if (k < blocks) {
      Check(single.Kind == TOutcome::kDone, "file " + std::to_string(k) + " fails alone");
      alone += single.Output;
    } else {
      Check(single.Kind == outcome.Kind && single.Message == outcome.Message,
            "the failing file fails differently alone");
    }
  }
  Check(outcome.Output == alone, "blocks differ from those of the files alone");
}

}  // namespace
}  // namespace kestrane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kestrane::ConvertBytes({reinterpret_cast<const char*>(data), size});
  return 0;
}
