#include "tools/fit_maps/climatology.h"

#include <cmath>
#include <numbers>

namespace qor::demo {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kLagHours = 1.5;

// The equatorial anomaly: crests at +-19 deg of modified dip, 1.3 times the
// base amplitude.
constexpr double kCrestModip = 19.0;  // deg
constexpr double kAmplitudeScale = 1.3;

// Day of year of the 15th of each month (non-leap year).
constexpr int kMidMonthDay[12] = {15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};

double declination_deg(int month) {
  return 23.44 * std::sin(2.0 * std::numbers::pi * (kMidMonthDay[month - 1] - 80) / 365.25);
}

double local_time(double ut, double lon) { return std::fmod(std::fmod(ut + lon / 15.0, 24.0) + 24.0, 24.0); }

// Distance in hours between two local times on the 24-h circle.
double lt_distance(double lt, double centre) {
  double d = std::fabs(lt - centre);
  return d > 12.0 ? 24.0 - d : d;
}

// Cosine of the solar zenith angle at local time lt - lag.
double cos_zenith(int month, double lat, double lt, double lag) {
  const double dec = declination_deg(month) * kDeg;
  const double h = 15.0 * (lt - 12.0 - lag) * kDeg;
  return std::sin(lat * kDeg) * std::sin(dec) + std::cos(lat * kDeg) * std::cos(dec) * std::cos(h);
}

// The larger of the present and the lagged cosine (smoothly): the layer
// builds up with the rising sun and decays behind the setting sun.
double cos_zenith_lagged(int month, double lat, double lt) {
  const double a = cos_zenith(month, lat, lt, 0.0), b = cos_zenith(month, lat, lt, kLagHours);
  return 0.5 * (a + b + std::sqrt((a - b) * (a - b) + 0.01));
}

double daylight(double c) { return 0.5 * (c + std::sqrt(c * c + 0.04)); }

double gauss(double u, double width) { return std::exp(-(u / width) * (u / width)); }

}  // namespace

double foF2_climatology(int month, double modip, double lat, double lon, double ut, double x) {
  const double lt = local_time(ut, lon);
  const double c = cos_zenith_lagged(month, lat, lt);
  const double d = std::pow(daylight(c), 0.8);
  const double fN = 2.4 + 1.4 * x / 100.0;
  const double fD = 6.5 + 4.5 * x / 100.0;
  const double a = kAmplitudeScale * (1.2 + 2.0 * x / 100.0);
  const double evening = gauss(lt_distance(lt, 15.5), 3.5);
  const double crests = gauss(modip - kCrestModip, 7.0) + gauss(modip + kCrestModip, 7.0) -
                        0.6 * gauss(modip, 7.0);
  const double night = 0.5 * (1.0 - std::tanh((c + 0.1) / 0.1));
  const double trough = 1.0 - 0.3 * gauss(std::fabs(modip) - 60.0, 6.0) * night;
  return (fN + (fD - fN) * d + a * evening * crests) * trough;
}

}  // namespace qor::demo
