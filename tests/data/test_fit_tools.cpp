// The pieces of the coefficient fitter: least squares, the map basis and
// the fit itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "model/fof2_maps.h"
#include "model/set_const.h"
#include "tools/common/least_squares.h"
#include "tools/fit_maps/map_basis.h"
#include "tools/fit_maps/map_fit.h"
#include "tests/common/model_blocks.h"  // last: block-name macros

namespace qor::demo {
namespace {

using qor_tools::LeastSquares;
using qor_tools::LeastSquaresResult;
using qor_tools::Matrix;
using qor_tools::weighted_least_squares;

TEST(LeastSquares, RecoversAnExactLineAndWeighsAnInconsistentOne) {
  // y = 2 - 3 t exactly at five points: any positive weights give it back.
  Matrix A(5, 2), B(5, 1);
  for (int r = 0; r < 5; ++r) {
    A(r, 0) = 1.0;
    A(r, 1) = r;
    B(r, 0) = 2.0 - 3.0 * r;
  }
  LeastSquaresResult res = weighted_least_squares(A, B, {1, 2, 3, 4, 5});
  EXPECT_NEAR(res.x(0, 0), 2.0, 1e-12);
  EXPECT_NEAR(res.x(1, 0), -3.0, 1e-12);

  // A constant fitted to 1 (weight 3) and 3 (weight 1): the weighted mean 1.5;
  // a second right-hand side at the same time: 10 and 20 give 12.5.
  Matrix C(2, 1), D(2, 2);
  C(0, 0) = C(1, 0) = 1.0;
  D(0, 0) = 1.0, D(1, 0) = 3.0, D(0, 1) = 10.0, D(1, 1) = 20.0;
  res = weighted_least_squares(C, D, {3.0, 1.0});
  EXPECT_NEAR(res.x(0, 0), 1.5, 1e-12);
  EXPECT_NEAR(res.x(0, 1), 12.5, 1e-12);
}

TEST(LeastSquares, RejectsARankDeficientDesign) {
  Matrix A(4, 2), B(4, 1);
  for (int r = 0; r < 4; ++r) A(r, 0) = 1.0, A(r, 1) = 2.0;  // two equal columns
  EXPECT_THROW(weighted_least_squares(A, B, {1, 1, 1, 1}), std::runtime_error);
  EXPECT_THROW(weighted_least_squares(Matrix(1, 2), Matrix(1, 1), {1}), std::invalid_argument);
}

TEST(LeastSquares, RowByRowEquationsGiveTheFit) {
  // y = 1 + 2 t + 0.5 t^2 exactly at six points: the quadratic comes back.
  LeastSquares exact(3);
  for (int t = 0; t < 6; ++t) exact.add_row({1.0, double(t), double(t * t)}, 1.0 + 2.0 * t + 0.5 * t * t);
  EXPECT_EQ(exact.rows(), 6u);
  const std::vector<double> x = exact.solve();
  ASSERT_EQ(x.size(), 3u);
  EXPECT_NEAR(x[0], 1.0, 1e-12);
  EXPECT_NEAR(x[1], 2.0, 1e-12);
  EXPECT_NEAR(x[2], 0.5, 1e-12);

  // A constant fitted to 1, 2 and 6: their mean.
  LeastSquares mean(1);
  for (double y : {1.0, 2.0, 6.0}) mean.add_row({1.0}, y);
  EXPECT_NEAR(mean.solve()[0], 3.0, 1e-12);

  EXPECT_THROW(mean.add_row({1.0, 2.0}, 0.0), std::invalid_argument);
  LeastSquares too_few(2);
  too_few.add_row({1.0, 0.0}, 1.0);
  EXPECT_THROW(too_few.solve(), std::invalid_argument);
}

TEST(MapBasis, FunctionCountsAndOrder) {
  EXPECT_EQ(geographic_count(FOF2_DEGREES), F2_FUNCTIONS);
  EXPECT_EQ(geographic_count(M3000_DEGREES), FM3_FUNCTIONS);
  // modip 30 (s = 0.5), latitude 60 (q = 0.5), longitude 90.
  std::vector<double> g(F2_FUNCTIONS);
  geographic_functions(FOF2_DEGREES, 30.0, 60.0, 90.0, g);
  EXPECT_DOUBLE_EQ(g[0], 1.0);
  EXPECT_NEAR(g[11], std::pow(0.5, 11), 1e-15);
  EXPECT_NEAR(g[12], 0.5 * std::cos(M_PI / 2), 1e-15);  // l=0, n=1: q cos(lon)
  EXPECT_NEAR(g[13], 0.5, 1e-15);                       //           q sin(lon)
  EXPECT_NEAR(g[15], 0.5 * 0.5, 1e-15);                 // l=1, n=1: s q sin(lon)
  EXPECT_NEAR(g[75], std::pow(0.5, 8) * std::sin(8 * M_PI / 2), 1e-15);  // n=8 sin
  std::vector<double> t(13);
  time_functions(6, 18.0, t);  // hour angle 90 deg
  EXPECT_DOUBLE_EQ(t[0], 1.0);
  EXPECT_NEAR(t[1], 1.0, 1e-15);   // sin h
  EXPECT_NEAR(t[2], 0.0, 1e-15);   // cos h
  EXPECT_NEAR(t[4], -1.0, 1e-15);  // cos 2h
}

// The written-out basis is the model's own series: GAMMA1 with any
// coefficients gives the same value.
TEST(MapBasis, AgreesWithTheModelSeries) {
  SET_CONST();
  const struct {
    MapShape shape;
    int per_fn, total;
  } maps[] = {{{F2_HARMONICS, FOF2_DEGREES}, F2_PER_FUNCTION, F2_MIXED},
              {{FM3_HARMONICS, M3000_DEGREES}, FM3_PER_FUNCTION, FM3_MIXED}};
  const struct {
    float modip, lat, lon, ut;
  } points[] = {{0.0f, 8.0f, 10.0f, 0.0f}, {55.5f, 42.6f, 288.5f, 13.25f}, {-70.0f, -80.0f, 190.0f, 23.9f}};
  for (const auto& map : maps) {
    std::vector<float> coef(map.total);
    for (int i = 0; i < map.total; ++i) coef[i] = static_cast<float>(std::sin(1.7 * i + 0.3));  // arbitrary
    for (const auto& p : points) {
      const float series = GAMMA1(MODEL_CONSTANTS, p.modip, p.lat, p.lon, p.ut, map.shape.harmonics, map.shape.degrees.data(),
                                  static_cast<int32_t>(map.shape.degrees.size()), map.total / map.per_fn,
                                  map.per_fn, map.total, coef.data());
      const double mine = evaluate_map(map.shape, coef, p.modip, p.lat, p.lon, p.ut);
      EXPECT_NEAR(series, mine, 1e-4 * (1.0 + std::fabs(mine))) << p.modip << " " << p.lat;
    }
  }
}

// A function that the series can represent exactly is fitted back to its
// own coefficients.
TEST(MapFit, ReproducesAFunctionOfTheSeries) {
  SET_CONST();
  const MapShape shape{FM3_HARMONICS, M3000_DEGREES};
  std::vector<float> truth(FM3_MIXED, 0.0f);
  truth[0] = 3.0f;                        // constant
  truth[2] = 0.2f;                        // cos h of function 1
  truth[9 * 3 + 3] = -0.1f;               // sin 2h of s^3
  truth[9 * 20 + 0] = 0.05f;              // a longitude term
  const Climatology series = [&](double mu, double lat, double lon, double ut) {
    return evaluate_map(shape, truth, mu, lat, lon, ut);
  };
  const std::vector<float> fitted = fit_map(shape, series);
  ASSERT_EQ(fitted.size(), truth.size());
  for (size_t i = 0; i < truth.size(); ++i) EXPECT_NEAR(fitted[i], truth[i], 2e-5) << i;
  EXPECT_LT(fit_error(shape, fitted, series).max, 1e-5);
}

}  // namespace
}  // namespace qor::demo
