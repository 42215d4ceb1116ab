// Geomagnetic coordinates and the main-field model.
#include <gtest/gtest.h>

#include <cmath>

#include "model/geometry/geomag.h"
#include "model/point_pipeline.h"
#include "model/set_const.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

class Geomag : public test::ModelTest {
 protected:
  ModelConstants& consts = st.fixed.MODEL_CONSTANTS;
  GeomagCoords& geo = st.point.GEOMAG_COORDS;
  void SetUp() override { SET_CONST(st.fixed, st.point); }
};

TEST_F(Geomag, GeographicToGeomagneticAndBack) {
  const struct { float glat, glon, mlat, mlon; } cases[] = {
      {0.0f, 0.0f, 3.9135f, 70.167f},
      {42.6f, 288.5f, 53.994f, 357.871f},
  };
  for (const auto& c : cases) {
    float glat = c.glat, glon = c.glon, mlat = 0.0f, mlon = 0.0f;
    GGM(consts, 0, glat, glon, mlat, mlon);
    EXPECT_NEAR(mlat, c.mlat, 1e-3f);
    EXPECT_NEAR(mlon, c.mlon, 1e-3f);
    float blat = 0.0f, blon = 0.0f;
    GGM(consts, 1, blat, blon, mlat, mlon);
    EXPECT_NEAR(blat, c.glat, 1e-3f);
    EXPECT_NEAR(std::remainder(blon - c.glon, 360.0f), 0.0f, 1e-3f);
  }
}

// Great-circle distance between two points, degrees.
double arc_deg(double lat1, double lon1, double lat2, double lon2) {
  const double r = M_PI / 180.0;
  const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                   std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
  return std::acos(std::fmin(1.0, std::fmax(-1.0, c))) / r;
}

TEST_F(Geomag, LongitudesLieIn0To360OverASweep) {
  for (float lat = -89.0f; lat <= 89.0f; lat += 11.0f)
    for (float lon = 0.0f; lon < 360.0f; lon += 7.5f) {
      float glat = lat, glon = lon, mlat = 0.0f, mlon = 0.0f;
      GGM(consts, 0, glat, glon, mlat, mlon);
      EXPECT_GE(mlon, 0.0f);
      EXPECT_LE(mlon, 360.0f);
      float mlat2 = lat, mlon2 = lon, olat = 0.0f, olon = 0.0f;
      GGM(consts, 1, olat, olon, mlat2, mlon2);
      EXPECT_GE(olon, 0.0f);
      EXPECT_LE(olon, 360.0f);
      // The inverse returns the start: within a few thousandths of a degree
      // on the sphere (the longitude alone is ill-conditioned near a pole).
      float blat = 0.0f, blon = 0.0f;
      GGM(consts, 1, blat, blon, mlat, mlon);
      EXPECT_LT(arc_deg(lat, lon, blat, blon), 5e-3) << lat << " " << lon;
    }
}

TEST_F(Geomag, PolesOfTheTargetSystemGiveLongitudeZero) {
  // Next to the geomagnetic north pole (78.6 N, 290.2 E) the sine of the
  // geomagnetic latitude rounds to 1: latitude 90, longitude defined as 0.
  float glat = 78.595f, glon = 290.2f, mlat = 0.0f, mlon = -1.0f;
  GGM(consts, 0, glat, glon, mlat, mlon);
  EXPECT_EQ(mlat, 90.0f);
  EXPECT_EQ(mlon, 0.0f);
  // The geographic north pole seen from geomagnetic coordinates.
  float olat = 0.0f, olon = -1.0f, plat = 78.595f, plon = 180.0f;
  GGM(consts, 1, olat, olon, plat, plon);
  EXPECT_EQ(olat, 90.0f);
  EXPECT_EQ(olon, 0.0f);
  // Just off the pole the longitude is computed and finite.
  glat = 78.6f;
  GGM(consts, 0, glat, glon, mlat, mlon);
  EXPECT_NEAR(mlat, 90.0f, 0.03f);
  EXPECT_TRUE(std::isfinite(mlon));
  EXPECT_GE(mlon, 0.0f);
  EXPECT_LE(mlon, 360.0f);
}

TEST_F(Geomag, FieldValues) {
  const struct { float lat, lon, F, dip, dec, modip; bool full; } cases[] = {
      {42.6f, 288.5f, 0.48991f, 71.531f, -13.832f, 55.502f, true},
      {0.0f, 0.0f, 0.26350f, -22.700f, 0.0f, 0.0f, false},
  };
  for (const auto& c : cases) {
    float X, Y, Z, F, dip, dec, modip;
    FIELDG(consts, c.lat, c.lon, 300.0f, X, Y, Z, F, dip, dec, modip);
    EXPECT_NEAR(F, c.F, 2e-5f);
    EXPECT_NEAR(dip, c.dip, 2e-3f);
    EXPECT_NEAR(std::sqrt(X * X + Y * Y + Z * Z), F, 1e-5f);
    if (c.full) {
      EXPECT_NEAR(dec, c.dec, 2e-3f);
      EXPECT_NEAR(modip, c.modip, 2e-3f);
    }
  }
}

