// Fits the coefficient table of TEBA: log10 of the electron temperature at
// 300, 400, 1400 and 3000 km as the 81 SPHARM terms (degree and order 8) in
// dip latitude and local time, for the equinox and the solstice group, to
// the simple climatology below. Writes model/tables/teba_table.cpp.
//
// Climatology, log10 Te (K), at dip latitude phi (deg) and local time t (h):
//   base + day_amp (day(t) - mean) + aurora exp(-((|phi| - 65) / 15)^2)
//        + high_lat sin^2(phi) + overshoot exp(-((t - 7) / 1.3)^2) cos^2(phi)
// day(t) = 1 / (1 + exp(-(cos((t - 13) pi / 12) - s) / 0.3)), a smoothed day
// with its middle at 13 LT; s = 0 at the equinoxes and -0.3 sin(phi) at the
// solstice (longer days in the summer hemisphere, phi > 0 for the group
// that TEBA reads directly in northern summer). The whole expression is
// shifted so that its mean over the sphere and the day is the base value
// of the height. Kept exactly: the constant terms of the equinox group,
// its term 2, and term 81 of the solstice group; the other coefficients are
// the least-squares fit to the climatology less the kept terms (values
// below 1e-7, the rounding level of terms the climatology does not excite,
// are written as 0).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/plasma/temperatures.h"
#include "platform/io/array1.h"
#include "tools/common/atomic_file.h"
#include "tools/common/least_squares.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int TERMS = 81;
constexpr int NLAT = 90;   // latitude samples, uniform in sin(phi) (area weight)
constexpr int NTIME = 48;  // local-time samples, every half hour

struct HeightShape {
  double base, day_amp, aurora, high_lat, overshoot;
};
// 300, 400, 1400, 3000 km.
constexpr HeightShape SHAPES[4] = {
    {3.1, 0.13, 0.06, 0.00, 0.09},
    {3.136, 0.13, 0.08, 0.02, 0.07},
    {3.372, 0.09, 0.07, 0.06, 0.02},
    {3.574, 0.04, 0.03, 0.03, 0.0},
};

// Kept entries: [height][group][term] = text as written into the table.
struct Kept {
  int k, group, term;
  const char* text;
};
constexpr Kept KEPT[] = {
    {1, 1, 1, "3.1"},      {2, 1, 1, "3.136"},    {3, 1, 1, "3.372"},   {4, 1, 1, "3.574"},
    {1, 1, 2, "-0.003215"}, {2, 1, 2, "0.006498"}, {3, 1, 2, "0.01006"}, {4, 1, 2, "0"},
    {1, 2, 81, "0.02985"}, {2, 2, 81, "0.01333"}, {3, 2, 81, "0.02574"}, {4, 2, 81, "0.0179"},
};

const Kept* kept_entry(int k, int group, int term) {
  for (const Kept& e : KEPT)
    if (e.k == k && e.group == group && e.term == term) return &e;
  return nullptr;
}

double day_fraction(double t, double phi, int group) {
  const double s = group == 2 ? -0.3 * std::sin(phi * PI / 180.0) : 0.0;
  return 1.0 / (1.0 + std::exp(-(std::cos((t - 13.0) * PI / 12.0) - s) / 0.3));
}

double hour_distance(double t, double centre) {
  double d = std::fmod(t - centre + 36.0, 24.0) - 12.0;
  return d;
}

// Climatology before the shift to the base value.
double shape(const HeightShape& h, double phi, double t, int group) {
  const double r = phi * PI / 180.0;
  const double aur = std::exp(-std::pow((std::fabs(phi) - 65.0) / 15.0, 2));
  const double over = std::exp(-std::pow(hour_distance(t, 7.0) / 1.3, 2)) * std::pow(std::cos(r), 2);
  return h.day_amp * day_fraction(t, phi, group) + h.aurora * aur +
         h.high_lat * std::pow(std::sin(r), 2) + h.overshoot * over;
}

struct Sample {
  double phi, t;
  std::vector<double> terms;  // SPHARM terms in single precision, as TEBA uses them
};

