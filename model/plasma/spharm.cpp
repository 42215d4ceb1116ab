#include "model/plasma/temperatures.h"

#include <algorithm>
#include <cmath>

namespace qor {

// Terms in the order: P0..Pl (Legendre polynomials of x = cos colat), then
// for each order mt = 1..m the associated functions P(mt..l, mt) (no phase
// factor, not normalised) times sin(mt az), followed by the same times
// cos(mt az).
void SPHARM(Array1<float, 82>& c, int32_t l, int32_t m, float colat, float az) {
  l = std::clamp(l, 0, 8);
  m = std::clamp(m, 0, l);
  const float x = std::cos(colat), y = std::sin(colat);
  c(1) = 1.0f;
  c(2) = x;
  int k = 3;
  for (int i = 2; i <= l; ++i, ++k)
    c(k) = (static_cast<float>(2 * i - 1) * x * c(k - 1) - static_cast<float>(i - 1) * c(k - 2)) /
           static_cast<float>(i);
  for (int mt = 1; mt <= m; ++mt) {
    const float caz = std::cos(static_cast<float>(mt) * az);
    const float saz = std::sin(static_cast<float>(mt) * az);
    const int first = k;
    c(k++) = std::pow(y, static_cast<float>(mt));  // P(mt, mt)
    if (mt < l) {
      c(k) = static_cast<float>(2 * mt + 1) * x * c(k - 1);  // P(mt + 1, mt)
      ++k;
    }
    for (int i = mt + 2; i <= l; ++i, ++k)
      c(k) = (static_cast<float>(2 * i - 1) * x * c(k - 1) -
              static_cast<float>(i + mt - 1) * c(k - 2)) /
             static_cast<float>(i - mt);
    const int n = l - mt + 1;
    for (int i = first; i < first + n; ++i) {
      c(i + n) = c(i) * caz;
      c(i) *= saz;
    }
    k = first + 2 * n;
  }
}

}  // namespace qor
