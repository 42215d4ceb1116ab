// INPUT_FROM_QTF over archives written here: what a usable record presets,
// which records are skipped, and how the batch ends.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/settings.h"
#include "archive/input_from_qtf.h"
#include "model/geometry/calendar.h"
#include "model/markers.h"
#include "tests/archive/qtf_fixture.h"
#include "tests/common/random_bytes.h"

namespace qor::testing_archive {
namespace {

struct Call {
  bool more = true;
  bool ready = false;
};

struct ImportTest : ArchiveTest {
  Call next() {
    Call c;
    INPUT_FROM_QTF(archive, c.more, c.ready);
    return c;
  }
  // The lines written to "TEMP.OUT" so far.
  std::string out() {
    close_unit(QTF_OUT_UNIT);
    std::ifstream in("TEMP.OUT");
    std::stringstream s;
    s << in.rdbuf();
    open_unit(QTF_OUT_UNIT, "TEMP.OUT", {FileStatus::unknown, Access::sequential, 0, Action::readwrite});
    return s.str();
  }
  static void expect_typed(int slot, int32_t option, float typed, float value) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_EQ(SETTINGS.MODELOPT(slot), option);
    EXPECT_FLOAT_EQ(typed, value);
  }
};

TEST_F(ImportTest, EachRecordOfTheHandWrittenArchivePresetsOneRun) {
  open_archive(hand_written_archive());
  const Settings& s = SETTINGS;

  Call c = next();
  ASSERT_TRUE(c.ready);
  EXPECT_TRUE(c.more);
  EXPECT_EQ(s.JMAG, 0);
  EXPECT_FLOAT_EQ(s.XLAT, 42.6f);
  EXPECT_FLOAT_EQ(s.XLONG, 288.5f);
  EXPECT_EQ(s.UTDATE(1), 2004);
  EXPECT_EQ(s.UTDATE(2), 5);
  EXPECT_EQ(s.UTDATE(3), 2);
  EXPECT_EQ(s.UTDATE(4), 123);
  EXPECT_FLOAT_EQ(s.UTHOUR, 14.5f);
  float lt = 0;
  UT_LT_HOUR(288.5f, 14.5f, lt);
  EXPECT_EQ(s.LTHOUR, lt);
  EXPECT_EQ(s.LTDATE(1), 2004);
  EXPECT_EQ(s.LTDATE(4), 123);
  expect_typed(1, 3, s.TYPED_FOF2, 8.5f);
  expect_typed(2, 2, s.TYPED_HMF2, 312.5f);
  expect_typed(3, 3, s.TYPED_B0, 120.5f);
  expect_typed(4, 2, s.TYPED_B1, 1.8f);
  expect_typed(6, 2, s.TYPED_FOF1, 5.2f);
  expect_typed(7, 2, s.TYPED_C1, 0.95f);
  expect_typed(8, 2, s.TYPED_FOE, 3.1f);
  expect_typed(9, 2, s.TYPED_HME, 112.0f);
  EXPECT_EQ(s.MODELOPT(5), 0);  // other slots untouched
  EXPECT_EQ(s.MODELOPT(10), 0);

  c = next();  // version 0, without group 38
  ASSERT_TRUE(c.ready);
  EXPECT_FLOAT_EQ(s.XLAT, -33.8f);
  EXPECT_EQ(s.UTDATE(1), 1998);
  EXPECT_EQ(s.UTDATE(2), 1);
  EXPECT_EQ(s.UTDATE(3), 31);
  EXPECT_EQ(s.UTDATE(4), 31);
  EXPECT_FLOAT_EQ(s.UTHOUR, 9.75f);
  expect_typed(1, 3, s.TYPED_FOF2, 6.25f);
  expect_typed(2, 2, s.TYPED_HMF2, 280.5f);
  expect_typed(3, 3, s.TYPED_B0, 98.7f);
  expect_typed(4, 2, s.TYPED_B1, 2.6f);
  expect_typed(6, 2, s.TYPED_FOF1, 0.0f);  // no F1 layer
  expect_typed(7, 2, s.TYPED_C1, 0.0f);
  expect_typed(8, 2, s.TYPED_FOE, 2.75f);
  expect_typed(9, 2, s.TYPED_HME, 105.0f);

  c = next();  // version 1, without group 4: B0 and B1 go back to their models
  ASSERT_TRUE(c.ready);
  EXPECT_EQ(s.XLAT, 52.0f);
  EXPECT_EQ(s.UTDATE(4), 200);
  EXPECT_FLOAT_EQ(s.UTHOUR, 12.0f + 5.0f / 60.0f);
  expect_typed(1, 3, s.TYPED_FOF2, 7.0f);
  expect_typed(3, 1, s.TYPED_B0, NOT_GIVEN);
  expect_typed(4, 1, s.TYPED_B1, NOT_GIVEN);
  expect_typed(8, 2, s.TYPED_FOE, 2.9f);

  c = next();  // the end of the archive at the next index: silent
  EXPECT_FALSE(c.more);
  EXPECT_FALSE(c.ready);
  EXPECT_FALSE(unit_connected(QTF_UNIT));
  EXPECT_EQ(out(), "");
}

TEST_F(ImportTest, LocalTimeFollowsTheStationLongitude) {
  // east longitude 285, UT 2.0 h on 1 January 2004: LT 21.0 h on 31 December 2003
  open_archive(index_lines({{1, 4}, {3, 17}, {37, 3}, {39, 3}, {80, 2}}) + blanks(14) + "  0.000285.000\n" +
               "xx200400101010200\n" + G37 + G39);
  ASSERT_TRUE(next().ready);
  EXPECT_FLOAT_EQ(SETTINGS.UTHOUR, 2.0f);
  EXPECT_NEAR(SETTINGS.LTHOUR, 21.0f, 1e-4f);
  EXPECT_EQ(SETTINGS.LTDATE(1), 2003);
  EXPECT_EQ(SETTINGS.LTDATE(2), 12);
  EXPECT_EQ(SETTINGS.LTDATE(3), 31);
  EXPECT_EQ(SETTINGS.LTDATE(4), 365);
}

TEST_F(ImportTest, RecordsWithoutWhatARunNeedsAreSkippedSilently) {
  const std::string g1_short = " 45.000-71.500 42.600\n";
  const struct {
    const char* what;
    std::string record;
  } cases[] = {
      {"no group 3", index_lines({{1, 4}, {37, 3}, {39, 3}, {80, 2}}) + G1 + G37 + G39},
      {"no group 37", index_lines({{1, 4}, {3, 18}, {39, 3}, {80, 2}}) + G1 + G3 + G39},
      {"no group 39", index_lines({{1, 4}, {3, 18}, {37, 3}, {80, 2}}) + G1 + G3 + G37},
      {"group 1 of 3 items", index_lines({{1, 3}, {3, 18}, {37, 3}, {39, 3}, {80, 2}}) + g1_short + G3 + G37 + G39},
      {"group 3 of 16 characters", index_lines({{1, 4}, {3, 16}, {37, 3}, {39, 3}, {80, 2}}) + G1 + G3 + G37 + G39},
      {"group 37 of 2 items", index_lines({{1, 4}, {3, 18}, {37, 2}, {39, 3}, {80, 2}}) + G1 + G3 + G37 + G39},
      {"group 39 of 2 items", index_lines({{1, 4}, {3, 18}, {37, 3}, {39, 2}, {80, 2}}) + G1 + G3 + G37 + G39},
  };
  // the record after the skipped one: another station and time
  const std::string next_record = index_lines({{1, 4}, {3, 17}, {37, 3}, {39, 3}, {80, 2}}) +
                                  "  0.000  0.000-20.000100.000\n" + "xx201112310235959\n" + G37 + G39;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    archive.QTF_IMPORT = QtfImportState{};  // earlier records' storage would hide a short group
    SETTINGS = Settings{};
    open_archive(c.record + next_record);
    Call call = next();
    EXPECT_FALSE(call.ready);
    EXPECT_TRUE(call.more);
    EXPECT_EQ(SETTINGS.MODELOPT(8), 0) << "a skipped record presets no foE";
    call = next();
    ASSERT_TRUE(call.ready);
    EXPECT_EQ(SETTINGS.XLAT, -20.0f);
    EXPECT_EQ(SETTINGS.UTDATE(1), 2011);
    EXPECT_EQ(out(), "");
  }
}

