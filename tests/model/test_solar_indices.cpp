// Solar indices from the index file: reading, prediction and the pipeline step.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/files/solar_indices.h"
#include "model/stop.h"
#include "platform/io/units.h"
#include "scratch_dir.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

using testing_support::ScratchDir;

constexpr float kBlank = -1.0e30f;  // a month field of six blanks

// One data line: year 1-4, cycle-start month 6-7, months 8-79 (F6.1),
// cycle number 80-83.
std::string data_line(int year, int start_month, const std::vector<float>& months, int cycle) {
  char buf[128];
  std::string s;
  std::snprintf(buf, sizeof buf, "%4d ", year);
  s += buf;
  if (start_month > 0) {
    std::snprintf(buf, sizeof buf, "%2d", start_month);
    s += buf;
  } else {
    s += "  ";
  }
  for (int m = 0; m < 12; ++m) {
    const float v = m < static_cast<int>(months.size()) ? months[m] : kBlank;
    if (v == kBlank) {
      s += "      ";
    } else {
      std::snprintf(buf, sizeof buf, "%6.1f", static_cast<double>(v));
      s += buf;
    }
  }
  std::snprintf(buf, sizeof buf, "%4d", cycle);
  return s + buf + "\n";
}

// A synthetic section: cycles of 11 years starting in start_month; the
// value of cycle k at month offset p from its start is value(k, p), rounded
// to one decimal as the file holds it. Data run from first_year to the
// month (last_year, last_month).
struct Section {
  int first_year = 1750, first_cycle_year = 1750, start_month = 1, cycles = 12;
  int last_year = 1873, last_month = 6;
  float scale = 1.0f, offset = 0.0f;

  double raw(int k, int p) const {
    const double amp = 50.0 + 7.0 * k + (k * 13) % 5;
    return offset + scale * (10.0 + amp * std::sin(M_PI * p / 132.0) + 6.0 * ((k * 7 + p) % 3));
  }
  // The value as the file holds it.
  double value(int k, int p) const { return std::round(raw(k, p) * 10.0) / 10.0; }
  // Cycle (1-based) and offset of a calendar month; cycle 0 before the first.
  void locate(int year, int month, int& k, int& p) const {
    const int t = (year - first_cycle_year) * 12 + (month - start_month);
    k = t < 0 ? 0 : t / 132 + 1;
    p = t < 0 ? 0 : t % 132;
  }
  std::string text(const char* title) const {
    std::string s = std::string(title) + "\nColumns: year, cycle start, twelve months, cycle\n";
    for (int year = first_year; year <= last_year; ++year) {
      std::vector<float> months;
      int k = 0, p = 0;
      for (int m = 1; m <= 12 && (year < last_year || m <= last_month); ++m) {
        locate(year, m, k, p);
        months.push_back(static_cast<float>(value(k, p)));
      }
      int start = 0, kc = 0, pc = 0;
      locate(year, start_month, kc, pc);
      if (year >= first_cycle_year && (year - first_cycle_year) % 11 == 0 && kc <= cycles) start = start_month;
      locate(year, 1, k, p);
      s += data_line(year, start, months, start ? kc : std::max(k, 1));
    }
    return s;
  }
};

// Captures what the routines write to the message window (unit 0).
struct MessageWindow : UnitBackend {
  std::vector<std::string> lines;
  IoStatus write_line(std::string_view line) override {
    lines.emplace_back(line);
    return IoStatus::done();
  }
};

class SolarIndices : public test::ModelTest {
 protected:
  TimeSeason& ts = st.point.TIME_SEASON;
  SolarIndex& solar = st.point.SOLAR_INDEX;
  void SetUp() override {
    window = std::make_shared<MessageWindow>();
    register_unit_backend(0, window);
    solar.SSN_STATUS = "";
  }
  void TearDown() override {
    unregister_unit_backend(0);
    close_unit(INDEX_UNIT);
  }
  static void write_file(const Section& ig, const Section& ssn) {
    ScratchDir::write(INDEX_FILE, ig.text("IG index") + ssn.text("Sunspot number"));
  }
  void set_date(int year, int month, int day, int doy, float ttt) {
    ts.IYEAR = year;
    ts.MONTH = month;
    ts.IDAY_MON = day;
    ts.IDAY_YEAR = doy;
    ts.ttt = ttt;
  }
  int32_t activity() {
    solar.SSN_STATUS = "";  // force a new computation
    int32_t ierr = -1;
    GET_SOLAR_ACTIVITY(ts, solar, st.caches.index_data, st.caches.activity_memo, ierr);
    return ierr;
  }

