// Storm factor of foF2 from the filtered ap history, the season and the
// corrected geomagnetic latitude; corrected latitude by table interpolation.
#include "model/peaks/storm.h"

#include <algorithm>
#include <cmath>

#include "model/files/ap_file.h"
#include "model/point_pipeline.h"
#include "platform/io/format.h"

namespace qor {

namespace {

Array1<float, 36> make_filter() {
  Array1<float, 36> w{};
  w(1) = 0.0f;
  w(2) = 0.0f;
  for (int i = 3; i <= 29; ++i) w(i) = static_cast<float>(i - 2) / 27.0f;
  const float tail[7] = {2.0f / 3.0f, 1.0f / 3.0f, 0.0f, 0.333333f, 0.666666f, 1.0f, 0.7f};
  for (int i = 30; i <= 36; ++i) w(i) = tail[i - 30];
  return w;
}

// Free-format diagnostic on the message window: blank lines, the label
// with the offending value, a blank line.
template <typename T>
void storm_message(int leading_blank_lines, const char* label, T value) {
  for (int i = 0; i < leading_blank_lines + 2; ++i) write_list(kDefaultOutput, {});
  write_list(kDefaultOutput, {label, value});
  write_list(kDefaultOutput, {});
}

}  // namespace

const Array1<float, 36> STORM_FILTER = make_filter();

const std::array<std::array<int32_t, 8>, 6> STORM_SET_INDEX{{
    {3, 4, 5, 4, 3, 2, 1, 2},           // -10 deg: the 10-deg row half a year on
    {3, 2, 1, 2, 3, 4, 5, 4},           //  10 deg
    {8, 7, 6, 7, 8, 9, 10, 9},          //  30 deg
    {13, 12, 11, 12, 13, 14, 15, 14},   //  50 deg
    {18, 17, 16, 17, 18, 19, 20, 19},   //  70 deg
    {18, 17, 16, 17, 18, 19, 20, 19},   //  90 deg
}};

const std::array<std::array<float, 5>, 20> STORM_POLY{{
    {1.0136f, -9.17e-05f, 1.16e-08f, 0.0f, 0.0f},
    {1.0478f, -1.37e-05f, 0.0f, 0.0f, 0.0f},
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1.0258f, 7.14e-05f, -1.46e-08f, 0.0f, 0.0f},
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {1.077f, -0.000321f, 9.86e-08f, -9.44e-12f, 0.0f},
    {1.0543f, -0.000166f, 2.25e-08f, 0.0f, 0.0f},
    {1.0103f, -4.1e-05f, -1.67e-08f, 3.04e-12f, 0.0f},
    {0.99927f, 0.000136f, -1.62e-08f, 0.0f, 0.0f},
    {0.96876f, 0.000229f, -9.42e-08f, 9.32e-12f, 0.0f},
    {1.0971f, -0.000389f, 1.17e-07f, -1.07e-11f, 0.0f},
    {1.0971f, -0.000308f, 4.32e-08f, 0.0f, 0.0f},
    {1.0777f, -0.000281f, 3.97e-08f, 0.0f, 0.0f},
    {1.1134f, -0.00019f, 3.13e-08f, 0.0f, 0.0f},
    {1.0237f, 4.76e-05f, -8.04e-08f, 1.09e-11f, 0.0f},
    {1.0703f, -0.00028f, 3.91e-08f, 0.0f, 0.0f},
    {1.0248f, -0.000207f, 2.58e-08f, 0.0f, 0.0f},
    {1.0945f, -0.000291f, 3.45e-08f, 0.0f, 0.0f},
    {1.1622f, -0.00033f, 4.76e-08f, 0.0f, 0.0f},
    {1.1393f, -0.000404f, 1.13e-07f, -1.01e-11f, 0.0f},
}};

void STORM_MODEL(const ModelContext& m, int32_t choice) {
  PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  TimeSeason& TIME_SEASON = m.point.TIME_SEASON;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  PeakParams& p = PEAK_PARAMS;
  TimeSeason& t = TIME_SEASON;
  p.STORMCORR = 1.0f;
  if (choice == 1) return;
  Array1<int32_t, 13> ap{};
  APF(t.IYEAR, t.MONTH, t.IDAY_MON, t.UT, m.caches.ap_file, ap);
  if (ap(1) <= -2) return;  // the date cannot be served
  float cglat = 0.0f;
  int32_t hour = static_cast<int32_t>(t.UT);
  STORM(ap, GEOMAG_COORDS.GLATI, GEOMAG_COORDS.GLONG, 1, cglat, hour, t.IDAY_YEAR, p.STORMCORR);
  p.foF2 *= p.STORMCORR;
  p.NMF2 = plasma_density(p.foF2);
}