TEST_F(ImportTest, ShortGroupsLeaveNoOlderRecordsValues) {
  // record 1 holds everything; records 2 to 4 hold less, over the same storage
  const std::string g4_full = "\n\n" + blanks(80) + " 120.500   1.800   0.950\n";
  const std::string all = index_lines({{1, 4}, {3, 18}, {4, 43}, {37, 3}, {38, 2}, {39, 3}, {80, 2}}) + G1 + G3 +
                          g4_full + G37 + G38 + G39;
  auto with_group4 = [](int count) {
    return index_lines({{1, 4}, {3, 18}, {4, count}, {37, 3}, {38, 2}, {39, 3}, {80, 2}}) + G1 + G3 + "\n\n\n" +
           G37 + G38 + G39;
  };
  const std::string g38_short =
      index_lines({{1, 4}, {3, 18}, {4, 43}, {37, 3}, {38, 1}, {39, 3}, {80, 2}}) + G1 + G3 + "\n\n\n" + G37 + G38 + G39;
  open_archive(all + with_group4(40) + with_group4(42) + g38_short);
  const Settings& s = SETTINGS;
  ASSERT_TRUE(next().ready);
  expect_typed(3, 3, s.TYPED_B0, 120.5f);
  expect_typed(7, 2, s.TYPED_C1, 0.95f);

  ASSERT_TRUE(next().ready);  // group 4 of 40 items: no B0, B1, C1/D1
  expect_typed(3, 1, s.TYPED_B0, NOT_GIVEN);
  expect_typed(4, 1, s.TYPED_B1, NOT_GIVEN);
  expect_typed(7, 1, s.TYPED_C1, NOT_GIVEN);
  expect_typed(6, 2, s.TYPED_FOF1, 5.2f);

  ASSERT_TRUE(next().ready);  // 42 items: B0 and B1 (read as blank: 0) but no C1/D1
  expect_typed(3, 3, s.TYPED_B0, 0.0f);
  expect_typed(4, 2, s.TYPED_B1, 0.0f);
  expect_typed(7, 1, s.TYPED_C1, NOT_GIVEN);

  ASSERT_TRUE(next().ready);  // group 38 without item 2: foF1 back to its model
  expect_typed(6, 1, s.TYPED_FOF1, NOT_GIVEN);
  expect_typed(7, 2, s.TYPED_C1, 0.0f);
}