std::vector<Sample> samples() {
  std::vector<Sample> out;
  const float d2r = static_cast<float>(PI / 180.0), h2r = static_cast<float>(PI / 12.0);
  for (int i = 0; i < NLAT; ++i) {
    const double x = -1.0 + (i + 0.5) * 2.0 / NLAT;  // sin(phi)
    const double phi = std::asin(x) * 180.0 / PI;
    for (int j = 0; j < NTIME; ++j) {
      const double t = j * 24.0 / NTIME;
      qor::Array1<float, 82> c{};
      qor::SPHARM(c, 8, 8, (90.0f - static_cast<float>(phi)) * d2r, h2r * static_cast<float>(t));
      Sample s{phi, t, std::vector<double>(TERMS)};
      for (int n = 0; n < TERMS; ++n) s.terms[n] = c(n + 1);
      out.push_back(std::move(s));
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "model/tables/teba_table.cpp";
  const std::vector<Sample> grid = samples();
  std::string coef[4][2][TERMS];
  for (int k = 1; k <= 4; ++k) {
    for (int group = 1; group <= 2; ++group) {
      const HeightShape& h = SHAPES[k - 1];
      double mean = 0.0;
      for (const Sample& s : grid) mean += shape(h, s.phi, s.t, group);
      mean /= static_cast<double>(grid.size());
      std::vector<int> free_terms;
      std::vector<double> kept(TERMS, 0.0);
      for (int n = 1; n <= TERMS; ++n) {
        if (const Kept* e = kept_entry(k, group, n)) kept[n - 1] = std::stod(e->text);
        else free_terms.push_back(n);
      }
      qor_tools::LeastSquares ls(free_terms.size());
      double sum2 = 0.0;
      for (const Sample& s : grid) {
        double y = shape(h, s.phi, s.t, group) - mean + h.base;
        for (int n = 0; n < TERMS; ++n) y -= kept[n] * s.terms[n];
        std::vector<double> row;
        for (int n : free_terms) row.push_back(s.terms[n - 1]);
        ls.add_row(row, y);
      }
      const std::vector<double> x = ls.solve();
      std::vector<double> all = kept;
      for (std::size_t i = 0; i < free_terms.size(); ++i) all[free_terms[i] - 1] = x[i];
      double lo = 1e9, hi = -1e9;
      for (const Sample& s : grid) {
        double fit = 0.0;
        for (int n = 0; n < TERMS; ++n) fit += all[n] * s.terms[n];
        const double want = shape(h, s.phi, s.t, group) - mean + h.base;
        sum2 += (fit - want) * (fit - want);
        lo = std::min(lo, fit);
        hi = std::max(hi, fit);
      }
      std::fprintf(stderr, "height %d group %d: rms %.4f log10 K, Te %.0f .. %.0f K\n", k, group,
                   std::sqrt(sum2 / grid.size()), std::pow(10.0, lo), std::pow(10.0, hi));
      for (int n = 1; n <= TERMS; ++n) {
        if (const Kept* e = kept_entry(k, group, n)) {
          coef[k - 1][group - 1][n - 1] = e->text;
        } else {
          char buf[32];
          // Terms the climatology does not excite come out at rounding level.
          const double v = std::fabs(all[n - 1]) < 1e-7 ? 0.0 : all[n - 1];
          std::snprintf(buf, sizeof buf, "%.7g", v);
          coef[k - 1][group - 1][n - 1] = buf;
        }
      }
    }
  }

  // A C++ float literal needs a point or an exponent before its suffix.
  for (auto& height : coef)
    for (auto& group : height)
      for (std::string& text : group)
        if (text.find_first_of(".e") == std::string::npos) text += ".0";

  qor::tools::AtomicFile out(path);
  FILE* f = out.open();
  if (!f) {
    std::perror(out.temp_path().c_str());
    return 1;
  }
  std::fprintf(f,
               "// Generated by tools/teba_fit from its documented climatology; do not edit.\n"
               "// log10 Te coefficients of TEBA: [height 300, 400, 1400, 3000 km][season\n"
               "// group equinox, solstice][SPHARM term 1..81].\n"
               "#include \"model/plasma/temperatures.h\"\n\nnamespace qor {\n\n"
               "const TebaTable TEBA_TABLE = {{\n");
  for (int k = 0; k < 4; ++k) {
    std::fprintf(f, "    {\n");
    for (int g = 0; g < 2; ++g) {
      std::fprintf(f, "        {  // %s km, %s\n", k == 0 ? "300" : k == 1 ? "400" : k == 2 ? "1400" : "3000",
                   g == 0 ? "equinox" : "solstice");
      for (int n = 0; n < TERMS; ++n)
        std::fprintf(f, "%s%sf,%s", n % 6 == 0 ? "            " : " ", coef[k][g][n].c_str(),
                     n % 6 == 5 || n == TERMS - 1 ? "\n" : "");
      std::fprintf(f, "        },\n");
    }
    std::fprintf(f, "    },\n");
  }
  std::fprintf(f, "}};\n\n}  // namespace qor\n");
  if (std::string error; !out.commit(error)) {
    std::fprintf(stderr, "%s: %s\n", "teba_fit", error.c_str());
    return 1;
  }
  return 0;
}
