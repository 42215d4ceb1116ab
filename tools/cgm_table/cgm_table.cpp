// Generates the corrected geomagnetic colatitude table CGM_COLAT_TABLE
// (20 longitudes 0, 18, .., 342 deg east by 91 latitudes -90, -88, .., 90)
// as a C++ source file on standard output.
//
// Method: from each grid point at the ground (0 km) the field line of the
// main field of FIELDG is traced upward (fourth-order Runge-Kutta in
// Earth-centred Cartesian coordinates, step 0.5 % of the geocentric
// distance) to its apex, the farthest point from the Earth's centre. The
// apex distance r, in units of the reference radius 6371.2 km, is the
// shell parameter L of the dipole field line through the conjugate
// equatorial crossing; that line reaches the ground at the dipole latitude
// cos^2(lat) = 1 / L (0 when L <= 1). The sign is that of the magnetic
// hemisphere of the point (field pointing down: north). The table holds
// 90 - lat.
//
// The rows at -90, 0 and 90 deg are fixed values of the model: the table
// takes those, and the differences of the traced rows are reported on
// standard error.
#include <array>
#include <cmath>
#include <cstdio>

#include "model/geometry/geomag.h"
#include "model/set_const.h"

namespace {

using Vec = std::array<double, 3>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRefRadiusKm = 6371.2;
constexpr double kA2 = 40680924.0, kB2 = 40408588.0;  // squared ellipsoid semi-axes, km^2

Vec add(const Vec& a, const Vec& b, double s) { return {a[0] + s * b[0], a[1] + s * b[1], a[2] + s * b[2]}; }
double norm(const Vec& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// Geodetic latitude, longitude (deg) and altitude (km) to Earth-centred km.
Vec to_cartesian(double lat, double lon, double alt) {
  const double p = lat * kPi / 180.0, l = lon * kPi / 180.0;
  const double d = std::sqrt(kA2 * std::cos(p) * std::cos(p) + kB2 * std::sin(p) * std::sin(p));
  const double rho = (kA2 / d + alt) * std::cos(p);
  return {rho * std::cos(l), rho * std::sin(l), (kB2 / d + alt) * std::sin(p)};
}

// Earth-centred km to geodetic latitude, longitude (deg), altitude (km).
void to_geodetic(const Vec& r, double& lat, double& lon, double& alt) {
  const double e2 = 1.0 - kB2 / kA2;
  const double p = std::hypot(r[0], r[1]);
  lon = std::atan2(r[1], r[0]) * 180.0 / kPi;
  if (lon < 0.0) lon += 360.0;
  double phi = std::atan2(r[2], p * (1.0 - e2));
  for (int i = 0; i < 8; ++i) {
    const double n = kA2 / std::sqrt(kA2 * std::cos(phi) * std::cos(phi) + kB2 * std::sin(phi) * std::sin(phi));
    alt = std::fabs(std::cos(phi)) > 1e-9 ? p / std::cos(phi) - n : std::fabs(r[2]) - kB2 / std::sqrt(kA2);
    phi = std::atan2(r[2], p * (1.0 - e2 * n / (n + alt)));
  }
  lat = phi * 180.0 / kPi;
}

// Unit vector of the main field at r (Earth-centred).
Vec field_direction(const Vec& r) {
  double lat, lon, alt;
  to_geodetic(r, lat, lon, alt);
  static const qor::ModelConstants constants = qor::fixed_blocks().MODEL_CONSTANTS;
  float X, Y, Z, F, dip, dec, modip;
  qor::FIELDG(constants, static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(alt), X, Y, Z, F,
              dip, dec, modip);
  const double p = lat * kPi / 180.0, l = lon * kPi / 180.0;
  const Vec north{-std::sin(p) * std::cos(l), -std::sin(p) * std::sin(l), std::cos(p)};
  const Vec east{-std::sin(l), std::cos(l), 0.0};
  const Vec down{-std::cos(p) * std::cos(l), -std::cos(p) * std::sin(l), -std::sin(p)};
  Vec b{0, 0, 0};
  b = add(b, north, X);
  b = add(b, east, Y);
  b = add(b, down, Z);
  const double n = norm(b);
  return {b[0] / n, b[1] / n, b[2] / n};
}

// Corrected geomagnetic latitude (deg) of the ground point (lat, lon).
double corrected_latitude(double lat, double lon) {
  Vec r = to_cartesian(lat, lon, 0.0);
  const Vec b0 = field_direction(r);
  const double up = (b0[0] * r[0] + b0[1] * r[1] + b0[2] * r[2]) / norm(r);
  const double sense = up > 0.0 ? 1.0 : -1.0;  // follow the field upward
  const double hemisphere = up > 0.0 ? -1.0 : 1.0;  // downward field: north
  auto dir = [sense](const Vec& x) {
    const Vec b = field_direction(x);
    return Vec{sense * b[0], sense * b[1], sense * b[2]};
  };

  // Runge-Kutta steps while the distance grows; the apex from a parabola
  // through the last three distances.
  double r_prev2 = 0.0, r_prev = norm(r), r_max = r_prev;
  for (int step = 0; step < 200000; ++step) {
    const double h = 0.005 * norm(r);
    const Vec k1 = dir(r);
    const Vec k2 = dir(add(r, k1, h / 2));
    const Vec k3 = dir(add(r, k2, h / 2));
    const Vec k4 = dir(add(r, k3, h));
    Vec next = r;
    next = add(next, k1, h / 6);
    next = add(next, k2, h / 3);
    next = add(next, k3, h / 3);
    next = add(next, k4, h / 6);
    const double rn = norm(next);
    if (rn < r_prev) {
      r_max = r_prev;
      if (step > 0) {
        const double den = r_prev2 - 2.0 * r_prev + rn;
        if (den < 0.0) r_max = r_prev - (rn - r_prev2) * (rn - r_prev2) / (8.0 * den);
      }
      break;
    }
    r_prev2 = r_prev;
    r_prev = rn;
    r_max = rn;
    r = next;
  }
  const double L = r_max / kRefRadiusKm;
  if (L <= 1.0) return 0.0;
  return hemisphere * std::acos(std::sqrt(1.0 / L)) * 180.0 / kPi;
}

// Fixed rows of the model at -90, 0 and 90 deg.
constexpr double kSouthPole = 163.68, kNorthPole = 8.15;
constexpr std::array<double, 20> kEquator{98.10, 99.21, 98.54, 97.94, 98.59, 99.60, 99.75,
                                          99.54, 99.01, 97.38, 94.30, 91.01, 88.05, 85.26,
                                          82.24, 78.80, 77.00, 79.95, 86.91, 94.21};

}  // namespace

int main() {
  double table[91][20];
  for (int i = 0; i < 91; ++i)
    for (int m = 0; m < 20; ++m) table[i][m] = 90.0 - corrected_latitude(2.0 * i - 90.0, 18.0 * m);

  // Compare with the fixed rows, then take them.
  auto compare = [&](int i, auto given) {
    double worst = 0.0, sum = 0.0;
    for (int m = 0; m < 20; ++m) {
      const double d = table[i][m] - given(m);
      worst = std::fmax(worst, std::fabs(d));
      sum += d;
      table[i][m] = given(m);
    }
    std::fprintf(stderr, "latitude %+3d: traced minus fixed: mean %+.2f, largest |difference| %.2f deg\n",
                 2 * i - 90, sum / 20.0, worst);
  };
  compare(0, [](int) { return kSouthPole; });
  std::fprintf(stderr, "latitude  +0, traced minus fixed by longitude:");
  for (int m = 0; m < 20; ++m) std::fprintf(stderr, " %+.2f", table[45][m] - kEquator[m]);
  std::fprintf(stderr, "\n");
  compare(45, [](int m) { return kEquator[m]; });
  compare(90, [](int) { return kNorthPole; });

  std::printf(
      "// Corrected geomagnetic colatitude (deg): CGM_COLAT_TABLE(m, i) at east longitude\n"
      "// 18 (m - 1) and geographic latitude 2 (i - 1) - 90. Generated by tools/cgm_table\n"
      "// (cgm_table > model/tables/cgm_colat_table.cpp); do not edit by hand.\n"
      "//\n"
      "// Each value traces the field line of the main field (FIELDG) from the ground\n"
      "// point to its apex at geocentric distance L (units of 6371.2 km) and takes the\n"
      "// dipole latitude cos^2(lat) = 1/L of the line through that apex, signed by the\n"
      "// magnetic hemisphere of the point. The rows at -90, 0 and 90 deg are the\n"
      "// model's fixed values.\n"
      "#include \"model/peaks/storm.h\"\n\n"
      "namespace qor {\n\n"
      "const CgmColatTable CGM_COLAT_TABLE{{\n");
  for (int i = 0; i < 91; ++i) {
    std::printf("    {");
    for (int m = 0; m < 20; ++m) std::printf("%s%.2ff", m ? ", " : "", table[i][m]);
    std::printf("},  // %+d\n", 2 * i - 90);
  }
  std::printf("}};\n\n}  // namespace qor\n");
  return 0;
}
