// Weighted linear least squares by Householder QR (no normal equations):
// minimise sum_i w_i (b_i - (A x)_i)^2 for several right-hand sides at once.
#pragma once

#include <cstddef>
#include <vector>

namespace qor::demo {

struct Matrix {
  int rows = 0, cols = 0;
  std::vector<double> a;  // column-major: a[r + c * rows]
  Matrix(int r, int c) : rows(r), cols(c), a(static_cast<std::size_t>(r) * c, 0.0) {}
  double& operator()(int r, int c) { return a[r + static_cast<std::size_t>(c) * rows]; }
  double operator()(int r, int c) const { return a[r + static_cast<std::size_t>(c) * rows]; }
};

struct LeastSquaresResult {
  Matrix x;            // cols(A) x cols(B) solution
  double min_pivot;    // smallest |R(i,i)| relative to the largest
};

// A (m x n, m >= n) and B (m x k); weights w (m) >= 0. Throws
// std::runtime_error when A is rank-deficient (a pivot below 1e-13 of the
// largest).
LeastSquaresResult weighted_least_squares(Matrix A, Matrix B, const std::vector<double>& w);

}  // namespace qor::demo
