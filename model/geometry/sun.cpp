#include "model/geometry/sun.h"

#include <cmath>

#include "model/geometry/calendar.h"

namespace qor {

namespace {

// Annual angular frequency p (rad/day) and its multiples 2p, 3p, 4p, 6p.
constexpr float kP[5] = {0.017203534f, 0.034407068f, 0.0516106f, 0.068814136f, 0.1032212f};

float clamp_unit(float v) {
  if (v > 1.0f) return 1.0f;
  if (v < -1.0f) return -1.0f;
  return v;
}

}  // namespace

void SOCO(const ModelConstants& MODEL_CONSTANTS, int32_t doy, float lt, float lat, float lon, float& decl, float& zenith, float& sunrise,
          float& sunset) {
  const float dtr = MODEL_CONSTANTS.DEG_TO_RAD;
  const float htr = MODEL_CONSTANTS.HOUR_TO_RAD;

  const float dlo = 360.0f - lon;
  const float td = static_cast<float>(doy) + (dlo / 15.0f + lt) / 24.0f;
  const float te = td + 0.9369f;

  // Declination, degrees.
  decl = 23.256f * std::sin(kP[0] * (te - 82.242f)) + 0.381f * std::sin(kP[1] * (te - 44.855f)) +
         0.167f * std::sin(kP[2] * (te - 23.355f)) - 0.013f * std::sin(kP[3] * (te + 11.97f)) +
         0.011f * std::sin(kP[4] * (te - 10.41f)) + 0.339137f;
  const float dc = decl * dtr;

  // Equation of time (minutes) as an angle in radians: 1 min = 1/4 deg.
  const float tf = te - 0.5f;
  const float eqt = -7.38f * std::sin(kP[0] * (tf - 4.0f)) - 9.87f * std::sin(kP[1] * (tf + 9.0f)) +
                    0.27f * std::sin(kP[2] * (tf - 53.0f)) - 0.2f * std::cos(kP[3] * (tf - 17.0f));
  const float et = eqt * dtr / 4.0f;

  const float fa = lat * dtr;
  const float phi = htr * (lt - 12.0f) + et;
  const float a = std::sin(fa) * std::sin(dc);
  const float b = std::cos(fa) * std::cos(dc);
  zenith = std::acos(clamp_unit(std::cos(phi) * b + a)) / dtr;

  // Sunrise and sunset at a zenith angle of 90.83 deg.
  const float ctp = (std::cos(90.83f * dtr) - a) / b;
  const float dtp = ctp != 0.0f ? 1.0f / ctp : 999999.0f;
  sunrise = sunset = 99.0f;  // the sun never sets
  if (dtp > -1.0f && dtp <= 0.0f) return;
  sunrise = sunset = -99.0f;  // the sun never rises
  if (dtp > 0.0f && dtp < 1.0f) return;
  const float h0 = std::acos(clamp_unit(ctp)) / htr;
  const float e = et / htr;
  sunrise = 12.0f - h0 - e;
  if (sunrise < 0.0f) sunrise += 24.0f;
  sunset = 12.0f + h0 - e;
  if (sunset >= 24.0f) sunset -= 24.0f;
}

void CAL_ZENITH(const ModelConstants& MODEL_CONSTANTS, const TimeSeason& TIME_SEASON, SunGeometry& SUN_GEOMETRY,
                float& lat, float lon) {
  if (lat > 89.9999f) lat = 89.9999f;
  if (lat < -89.9999f) lat = -89.9999f;
  SunGeometry& G = SUN_GEOMETRY;
  const TimeSeason& T = TIME_SEASON;
  SOCO(MODEL_CONSTANTS, T.LDAY_YEAR, T.LT, lat, lon, G.SUN_DECL, G.XHI, G.SAX, G.SUX);
  SOCO(MODEL_CONSTANTS, T.LDAY_YEAR, 12.0f, lat, lon, G.SUN_DECL_NOON, G.XHINON, G.SAX_NOON, G.SUX_NOON);
  if (std::fabs(G.SAX) > 25.0f)
    G.NIGHT_TIME = G.SAX < 0.0f;  // polar night; polar day is day
  else if (G.SAX > G.SUX)
    G.NIGHT_TIME = T.LT > G.SUX && T.LT < G.SAX;
  else
    G.NIGHT_TIME = T.LT > G.SUX || T.LT < G.SAX;
}

void CAL_SEASON(const GeomagCoords& GEOMAG_COORDS, TimeSeason& TIME_SEASON) {
  TimeSeason& T = TIME_SEASON;
  T.SEASON = static_cast<int32_t>((static_cast<float>(T.IDAY_YEAR) + 45.0f) / 92.0f);
  if (T.SEASON == 0) T.SEASON = 4;
  T.SEASON_NORTH = T.SEASON;
  T.SEADAY = T.IDAY_YEAR;

  int32_t leap = 0;
  LEAPYEAR(T.LYEAR, leap);
  const int32_t n = 365 + leap;
  int32_t days = 31;
  DAYN_MONTH(leap, T.LMONTH, days);
  T.SEAMON = static_cast<float>(T.LMONTH) + static_cast<float>(T.LDAY_MON - 1) / static_cast<float>(days);

  if (GEOMAG_COORDS.GLATI < 0.0f) {  // southern hemisphere: half a year on
    T.SEASON -= 2;
    if (T.SEASON <= 0) T.SEASON += 4;
    T.SEAMON += 6.0f;
    if (T.SEAMON >= 13.0f) T.SEAMON -= 12.0f;
    T.SEADAY = static_cast<int32_t>(static_cast<float>(T.SEADAY) + static_cast<float>(n) / 2.0f);
    if (T.SEADAY > n) T.SEADAY -= n;
  }
}

void CAL_FACTORTTT(const SolarIndex& SOLAR_INDEX, TimeSeason& TIME_SEASON, MonthWeightKey& key) {
  TimeSeason& T = TIME_SEASON;
  const float year = static_cast<float>(T.IYEAR), day = static_cast<float>(T.IDAY_YEAR);
  if (!SOLAR_INDEX.SSN_STATUS.blank() && year == key.year && day == key.day) return;
  key.year = year;
  key.day = day;

  // The middle of a month is its 15th day, of February its 14th.
  auto middle = [](int32_t month) { return month == 2 ? 14 : 15; };
  const int32_t mid = middle(T.MONTH);
  int32_t leap = 0;
  if (T.IDAY_MON >= mid) {
    // Toward the next month: fraction of the way from this middle to the next.
    const int32_t next = T.MONTH == 12 ? 1 : T.MONTH + 1;
    LEAPYEAR(T.IYEAR, leap);
    int32_t days = 31;
    DAYN_MONTH(leap, T.MONTH, days);
    T.ttt = static_cast<float>(T.IDAY_MON - mid) / static_cast<float>(days + middle(next) - mid);
  } else {
    // From the previous month's middle to this one's: the weight of this month.
    const int32_t prev = T.MONTH == 1 ? 12 : T.MONTH - 1;
    LEAPYEAR(T.MONTH == 1 ? T.IYEAR - 1 : T.IYEAR, leap);
    int32_t d = 31;
    DAYN_MONTH(leap, prev, d);
    if (prev == 2)
      T.ttt = static_cast<float>(T.IDAY_MON + d - 14) / static_cast<float>(d + 1);
    else
      T.ttt = static_cast<float>(T.IDAY_MON + d - 15) / static_cast<float>(d - 15 + mid);
  }
}

}  // namespace qor
