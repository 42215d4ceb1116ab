// Builds the coefficient tables of LSTID and VDRIFT and writes
// model/tables/lstid_vdrift_tables.cpp.
//
// LSTID. Latitude bands 1..7 (0, 10, .., 60 deg), season index 1..2,
// auroral-electrojet level 1..3 (AE 500-755, 755-1000, from 1000), solar
// level 1..2 (R 20 and 120). The foF2 change a AE + b (MHz) and the hmF2
// change p dt^q exp(s dt) + t (km, dt hours after arrival) start from
// per-band values: the given first values for the first bands and, beyond
// them, values that continue their trend (a disturbance that lowers foF2 at
// mid latitudes and lifts hmF2 by some tens of km about an hour after it
// arrives):
//   band       1      2      3         4         5         6         7
//   a          0      0      -0.00035  -0.00028  -0.00026  -0.00024  -0.00022
//   b          0      0      -0.1      -0.19     -0.2      -0.2      -0.2
//   p          150    250    207.8     190       175       160       150
//   q          2.5    2.0    1.57      1.5       1.45      1.4       1.4
//   s          -1.8   -1.9   -1.42     -1.35     -1.3      -1.25     -1.2
//   t          -2     -5     -5        -5        -5        -4        -4
// a and b are multiplied by 0.8 for season index 2 and by 0.7 for solar
// level 2; p by 0.85 for season index 2, by 1, 1.3, 1.6 for the three AE
// levels and by 0.8 for solar level 2; q, s and t are the band values.
//
// VDRIFT. 13 x 8 x 6 coefficients of the periodic cubic B-splines in local
// time and longitude (BSPL4_TIME, BSPL4_LONG) for the six weights of G: the
// drift at F10.7 = 140 in the June solstice, December solstice and
// equinox seasons and its change per flux unit in each. Each of the six is
// fitted by least squares, every quarter hour and every 5 degrees, to
//   V(t, lon) = D g(t; 10.5, 3) + P m(lon) g(t; 19, 0.7) - N g(t; 23.5, 2.8)
//               - 8 g(t; 4, 2)                                     (m/s)
// with g(t; c, w) = exp(-(t - c)^2 / (2 w^2)) (t - c taken within +-12 h)
// and m(lon) = 1 + 0.15 cos(lon - 300 deg): upward drift by day, the
// pre-reversal enhancement near 19 LT (strongest in the American sector),
// downward drift at night. Seasons (D, P, N): June (18, 28, 25), December
// (20, 32, 25), equinox (20, 38, 25). Per flux unit: P grows by 0.3 % and
// N by 0.2 % of its value, so that the drift stays within about +-50 m/s
// for F10.7 75 to 230. The given first and last coefficients of each
// weight are kept and the others fitted to the target less their part.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/peaks/disturbance_drift.h"
#include "platform/io/array1.h"
#include "tools/common/atomic_file.h"
#include "tools/common/least_squares.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Band {
  double a, b, p, q, s, t;
};
constexpr Band BANDS[7] = {
    {0, 0, 150, 2.5, -1.8, -2},
    {0, 0, 250, 2.0, -1.9, -5},
    {-0.00035, -0.1, 207.8, 1.57, -1.42, -5},
    {-0.00028, -0.19, 190, 1.5, -1.35, -5},
    {-0.00026, -0.2, 175, 1.45, -1.3, -5},
    {-0.00024, -0.2, 160, 1.4, -1.25, -4},
    {-0.00022, -0.2, 150, 1.4, -1.2, -4},
};

struct Season {
  double day, pre, night;
};
constexpr Season SEASONS[3] = {{18, 28, 25}, {20, 32, 25}, {20, 38, 25}};
constexpr double PRE_PER_FLUX = 0.003, NIGHT_PER_FLUX = 0.002;

constexpr double FIRST[6] = {-10.80592, -9.63722, -11.52666, -0.05716, -0.06288, 0.03564};
constexpr double LAST[6] = {-27.09561, -22.76383, -25.41151, -0.10272, -0.02058, -0.1672};
const char* FIRST_TEXT[6] = {"-10.80592", "-9.63722", "-11.52666", "-0.05716", "-0.06288", "0.03564"};
const char* LAST_TEXT[6] = {"-27.09561", "-22.76383", "-25.41151", "-0.10272", "-0.02058", "-0.1672"};

double g(double t, double c, double w) {
  const double d = std::fmod(t - c + 36.0, 24.0) - 12.0;
  return std::exp(-d * d / (2.0 * w * w));
}

// Target of weight k (1..6) at local time t and longitude lon.
double target(int k, double t, double lon) {
  const Season& s = SEASONS[(k - 1) % 3];
  const double m = 1.0 + 0.15 * std::cos((lon - 300.0) * PI / 180.0);
  if (k <= 3)
    return s.day * g(t, 10.5, 3.0) + s.pre * m * g(t, 19.0, 0.7) - s.night * g(t, 23.5, 2.8) -
           8.0 * g(t, 4.0, 2.0);
  return PRE_PER_FLUX * s.pre * m * g(t, 19.0, 0.7) - NIGHT_PER_FLUX * s.night * g(t, 23.5, 2.8);
}