void STORM(const Array1<int32_t, 13>& ap, float lat, float lon, int32_t kind, float& cglat,
           int32_t& ut_hour, int32_t doy, float& factor) {
  float lon360 = std::fmod(lon, 360.0f);
  if (lon360 < 0.0f) lon360 += 360.0f;
  if (lon360 >= 360.0f) lon360 = 0.0f;
  if (kind == 1) {
    CONVER(lat, lon360, cglat);
  } else if (kind == 2) {
    cglat = lat;
  } else {
    storm_message(0, "   Wrong Coordinates Selection -------- >>", kind);
    return;
  }

  // Hourly history of 39 hours, each three-hourly value three times.
  Array1<int32_t, 39> hourly{};
  for (int k = 1; k <= 13; ++k)
    for (int j = 1; j <= 3; ++j) hourly(3 * (k - 1) + j) = ap(k);

  if (ut_hour == 24) ut_hour = 0;
  if (ut_hour < 0 || ut_hour > 23) {
    storm_message(0, "  Wrong Universal Time value -------- >>", ut_hour);
    return;
  }
  const int p = ut_hour % 3 + 1;  // hour within its three-hour interval

  // Filtered ap: weight 36 falls on the hour of the UT.
  float r = 0.0f;
  for (int i = 1; i <= 36; ++i) r += static_cast<float>(hourly(i + p)) * STORM_FILTER(i);
  if (r <= 200.0f) {
    factor = 1.0f;
    return;
  }

  if (doy < 1 || doy > 366) {
    storm_message(3, "      Wrong Day of Year value --- >>", doy);
    return;
  }
  if (cglat > 90.0f || cglat < -90.0f) {
    storm_message(3, "   Wrong GEOMAGNETIC LATITUDE value --- >>", cglat);
    return;
  }

  // Seasonal nodes, 45.6 days apart from day 82; the southern corrected-
  // magnetic hemisphere half a year on.
  int32_t d = doy;
  if (cglat < 0.0f) {
    d += 172;
    if (d > 365) d -= 365;
  }
  const float s = d >= 82 ? static_cast<float>(d - 82) / 45.6f + 1.0f
                          : static_cast<float>(d + 283) / 45.6f + 1.0f;
  const int k1 = static_cast<int>(s);
  const float ws = s - static_cast<float>(k1);
  const int k2 = k1 + 1 == 9 ? 1 : k1 + 1;

  cglat = std::fabs(cglat);
  float l = (cglat + 10.0f) / 20.0f + 1.0f;
  if (l == 6.0f) l = 5.9f;
  const int j1 = static_cast<int>(l);
  const float wl = l - static_cast<float>(j1);
  const int j2 = j1 + 1;

  const float x = r >= 300.0f ? r : 300.0f;
  auto f = [x](int k, int j) {
    const auto& c = STORM_POLY[STORM_SET_INDEX[j - 1][k - 1] - 1];
    return c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * c[4])));
  };
  const float F = (1.0f - ws) * (1.0f - wl) * f(k1, j1) + (1.0f - ws) * wl * f(k1, j2) +
                  ws * (1.0f - wl) * f(k2, j1) + ws * wl * f(k2, j2);
  // From 1 at r = 200 linearly to F at r = 300.
  factor = r >= 300.0f ? F : (F - 1.0f) * r / 100.0f - 2.0f * F + 3.0f;
}

void CONVER(float lat, float lon, float& cglat) {
  // 0 at the south pole. Latitudes beyond the poles and longitudes outside
  // [0, 360) are brought onto the table so that no index leaves it.
  const float a = std::clamp(lat + 90.0f, 0.0f, 180.0f);
  float o = std::fmod(lon, 360.0f);
  if (o < 0.0f) o += 360.0f;
  if (o >= 360.0f) o = 0.0f;
  const float ra = a / 2.0f, ro = o / 18.0f;
  const int i1 = static_cast<int>(ra) + 1;
  const int i2 = i1 + 1 > 91 ? 91 : i1 + 1;
  const int m1 = static_cast<int>(ro) + 1;
  const int m2 = m1 % 20 + 1;
  const float x = ra - std::trunc(ra);
  const float y = ro - std::trunc(ro);
  const CgmColatTable& T = CGM_COLAT_TABLE;
  const float c = (1.0f - x) * (1.0f - y) * T(m1, i1) + x * (1.0f - y) * T(m1, i2) +
                  (1.0f - x) * y * T(m2, i1) + x * y * T(m2, i2);
  cglat = 90.0f - c;
}

}  // namespace qor
