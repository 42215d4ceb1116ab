// Caption lines of a run's output: fixed location and altitude, UT and
// local date and time, solar indices.
#include <gtest/gtest.h>

#include <string>

#include "app/captions.h"
#include "app/default_settings.h"
#include "model/model_state.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"
#include "core/settings.h"
#include "model/markers.h"

namespace qor {
namespace {

// Checks the three caption lines that build_caption_lines() makes from the settings and the model
// state. SetUp() marks every range as not varying and fills in coordinates and solar indices
// directly, so no model run is needed. Each test then changes a few values, builds the lines and
// compares the text, through line() where trailing blanks do not matter.
struct CaptionTest : ::testing::Test {
  void SetUp() override {
    DEFAULT_SETTINGS();
    VariableRanges& r = ranges;
    for (auto* a : {&r.LAT_RANGE, &r.LON_RANGE, &r.UT_RANGE, &r.LT_RANGE, &r.SSN_RANGE, &r.ALT_RANGE})
      (*a)(1) = (*a)(2) = NOT_VARYING;
    GeomagCoords& geo = model.point.GEOMAG_COORDS;
    geo.GLATI = 42.6f;
    geo.GLONG = 288.5f;
    geo.MLATI = 53.2f;
    geo.MLONG = 0.4f;
    SolarIndex& si = solar;
    si.RZAR(1) = 107.8f;
    si.ARIG(1) = 114.8f;
    si.SSN_STATUS = "OBSERVED  ";
  }
  // The test's model state and the blocks of it that the captions read.
  ModelState model;
  // These references bind into model, so model has to be declared before them.
  VariableRanges& ranges = model.run.VARIABLE_RANGES;
  SolarIndex& solar = model.point.SOLAR_INDEX;
  Array1<Text<110>, 3> HEADLINE;
  std::string line(int i) const { return std::string(HEADLINE(i).trimmed()); }
};

TEST_F(CaptionTest, FixedQuantitiesFollowOneAnother) {
  SETTINGS.fixedHEIGHT = 280.0f;
  build_caption_lines(HEADLINE, SETTINGS, model);
  EXPECT_EQ(line(1), "Geo. Latitude:  42.6(Deg)   Geo. Longitude: 288.5(Deg)  Altitude: 280.0(km)");
  EXPECT_EQ(line(2), "UT 17:00  Year:1999  Month:10  Day:15  (288/Year) LT 12:14  Year:1999  Month:10  Day:15  (288/Year)");
  EXPECT_EQ(line(3), "SSN: 107.8    IG: 114.8 (OBSERVED for the month)");
}

TEST_F(CaptionTest, VaryingQuantitiesAndTheTiltAltitude) {
  Settings& s = SETTINGS;
  s.JMAG = 1;
  s.TOPIC_TYPE(1) = 18;
  s.UTHOUR = NOT_GIVEN;  // UT varies, its date is given
  s.LTDATE(1) = 0;
  s.LTHOUR = NOT_GIVEN;
  ranges.LAT_RANGE(1) = -900;
  ranges.LAT_RANGE(2) = 900;
  ranges.SSN_RANGE(1) = 0;
  ranges.SSN_RANGE(2) = 200;
  build_caption_lines(HEADLINE, SETTINGS, model);
  EXPECT_EQ(line(1), "Mag. Longitude:   0.4(Deg)  Altitude: Middle F-layer");
  EXPECT_EQ(line(2), "UT        Year:1999  Month:10  Day:15  (288/Year)");
  EXPECT_EQ(line(3), "");
}

// 6.99 h is 6 h and 59.4 min, shown as 06:59 and not rounded up to 07:00. With UTDATE(1) at zero
// the UT date becomes 42 blanks, so LT still starts at offset 50; view() is used because those
// columns matter.
TEST_F(CaptionTest, HoursAreTruncatedAndPredictionsShowTheirErrors) {
  Settings& s = SETTINGS;
  s.UTHOUR = 6.99f;
  s.LTHOUR = 17.5f;
  s.UTDATE(1) = 0;
  solar.SSN_STATUS = "PREDICTED ";
  solar.SSN_PRED_ERR = 12.3f;
  solar.IG_PRED_ERR = 9.8f;
  build_caption_lines(HEADLINE, SETTINGS, model);
  EXPECT_EQ(HEADLINE(2).view().substr(0, 8), "UT 06:59");
  EXPECT_EQ(HEADLINE(2).view().substr(8, 42), std::string(42, ' '));
  EXPECT_EQ(HEADLINE(2).view().substr(50, 8), "LT 17:30");
  EXPECT_EQ(line(3), "SSN: 107.8+/-12.3    IG: 114.8+/- 9.8 (PREDICTED for the month)");
}

}  // namespace
}  // namespace qor
