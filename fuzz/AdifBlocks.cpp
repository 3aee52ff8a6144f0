#include "AdifBlocks.h"

#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"

namespace kestrane::fuzz {

namespace {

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

// Plain decimal: empty, "0", or digits without a leading zero after an
// optional '-'.
void CheckSerialNumber(std::string_view number) {
  std::string_view digits = number;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  const bool plain =
      number.empty() || number == "0" ||
      (!digits.empty() && digits[0] != '0' &&
       digits.find_first_not_of("0123456789") == std::string_view::npos);
  Check(plain, "serial number not in plain decimal: " + std::string(number));
}

}  // namespace

std::size_t CountAdifBlocks(std::string_view text) {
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

}  // namespace kestrane::fuzz