TEST_F(Geomag, CalGeomagFillsTheOtherPairAndTheField) {
  float glat = 42.6f, glon = 288.5f, mlat = 0.0f, mlon = 0.0f;
  CAL_GEOMAG(consts, geo, 0, glat, glon, mlat, mlon);
  const GeomagCoords& C = geo;
  EXPECT_NEAR(mlat, 53.994f, 1e-3f);
  EXPECT_NEAR(C.ABS_MLAT, 53.994f, 1e-3f);
  EXPECT_FLOAT_EQ(C.ABS_GLAT, 42.6f);
  EXPECT_NEAR(C.BET, 0.48991f, 2e-5f);
  EXPECT_NEAR(C.DIP, 71.531f, 2e-3f);
  EXPECT_NEAR(C.MODIP, 55.502f, 2e-3f);
  EXPECT_FLOAT_EQ(C.ABS_MODIP, std::fabs(C.MODIP));
  const double d = C.DIP * M_PI / 180.0;
  EXPECT_NEAR(C.DIP_LAT, std::atan(0.5 * std::tan(d)) * 180.0 / M_PI, 1e-3);
  EXPECT_FLOAT_EQ(C.ABS_DIP_LAT, std::fabs(C.DIP_LAT));

  // JMAG 1: the geomagnetic pair is the input.
  float g2lat = 0.0f, g2lon = 0.0f, m2lat = 53.994f, m2lon = 357.871f;
  CAL_GEOMAG(consts, geo, 1, g2lat, g2lon, m2lat, m2lon);
  EXPECT_NEAR(g2lat, 42.6f, 1e-3f);
  EXPECT_NEAR(g2lon, 288.5f, 1e-2f);
}

TEST_F(Geomag, AbsMlatBelongsToEachPointOfASweep) {
  for (float lat = -80.0f; lat <= 80.0f; lat += 20.0f) {
    float glat = lat, glon = 10.0f, mlat = 0.0f, mlon = 0.0f;
    CAL_GEOMAG(consts, geo, 0, glat, glon, mlat, mlon);
    EXPECT_FLOAT_EQ(geo.ABS_MLAT, std::fabs(mlat)) << lat;
    EXPECT_FLOAT_EQ(geo.ABS_GLAT, std::fabs(lat));
  }
}

TEST_F(Geomag, DipLatitudeAndModifiedDipAtTheEdges) {
  EXPECT_EQ(dip_latitude(consts, 0.0f), 0.0f);
  EXPECT_NEAR(dip_latitude(consts, 90.0f), 90.0f, 1e-4f);
  EXPECT_NEAR(dip_latitude(consts, -90.0f), -90.0f, 1e-4f);
  EXPECT_NEAR(dip_latitude(consts, 45.0f), std::atan(0.5) * 180.0 / M_PI, 1e-4);
  EXPECT_EQ(modified_dip(consts, 0.0f, 10.0f), 0.0f);
  EXPECT_NEAR(modified_dip(consts, 90.0f, 90.0f), 90.0f, 1e-4f);
  EXPECT_TRUE(std::isfinite(modified_dip(consts, 0.0f, 90.0f)));
  const double I = 60.0 * M_PI / 180.0;
  EXPECT_NEAR(modified_dip(consts, 60.0f, 30.0f),
              std::asin(I / std::sqrt(I * I + std::cos(30.0 * M_PI / 180.0))) * 180.0 / M_PI, 1e-4);
}

TEST_F(Geomag, DipLatitudeIsTheSinglePrecisionArctangentOfHalfTheTangent) {
  // The value feeds hmF2 and the temperatures: arctan(0.5 tan I) evaluated
  // in single precision, not an equivalent form that rounds differently.
  const float dtr = consts.DEG_TO_RAD;
  for (float dip : {60.0f, -30.0f, -65.0f, 71.531f, 89.0f, -89.5f}) {
    const float r = dip * dtr;
    EXPECT_EQ(dip_latitude(consts, dip), std::atan(0.5f * std::tan(r)) / dtr) << dip;
  }
}

// The grid point's longitude is made non-negative by whole turns before the
// coordinates are converted, also for a longitude far below -360 degrees.
TEST_F(Geomag, PointLongitudesGetWholeTurnsAdded) {
  const struct { float lon, wrapped; } cases[] = {
      {-725.0f, 355.0f}, {-360.0f, 0.0f}, {-0.5f, 359.5f}, {-1e38f, -1.0f}, {-1e11f, -1.0f}};
  for (int jmag = 0; jmag <= 1; ++jmag) {
    for (const auto& c : cases) {
      geo.GLATI = geo.MLATI = 40.0f;
      geo.GLONG = geo.MLONG = c.lon;
      PointCoords p;
      set_point_location(consts, geo, jmag, p);
      const float lon = jmag == 0 ? p.glon : p.mlon;
      EXPECT_GE(lon, 0.0f) << jmag << " " << c.lon;
      EXPECT_LT(lon, 360.0f) << jmag << " " << c.lon;
      if (c.wrapped >= 0.0f) {
        EXPECT_FLOAT_EQ(lon, c.wrapped) << jmag << " " << c.lon;
      }
    }
  }
}

}  // namespace
}  // namespace qor
