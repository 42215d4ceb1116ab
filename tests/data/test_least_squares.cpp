// The least-squares solver of the table generators (tools/common).
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/common/least_squares.h"

namespace qor {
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

}  // namespace
}  // namespace qor
