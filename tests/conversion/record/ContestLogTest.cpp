// SPDX-License-Identifier: MIT
#include "ContestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "EdiFields.h"

namespace kestrane {
namespace {

TEST(FixedTextTest, KeepsValuesUpToCapacityAndCutsLongerOnes) {
  TQsoEntry qso;
  qso.Call.Assign("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(qso.Call.View(), "ABCDEFGHIJKLMN");
  qso.QsoDate.Assign("202405061");
  EXPECT_EQ(qso.QsoDate.View(), "20240506");
  qso.SentRst.Assign(" 5 ");
  EXPECT_EQ(qso.SentRst.View(), " 5 ");
  qso.SentRst.Assign("");
  EXPECT_TRUE(qso.SentRst.Empty());
}

TEST(FixedTextTest, AppendFillsOnlyTheRoomLeft) {
  TFixedText<8> date;
  date.Assign("20");
  date.Append("20240506");
  EXPECT_EQ(date.View(), "20202405");
  date.Append("99");
  EXPECT_EQ(date.View(), "20202405");
}

// A field from a line is copied with the whole capacity, padding included,
// and a longer text with the capacity of the shorter: only the value's
// characters may count.
TEST(FixedTextTest, CopiesOfWholeCapacityKeepOnlyTheValue) {
  const std::string bytes = "N0CALL;rest" + std::string(TLineView::kPadding, 'p');
  TFixedText<14> call;
  call.Assign(TLineView(bytes.data(), bytes.data() + 6));
  EXPECT_EQ(call.View(), "N0CALL");
  call.Assign(TLineView(bytes.data(), bytes.data() + 11));
  EXPECT_EQ(call.View(), "N0CALL;rest");
  TFixedText<4> shorter;
  shorter.Assign(TLineView(bytes.data(), bytes.data() + 11));
  EXPECT_EQ(shorter.View(), "N0CA");
  shorter.Assign(TLineView(bytes.data(), bytes.data()));
  EXPECT_TRUE(shorter.Empty());
  shorter.Assign(call);
  EXPECT_EQ(shorter.View(), "N0CA");
  TFixedText<11> number;
  number.Assign("12");
  shorter.Assign(number);
  EXPECT_EQ(shorter.View(), "12");
}

// A date is the century, then the field: the field fills the room left and no
// more, from a field of any length.
TEST(FixedTextTest, FieldOfALineAppendsIntoTheRoomLeft) {
  const struct {
    const char* century;
    std::string field;
    const char* date;
  } cases[] = {
      {"20", "240506", "20240506"}, {"20", "20240506", "20202405"}, {"2", "240506", "2240506"},
      {"", "240506", "240506"},     {"20", "", "20"},               {"20", "24", "2024"},
  };
  for (const auto& c : cases) {
    const std::string bytes = c.field + ";1400" + std::string(TLineView::kPadding, '9');
    TCentury century;
    century.Assign(c.century);
    TFixedText<8> date;
    date.Assign("XXXXXXXX");
    date.Assign(century);
    date.Append(TLineView(bytes.data(), bytes.data() + c.field.size()));
    EXPECT_EQ(date.View(), c.date) << c.century << " " << c.field;
    // The readers' shortcut for a century of two digits, in one word.
    TFixedText<8> word;
    if (AssignDateAfterCentury(word, century, bytes.data(), c.field.size()))
      EXPECT_EQ(word.View(), c.date) << c.century << " " << c.field << ", in one word";
    else
      EXPECT_NE(century.Size(), 2u) << c.field;
  }
}

TEST(QsoTableTest, NumbersEntriesFromOneToMaximum) {
  auto log = std::make_unique<TContestLog>();
  log->Qsos[1].Call.Assign("FIRST");
  log->Qsos[kMaxQsos].Call.Assign("LAST");
  EXPECT_EQ(log->Qsos[1].Call.View(), "FIRST");
  EXPECT_EQ(log->Qsos[kMaxQsos].Call.View(), "LAST");
  EXPECT_THROW(log->Qsos[0], std::out_of_range);
  EXPECT_THROW(log->Qsos[kMaxQsos + 1], std::out_of_range);
}

// The run's record comes from zeroed memory, not from its constructor: it
// must still start with every text empty and no QSOs.
TEST(ContestLogTest, NewRecordStartsEmpty) {
  const TContestLogPtr log = NewContestLog();
  EXPECT_TRUE(log->ContestName.Empty());
  EXPECT_TRUE(log->Band.Empty());
  EXPECT_TRUE(log->Comment.Empty());
  EXPECT_EQ(log->QsoCount, 0);
  for (const int number : {1, 5000, kMaxQsos}) {
    const TQsoEntry& qso = log->Qsos[number];
    EXPECT_TRUE(qso.QsoDate.Empty() && qso.Call.Empty() && qso.Mode.Empty() &&
                qso.Points.Empty())
        << number;
  }
  log->Qsos[kMaxQsos].Call.Assign("LAST");
  EXPECT_EQ(log->Qsos[kMaxQsos].Call.View(), "LAST");
}

// The run's buffers and tables share the record's mapping: the room is zero
// in a new record, and filling all of it must leave the record as it was.
TEST(ContestLogTest, RunRoomLiesBesideTheRecord) {
  const TContestLogPtr log = NewContestLog();
  log->Qsos[kMaxQsos].Points.Assign("LAST");
  log->StationLocator.Assign("JO40");
  const std::span<char> room = RunRoom(log);
  ASSERT_EQ(room.size(), kRunRoomBytes);
  EXPECT_EQ(std::count(room.begin(), room.end(), '\0'), static_cast<long>(room.size()));
  std::fill(room.begin(), room.end(), 'x');
  EXPECT_EQ(log->Qsos[kMaxQsos].Points.View(), "LAST");
  EXPECT_EQ(log->StationLocator.View(), "JO40");
  EXPECT_TRUE(log->Qsos[kMaxQsos].RcvdExchange.Empty());
}

}  // namespace
}  // namespace kestrane