  // GET_SOLAR_ACTIVITY; true when the model stopped, its text kept in `stop_texts`.
  bool activity_stops() {
    try {
      activity();
    } catch (const ProgramStop& s) {
      stop_texts.push_back(s.request.text);
      return true;
    }
    return false;
  }

  ScratchDir dir;
  std::shared_ptr<MessageWindow> window;
  std::vector<std::string> stop_texts;
};

// Least squares of y on x (double precision, textbook form) and the
// one-sided 95 % prediction half-width at x0 with t = 1.812.
struct Regression {
  double prediction, half_width, slope, slope_error;
};
Regression regress(const std::vector<double>& x, const std::vector<double>& y, double x0) {
  const double m = static_cast<double>(x.size());
  double xm = 0, ym = 0;
  for (size_t i = 0; i < x.size(); ++i) xm += x[i] / m, ym += y[i] / m;
  double sxx = 0, sxy = 0;
  for (size_t i = 0; i < x.size(); ++i) sxx += (x[i] - xm) * (x[i] - xm), sxy += (x[i] - xm) * (y[i] - ym);
  const double b = sxy / sxx;
  double ssr = 0;
  for (size_t i = 0; i < x.size(); ++i) ssr += std::pow(y[i] - ym - b * (x[i] - xm), 2);
  const double s = std::sqrt(ssr / (m - 2));
  return {ym + b * (x0 - xm), 1.812 * s * std::sqrt(1 + 1 / m + (x0 - xm) * (x0 - xm) / sxx), b,
          1.812 * s / std::sqrt(sxx)};
}

// The regression the prediction walk makes for offset `to` of cycle 12 from
// its last observed offset `from`: over cycles 8 to 11, the values at
// `from` against those at `to`, taken at cycle 12's value at `from`.
Regression cycle_regression(const Section& s, int from, int to) {
  std::vector<double> x, y;
  for (int k = 8; k <= 11; ++k) {
    x.push_back(s.value(k, from));
    y.push_back(s.value(k, to));
  }
  return regress(x, y, s.value(12, from));
}

TEST_F(SolarIndices, PredIndexRegression) {
  const float x[] = {0, 0, 0, 0, 0, 0, 0, 10.0f, 20.0f, 35.0f, 50.0f, 41.0f};
  const float y[] = {0, 0, 0, 0, 0, 0, 0, 13.0f, 24.5f, 39.0f, 57.0f, 44.0f};
  Array1<float, 5> r{};
  r(3) = 30.0f;
  PRED_INDEX(x, y, 0, 12, r);  // points 8 .. 12
  const Regression e = regress({10, 20, 35, 50, 41}, {13, 24.5, 39, 57, 44}, 30.0);
  EXPECT_NEAR(r(1), (13 + 24.5 + 39 + 57 + 44) / 5.0, 1e-4);
  EXPECT_NEAR(r(2), e.slope, 1e-4);
  EXPECT_NEAR(r(3), e.prediction, 1e-3);
  EXPECT_NEAR(r(4), e.half_width, 1e-3);
  EXPECT_NEAR(r(5), e.slope_error, 1e-4);
  // skip s uses the points s .. n.
  Array1<float, 5> r2{};
  r2(3) = 30.0f;
  PRED_INDEX(x + 7, y + 7, 1, 5, r2);
  EXPECT_NEAR(r2(3), e.prediction, 1e-3);
}

