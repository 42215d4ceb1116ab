#include "tools/common/least_squares.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace qor_tools {

LeastSquaresResult weighted_least_squares(Matrix A, Matrix B, const std::vector<double>& w) {
  const int m = A.rows, n = A.cols, k = B.cols;
  if (B.rows != m || static_cast<int>(w.size()) != m || m < n)
    throw std::invalid_argument("weighted_least_squares: inconsistent sizes");
  // Row scaling by sqrt(w) turns the weighted problem into an ordinary one.
  for (int r = 0; r < m; ++r) {
    const double sw = std::sqrt(w[r]);
    for (int c = 0; c < n; ++c) A(r, c) *= sw;
    for (int c = 0; c < k; ++c) B(r, c) *= sw;
  }
  // Householder reflections H_j = I - 2 v v^T / (v^T v), applied to A and B.
  std::vector<double> diag(n);
  for (int j = 0; j < n; ++j) {
    double norm = 0.0;
    for (int r = j; r < m; ++r) norm += A(r, j) * A(r, j);
    norm = std::sqrt(norm);
    const double alpha = A(j, j) > 0 ? -norm : norm;
    diag[j] = alpha;
    if (norm == 0.0) continue;
    A(j, j) -= alpha;  // v = column j below the diagonal, with v_j = a_jj - alpha
    const double vtv = -2.0 * alpha * A(j, j);  // = |v|^2 = 2 norm (norm + |a_jj|)
    auto reflect = [&](Matrix& M, int c) {
      double dot = 0.0;
      for (int r = j; r < m; ++r) dot += A(r, j) * M(r, c);
      const double f = 2.0 * dot / vtv;
      for (int r = j; r < m; ++r) M(r, c) -= f * A(r, j);
    };
    for (int c = j + 1; c < n; ++c) reflect(A, c);
    for (int c = 0; c < k; ++c) reflect(B, c);
  }
  double dmax = 0.0, dmin = INFINITY;
  for (double d : diag) {
    dmax = std::max(dmax, std::fabs(d));
    dmin = std::min(dmin, std::fabs(d));
  }
  if (!(dmin > 1e-13 * dmax)) throw std::runtime_error("weighted_least_squares: rank-deficient design");
  // Back substitution R x = Q^T b (R's diagonal in diag, above it in A).
  LeastSquaresResult res{Matrix(n, k), dmin / dmax};
  for (int c = 0; c < k; ++c)
    for (int i = n - 1; i >= 0; --i) {
      double s = B(i, c);
      for (int j = i + 1; j < n; ++j) s -= A(i, j) * res.x(j, c);
      res.x(i, c) = s / diag[i];
    }
  return res;
}

void LeastSquares::add_row(const std::vector<double>& row, double rhs) {
  if (row.size() != n_) throw std::invalid_argument("LeastSquares: row length differs from the unknowns");
  a_.insert(a_.end(), row.begin(), row.end());
  b_.push_back(rhs);
}

std::vector<double> LeastSquares::solve() const {
  const int m = static_cast<int>(rows()), n = static_cast<int>(n_);
  Matrix A(m, n), B(m, 1);
  for (int r = 0; r < m; ++r) {
    for (int c = 0; c < n; ++c) A(r, c) = a_[static_cast<std::size_t>(r) * n_ + c];
    B(r, 0) = b_[r];
  }
  const LeastSquaresResult res = weighted_least_squares(std::move(A), std::move(B), std::vector<double>(m, 1.0));
  return res.x.a;
}

}  // namespace qor_tools
