/*
 * Fits the coefficients of a map series to a climatology function and measures how well they
 * reproduce it. fit_map reduces the day at each grid point to Fourier terms, then solves for the
 * geographic part of all these terms together. evaluate_map sums the series in the same
 * coefficient order, and fit_error calls it on a second grid that shares no point with the first.
 * Both grids take their modified dip from the same field routine.
 */
#include "tools/fit_maps/map_fit.h"

#include <cmath>
#include <numbers>

#include "model/geomag.h"
#include "model/set_const.h"
#include "tools/common/least_squares.h"
#include "tools/fit_maps/map_basis.h"

namespace qor::demo {

namespace {

using qor_tools::LeastSquaresResult;
using qor_tools::Matrix;
using qor_tools::weighted_least_squares;

constexpr int kUtSamples = 48;
constexpr double kDeg = std::numbers::pi / 180.0;

double model_modip(double lat, double lon) {
  float X, Y, Z, F, dip, dec, modip;
  // Initialised on the first call and kept, since building one grid calls this for thousands of
  // points.
  static const ModelConstants constants = fixed_blocks().MODEL_CONSTANTS;
  FIELDG(constants, static_cast<float>(lat), static_cast<float>(lon), 300.0f, X, Y, Z, F, dip, dec, modip);
  return modip;
}

// nlat latitudes from lat0 in steps of 2.5 deg, 72 longitudes from lon0 in
// steps of 5 deg.
std::vector<SamplePoint> make_grid(double lat0, int nlat, double lon0) {
  std::vector<SamplePoint> grid;
  for (int i = 0; i < nlat; ++i)
    for (int j = 0; j < 72; ++j) {
      const double lat = lat0 + 2.5 * i, lon = lon0 + 5.0 * j;
      grid.push_back({lat, lon, model_modip(lat, lon), std::cos(lat * kDeg)});
    }
  return grid;
}

}  // namespace

const std::vector<SamplePoint>& fit_grid() {
  // 72 x 72 = 5184 points, built once; the returned reference stays valid until the program exits.
  static const std::vector<SamplePoint> grid = make_grid(-88.75, 72, 0.0);
  return grid;
}

std::vector<float> fit_map(const MapShape& shape, const Climatology& climatology) {
  const auto& grid = fit_grid();
  const int npt = static_cast<int>(grid.size());
  const int m = geographic_count(shape.degrees);
  const int nt = 2 * shape.harmonics + 1;
  Matrix A(npt, m), B(npt, nt);
  std::vector<double> w(npt), g(m), t(nt);
  for (int p = 0; p < npt; ++p) {
    const SamplePoint& s = grid[p];
    w[p] = s.weight;
    geographic_functions(shape.degrees, s.modip, s.lat, s.lon, g);
    for (int i = 0; i < m; ++i) A(p, i) = g[i];
    // Projection on the time functions: T_1 with 1/N, the others with 2/N.
    for (int k = 0; k < kUtSamples; ++k) {
      const double ut = 24.0 * k / kUtSamples;
      const double y = climatology(s.modip, s.lat, s.lon, ut);
      time_functions(shape.harmonics, ut, t);
      // Over the 48 samples the square of a sine or cosine sums to 24, so 2/48 recovers its
      // amplitude; the constant term sums to 48 and takes 1/48.
      for (int j = 0; j < nt; ++j) B(p, j) += y * t[j] * (j == 0 ? 1.0 : 2.0) / kUtSamples;
    }
  }
  const LeastSquaresResult ls = weighted_least_squares(std::move(A), std::move(B), w);
  // With two harmonics nt is 5, so i = 1, j = 2 lands at index 7; evaluate_map indexes by the same
  // rule.
  std::vector<float> coef(static_cast<size_t>(m) * nt);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < nt; ++j) coef[static_cast<size_t>(i) * nt + j] = static_cast<float>(ls.x(i, j));
  return coef;
}

double evaluate_map(const MapShape& shape, std::span<const float> coef, double modip, double lat,
                    double lon, double ut) {
  const int m = geographic_count(shape.degrees);
  const int nt = 2 * shape.harmonics + 1;
  std::vector<double> g(m), t(nt);
  geographic_functions(shape.degrees, modip, lat, lon, g);
  time_functions(shape.harmonics, ut, t);
  double sum = 0.0;
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < nt; ++j) sum += coef[static_cast<size_t>(i) * nt + j] * t[j] * g[i];
  return sum;
}

FitError fit_error(const MapShape& shape, std::span<const float> coef, const Climatology& climatology) {
  static const std::vector<SamplePoint> check = make_grid(-87.5, 71, 2.5);
  FitError e;
  double sw = 0.0;
  for (const SamplePoint& s : check)
    for (int k = 0; k < 24; ++k) {
      const double ut = k + 0.5;
      const double d = evaluate_map(shape, coef, s.modip, s.lat, s.lon, ut) -
                       climatology(s.modip, s.lat, s.lon, ut);
      // The weight enters rms only; max counts a difference near a pole as fully as one at the
      // equator.
      e.rms += s.weight * d * d;
      sw += s.weight;
      e.max = std::max(e.max, std::fabs(d));
    }
  // sw gains a weight for each squared difference, so a constant difference of 2 gives an rms of
  // 2.
  e.rms = std::sqrt(e.rms / sw);
  return e;
}

}  // namespace qor::demo