TEST_F(SolarIndices, ReadssnReadsTheSections) {
  Section ig, ssn;
  ssn.scale = 1.5f;
  write_file(ig, ssn);
  int32_t n = 0, first = 0, years = 0, ierr = -1;
  Array1<int32_t, MAX_CYCLES> starts{};
  static IndexTable table;
  table.fill(MISSING_INDEX);
  READSSN(st.caches.index_data.sections[0], 1, n, starts, first, years, table, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(first, 1750);
  EXPECT_EQ(years, 1873 - 1750 + 1);
  EXPECT_EQ(starts(1), 1);
  EXPECT_EQ(starts(12), (1871 - 1750) * 12 + 1);
  EXPECT_FLOAT_EQ(table(3, 1), static_cast<float>(ig.value(1, 2)));
  EXPECT_FLOAT_EQ(table(6, 124), static_cast<float>(ig.value(12, 29)));
  EXPECT_EQ(table(7, 124), MISSING_INDEX);  // after the last value
  table.fill(MISSING_INDEX);
  READSSN(st.caches.index_data.sections[1], 2, n, starts, first, years, table, ierr);
  EXPECT_EQ(n, 12);
  EXPECT_FLOAT_EQ(table(3, 1), static_cast<float>(ssn.value(1, 2)));
  EXPECT_FALSE(unit_connected(INDEX_UNIT));  // kind 2 closes the file
}

// Both sections as READSSN leaves them, over outputs that start as `fill`
// (so that what it writes and what it leaves show apart), with the memos
// of `index_data`.
struct BothSections {
  int32_t n[2] = {}, first[2] = {}, years[2] = {}, ierr[2] = {};
  Array1<int32_t, MAX_CYCLES> starts[2];
  std::unique_ptr<IndexTable> table[2] = {std::make_unique<IndexTable>(), std::make_unique<IndexTable>()};

  BothSections(IndexData& index_data, float fill) {
    for (int k = 0; k < 2; ++k) {
      table[k]->fill(fill);
      for (int32_t& c : starts[k]) c = -7;
      READSSN(index_data.sections[k], k + 1, n[k], starts[k], first[k], years[k], *table[k], ierr[k]);
    }
  }
  bool operator==(const BothSections& o) const {
    for (int k = 0; k < 2; ++k)
      if (n[k] != o.n[k] || first[k] != o.first[k] || years[k] != o.years[k] || ierr[k] != o.ierr[k] ||
          std::memcmp(&starts[k], &o.starts[k], sizeof starts[k]) != 0 ||
          std::memcmp(table[k].get(), o.table[k].get(), sizeof(IndexTable)) != 0)
        return false;
    return true;
  }
};

// A section whose lines are those of the last read is not parsed again;
// whatever changed, a second read gives what a first read of the file
// gives.
TEST_F(SolarIndices, ASectionReadAgainIsWhatTheFileNowHolds) {
  Section ig, ssn, ssn_longer, ssn_shorter;
  ssn.scale = ssn_longer.scale = ssn_shorter.scale = 1.5f;
  ssn.last_month = ssn_longer.last_month = ssn_shorter.last_month = 12;  // the section runs to the end of the file
  ssn_longer.last_year = 1874;
  ssn_shorter.last_year = 1872;
  const std::string base = ig.text("IG index") + ssn.text("Sunspot number");
  auto month_changed = [&base](int section) {
    std::string t = base;
    std::size_t at = t.find("\n1800 ");
    if (section == 2) at = t.find("\n1800 ", at + 1);
    t.replace(at + 1 + 7, 6, " 123.4");  // its January
    return t;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"the same file", base},
      {"an IG month changed", month_changed(1)},
      {"a sunspot month changed", month_changed(2)},
      {"a year more at the end", ig.text("IG index") + ssn_longer.text("Sunspot number")},
      {"the last year gone", ig.text("IG index") + ssn_shorter.text("Sunspot number")},
      {"the IG section only", ig.text("IG index")},
      {"an empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir::write(INDEX_FILE, base);
    const BothSections before(st.caches.index_data, 7.0f);  // the memory of the base file
    ScratchDir::write(INDEX_FILE, c.text);
    const BothSections again(st.caches.index_data, 7.0f);
    for (SectionMemo& m : st.caches.index_data.sections) m.valid = false;
    const BothSections afresh(st.caches.index_data, 7.0f);
    EXPECT_TRUE(again == afresh);
    EXPECT_EQ(again == before, c.text == base);
  }
}

TEST_F(SolarIndices, ObservedMonthsGiveObservedStatus) {
  Section ig, ssn;
  ssn.scale = 1.5f;
  write_file(ig, ssn);
  // 15 March 1800: from the middle on, neighbour April; ttt 0 gives the month's value.
  set_date(1800, 3, 15, 74, 0.0f);
  EXPECT_EQ(activity(), 0);
  int k, p;
  ig.locate(1800, 3, k, p);
  EXPECT_FLOAT_EQ(solar.ARIG(1), static_cast<float>(ig.value(k, p)));
  EXPECT_FLOAT_EQ(solar.ARIG(2), static_cast<float>(ig.value(k, p + 1)));
  EXPECT_FLOAT_EQ(solar.ARIG(3), solar.ARIG(1));
  EXPECT_FLOAT_EQ(solar.RZAR(1), static_cast<float>(ssn.value(k, p)));
  EXPECT_EQ(solar.IG_PRED_ERR, 0.0f);
  EXPECT_EQ(solar.SSN_PRED_ERR, 0.0f);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.OBSERVED);
  EXPECT_EQ(solar.SSN_STATUS, INDEX_STATUS.OBSERVED);
  // Before the middle: neighbour February, ttt the weight of March.
  set_date(1800, 3, 5, 64, 0.75f);
  EXPECT_EQ(activity(), 0);
  const float march = static_cast<float>(ig.value(k, p)), feb = static_cast<float>(ig.value(k, p - 1));
  EXPECT_FLOAT_EQ(solar.ARIG(2), feb);
  EXPECT_FLOAT_EQ(solar.ARIG(3), (march - feb) * 0.75f + feb);
}