TEST_F(ImportTest, AFailureEndsTheBatchWithOneLineNamingTheRecord) {
  const struct {
    const char* what;
    std::string record;
    const char* line;
  } cases[] = {
      {"entry 1 of 0", index_lines({{1, 0}, {80, 2}}) + G1,
       " TEMP.QTF record 2: index entry 1 (the count of group 1) is 0, not 1 to 16; the batch ends here\n"},
      {"entry 1 of 17", index_lines({{1, 17}, {80, 2}}) + G1,
       " TEMP.QTF record 2: index entry 1 (the count of group 1) is 17, not 1 to 16; the batch ends here\n"},
      {"count above a capacity", index_lines({{1, 4}, {39, 21}, {80, 2}}) + G1,
       " TEMP.QTF record 2: group 39 has 21 items, more than the 20 it may hold; the batch ends here\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    archive.QTF_IMPORT = QtfImportState{};
    open_archive(usable_record() + c.record + usable_record());
    ASSERT_TRUE(next().ready);
    const Call call = next();
    EXPECT_FALSE(call.more);
    EXPECT_FALSE(call.ready);
    EXPECT_FALSE(unit_connected(QTF_UNIT));
    EXPECT_EQ(out(), c.line);
  }
}

TEST_F(ImportTest, ABrokenFieldIsNamedWithItsGroupAndFormat) {
  open_archive(usable_record() + index_lines({{1, 4}, {37, 3}, {80, 2}}) + G1 + "0.10000xE+1\n");
  ASSERT_TRUE(next().ready);
  EXPECT_FALSE(next().more);
  const std::string line = out();
  EXPECT_EQ(line.rfind(" TEMP.QTF record 2: group 37 does not read with (10E11.6E1): ", 0), 0u) << line;
  EXPECT_NE(line.find("; the batch ends here\n"), std::string::npos) << line;
}

TEST_F(ImportTest, ARecordCutByTheEndOfTheArchiveIsNotUsed) {
  open_archive(usable_record() + index_lines({{1, 4}, {3, 18}, {37, 3}, {39, 3}, {80, 2}}) + G1 + G3 + G37);
  ASSERT_TRUE(next().ready);
  SETTINGS.TYPED_FOE = -1.0f;
  Call call = next();
  EXPECT_FALSE(call.ready);
  EXPECT_TRUE(call.more);
  EXPECT_EQ(SETTINGS.TYPED_FOE, -1.0f);  // group 39 holds record 1's items: not taken
  EXPECT_EQ(out(), " TEMP.QTF record 2: the archive ends inside group 39; the record is not used\n");
  call = next();
  EXPECT_FALSE(call.more);
  EXPECT_FALSE(call.ready);
  EXPECT_FALSE(unit_connected(QTF_UNIT));
}

// A batch that ends before any record was handed over for a run ends with
// one line that says so, after the line of a failed record if there is one.
TEST_F(ImportTest, ABatchWithoutARunEndsWithOneLineThatSaysSo) {
  const std::string none = " TEMP.QTF: no record whose index reads; the batch ends without a run\n";
  const struct {
    const char* what;
    std::string archive;
    std::string lines;
  } cases[] = {
      {"empty", "", none},
      {"random bytes", testing_support::random_bytes(5000), none},
      {"lines that never read as an index", "no record here\nnor here\nnor here\n", none},
      {"a record without group 37", index_lines({{1, 4}, {3, 18}, {39, 3}, {80, 2}}) + G1 + G3 + G39,
       " TEMP.QTF: no usable record among the 1 read; the batch ends without a run\n"},
      {"a broken record", index_lines({{1, 17}, {80, 2}}) + G1,
       " TEMP.QTF record 1: index entry 1 (the count of group 1) is 17, not 1 to 16; the batch ends here\n"
       " TEMP.QTF: no usable record among the 1 read; the batch ends without a run\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    archive.QTF_IMPORT = QtfImportState{};
    open_archive(c.archive);
    Call call;
    for (int n = 0; n < 10 && call.more; ++n) {
      call = next();
      EXPECT_FALSE(call.ready);
    }
    EXPECT_FALSE(call.more);
    EXPECT_FALSE(unit_connected(QTF_UNIT));
    EXPECT_EQ(out(), c.lines);
  }
}

}  // namespace
}  // namespace qor::testing_archive
