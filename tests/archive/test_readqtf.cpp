// READQTF over archives written here: every group's layout by version, the
// storage kept between records, and every way a record can fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/qtf_formats.h"
#include "archive/readqtf.h"
#include "tests/archive/qtf_fixture.h"

namespace qor::testing_archive {
namespace {

struct ReadResult {
  bool eof = true;
  int16_t err = -1;
  std::string failure;
};

struct ReadQtfTest : ArchiveTest {
  QtfRecord rec;
  ReadResult next() {
    ReadResult r;
    READQTF(r.eof, QTF_UNIT, rec, archive.QTFFORMATS, r.err, r.failure);
    return r;
  }
  void expect_complete(const ReadResult& r) {
    EXPECT_FALSE(r.eof);
    EXPECT_EQ(r.err, 0);
    EXPECT_EQ(r.failure, "");
  }
};

TEST_F(ReadQtfTest, ThreeRecordsOfVersions2Then0Then1) {
  open_archive(hand_written_archive());

  // record 1, version 2
  expect_complete(next());
  EXPECT_EQ(rec.version(), 2);
  EXPECT_EQ(rec.count(4), 43);
  EXPECT_EQ(rec.reals[1][0], 45.0f);
  EXPECT_EQ(rec.reals[1][1], -71.5f);
  EXPECT_FLOAT_EQ(rec.real(1, 3), 42.6f);
  EXPECT_FLOAT_EQ(rec.real(1, 4), 288.5f);
  EXPECT_TRUE(rec.lines(1) == "MILLSTONE HILL, FIRST COMMENT LINE");
  EXPECT_TRUE(rec.lines(2) == "SECOND COMMENT LINE");
  EXPECT_EQ(rec.chars[3].substr(0, 18), "xx2004123050214307");
  EXPECT_EQ(rec.real(4, 1), 1.0f);
  EXPECT_EQ(rec.real(4, 3), 0.0f);  // the rest of a short line reads as blanks
  EXPECT_EQ(rec.real(4, 16), 16.0f);
  EXPECT_FLOAT_EQ(rec.real(4, 41), 120.5f);
  EXPECT_FLOAT_EQ(rec.real(4, 42), 1.8f);
  EXPECT_FLOAT_EQ(rec.real(4, 43), 0.95f);
  EXPECT_EQ((std::vector<int32_t>(rec.ints[7].begin(), rec.ints[7].begin() + 3)), (std::vector<int32_t>{12, -3, 999}));
  EXPECT_FLOAT_EQ(rec.real(7, 1), 12.7f);
  EXPECT_FLOAT_EQ(rec.real(7, 2), -3.9f);
  EXPECT_EQ(rec.real(37, 2), 8.5f);
  EXPECT_EQ(rec.real(37, 3), 312.5f);
  EXPECT_FLOAT_EQ(rec.real(38, 2), 5.2f);
  EXPECT_FLOAT_EQ(rec.real(39, 2), 3.1f);
  EXPECT_EQ(rec.real(39, 3), 112.0f);
  EXPECT_EQ(rec.real(51, 1), 1.5f);
  EXPECT_EQ(rec.real(51, 2), 2.5f);
  EXPECT_EQ(rec.real(52, 1), 0.0f);  // count 0: its line is consumed, no item read
  EXPECT_EQ(rec.real(58, 1), 58.0f);
  EXPECT_FLOAT_EQ(rec.real(58, 2), 58.1f);
  EXPECT_EQ(rec.real(59, 1), 59.0f);
  EXPECT_TRUE(archive.QTFFORMATS(12) == "(15F8.3)");

  // record 2, version 0: every value right means no line was miscounted
  expect_complete(next());
  EXPECT_EQ(rec.version(), 0);
  EXPECT_EQ(rec.real(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(rec.real(1, 3), -33.8f);
  EXPECT_FLOAT_EQ(rec.real(1, 4), 18.5f);
  EXPECT_TRUE(rec.lines(1) == "MILLSTONE HILL, FIRST COMMENT LINE");  // absent group: kept
  EXPECT_EQ(rec.chars[3].substr(0, 18), "ab1998031013109457");  // character 18 kept from record 1
  EXPECT_EQ(rec.real(4, 1), -1.0f);
  EXPECT_EQ(rec.real(4, 2), 0.0f);
  EXPECT_EQ(rec.real(4, 16), 0.0f);  // an empty line: all blank
  EXPECT_FLOAT_EQ(rec.real(4, 41), 98.7f);
  EXPECT_FLOAT_EQ(rec.real(4, 42), 2.6f);
  EXPECT_FLOAT_EQ(rec.real(4, 43), 0.95f);  // beyond the count: kept
  EXPECT_EQ(rec.integer(7, 1), 999);
  EXPECT_EQ(rec.real(7, 1), 9999.0f);  // an old-layout 999 stands for 9999.0
  EXPECT_EQ(rec.integer(7, 2), 42);
  EXPECT_EQ(rec.real(7, 2), 42.0f);
  EXPECT_EQ(rec.integer(7, 3), 999);  // beyond the count: kept
  EXPECT_EQ(rec.real(7, 3), 999.0f);
  EXPECT_EQ(rec.integer(8, 1), 7);
  EXPECT_EQ(rec.integer(8, 2), -8);
  EXPECT_EQ(rec.real(37, 2), 6.25f);
  EXPECT_EQ(rec.real(37, 3), 280.5f);
  EXPECT_EQ(rec.real(37, 13), 0.0f);
  EXPECT_EQ(rec.real(37, 14), 14.0f);  // 13 a line in version 0
  EXPECT_FLOAT_EQ(rec.real(38, 2), 5.2f);  // absent: kept
  EXPECT_EQ(rec.real(39, 2), 2.75f);
  EXPECT_EQ(rec.real(39, 3), 105.0f);
  EXPECT_EQ(rec.real(42, 1), 42.0f);  // group 42 overwrote group 40's first item
  EXPECT_FLOAT_EQ(rec.real(42, 2), 40.2f);
  EXPECT_EQ(rec.real(47, 1), 47.0f);
  EXPECT_EQ(rec.real(47, 3), 49.0f);
  EXPECT_EQ(rec.real(58, 1), 58.0f);  // record without group 58: kept
  EXPECT_TRUE(archive.QTFFORMATS(4) == "(13E9.4E1)");
  EXPECT_TRUE(archive.QTFFORMATS(12) == "(40I3)");

  // record 3, version 1
  expect_complete(next());
  EXPECT_EQ(rec.version(), 1);
  EXPECT_EQ(rec.real(1, 3), 52.0f);
  EXPECT_FLOAT_EQ(rec.real(1, 4), 13.4f);
  EXPECT_EQ(rec.chars[3].substr(0, 17), "zz201020007191205");
  EXPECT_EQ(rec.integer(12, 1), 5);
  EXPECT_EQ(rec.real(12, 1), 5.0f);
  EXPECT_EQ(rec.integer(12, 2), 999);
  EXPECT_EQ(rec.real(12, 2), 9999.0f);
  EXPECT_EQ(rec.real(37, 2), 7.0f);
  EXPECT_EQ(rec.real(37, 3), 290.0f);
  EXPECT_EQ(rec.real(37, 11), 11.0f);  // 10 a line in version 1
  EXPECT_EQ(rec.real(37, 14), 14.0f);  // beyond the count: kept from record 2
  EXPECT_FLOAT_EQ(rec.real(39, 2), 2.9f);
  EXPECT_EQ(rec.real(39, 3), 110.0f);
  EXPECT_TRUE(archive.QTFFORMATS(4) == "(10E11.6E1)");

  // the archive ends at the next index
  const ReadResult end = next();
  EXPECT_TRUE(end.eof);
  EXPECT_EQ(end.err, 1);
  EXPECT_EQ(end.failure, "");
}

TEST_F(ReadQtfTest, ConvertedGroupOfVersion2TruncatesTowardZero) {
  open_archive(index_lines({{1, 4}, {17, 3}, {80, 2}}) + G1 + "  12.700 -12.700   0.000\n");
  expect_complete(next());
  EXPECT_EQ(rec.integer(17, 1), 12);
  EXPECT_EQ(rec.integer(17, 2), -12);
  EXPECT_EQ(rec.integer(17, 3), 0);
  EXPECT_FLOAT_EQ(rec.real(17, 1), 12.7f);
}

TEST_F(ReadQtfTest, Group2ReadsASecondLineOnlyForACountOf2) {
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    archive.QTFFORMATS = QtfFormats{};
    rec = QtfRecord{};
    open_archive(index_lines({{1, 4}, {2, count}, {37, 3}, {80, 2}}) + G1 + "ONE LINE\n" + G37);
    expect_complete(next());
    EXPECT_TRUE(rec.lines(1) == "ONE LINE");
    EXPECT_TRUE(rec.lines(2).blank());
    EXPECT_EQ(rec.real(37, 2), 8.5f);
  }
}

TEST_F(ReadQtfTest, OldVersionsReadTheSlot2GroupsWithTheFormatOfVersion2) {
  open_archive(index_lines({{1, 4}, {51, 1}, {52, 2}, {58, 1}, {80, 0}}) + G1 + "0.150E+1\n" +
               "0.520E+20.521E+2\n" + "0.999E+3\n" + "0.580E+2\n" + "\n" + "\n");
  expect_complete(next());
  EXPECT_EQ(rec.real(51, 1), 1.5f);
  EXPECT_FLOAT_EQ(rec.real(52, 2), 52.1f);
  EXPECT_EQ(rec.real(58, 1), 58.0f);
  EXPECT_TRUE(next().eof);  // the blank lines of 59 and 60 were consumed
}

TEST(QtfFormats, SlotsByVersion) {
  const struct {
    int32_t version;
    const char* slot1;
    const char* slot3;
    const char* slot4;
    const char* slot5;
    const char* slot12;
  } cases[] = {
      {0, "", "(60I2)", "(13E9.4E1)", "(20F6.3)", "(40I3)"},
      {1, "", "(60I2)", "(10E11.6E1)", "(20F6.3)", "(40I3)"},
      {2, "(6E20.12)", "(40I3)", "(10E11.6E1)", "(15F8.3)", "(15F8.3)"},
      {7, "(6E20.12)", "(40I3)", "(10E11.6E1)", "(15F8.3)", "(15F8.3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    QtfFormats f{};
    set_qtf_formats(c.version, f);
    EXPECT_TRUE(f(1) == c.slot1);
    EXPECT_TRUE(f(2) == "(15E8.3E1)");
    EXPECT_TRUE(f(3) == c.slot3);
    EXPECT_TRUE(f(4) == c.slot4);
    EXPECT_TRUE(f(5) == c.slot5);
    EXPECT_TRUE(f(6) == "(120I1)");
    EXPECT_TRUE(f(7) == "(60I2)");
    EXPECT_TRUE(f(8) == "(15F8.3)");
    EXPECT_TRUE(f(9) == "(120A1)");
    EXPECT_TRUE(f(10) == "(A120)");
    EXPECT_TRUE(f(11) == "(16F7.3)");
    EXPECT_TRUE(f(12) == c.slot12);
  }
  // a negative version keeps what the last record set; an old version keeps slot 1
  QtfFormats f{};
  set_qtf_formats(2, f);
  set_qtf_formats(-1, f);
  EXPECT_TRUE(f(12) == "(15F8.3)");
  set_qtf_formats(0, f);
  EXPECT_TRUE(f(1) == "(6E20.12)");
  EXPECT_TRUE(f(12) == "(40I3)");
}

TEST_F(ReadQtfTest, FailuresAndEndsOfTheArchive) {
  const std::string index1 = usable_record().substr(0, 121);  // the first index line
  const struct {
    const char* what;
    std::string archive;
    bool eof;
    int16_t err;
    const char* failure;  // part of the failure text; "" for none
  } cases[] = {
      {"empty file", "", true, 1, ""},
      {"end inside the index", index1, true, 1, ""},
      {"entry 1 of 0", index_lines({{1, 0}, {80, 2}}) + G1, false, 1, "index entry 1 (the count of group 1) is 0"},
      {"entry 1 of 17", index_lines({{1, 17}, {80, 2}}) + G1, false, 1, "is 17, not 1 to 16"},
      {"count above a capacity", index_lines({{1, 4}, {37, 21}, {80, 2}}) + G1 + G37 + G37 + G37, false, 1,
       "group 37 has 21 items, more than the 20"},
      {"group 40 of version 0 above 20", index_lines({{1, 4}, {40, 21}, {80, 0}}) + G1 + "\n\n", false, 1,
       "group 40 has 21 items"},
      {"group 8 of version 0 above 400", index_lines({{1, 4}, {8, 401}, {80, 0}}) + G1, false, 1,
       "group 8 has 401 items, more than the 400"},
      {"group 8 of version 2 within 1000", index_lines({{1, 4}, {8, 999}, {80, 2}}) + G1, true, 0,
       "the archive ends inside group 8"},  // 999 reals fit; the file is short
      {"letters in a numeric field", index_lines({{1, 4}, {37, 3}, {80, 2}}) + G1 + "0.100000E+1abcdefghijk0.3E+3\n",
       false, 1, "group 37 does not read with (10E11.6E1)"},
      {"end inside a record", index_lines({{1, 4}, {3, 18}, {37, 3}, {80, 2}}) + G1 + G3, true, 0,
       "the archive ends inside group 37"},
      {"end inside a group", index_lines({{1, 4}, {4, 20}, {80, 2}}) + G1 + "   1.000\n", true, 0,
       "the archive ends inside group 4"},
      {"negative version with no format set", index_lines({{1, 4}, {80, -1}}) + G1, false, 1,
       "group 1 has no format"},
      {"letters in an index line, then the end", "abc\n", true, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    archive.QTFFORMATS = QtfFormats{};
    open_archive(c.archive);
    const ReadResult r = next();
    EXPECT_EQ(r.eof, c.eof);
    EXPECT_EQ(r.err, c.err);
    if (*c.failure == '\0')
      EXPECT_EQ(r.failure, "");
    else
      EXPECT_NE(r.failure.find(c.failure), std::string::npos) << r.failure;
  }
}

TEST_F(ReadQtfTest, RefusedIndexLeavesThePositionAfterIt) {
  // entry 1 of 17: the groups are not read; the next read starts after the index
  open_archive(index_lines({{1, 17}, {80, 2}}) + usable_record());
  const ReadResult refused = next();
  EXPECT_EQ(refused.err, 1);
  EXPECT_EQ(rec.count(1), 17);
  EXPECT_EQ(rec.real(1, 3), 0.0f);
  expect_complete(next());
  EXPECT_EQ(rec.real(37, 2), 8.5f);
}

TEST_F(ReadQtfTest, AnIndexThatDoesNotReadIsPassedOverWithTheLineAfterIt) {
  const std::string record = usable_record();
  const std::string index1 = record.substr(0, 121);
  const struct {
    const char* what;
    std::string before;
  } cases[] = {
      {"letters in the first line", "abc\nthe line dropped after it\n"},
      {"letters in the second line", index1 + "  x\nthe line dropped after it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rec = QtfRecord{};
    open_archive(c.before + record);
    expect_complete(next());
    EXPECT_EQ(rec.real(37, 2), 8.5f);
    EXPECT_EQ(rec.real(39, 3), 112.0f);
  }
}

}  // namespace
}  // namespace qor::testing_archive