TEST_F(SolarIndices, MonthsAfterTheLastValueArePredicted) {
  Section ig, ssn;
  ssn.scale = 1.5f;
  write_file(ig, ssn);
  set_date(1873, 9, 20, 263, 0.2f);
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.PREDICTED);
  EXPECT_EQ(solar.SSN_STATUS, INDEX_STATUS.PREDICTED);
  // Last observed: June 1873, offset 29 in cycle 12; September is offset 32,
  // October 33. Regression over cycles 8 .. 11 of the same offsets.
  for (const Section* s : {&ig, &ssn}) {
    const Array1<float, 3>& v = s == &ig ? solar.ARIG : solar.RZAR;
    const float err = s == &ig ? solar.IG_PRED_ERR : solar.SSN_PRED_ERR;
    const Regression sep = cycle_regression(*s, 29, 32);
    const Regression oct = cycle_regression(*s, 29, 33);
    EXPECT_NEAR(v(1), sep.prediction, 2e-3 * std::fabs(sep.prediction));
    EXPECT_NEAR(v(2), oct.prediction, 2e-3 * std::fabs(oct.prediction));
    EXPECT_NEAR(v(3), v(1) + (v(2) - v(1)) * 0.2f, 1e-3);
    // Single-precision sums lose a little of the residual spread.
    EXPECT_NEAR(err, sep.half_width, 1e-2 * sep.half_width);
    EXPECT_GT(err, 0.0f);
  }
}

TEST_F(SolarIndices, NegativeIgValuesAreObservedAlsoInThePredictionWalk) {
  // IG lowered by 30: the first months of every cycle are negative, as IG
  // is at a deep solar minimum. They are values, not missing months. The IG
  // data end in April 1871, offset 3 of cycle 12, still negative.
  Section ig, ssn;
  ig.offset = -30.0f;
  ig.last_year = 1871;
  ig.last_month = 4;
  write_file(ig, ssn);
  ASSERT_LT(ig.value(12, 3), 0.0);
  set_date(1871, 2, 15, 46, 0.0f);  // offset 1
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.OBSERVED);
  EXPECT_FLOAT_EQ(solar.ARIG(1), static_cast<float>(ig.value(12, 1)));
  // July 1871 (offset 6) is predicted from the negative April value.
  set_date(1871, 7, 20, 201, 0.0f);
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.PREDICTED);
  const Regression e = cycle_regression(ig, 3, 6);
  EXPECT_NEAR(solar.ARIG(1), e.prediction, 2e-3 * std::fabs(e.prediction) + 1e-3);
}

