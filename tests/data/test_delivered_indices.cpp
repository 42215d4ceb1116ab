// The delivered index file "IG_SSN.ASC" read through GET_SOLAR_ACTIVITY:
// observed values for a date in every decade, the well-known cycle maxima,
// and the prediction after the last value.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "model/geometry/calendar.h"
#include "model/set_const.h"
#include "model/files/solar_indices.h"
#include "tests/common/model_test.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

struct Indices {
  int32_t ierr;
  float ssn, ig, ssn_err, ig_err;
  std::string ssn_status, ig_status;
};

// The indices of the 15th of a month (ttt = 0: the month's own value).
Indices indices_on(ModelContext ctx, int32_t year, int32_t month) {
  int32_t leap = 0, doy = 0;
  LEAPYEAR(year, leap);
  DATE_DAY(leap, month, 15, doy);
  ctx.point.TIME_SEASON.IYEAR = year;
  ctx.point.TIME_SEASON.MONTH = month;
  ctx.point.TIME_SEASON.IDAY_MON = 15;
  ctx.point.TIME_SEASON.IDAY_YEAR = doy;
  ctx.point.TIME_SEASON.ttt = 0.0f;
  ctx.point.SOLAR_INDEX.SSN_STATUS = INDEX_STATUS.OBSERVED;
  ctx.point.SOLAR_INDEX.IG_STATUS = INDEX_STATUS.OBSERVED;
  Indices r{};
  GET_SOLAR_ACTIVITY(ctx.point.TIME_SEASON, ctx.point.SOLAR_INDEX, ctx.caches.index_data, ctx.caches.activity_memo,
                     r.ierr);
  r.ssn = ctx.point.SOLAR_INDEX.RZAR(3);
  r.ig = ctx.point.SOLAR_INDEX.ARIG(3);
  r.ssn_err = ctx.point.SOLAR_INDEX.SSN_PRED_ERR;
  r.ig_err = ctx.point.SOLAR_INDEX.IG_PRED_ERR;
  r.ssn_status = std::string(ctx.point.SOLAR_INDEX.SSN_STATUS.trimmed());
  r.ig_status = std::string(ctx.point.SOLAR_INDEX.IG_STATUS.trimmed());
  return r;
}

// The month value of a year in section 1 (IG) or 2 (R) of the file, read
// from its columns (8 + 6 (month - 1), six wide); NaN when absent.
float file_value(int section, int year, int month) {
  std::ifstream f(std::string(QOR_DATA_DIR) + "/IG_SSN.ASC");
  std::string line;
  int sec = 0;
  bool in_data = false;
  while (std::getline(f, line)) {
    const bool data = !line.empty() && line[0] >= '0' && line[0] <= '9';
    if (data && !in_data) ++sec;
    in_data = data;
    if (data && sec == section && std::atoi(line.substr(0, 4).c_str()) == year) {
      const std::string field = line.size() >= static_cast<size_t>(7 + 6 * month)
                                    ? line.substr(1 + 6 * month, 6) : std::string();
      return field.find_first_not_of(' ') == std::string::npos ? NAN : std::strtof(field.c_str(), nullptr);
    }
  }
  return NAN;
}

class DeliveredIndices : public test::ModelTest {
 protected:
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    ASSERT_EQ(chdir(QOR_DATA_DIR), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd_.c_str()), 0); }
  std::string cwd_ = current_dir();
};

TEST_F(DeliveredIndices, ObservedInEveryDecade) {
  for (int year = 1900; year <= 2010; year += 10) {
    SCOPED_TRACE(year);
    const Indices r = indices_on(ctx, year, 6);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.ssn_status, "OBSERVED");
    EXPECT_EQ(r.ig_status, "OBSERVED");
    EXPECT_EQ(r.ssn_err, 0.0f);
    EXPECT_FLOAT_EQ(r.ssn, file_value(2, year, 6));
    EXPECT_FLOAT_EQ(r.ig, file_value(1, year, 6));
    // IG follows R12 by the quadratic relation (floored at 0), to the file's 0.1.
    const float ig = std::max(0.0f, -12.349154f + (1.4683266f - 0.0026769089f * r.ssn) * r.ssn);
    EXPECT_NEAR(r.ig, ig, 0.051f);
  }
  const Indices last = indices_on(ctx, 2013, 2);  // the last observed months
  EXPECT_EQ(last.ssn_status, "OBSERVED");
  EXPECT_NEAR(last.ssn, 58.4f, 0.01f);
}

// Smoothed maxima of three well-known cycles, within 3 % of the published
// smoothed values (March 1958 201.3, July 1989 158.5, April 2000 120.8).
TEST_F(DeliveredIndices, CycleMaxima) {
  const struct {
    int year, month;
    float r12;
  } maxima[] = {{1958, 3, 201.3f}, {1989, 7, 158.5f}, {2000, 4, 120.8f}};
  for (const auto& m : maxima) {
    const Indices r = indices_on(ctx, m.year, m.month);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_NEAR(r.ssn, m.r12, 0.03f * m.r12) << m.year;
    EXPECT_GT(r.ig, 100.0f) << m.year;
  }
}

// After the last value (March 2013) the current cycle is predicted, to the
// end of the twelfth year after its start (December 2008): December 2020;
// later dates have no value.
TEST_F(DeliveredIndices, PredictionAfterTheLastValue) {
  const Indices r = indices_on(ctx, 2015, 6);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.ssn_status, "PREDICTED");
  EXPECT_EQ(r.ig_status, "PREDICTED");
  EXPECT_GT(r.ssn_err, 0.0f);
  EXPECT_GT(r.ig_err, 0.0f);
  EXPECT_GT(r.ssn, 5.0f);
  EXPECT_LT(r.ssn, 150.0f);
  EXPECT_GT(r.ig, 0.0f);
  EXPECT_LT(r.ig, 150.0f);

  EXPECT_EQ(indices_on(ctx, 2020, 12).ssn_status, "PREDICTED");
  const Indices late = indices_on(ctx, 2021, 1);
  EXPECT_EQ(late.ierr, 2);
  EXPECT_EQ(late.ssn_status, "FAILED");
}

}  // namespace
}  // namespace qor
