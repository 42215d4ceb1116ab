/*
 * Tests the storm correction of foF2 from its input to its use. APF turns a date and UT into
 * thirteen 3-hour ap values, STORM weights them into one number r and makes a factor of it for a
 * latitude and season, and STORM_MODEL applies that factor to the peak. The tests that read
 * "ap.dat" do so through the current directory, which belongs to the whole process, so each one
 * enters a fresh directory and leaves it again. What APF remembers between calls sits in the
 * caches of the test's model state and decides whether a bad file is reported again. Expected
 * values are worked out by hand or taken from a direct call of the routine one level below.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/files/ap_file.h"
#include "model/move_variable.h"
#include "model/set_const.h"
#include "model/peaks/storm.h"
#include "platform/io/units.h"
#include "tests/common/model_test.h"
#include "tests/common/random_bytes.h"
#include "tools/ap_fixture/ap_fixture.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh directory of its own, where "ap.dat" is read.
class InApDirectory : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    home_ = fs::current_path();
    // The process id keeps test programs that run at the same time apart; the test name separates
    // the tests within one program.
    dir_ = fs::temp_directory_path() /
           ("qor_storm_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // create_directories accepts a directory that is already there, so without this an "ap.dat"
    // left by a broken-off run could be read.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The way back comes first: with the current directory deleted, current_path() in the next
    // SetUp would fail.
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  // A failed ASSERT leaves only this helper; the calling test runs on with whatever file there is.
  static void write_ap(int days, const ap_fixture::ApValue& value) {
    ASSERT_TRUE(ap_fixture::write_file(AP_FILE, days, value));
  }
  // APF with the memory of the run of the test's model state.
  Array1<int32_t, 13> read_ap(int32_t year, int32_t month, int32_t day, float ut) {
    // Starts as zeros, so the -5 and -1 that tests look for must have been written by APF.
    Array1<int32_t, 13> ap{};
    APF(year, month, day, ut, st.caches.ap_file, ap);
    return ap;
  }
  fs::path home_, dir_;
};

// The lines the message window receives while the object lives.
struct MessageLines {
  // Declared before `capture`, which is constructed with it: members are initialised in order of
  // declaration and destroyed in reverse.
  std::vector<std::string> lines;
  UnitCapture capture{kDefaultOutput, lines};
};

TEST(ApFixture, RecordsAreThirtyNineBytesFromJanuary1960) {
  // 366 + 3 * 365 = 1461 days precede 1964 and 60 more precede 1 March, hence 1522. The date takes
  // 9 columns and each ap value 3, so 300 touches the 7 before it; the last field equals the mean,
  // 328 / 8 = 41.0.
  const std::string r = ap_fixture::record(1522, {1, 2, 3, 4, 5, 6, 7, 300});
  EXPECT_EQ(r.size(), 39u);
  EXPECT_EQ(r, " 64  3  1  1  2  3  4  5  6  7300 41.0\n");  // 1 March 1964
  const ap_fixture::Date d = ap_fixture::record_date(367);
  EXPECT_EQ(d.year, 1961);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
}

TEST_F(InApDirectory, ApHistoryOfThirteenIntervals) {
  // The day in the tag is the record number, not the day of the month: record 1522 holds 21 to 28
  // although it is 1 March.
  write_ap(2000, ap_fixture::tagged);  // 10 (day mod 10) + interval
  struct Case {
    const char* what;
    int32_t year, month, day;
    float ut;
    int32_t ap[13];
  };
  // Values run from the oldest to the interval that holds the UT. 10.5 UT is in interval 4 (9 to
  // 12 UT), so the list ends with 31 to 34, takes all eight values of record 2 before them and
  // needs one more, 18, from record 1.
  const Case cases[] = {
      // Interval 4 of record 3: records 3, 2 and 1 are read.
      {"3 Jan 1960, 10.5 UT", 1960, 1, 3, 10.5f, {18, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34}},
      // Interval 8: values 6..13 from the day, 1..5 from the day before.
      {"3 Jan 1960, 23.9 UT", 1960, 1, 3, 23.9f, {24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38}},
      // Interval 5 of record 2: records 2 and 1 suffice.
      {"2 Jan 1960, 13 UT", 1960, 1, 2, 13.0f, {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25}},
      // Record 1522, after the 29 February of 1964.
      {"1 Mar 1964, 23.9 UT", 1964, 3, 1, 23.9f, {14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28}},
      // Record 367: the first day of 1961 follows the 366 days of 1960.
      {"1 Jan 1961, 0 UT", 1961, 1, 1, 0.0f, {55, 56, 57, 58, 61, 62, 63, 64, 65, 66, 67, 68, 71}},
  };
  for (const Case& c : cases) {
    const Array1<int32_t, 13> ap = read_ap(c.year, c.month, c.day, c.ut);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(ap(k), c.ap[k - 1]) << c.what << ", value " << k;
  }
}

TEST_F(InApDirectory, DatesTheFileCannotServe) {
  // 366 days of 1960 and 34 of 1961: the last record is 3 February 1961.
  write_ap(400, [](int, int) { return 7; });
  struct Case {
    const char* what;
    int32_t year, month, day;
    float ut;
  };
  // Thirteen values must lie before the end of the interval asked for. On the second day interval
  // 4 has only 8 + 4 = 12, so interval 5 is the first that can be served.
  const Case cases[] = {
      {"first day of 1960", 1960, 1, 1, 10.5f},
      {"second day, interval 1", 1960, 1, 2, 1.0f},
      {"second day, interval 4", 1960, 1, 2, 11.9f},
      {"before 1960", 1959, 12, 31, 12.0f},
      {"past the end of the file", 1961, 2, 10, 12.0f},
  };
  const MessageLines told;
  for (const Case& c : cases) EXPECT_EQ(read_ap(c.year, c.month, c.day, c.ut)(1), -5) << c.what;
  EXPECT_EQ(read_ap(1961, 2, 3, 12.0f)(13), 7);  // record 400, the last
  EXPECT_TRUE(told.lines.empty()) << "dates the file does not reach are passed in silence";
}

TEST_F(InApDirectory, DamagedRecordIsAReadError) {
  write_ap(20, [](int, int) { return 7; });
  {
    // Record 5 (5 January 1960): its second ap value does not read as a number.
    std::fstream f(AP_FILE, std::ios::in | std::ios::out | std::ios::binary);
    // Skips four records, then the 9 date columns and the first ap value. Three bytes replace
    // three, so the later records stay in place.
    f.seekp(4 * AP_RECORD_BYTES + 12);
    f.write(" x1", 3);
  }
  struct Case {
    const char* what;
    int32_t day;
    float ut;
  };
  // The last two dates need only intervals 3 to 8 and 5 to 8 of record 5, not the damaged interval
  // 2: one unreadable value spoils the whole record.
  const Case cases[] = {
      {"the day's record", 5, 12.0f},
      {"the day before", 6, 18.0f},
      {"two days before", 7, 1.0f},
  };
  const MessageLines told;
  for (const Case& c : cases) EXPECT_EQ(read_ap(1960, 1, c.day, c.ut)(1), -5) << c.what;
  // The failure exit closed the file: a date clear of record 5 is served.
  EXPECT_EQ(read_ap(1960, 1, 7, 12.0f)(1), 7);
  // once a run, naming the record
  ASSERT_EQ(told.lines.size(), 1u);
  // rfind from position 0 can match only at the start, so this tests the beginning of the line.
  EXPECT_EQ(told.lines[0].rfind(" ap.dat record 5: ", 0), 0u) << told.lines[0];
}

TEST_F(InApDirectory, MissingFileGivesNoData) {
  const MessageLines told;
  // The first pass has no file; its end makes the dangling link for the second. Both give -1
  // throughout, unlike the -5 for a file that is there but cannot serve the date.
  for (const char* what : {"no file", "a link to nothing"}) {
    const Array1<int32_t, 13> ap = read_ap(2000, 6, 1, 12.0f);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(ap(k), -1) << what << ", value " << k;
    if (!fs::is_symlink(AP_FILE)) fs::create_symlink("nothing.dat", AP_FILE);
  }
  EXPECT_TRUE(told.lines.empty());
}

// An "ap.dat" that is there but cannot be used: no correction for the dates
// it was to serve (the failure exit), and one line a run that names the
// file and, where one is read, the record.
TEST_F(InApDirectory, AFileThatCannotBeUsedIsToldOnceARun) {
  auto put = [](const std::string& text) { std::ofstream(AP_FILE, std::ios::binary) << text; };
  auto with_values = [](int days, const ap_fixture::ApValue& value) {
    ASSERT_TRUE(ap_fixture::write_file(AP_FILE, days, value));
  };
  // The date asked for below is 1 June 1960, with 152 days before it: record 153. That record is
  // read before the one of the previous day, so it is the one named when every value is bad;
  // record 152 is named only when 153 is good.
  const struct {
    const char* what;
    bool as_root;  // root reads any file
    std::function<void()> make;
    std::string says;  // start of the line
  } cases[] = {
      {"CRLF line ends", true,
       [&] {
         with_values(400, [](int, int) { return 7; });
         std::stringstream in;
         in << std::ifstream(AP_FILE, std::ios::binary).rdbuf();
         std::string crlf;
         // Each record grows from 39 to 40 bytes. Byte 152 * 39 = 5928, where record 153 should
         // start, then falls inside the 149th line.
         for (char c : in.str()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
         put(crlf);
       },
       "ap.dat record 153: "},
      {"garbage", true, [&] { put(testing_support::random_bytes(20000)); }, "ap.dat record 153: "},
      {"garbage shorter than the date", true, [&] { put(testing_support::random_bytes(100)); }, "ap.dat record 1: "},
      {"empty", true, [&] { put(""); }, "ap.dat holds no record"},
      {"a directory", true, [] { fs::create_directory(AP_FILE); }, "\"ap.dat\" is a directory"},
      {"a link loop", true, [] { fs::create_symlink(AP_FILE, AP_FILE); }, "cannot open \"ap.dat\": "},
      {"a FIFO", true, [] { ASSERT_EQ(::mkfifo(AP_FILE, 0600), 0); }, "\"ap.dat\" is not a regular file"},
      {"no read permission", false,
       [&] {
         with_values(400, [](int, int) { return 7; });
         fs::permissions(AP_FILE, fs::perms::none);
       },
       "cannot open \"ap.dat\": "},
      {"every ap 999", true, [&] { with_values(400, [](int, int) { return 999; }); },
       "ap.dat record 153: ap value 999 outside 0 to 400"},
      {"an ap of 401 the day before", true,
       [&] { with_values(400, [](int n, int i) { return n == 152 && i == 8 ? 401 : 7; }); },
       "ap.dat record 152: ap value 401 outside 0 to 400"},
      {"a negative ap", true, [&] { with_values(400, [](int n, int) { return n == 153 ? -3 : 7; }); },
       "ap.dat record 153: ap value -3 outside 0 to 400"},
  };
  const std::string tail = "; no storm correction where it is needed";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Permission bits do not stop root from reading, so the file would be served and the case
    // would fail.
    if (!c.as_root && ::geteuid() == 0) continue;
    fs::remove_all(AP_FILE);
    c.make();
    // A new memory stands for a new run; otherwise the line told for one case would silence the
    // next.
    st.caches.ap_file = ApFileMemo{};
    const MessageLines told;
    EXPECT_EQ(read_ap(1960, 6, 1, 12.0f)(1), -5);  // record 153, interval 5: records 153 and 152
    // A second failing read, at another interval, must not add a second line.
    EXPECT_EQ(read_ap(1960, 6, 1, 23.0f)(1), -5);
    ASSERT_EQ(told.lines.size(), 1u);
    const std::string& line = told.lines[0];
    EXPECT_EQ(line.rfind(" " + c.says, 0), 0u) << line;
    // The min keeps the start position from wrapping below zero when the line is shorter than the
    // tail, which would make substr throw.
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), tail.size())), tail) << line;
  }
  // The next run tells it again.
  const MessageLines told;
  // The memory is not replaced by hand here: MOVE_VARIABLE has to make the message due again. The
  // file is still that of the last case, with -3 in record 153.
  MOVE_VARIABLE(SETTINGS, st.run, st.point, st.caches.ap_file);
  EXPECT_EQ(read_ap(1960, 6, 1, 12.0f)(1), -5);
  EXPECT_EQ(told.lines.size(), 1u);
}

TEST(StormFilter, WeightsOfTheHourlyHistory) {
  float sum = 0.0f;
  for (float w : STORM_FILTER) sum += w;
  // With a constant ap the filtered value is r = 17.7 * ap, which gives the r values of the factor
  // tests: 11 gives 194.7 and 50 gives 885.
  EXPECT_NEAR(sum, 17.7f, 1e-5f);
  EXPECT_EQ(STORM_FILTER(1), 0.0f);
  EXPECT_EQ(STORM_FILTER(2), 0.0f);
  EXPECT_FLOAT_EQ(STORM_FILTER(3), 1.0f / 27.0f);
  EXPECT_FLOAT_EQ(STORM_FILTER(29), 1.0f);
  EXPECT_EQ(STORM_FILTER(33), 0.333333f);
  EXPECT_EQ(STORM_FILTER(34), 0.666666f);
  EXPECT_EQ(STORM_FILTER(36), 0.7f);
}

Array1<int32_t, 13> constant_ap(int32_t a) {
  Array1<int32_t, 13> ap{};
  for (int32_t& v : ap) v = a;
  return ap;
}

// Corrected latitude 50 deg on day 82: a single corner, coefficient set 13.
float set13(float x) { return 1.0777f - 0.000281f * x + 3.97e-8f * x * x; }

class Storm : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
};

TEST_F(Storm, FactorFromTheFilteredAp) {
  SET_CONST(st.fixed, st.point);
  struct Case {
    const char* what;
    int32_t ap;
    float factor;
  };
  const float f300 = set13(300.0f);
  // The blend is a straight line in r that meets 1 at r = 200 and the polynomial at r = 300. At
  // 265.5 it equals 1 + 0.655 * (f300 - 1).
  const Case cases[] = {
      {"quiet, r = 194.7", 11, 1.0f},
      {"blend, r = 265.5", 15, (f300 - 1.0f) * 2.655f - 2.0f * f300 + 3.0f},
      {"polynomial, r = 354", 20, set13(354.0f)},
      {"polynomial, r = 885", 50, set13(885.0f)},
  };
  for (const Case& c : cases) {
    // The start value -1 shows up a call that leaves the factor unset.
    float cglat = 0.0f, factor = -1.0f;
    int32_t hour = 12;
    STORM(constant_ap(c.ap), 50.0f, 0.0f, 2, cglat, hour, 82, factor);
    EXPECT_NEAR(factor, c.factor, 2e-5f) << c.what;
  }
}

TEST_F(Storm, WeightThirtySixFallsOnTheHourOfTheUt) {
  SET_CONST(st.fixed, st.point);
  // Only the interval of the UT is disturbed (ap 200): hour 1, 2 or 3 of
  // it gives r = 140, 340 or 473.3 (weights 0.7; 1 + 0.7; 0.666666 + 1 + 0.7).
  Array1<int32_t, 13> ap = constant_ap(0);
  ap(13) = 200;
  struct Case {
    int32_t hour;
    float factor;
  };
  // Hour 12 opens its interval, and r = 140 is below 200, where the correction sets in, so the
  // factor is 1. Hour 24 counts as hour 0, also the first of an interval, with the same result.
  const Case cases[] = {{12, 1.0f}, {13, set13(340.0f)}, {14, set13(473.3332f)}, {24, 1.0f}};
  for (const Case& c : cases) {
    float cglat = 0.0f, factor = -1.0f;
    int32_t hour = c.hour;
    STORM(ap, 50.0f, 0.0f, 2, cglat, hour, 82, factor);
    EXPECT_NEAR(factor, c.factor, 2e-5f) << c.hour;
    if (c.hour == 24) {
      EXPECT_EQ(hour, 0);  // written back
    }
  }
}

TEST_F(Storm, SeasonAndLatitudeBins) {
  SET_CONST(st.fixed, st.point);
  // r = 40 * 17.7 = 708, in the range of the polynomial, so the factor depends on the coefficient
  // set chosen.
  const Array1<int32_t, 13> ap = constant_ap(40);
  float cglat = 0.0f, factor = -1.0f;
  int32_t hour = 12;
  // At the corrected magnetic equator on day 82 both corners use set 3 = 1.
  STORM(ap, 0.0f, 0.0f, 2, cglat, hour, 82, factor);
  EXPECT_EQ(factor, 1.0f);

  // Southern hemisphere: day 366 becomes 538 - 365 = 173, and the latitude
  // is made absolute in the caller's variable.
  float south = 0.0f, north = 0.0f, lat_out = 0.0f;
  STORM(ap, -50.0f, 0.0f, 2, lat_out, hour, 366, south);
  EXPECT_EQ(lat_out, 50.0f);
  STORM(ap, 50.0f, 0.0f, 2, lat_out, hour, 173, north);
  EXPECT_EQ(south, north);
  // Without this, two factors of 1 would pass the comparison above and prove nothing.
  EXPECT_NE(north, 1.0f);

  // Kind 1 converts geographic coordinates by CONVER first.
  float conv = 0.0f, by_kind1 = 0.0f, by_kind2 = 0.0f;
  CONVER(45.0f, 20.0f, conv);
  STORM(ap, 45.0f, 20.0f, 1, lat_out, hour, 120, by_kind1);
  STORM(ap, conv, 0.0f, 2, lat_out, hour, 120, by_kind2);
  EXPECT_EQ(by_kind1, by_kind2);
  // A longitude outside 0..360 is normalised.
  float wrapped = 0.0f;
  STORM(ap, 45.0f, 380.0f, 1, lat_out, hour, 120, wrapped);
  EXPECT_EQ(wrapped, by_kind1);
}

TEST_F(Storm, InvalidArgumentsLeaveTheFactor) {
  SET_CONST(st.fixed, st.point);
  const Array1<int32_t, 13> ap = constant_ap(40);
  struct Case {
    const char* what;
    float lat;
    int32_t kind, hour, doy;
  };
  // Each case breaks one argument. Hour 25 and day 367 lie just past the last accepted values, 24
  // and 366; the factor must keep its -3 rather than become the quiet 1.
  const Case cases[] = {
      {"kind", 50.0f, 3, 12, 100},   {"hour", 50.0f, 2, 25, 100}, {"negative hour", 50.0f, 2, -1, 100},
      {"day of year", 50.0f, 2, 12, 0}, {"day 367", 50.0f, 2, 12, 367}, {"latitude", 95.0f, 2, 12, 100},
  };
  for (const Case& c : cases) {
    float cglat = 0.0f, factor = -3.0f;
    int32_t hour = c.hour;
    STORM(ap, c.lat, 0.0f, c.kind, cglat, hour, c.doy, factor);
    EXPECT_EQ(factor, -3.0f) << c.what;
  }
}

class Conver : public test::ModelTest {
 protected:
  PeakParams& peak = st.point.PEAK_PARAMS;
};

TEST_F(Conver, PolesAndCells) {
  SET_CONST(st.fixed, st.point);
  // All meridians meet at a pole, so the longitude must not matter. The table holds colatitudes:
  // 90 - 163.68 = -73.68 and 90 - 8.15 = 81.85.
  for (float lon : {0.0f, 17.0f, 200.0f, 359.9f, 360.0f}) {
    float c = 0.0f;
    CONVER(-90.0f, lon, c);
    EXPECT_NEAR(c, -73.68f, 1e-4f) << lon;
    CONVER(90.0f, lon, c);
    EXPECT_NEAR(c, 81.85f, 1e-4f) << lon;
  }
  // Latitude 1, longitude 9: half way between the four table values.
  const CgmColatTable& T = CGM_COLAT_TABLE;
  float c = 0.0f;
  CONVER(1.0f, 9.0f, c);
  // The first index steps by 18 degrees of longitude from 0, the second by 2 degrees of latitude
  // from -90, so index 46 is the equator. Longitude 9 and latitude 1 are the middle of a cell,
  // where all four corners weigh the same.
  EXPECT_NEAR(c, 90.0f - (T(1, 46) + T(1, 47) + T(2, 46) + T(2, 47)) / 4.0f, 1e-4f);
  // The column after 342 deg is 0 deg; 360 is 0.
  CONVER(0.0f, 351.0f, c);
  EXPECT_NEAR(c, 90.0f - (94.21f + 98.10f) / 2.0f, 1e-4f);
  float at0 = 0.0f, at360 = 0.0f;
  CONVER(10.0f, 0.0f, at0);
  CONVER(10.0f, 360.0f, at360);
  EXPECT_EQ(at0, at360);
}

TEST(CgmTable, FixedRowsAndRange) {
  const CgmColatTable& T = CGM_COLAT_TABLE;
  const float equator[20] = {98.10f, 99.21f, 98.54f, 97.94f, 98.59f, 99.60f, 99.75f, 99.54f, 99.01f, 97.38f,
                             94.30f, 91.01f, 88.05f, 85.26f, 82.24f, 78.80f, 77.00f, 79.95f, 86.91f, 94.21f};
  for (int m = 1; m <= 20; ++m) {
    EXPECT_EQ(T(m, 1), 163.68f);
    EXPECT_EQ(T(m, 91), 8.15f);
    EXPECT_EQ(T(m, 46), equator[m - 1]);
    // Index i stands for latitude 2 * i - 92; the meridian check further down thus compares 70
    // degrees south (11) with 70 degrees north (81).
    for (int i = 1; i <= 91; ++i) {
      EXPECT_GT(T(m, i), 1.0f);
      EXPECT_LT(T(m, i), 180.0f);
    }
  }
  // Colatitude grows from the northern to the southern cap along a meridian.
  for (int m = 1; m <= 20; ++m) EXPECT_GT(T(m, 11), T(m, 81)) << m;
}

class StormModel : public InApDirectory {
 protected:
  void SetUp() override {
    // Goes first, because it runs SET_CONST on the same st.point that is filled in here.
    InApDirectory::SetUp();
    TimeSeason& t = st.point.TIME_SEASON;
    t.IYEAR = 1961;
    t.MONTH = 1;
    t.IDAY_MON = 10;
    t.IDAY_YEAR = 10;
    t.UT = 13.5f;
    st.point.GEOMAG_COORDS.GLATI = 50.0f;
    st.point.GEOMAG_COORDS.GLONG = 20.0f;
    peak.foF2 = 8.0f;
    // Matches foF2 = 8 through NMF2 = 1.24e10 * foF2^2, the relation that must still hold after
    // the correction.
    peak.NMF2 = 1.24e10f * 64.0f;
    // Neither the quiet 1 nor a likely factor, so the tests see whether STORM_MODEL wrote it.
    peak.STORMCORR = 0.0f;
  }
};

TEST_F(StormModel, AppliesTheFactorToFoF2) {
  write_ap(800, [](int, int) { return 50; });  // r = 885
  float cglat = 0.0f, expected = 0.0f;
  int32_t hour = 13;
  // The same place, day and whole hour (13.5 UT gives 13) as in SetUp, with kind 1 for geographic
  // coordinates, so the factors can be compared exactly.
  STORM(constant_ap(50), 50.0f, 20.0f, 1, cglat, hour, 10, expected);
  // With a factor near 1 the test would pass even if no correction were applied.
  ASSERT_GT(std::fabs(expected - 1.0f), 0.01f);
  STORM_MODEL(ctx, 2);
  EXPECT_EQ(peak.STORMCORR, expected);
  EXPECT_FLOAT_EQ(peak.foF2, 8.0f * expected);
  EXPECT_FLOAT_EQ(peak.NMF2, 1.24e10f * peak.foF2 * peak.foF2);
}

TEST_F(StormModel, NoCorrectionWhenNotIncludedOrNotServed) {
  write_ap(800, [](int, int) { return 50; });
  struct Case {
    const char* what;
    int32_t choice, year;
  };
  // The first case keeps a year the file does serve, so only the choice 1 switches the correction
  // off. The 800 records end in March 1962, well before 1990.
  const Case cases[] = {
      {"not included", 1, 1961}, {"before the file", 2, 1959}, {"after the file", 2, 1990}};
  for (const Case& c : cases) {
    st.point.TIME_SEASON.IYEAR = c.year;
    peak.foF2 = 8.0f;
    peak.STORMCORR = 0.0f;
    STORM_MODEL(ctx, c.choice);
    EXPECT_EQ(peak.STORMCORR, 1.0f) << c.what;
    EXPECT_EQ(peak.foF2, 8.0f) << c.what;
  }
}

TEST_F(StormModel, ApValuesOutsideTheirRangeAreNotUsed) {
  write_ap(800, [](int, int) { return 999; });
  const MessageLines told;
  // The rejected ap values give the quiet factor 1, not a factor computed from 999, and the user
  // is told once.
  STORM_MODEL(ctx, 2);
  EXPECT_EQ(peak.STORMCORR, 1.0f);
  EXPECT_EQ(peak.foF2, 8.0f);
  EXPECT_EQ(told.lines.size(), 1u);
}

TEST_F(StormModel, MissingFileLeavesFoF2Quiet) {
  // No file was written to the fresh directory, so this takes the path of the -1 values.
  STORM_MODEL(ctx, 2);
  EXPECT_EQ(peak.STORMCORR, 1.0f);
  EXPECT_EQ(peak.foF2, 8.0f);
}

}  // namespace
}  // namespace qor