TEST_F(SolarIndices, CycleStartLineWithoutValuesKeepsTheFollowingYearsInPlace) {
  std::vector<float> full(12, 50.0f), later(12, 70.0f);
  ScratchDir::write(INDEX_FILE, "IG index\n" + data_line(1990, 1, full, 21) + data_line(1991, 5, {}, 22) +
                                    data_line(1992, 0, later, 22));
  int32_t n = 0, first = 0, years = 0, ierr = -1;
  Array1<int32_t, MAX_CYCLES> starts{};
  static IndexTable table;
  table.fill(MISSING_INDEX);
  READSSN(st.caches.index_data.sections[0], 1, n, starts, first, years, table, ierr);
  EXPECT_EQ(n, 22);
  EXPECT_EQ(starts(22), 12 + 5);
  EXPECT_EQ(years, 3);
  EXPECT_EQ(table(1, 2), MISSING_INDEX);  // 1991 has no values
  EXPECT_EQ(table(1, 3), 70.0f);          // 1992 in its own row
  close_unit(INDEX_UNIT);
}

TEST_F(SolarIndices, CycleStartingInDecemberIsWalkedFromThatDecember) {
  Section ig;
  ig.start_month = 12;
  ig.first_cycle_year = 1750;
  ig.last_year = 1871;
  ig.last_month = 12;  // cycle 12 begins December 1871; only that month observed
  write_file(ig, ig);
  set_date(1872, 2, 20, 51, 0.0f);
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.PREDICTED);
  const Regression e = cycle_regression(ig, 0, 2);
  EXPECT_NEAR(solar.ARIG(1), e.prediction, 2e-3 * std::fabs(e.prediction));
  // The walk ends with December of the twelfth year after the start.
  set_date(1883, 12, 20, 354, 0.0f);
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.PREDICTED);
  // Its neighbour, January 1884, lies past the walk: the month's value
  // stands for both, never the missing marker.
  EXPECT_EQ(solar.ARIG(2), solar.ARIG(1));
  EXPECT_EQ(solar.ARIG(3), solar.ARIG(1));
  set_date(1884, 2, 20, 51, 0.0f);
  EXPECT_EQ(activity(), 2);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.FAILED);
  EXPECT_EQ(solar.SSN_STATUS, INDEX_STATUS.FAILED);
}

TEST_F(SolarIndices, OneFailedIndexIsDerivedFromTheOther) {
  // IG from 1761 (cycle 2 on), sunspot numbers from 1750.
  Section ig, ssn;
  ig.first_year = 1761;
  ssn.scale = 1.5f;
  write_file(ig, ssn);
  set_date(1755, 6, 15, 166, 0.0f);
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.SSN_STATUS, INDEX_STATUS.OBSERVED);
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.OBSERVED);  // taken from the sunspot status
  for (int i = 1; i <= 3; ++i) {
    const float r = solar.RZAR(i);
    EXPECT_FLOAT_EQ(solar.ARIG(i), -12.349154f + (1.4683266f - 0.0026769089f * r) * r);
  }
}

TEST_F(SolarIndices, SunspotNumberFromIgWhenItsSectionIsEmpty) {
  // The file ends after the IG section, whose values are all -12.3.
  Section ig;
  ig.offset = -12.3f;
  ig.scale = 0.0f;
  ScratchDir::write(INDEX_FILE, ig.text("IG index"));
  set_date(1800, 3, 15, 74, 0.0f);
  EXPECT_EQ(activity(), 0);
  EXPECT_EQ(solar.SSN_STATUS, INDEX_STATUS.OBSERVED);
  EXPECT_FLOAT_EQ(solar.ARIG(1), -12.3f);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(solar.RZAR(i), 0.0f);  // negative formula value -> 0
}

