/*
 * Evaluates the geographic and time factors of the map series separately, so that a caller
 * multiplies one of each per coefficient; the count gives the length the geographic output must
 * have.
 */
#include "tools/fit_maps/map_basis.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace qor::demo {

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;
}

// For degrees {2, 1} this is 3 + 2 * 2 = 7. The table needs at least one entry.
int geographic_count(std::span<const int32_t> degrees) {
  int m = 1 + degrees[0];
  for (size_t j = 1; j < degrees.size(); ++j) m += 2 * (degrees[j] + 1);
  return m;
}

void geographic_functions(std::span<const int32_t> degrees, double modip, double lat, double lon,
                          std::span<double> g) {
  assert(static_cast<int>(g.size()) == geographic_count(degrees));
  const double s = std::sin(modip * kDeg);
  const double q = std::cos(lat * kDeg);
  size_t p = 0;
  double sp = 1.0;
  for (int j = 0; j <= degrees[0]; ++j, sp *= s) g[p++] = sp;
  double qn = 1.0;
  for (size_t n = 1; n < degrees.size(); ++n) {
    // qn is q^n, so the longitude terms shrink towards zero at the poles, where longitude loses
    // its meaning.
    qn *= q;
    const double cn = std::cos(static_cast<double>(n) * lon * kDeg);
    const double sn = std::sin(static_cast<double>(n) * lon * kDeg);
    double sl = 1.0;
    for (int l = 0; l <= degrees[n]; ++l, sl *= s) {
      g[p++] = sl * qn * cn;
      g[p++] = sl * qn * sn;
    }
  }
}

void time_functions(int harmonics, double hour, std::span<double> t) {
  assert(static_cast<int>(t.size()) == 2 * harmonics + 1);
  // Hour 12 gives h = 0: sines 0, cosines 1.
  const double h = (15.0 * hour - 180.0) * kDeg;
  t[0] = 1.0;
  for (int j = 1; j <= harmonics; ++j) {
    t[2 * j - 1] = std::sin(j * h);
    t[2 * j] = std::cos(j * h);
  }
}

}  // namespace qor::demo
