// The delivered coefficient files read through the model's own map routines:
// the F2 peak height of the published M(3000)F2 maps, every month, and its
// rise over the dip equator by day.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/files/coefficient_files.h"
#include "model/peaks/fof2_maps.h"
#include "model/geometry/geomag.h"
#include "model/peaks/layer_params.h"
#include "model/point_pipeline.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

using Family = CoeffFamily;

// One grid point of a map evaluation in the model's blocks: month (day 15,
// so that ttt = 0 gives the month's own map), UT, location and indices.
struct MapPoint {
  int month;
  float ut, lat, lon, index;  // index: IG for foF2 and R for M(3000)F2 alike
};

void set_point(ModelContext ctx, const MapPoint& p) {
  ctx.point.TIME_SEASON.MONTH = p.month;
  ctx.point.TIME_SEASON.IDAY_MON = 15;
  ctx.point.TIME_SEASON.ttt = 0.0f;
  ctx.point.TIME_SEASON.UT = p.ut;
  float glat = p.lat, glon = p.lon, mlat = 0.0f, mlon = 0.0f;
  CAL_GEOMAG(ctx.fixed.MODEL_CONSTANTS, ctx.point.GEOMAG_COORDS, 0, glat, glon, mlat, mlon);
  ctx.point.GEOMAG_COORDS.GLATI = p.lat;
  ctx.point.GEOMAG_COORDS.GLONG = p.lon;
  for (int i = 1; i <= 2; ++i) {
    ctx.point.SOLAR_INDEX.ARIG(i) = p.index;
    ctx.point.SOLAR_INDEX.RZAR(i) = p.index;
  }
  ctx.point.SOLAR_INDEX.RSSN = p.index;
}

float fof2(ModelContext ctx, Family fam, const MapPoint& p) {
  set_point(ctx, p);
  Array1<int32_t, 12> opt{};
  opt(1) = fam == Family::CCIR ? 2 : 1;
  float f = 0.0f;
  GET_FOF2(ctx, opt, f);
  return f;
}

float hmf2(ModelContext ctx, const MapPoint& p, float foE, float foF2) {
  set_point(ctx, p);
  float h = 0.0f;
  GET_HMF2(ctx, foE, foF2, h);
  return h;
}

// foE (MHz) of the model's E-layer formula at the point, with the zenith
// angles of the 15th of the month.
float model_foE(const ModelConstants& consts, int month, float lat, float lon, float ut, float r) {
  static const int kMidMonthDay[12] = {15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};
  const double dec = 23.44 * std::sin(2.0 * M_PI * (kMidMonthDay[month - 1] - 80) / 365.25) * M_PI / 180.0;
  const double la = lat * M_PI / 180.0, lt = std::fmod(ut + lon / 15.0 + 24.0, 24.0);
  const double c = std::sin(la) * std::sin(dec) + std::cos(la) * std::cos(dec) * std::cos((lt - 12.0) * M_PI / 12.0);
  const double cn = std::sin(la) * std::sin(dec) + std::cos(la) * std::cos(dec);
  float chi = static_cast<float>(std::acos(c) * 180.0 / M_PI), chin = static_cast<float>(std::acos(cn) * 180.0 / M_PI);
  const float cov = solar_activity_level(r);
  return FOEEDI(consts, cov, chi, chin, std::fabs(lat));
}

float local_noon_ut(float lon) { return std::fmod(12.0f - lon / 15.0f + 48.0f, 24.0f); }

class DeliveredMaps : public test::ModelTest {
 protected:
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    st.run.MODEL_OPTIONS.FOF2_USER = 9999.0f;
    st.run.MODEL_OPTIONS.HMF2_USER = 9999.0f;
    ASSERT_EQ(chdir(QOR_DATA_DIR), 0);
  }
  void TearDown() override { ASSERT_EQ(chdir(cwd_.c_str()), 0); }
  std::string cwd_ = current_dir();
};