std::string literal(double v, int digits = 7) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, std::fabs(v) < 1e-9 ? 0.0 : v);
  std::string s = buf;
  if (s.find_first_of(".e") == std::string::npos) s += ".0";
  return s + "f";
}

void write_table(FILE* f, const char* name, const std::vector<std::string>& values, int per_line) {
  std::fprintf(f, "const Array1<float, %zu> %s = {{\n", values.size(), name);
  for (std::size_t i = 0; i < values.size(); ++i)
    std::fprintf(f, "%s%s,%s", i % per_line == 0 ? "    " : " ", values[i].c_str(),
                 (i + 1) % per_line == 0 || i + 1 == values.size() ? "\n" : "");
  std::fprintf(f, "}};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "model/tables/lstid_vdrift_tables.cpp";

  // LSTID tables, band fastest.
  std::vector<std::string> a, b, p, q, s, t;
  for (int solar = 1; solar <= 2; ++solar)
    for (int season = 1; season <= 2; ++season)
      for (int band = 1; band <= 7; ++band) {
        const double f = (season == 2 ? 0.8 : 1.0) * (solar == 2 ? 0.7 : 1.0);
        a.push_back(literal(BANDS[band - 1].a * f));
        b.push_back(literal(BANDS[band - 1].b * f));
      }
  const double ae_factor[3] = {1.0, 1.3, 1.6};
  for (int solar = 1; solar <= 2; ++solar)
    for (int ae = 1; ae <= 3; ++ae)
      for (int season = 1; season <= 2; ++season)
        for (int band = 1; band <= 7; ++band) {
          const Band& k = BANDS[band - 1];
          const double f = (season == 2 ? 0.85 : 1.0) * ae_factor[ae - 1] * (solar == 2 ? 0.8 : 1.0);
          p.push_back(literal(k.p * f));
          q.push_back(literal(k.q));
          s.push_back(literal(k.s));
          t.push_back(literal(k.t));
        }

  // VDRIFT: one fit per weight function.
  std::vector<double> coeff(624, 0.0);
  auto index = [](int i, int j, int k) { return ((i - 1) * 8 + j - 1) * 6 + k - 1; };
  for (int k = 1; k <= 6; ++k) {
    qor_tools::LeastSquares ls(13 * 8 - 2);
    double rms = 0.0;
    std::vector<std::vector<double>> rows;
    std::vector<double> rhs;
    for (int it = 0; it < 96; ++it) {
      const double tt = it * 0.25;
      for (int il = 0; il < 72; ++il) {
        const double lon = il * 5.0;
        std::vector<double> row;
        double y = target(k, tt, lon);
        for (int i = 1; i <= 13; ++i)
          for (int j = 1; j <= 8; ++j) {
            const double basis = qor::BSPL4_TIME(i, static_cast<float>(tt)) *
                                 static_cast<double>(qor::BSPL4_LONG(j, static_cast<float>(lon)));
            if (i == 1 && j == 1) y -= FIRST[k - 1] * basis;
            else if (i == 13 && j == 8) y -= LAST[k - 1] * basis;
            else row.push_back(basis);
          }
        ls.add_row(row, y);
        rows.push_back(row);
        rhs.push_back(y);
      }
    }
    const std::vector<double> x = ls.solve();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      double fit = 0.0;
      for (std::size_t c = 0; c < x.size(); ++c) fit += rows[r][c] * x[c];
      rms += (fit - rhs[r]) * (fit - rhs[r]);
    }
    std::fprintf(stderr, "weight %d: rms misfit %.4f\n", k, std::sqrt(rms / rows.size()));
    std::size_t n = 0;
    for (int i = 1; i <= 13; ++i)
      for (int j = 1; j <= 8; ++j) {
        if (i == 1 && j == 1) coeff[index(i, j, k)] = FIRST[k - 1];
        else if (i == 13 && j == 8) coeff[index(i, j, k)] = LAST[k - 1];
        else coeff[index(i, j, k)] = x[n++];
      }
  }
  std::vector<std::string> drift;
  for (int n = 0; n < 624; ++n) drift.push_back(literal(coeff[n]));
  for (int k = 1; k <= 6; ++k) {
    drift[index(1, 1, k)] = std::string(FIRST_TEXT[k - 1]) + "f";
    drift[index(13, 8, k)] = std::string(LAST_TEXT[k - 1]) + "f";
  }

  qor::tools::AtomicFile out(path);
  FILE* f = out.open();
  if (!f) {
    std::perror(out.temp_path().c_str());
    return 1;
  }
  std::fprintf(f,
               "// Generated by tools/lstid_vdrift from its documented rules; do not edit.\n"
               "#include \"model/peaks/disturbance_drift.h\"\n\nnamespace qor {\n\n");
  write_table(f, "LSTID_A", a, 7);
  write_table(f, "LSTID_B", b, 7);
  write_table(f, "LSTID_P", p, 7);
  write_table(f, "LSTID_Q", q, 7);
  write_table(f, "LSTID_S", s, 7);
  write_table(f, "LSTID_T", t, 7);
  write_table(f, "VDRIFT_COEFF", drift, 6);
  std::fprintf(f, "}  // namespace qor\n");
  if (std::string error; !out.commit(error)) {
    std::fprintf(stderr, "%s: %s\n", "lstid_vdrift", error.c_str());
    return 1;
  }
  return 0;
}
