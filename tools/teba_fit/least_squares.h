// Linear least squares by Householder QR, in double precision: minimises
// |A x - b|^2 for an m x n matrix A (m >= n, full column rank), with the
// rows of A and b given one at a time. Shared by the table generators.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace qor_tools {

class LeastSquares {
 public:
  explicit LeastSquares(std::size_t unknowns) : n_(unknowns) {}

  // Adds one equation sum_j row[j] x_j = rhs with weight w (both sides
  // multiplied by w).
  void add_row(const std::vector<double>& row, double rhs, double w = 1.0) {
    if (row.size() != n_) throw std::invalid_argument("row length differs from the unknowns");
    for (double v : row) a_.push_back(w * v);
    b_.push_back(w * rhs);
  }

  std::size_t rows() const { return b_.size(); }

  // Solution; throws when the system is rank deficient (a diagonal element
  // of R below 1e-12 of the largest).
  std::vector<double> solve() const {
    const std::size_t m = rows(), n = n_;
    if (m < n) throw std::runtime_error("fewer equations than unknowns");
    std::vector<double> a = a_, b = b_;
    auto A = [&](std::size_t i, std::size_t j) -> double& { return a[i * n + j]; };
    double rmax = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
      // Householder reflection that zeroes column k below the diagonal.
      double norm = 0.0;
      for (std::size_t i = k; i < m; ++i) norm += A(i, k) * A(i, k);
      norm = std::sqrt(norm);
      if (norm == 0.0) throw std::runtime_error("zero column in least squares");
      const double alpha = A(k, k) > 0.0 ? -norm : norm;
      std::vector<double> v(m - k);
      for (std::size_t i = k; i < m; ++i) v[i - k] = A(i, k);
      v[0] -= alpha;
      double vv = 0.0;
      for (double x : v) vv += x * x;
      if (vv > 0.0) {
        for (std::size_t j = k; j < n; ++j) {
          double s = 0.0;
          for (std::size_t i = k; i < m; ++i) s += v[i - k] * A(i, j);
          s = 2.0 * s / vv;
          for (std::size_t i = k; i < m; ++i) A(i, j) -= s * v[i - k];
        }
        double s = 0.0;
        for (std::size_t i = k; i < m; ++i) s += v[i - k] * b[i];
        s = 2.0 * s / vv;
        for (std::size_t i = k; i < m; ++i) b[i] -= s * v[i - k];
      }
      rmax = std::max(rmax, std::fabs(A(k, k)));
    }
    std::vector<double> x(n);
    for (std::size_t k = n; k-- > 0;) {
      if (std::fabs(A(k, k)) < 1e-12 * rmax) throw std::runtime_error("rank-deficient least squares");
      double s = b[k];
      for (std::size_t j = k + 1; j < n; ++j) s -= A(k, j) * x[j];
      x[k] = s / A(k, k);
    }
    return x;
  }

 private:
  std::size_t n_;
  std::vector<double> a_, b_;
};

}  // namespace qor_tools