TEST_F(SolarIndices, MissingFileGivesCodeOneEveryTime) {
  set_date(1999, 10, 15, 288, 0.0f);
  EXPECT_EQ(activity(), 1);
  solar.SSN_STATUS = "OBSERVED  ";  // remembered with the date
  int32_t ierr = -1;
  GET_SOLAR_ACTIVITY(ts, solar, st.caches.index_data, st.caches.activity_memo, ierr);
  EXPECT_EQ(ierr, 1);
}

// A file without a single year in either section is no index file: code 1
// (message 503, install the file or type the indices), not 2 (the date out
// of range), which a file with data gives for a date it does not cover.
TEST_F(SolarIndices, AFileWithoutDataIsAMissingFile) {
  const Section ig, ssn;
  const struct {
    const char* what;
    void (*make)(const Section&, const Section&);
    int32_t code;
  } cases[] = {
      {"no file", [](const Section&, const Section&) {}, 1},
      {"empty", [](const Section&, const Section&) { ScratchDir::write(INDEX_FILE, ""); }, 1},
      {"text of another kind",
       [](const Section&, const Section&) { ScratchDir::write(INDEX_FILE, "Station list\nnone here\n\n  (end)\n"); }, 1},
      {"headers of both sections only",
       [](const Section&, const Section&) { ScratchDir::write(INDEX_FILE, "IG index\n\nSunspot number\n"); }, 1},
      {"a directory", [](const Section&, const Section&) { std::filesystem::create_directory(INDEX_FILE); }, 1},
      {"a FIFO", [](const Section&, const Section&) { ASSERT_EQ(::mkfifo(INDEX_FILE, 0600), 0); }, 1},
      {"data, not for the date", [](const Section& i, const Section& r) { write_file(i, r); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(INDEX_FILE);
    c.make(ig, ssn);
    set_date(1700, 10, 15, 288, 0.0f);  // before both sections of the file with data
    EXPECT_EQ(activity(), c.code);
    EXPECT_TRUE(stop_texts.empty());
  }
}

TEST_F(SolarIndices, SameDateRestoresTheRememberedResult) {
  Section ig, ssn;
  write_file(ig, ssn);
  set_date(1800, 3, 15, 74, 0.0f);
  ASSERT_EQ(activity(), 0);
  const float r3 = solar.RZAR(3);
  // Typed-in values of a run in between do not survive a lookup of the same date.
  solar.RZAR = {{120.0f, 120.0f, 120.0f}};
  solar.SSN_STATUS = "USER-INPUT";
  ScratchDir::remove(INDEX_FILE);  // no file needed
  int32_t ierr = -1;
  GET_SOLAR_ACTIVITY(ts, solar, st.caches.index_data, st.caches.activity_memo, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(solar.RZAR(3), r3);
  EXPECT_EQ(solar.SSN_STATUS, INDEX_STATUS.OBSERVED);
}

TEST_F(SolarIndices, StructuralFaultsStopWithTheirTexts) {
  const std::string head = "IG index\n";
  std::vector<float> full(12, 50.0f);
  struct Case {
    std::string file, window, stop;
  };
  std::string bad_month = data_line(1990, 1, full, 22);
  bad_month.replace(7 + 6 * 2, 6, "  4x.1");
  std::string bad_cycle = data_line(1990, 1, full, 22);
  bad_cycle.replace(79, 4, " 2?2");
  const Case cases[] = {
      {head + data_line(1990, 0, full, 22) + data_line(1992, 0, full, 22), " iyearpre,iyear= 1990 1992",
       "File \"SUNSPT.ASC\" constructed wrong. Data missing."},
      {head + data_line(1990, 1, full, 21) + data_line(1991, 0, full, 21) + data_line(1992, 5, full, 23),
       " icycle,ncycles=   23   22", "File \"SUNSPT.ASC\" constructed wrong. Cycles do not match."},
      {head + bad_month, "", "File \"IG_SSN.ASC\" constructed wrong. Month 3 unreadable in the line of year 1990."},
      {head + bad_cycle, "",
       "File \"IG_SSN.ASC\" constructed wrong. Cycle number unreadable in the line: " + bad_cycle.substr(0, 83)},
      // A first cycle number beyond the cycle-start table, without any cycle start.
      {head + "2010      1.1   2.9   5.3   7.7   9.8  10.9  11.4  12.4  15.4  20.3  24.7  27.7  40\n" +
           "2011     30.5  33.7  38.2                                                        40\n",
       " icycle,ncycles=   40    0", "File \"SUNSPT.ASC\" constructed wrong. Cycles do not match."},
      // A negative cycle number on a cycle-start line.
      {head + data_line(1990, 1, full, -5) + data_line(1991, 0, full, -5), " icycle,ncycles=   -5    0",
       "File \"SUNSPT.ASC\" constructed wrong. Cycles do not match."},
  };
  for (const Case& c : cases) {
    window->lines.clear();
    stop_texts.clear();
    ScratchDir::write(INDEX_FILE, c.file);
    set_date(1991, 3, 15, 74, 0.0f);
    EXPECT_TRUE(activity_stops()) << c.stop;
    ASSERT_EQ(stop_texts.size(), 1u);
    EXPECT_EQ(stop_texts[0], c.stop);
    if (c.window.empty())
      EXPECT_TRUE(window->lines.empty());
    else
      EXPECT_EQ(window->lines, std::vector<std::string>{c.window});
    EXPECT_FALSE(unit_connected(INDEX_UNIT));
  }
}

TEST_F(SolarIndices, LinesLongerThanTheReaderKeepsCountByTheirFirstColumns) {
  Section ig, ssn;
  ssn.scale = 1.5f;
  write_file(ig, ssn);
  set_date(1800, 3, 5, 64, 0.75f);
  ASSERT_EQ(activity(), 0);
  const Array1<float, 3> ig_short = solar.ARIG, ssn_short = solar.RZAR;

  // The IG line of 1800 followed by 2 MiB of text after its 83 columns.
  std::string ig_text = ig.text("IG index");
  const std::size_t at = ig_text.find("\n1800 ");
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = ig_text.find('\n', at + 1);
  ig_text.insert(end, std::string(2u << 20, 'x'));
  ScratchDir::write(INDEX_FILE, ig_text + ssn.text("Sunspot number"));
  EXPECT_EQ(activity(), 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(solar.ARIG(i), ig_short(i)) << i;
    EXPECT_EQ(solar.RZAR(i), ssn_short(i)) << i;
  }
  EXPECT_EQ(solar.IG_STATUS, INDEX_STATUS.OBSERVED);
  EXPECT_NE(solar.ARIG(1), solar.RZAR(1));  // each section its own values
}

TEST_F(SolarIndices, MoreThanThirtyCyclesStop) {
  std::string file = "IG index\n";
  std::vector<float> full(12, 50.0f);
  for (int c = 1; c <= 31; ++c) file += data_line(1750 + c - 1, 1, full, c);
  ScratchDir::write(INDEX_FILE, file);
  set_date(1760, 3, 15, 74, 0.0f);
  EXPECT_TRUE(activity_stops());
  ASSERT_EQ(stop_texts.size(), 1u);
  EXPECT_NE(stop_texts[0].find("IG_SSN.ASC"), std::string::npos);
}

TEST_F(SolarIndices, TooFewCyclesForARegressionLeaveTheMonthMissing) {
  Section ig;
  ig.cycles = 10;  // cycles 8 and 9 only before the last: no regression
  ig.last_year = 1750 + 9 * 11 + 2;
  write_file(ig, ig);
  set_date(ig.last_year, 9, 20, 263, 0.0f);
  EXPECT_EQ(activity(), 2);
  EXPECT_EQ(solar.ARIG(3), MISSING_INDEX);
}

}  // namespace
}  // namespace qor
