// SPDX-License-Identifier: MIT
#include "AdifBlocks.h"

#include <numeric>

#include "FuzzCheck.h"

namespace kestrane::fuzz {

namespace {

// Reads ADIF 1.00 output strictly, line by line, and cuts it into blocks. ReadAdifBlocks drives
// the work: TLines hands out the lines and keeps the offset, TakeField consumes one field from the
// front of a line, and CheckLineDone makes sure that nothing is left. Tags, their order and their
// spelling must match exactly. The blocks are views into the caller's text, which must outlive
// them.
constexpr std::string_view kUnknownSoftware =
    "Unknown logging software! Converted to ADIF by Kestrane v1.0 by Ulvmark";

// The lines of text, each without its CR LF, in turn.
class TLines {
 public:
  explicit TLines(std::string_view text) : text_(text) {
    // This lets Next and Peek search for CR LF without testing the result: short of the end, there
    // is always one ahead.
    Check(text.empty() || text.ends_with("\r\n"), "output does not end in CR LF");
  }
  bool AtEnd() const { return at_ == text_.size(); }
  std::size_t Offset() const { return at_; }
  // The next line; fails at the end of the text.
  std::string_view Next(std::string_view missing) {
    Check(!AtEnd(), missing);
    const std::size_t end = text_.find("\r\n", at_);
    const std::string_view line = text_.substr(at_, end - at_);
    // The search stops at the first CR LF, so an earlier lone CR stays in the line: "A\r\r\n"
    // gives "A\r" and fails.
    Check(line.find('\r') == std::string_view::npos, "a CR inside a line", line);
    at_ = end + 2;
    return line;
  }
  // The next line without taking it; empty at the end of the text.
  std::string_view Peek() const {
    return AtEnd() ? std::string_view() : text_.substr(at_, text_.find("\r\n", at_) - at_);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Reads one field "<Tag:N>value" at the start of line; returns the value.
std::string_view TakeField(std::string_view& line, std::string_view opening,
                           std::size_t capacity) {
  Check(line.starts_with(opening), "field expected", opening);
  line.remove_prefix(opening.size());
  const std::size_t close = line.find('>');
  Check(close != std::string_view::npos && close > 0, "field without a length", opening);
  const std::string_view digits = line.substr(0, close);
  // close > 0 above makes digits[0] valid. "0" is allowed and means an empty value; "07" is not.
  Check(digits.find_first_not_of("0123456789") == std::string_view::npos &&
            (digits.size() == 1 || digits[0] != '0') && digits.size() <= 3,
        "length not in plain decimal", digits);
  std::size_t length = 0;
  for (const char digit : digits) length = length * 10 + static_cast<std::size_t>(digit - '0');
  Check(length <= capacity, "field longer than its capacity", opening);
  // The value is cut by its length, not by the next '<', so it may hold any character. From
  // "2>2m<Mode:" the value is "2m" and the line goes on at "<Mode:"; a wrong length makes the next
  // opening, or CheckLineDone, fail.
  line.remove_prefix(close + 1);
  Check(length <= line.size(), "field runs past its line", opening);
  const std::string_view value = line.substr(0, length);
  line.remove_prefix(length);
  return value;
}

// Plain decimal: empty, "0", or digits without a leading zero after an
// optional '-'.
void CheckSerialNumber(std::string_view number) {
  std::string_view digits = number;
  if (digits.starts_with('-')) digits.remove_prefix(1);
  // "-5" passes; "-", "-0" and "007" fail.
  const bool plain =
      number.empty() || number == "0" ||
      (!digits.empty() && digits[0] != '0' &&
       digits.find_first_not_of("0123456789") == std::string_view::npos);
  Check(plain, "serial number not in plain decimal", number);
}

void CheckLineDone(std::string_view line) { Check(line.empty(), "record line too long", line); }

}  // namespace

std::vector<TAdifBlock> ReadAdifBlocks(std::string_view text) {
  std::vector<TAdifBlock> blocks;
  TLines lines(text);
  while (!lines.AtEnd()) {
    const std::size_t start = lines.Offset();
    const std::string_view comment = lines.Next("comment line");
    Check(comment == kUnknownSoftware ||
              (comment.starts_with("To EDI: ") && comment.size() <= 150),
          "bad comment line", comment);
    Check(lines.Next("version line") == "<adif_ver:4>1.00", "bad version line");
    Check(lines.Next("end of header") == "<eoh>", "bad end of header");
    TAdifBlock block;
    std::string_view band, contest;
    // Peeking leaves the next block's comment line for the outer loop. A header without records is
    // a block of 0 records, and a stray line ends the block and then fails as a comment line.
    while (lines.Peek().starts_with("<Call:")) {
      std::string_view line = lines.Next("record");
      TakeField(line, "<Call:", 14);
      TakeField(line, "<QSO_Date:", 8);
      TakeField(line, "<Time_On:", 4);
      const std::string_view thisBand = TakeField(line, "<Band:", 7);
      TakeField(line, "<Mode:", 6);
      CheckLineDone(line);
      line = lines.Next("record line 2");
      TakeField(line, "<RST_SENT:", 3);
      CheckSerialNumber(TakeField(line, "<STX:", 4));
      TakeField(line, "<RST_RCVD:", 3);
      CheckSerialNumber(TakeField(line, "<SRX:", 4));
      CheckLineDone(line);
      line = lines.Next("record line 3");
      TakeField(line, "<GRIDSQUARE:", 6);
      TakeField(line, "<QRB:", 6);
      const std::string_view thisContest = TakeField(line, "<CONTEST_ID:", 75);
      CheckLineDone(line);
      Check(lines.Next("<eor>") == "<eor>", "record without <eor>");
      // The first record has nothing to agree with and sets both values; the count goes up only
      // after this test.
      Check(block.Records == 0 || (band == thisBand && contest == thisContest),
            "band or contest differs within a block");
      band = thisBand;
      contest = thisContest;
      ++block.Records;
    }
    // The offset is already past the last line's CR LF, so the blocks join without gaps.
    block.Text = text.substr(start, lines.Offset() - start);
    blocks.push_back(block);
  }
  return blocks;
}

std::size_t CountRecords(const std::vector<TAdifBlock>& blocks) {
  // The start value's type is the sum's type; a plain 0 would add up in int.
  return std::accumulate(blocks.begin(), blocks.end(), std::size_t{0},
                         [](std::size_t sum, const TAdifBlock& b) { return sum + b.Records; });
}

}  // namespace kestrane::fuzz
