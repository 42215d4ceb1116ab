// Linear least squares by Householder QR in double precision (no normal
// equations), shared by the table generators and the map fitter.
//
// weighted_least_squares minimises sum_i w_i (b_i - (A x)_i)^2 for several
// right-hand sides at once; LeastSquares gathers the equations of one
// right-hand side a row at a time and solves them the same way.
#pragma once

#include <cstddef>
#include <vector>

namespace qor_tools {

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
// std::invalid_argument on inconsistent sizes and std::runtime_error when A
// is rank-deficient (a pivot below 1e-13 of the largest).
LeastSquaresResult weighted_least_squares(Matrix A, Matrix B, const std::vector<double>& w);

// The equations sum_j row[j] x_j = rhs, given one at a time, all of weight 1.
class LeastSquares {
 public:
  explicit LeastSquares(std::size_t unknowns) : n_(unknowns) {}

  // Throws std::invalid_argument when the row's length is not the number
  // of unknowns.
  void add_row(const std::vector<double>& row, double rhs);
  std::size_t rows() const { return b_.size(); }

  // The solution; throws as weighted_least_squares does.
  std::vector<double> solve() const;

 private:
  std::size_t n_;
  std::vector<double> a_, b_;  // a_ row by row
};

}  // namespace qor_tools
