// SPDX-License-Identifier: MIT
// Tags taken apart: what each form of tag gives, and the quick way of
// reading tags held against the careful one on tags of every form, drawn
// at random.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "AdifTag.h"

namespace kestrane {
namespace {

// The fields of a tag as one text, to compare and to show.
std::string Shown(const TAdifTag& tag) {
  return std::to_string(static_cast<int>(tag.Kind)) + " size " + std::to_string(tag.Size) +
         " name '" + std::string(tag.Name) + "' named " +
         std::to_string(static_cast<int>(tag.Named)) + " length " + std::to_string(tag.Length) +
         " '" + std::string(tag.LengthText) + "'";
}

// bytes as a window shows them, with more after the tag than it looks at.
std::string InWindow(const std::string& bytes) { return bytes + std::string(80, ' '); }

TEST(AdifTagTest, EachFormOfTag) {
  struct TCase {
    std::string Bytes;
    TAdifTagKind Kind;
    std::size_t Size;
    std::string Name;
    TAdifName Named;
    std::uint64_t Length;
  } const cases[] = {
      {"<CALL:5>DL1AB", TAdifTagKind::kField, 8, "CALL", TAdifName::kCall, 5},
      {"<call:5:S>DL1AB", TAdifTagKind::kField, 10, "call", TAdifName::kCall, 5},
      {"<Qso_Date:8:D>", TAdifTagKind::kField, 14, "Qso_Date", TAdifName::kQsoDate, 8},
      {"<STATION_CALLSIGN:6>", TAdifTagKind::kField, 20, "STATION_CALLSIGN",
       TAdifName::kStationCallsign, 6},
      {"<created_timestamp:15>", TAdifTagKind::kField, 22, "created_timestamp",
       TAdifName::kCreatedTimestamp, 15},
      {"<APP_N1MM_RADIOINTERFACED:1>", TAdifTagKind::kField, 28, "APP_N1MM_RADIOINTERFACED",
       TAdifName::kOther, 1},
      {"<APP_LOG4OM_VALIDATED_CALLSIGN:1>", TAdifTagKind::kField, 33,
       "APP_LOG4OM_VALIDATED_CALLSIGN", TAdifName::kOther, 1},
      // Names a letter apart from known ones, or with '_' where one has a
      // letter.
      {"<CALLS:5>", TAdifTagKind::kField, 9, "CALLS", TAdifName::kOther, 5},
      {"<QSO_DATF:8>", TAdifTagKind::kField, 12, "QSO_DATF", TAdifName::kOther, 8},
      {"<QSO_DATE_OFF:8>", TAdifTagKind::kField, 16, "QSO_DATE_OFF", TAdifName::kOther, 8},
      {"<QSO\x7F"
       "DATE:8>",
       TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
      {"<EOR>", TAdifTagKind::kEndOfRecord, 5, "EOR", TAdifName::kEndOfRecord, 0},
      {"<eoh>", TAdifTagKind::kEndOfHeader, 5, "eoh", TAdifName::kEndOfHeader, 0},
      {"<EOR:0>", TAdifTagKind::kField, 7, "EOR", TAdifName::kEndOfRecord, 0},
      {"<QSL>", TAdifTagKind::kOther, 5, "QSL", TAdifName::kOther, 0},
      {"<NOTES: 12 >", TAdifTagKind::kField, 12, "NOTES", TAdifName::kOther, 12},
      {"<NOTES:99999999999999999999>", TAdifTagKind::kField, 28, "NOTES", TAdifName::kOther,
       std::uint64_t{1} << 62},
      {"<CALL:5x>", TAdifTagKind::kBadLength, 9, "CALL", TAdifName::kCall, 0},
      {"<CALL:>", TAdifTagKind::kBadLength, 7, "CALL", TAdifName::kCall, 0},
      {"<CA LL:5>", TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
      {"<CALL:5<EOR>", TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
      {"<:5>", TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
      {"<<CALL:5>", TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
      {"< CALL:5>", TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
      {"<CALL", TAdifTagKind::kText, 0, "", TAdifName::kOther, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bytes);
    for (const std::string& bytes : {c.Bytes, InWindow(c.Bytes)}) {
      const TAdifTag tag = ReadAdifTag(bytes);
      EXPECT_EQ(tag.Kind, c.Kind);
      if (c.Kind == TAdifTagKind::kText) continue;
      EXPECT_EQ(tag.Size, c.Size);
      EXPECT_EQ(tag.Name, c.Name);
      EXPECT_EQ(tag.Named, c.Named);
      EXPECT_EQ(tag.Length, c.Length);
    }
  }
}

TEST(AdifTagTest, TheQuickWayReadsAsTheCarefulOne) {
  // Pieces that tags are made of, right and wrong.
  const std::vector<std::string> pieces = {
      "<",        "<",        "<",       ">",   ":",   ":",    "CALL",
      "call",     "QSO_DATE", "Time_On", "EOR", "eoh", "APP_", "N1MM_RADIOINTERFACED",
      "X",        "_",        "5",       "12",  "0",   "007",  "99999999999",
      " ",        "\t",       "\n",      ",",   "{",   "}",    "\x7F",
      "\xC3\xB6", "S",        "D",       "-",   "~",   "!"};
  std::mt19937 random(61);
  for (int k = 0; k < 200'000; ++k) {
    std::string bytes = "<";
    const int count = 1 + static_cast<int>(random() % 8);
    for (int piece = 0; piece < count; ++piece) bytes += pieces[random() % pieces.size()];
    const std::string window = InWindow(bytes);
    ASSERT_EQ(Shown(ReadAdifTag(window)), Shown(ReadAdifTagCarefully(window))) << bytes;
  }
}

}  // namespace
}  // namespace kestrane