// hmF2 from the published M(3000)F2 maps, every month, within 195 to 460 km
// where foF2/foE is 2 or more (the published maps give 201 to 454 km there).
// Where the ratio nears 1 the model's hmF2 formula falls steeply (at
// sunspot number 0 in July, 50 N 150 E, 03:30 UT: foF2 4.04, foE 3.10 MHz,
// hmF2 127 km): below 200 km at some points of April to September and
// December, which this check leaves to DeliveredChain.
TEST_F(DeliveredMaps, PeakHeightWithinRange) {
  for (int month = 1; month <= 12; ++month) {
    float lo = 1e9f, hi = -1e9f;
    int low_ratio = 0;
    for (float r : {0.0f, 100.0f})
      for (float lat = -70.0f; lat <= 70.0f; lat += 20.0f)
        for (float lon = 15.0f; lon < 360.0f; lon += 45.0f)
          for (float ut = 0.5f; ut < 24.0f; ut += 3.0f) {
            const MapPoint p{month, ut, lat, lon, r};
            const float foF2 = fof2(ctx, Family::CCIR, p);
            const float foE = model_foE(st.fixed.MODEL_CONSTANTS, month, lat, lon, ut, r);
            const float h = hmf2(ctx, p, foE, foF2);
            if (foF2 / foE < 2.0f) {
              ++low_ratio;
              continue;
            }
            lo = std::min(lo, h);
            hi = std::max(hi, h);
          }
    EXPECT_GT(lo, 195.0f) << "month " << month;
    EXPECT_LT(hi, 460.0f) << "month " << month;
    EXPECT_LT(low_ratio, 2 * 8 * 8 * 8 / 5) << "month " << month;  // most points are checked
  }
}

// By day the F2 peak of the published maps stands high over the dip
// equator: around noon about 335 to 375 km at sunspot number 0 and 415 to
// 455 km at 100, above the peak at 45 degrees of modified dip by 70 km or
// more at 0 and by 100 km or more at 100.
TEST_F(DeliveredMaps, EquatorialPeakStandsHighByDay) {
  const struct {
    float r, lo, hi, above_mid;  // km
  } levels[] = {{0.0f, 325.0f, 385.0f, 60.0f}, {100.0f, 405.0f, 465.0f, 90.0f}};
  for (const auto& level : levels)
    for (float lon : {0.0f, 80.0f, 285.0f})
      for (int month : {3, 6, 9, 12}) {
        SCOPED_TRACE(::testing::Message() << "R " << level.r << " lon " << lon << " month " << month);
        const float ut = local_noon_ut(lon);
        auto peak = [&](float lat) {
          const MapPoint p{month, ut, lat, lon, level.r};
          const float foF2 = fof2(ctx, Family::CCIR, p);
          return hmf2(ctx, p, model_foE(st.fixed.MODEL_CONSTANTS, month, lat, lon, ut, level.r), foF2);
        };
        // The dip equator and the latitude of modip 45 on the meridian.
        float equator = 0.0f, mid = 0.0f, best_eq = 1e9f, best_mid = 1e9f;
        for (float lat = -30.0f; lat <= 60.0f; lat += 0.5f) {
          set_point(ctx, {month, ut, lat, lon, level.r});
          const float mu = st.point.GEOMAG_COORDS.MODIP;
          if (std::fabs(mu) < best_eq) best_eq = std::fabs(mu), equator = lat;
          if (std::fabs(mu - 45.0f) < best_mid) best_mid = std::fabs(mu - 45.0f), mid = lat;
        }
        const float h_eq = peak(equator), h_mid = peak(mid);
        EXPECT_GE(h_eq, level.lo);
        EXPECT_LE(h_eq, level.hi);
        EXPECT_GT(h_eq, h_mid + level.above_mid) << "modip 45 at lat " << mid << ": " << h_mid;
      }
}

}  // namespace
}  // namespace qor
