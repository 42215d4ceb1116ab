// Bases and weights of the equatorial vertical drift model: periodic cubic
// B-splines in local time and longitude and the seasonal and solar-flux
// weights.
#include <algorithm>
#include <cmath>

#include "model/peaks/disturbance_drift.h"

namespace qor {

namespace {

// Knots of one period; the basis uses them repeated one and two periods on.
constexpr float TIME_KNOTS[14] = {0, 2.75f, 4.75f, 5.5f, 6.25f, 7.25f, 10,
                                  14, 17.25f, 18, 18.75f, 19.75f, 21, 24};
constexpr float LONG_KNOTS[9] = {0, 10, 100, 190, 200, 250, 280, 310, 360};

// Knot k (1-based) of the repeated sequence: period knots 1..n-1 in each
// of three periods, then the final end.
float knot(const float* period_knots, int n, float period, int k) {
  const int per = n - 1;  // knots per period without the repeated end
  const int p = (k - 1) / per, r = (k - 1) % per;
  return period_knots[r] + period * static_cast<float>(p);
}

// Order-4 B-spline basis i at x by the Cox-de Boor recursion, x shifted by
// one period when below knot i.
float bspline4(const float* period_knots, int n, float period, int i, float x) {
  const int last_knot = 3 * (n - 1) + 1;
  if (i < 1 || i + 4 > last_knot) return 0.0f;  // no basis with knots beyond the sequence
  if (x < knot(period_knots, n, period, i)) x += period;
  float b[4];
  for (int j = 0; j < 4; ++j)
    b[j] = knot(period_knots, n, period, i + j) <= x && x < knot(period_knots, n, period, i + j + 1) ? 1.0f : 0.0f;
  for (int k = 2; k <= 4; ++k) {
    for (int j = 0; j + k <= 4; ++j) {
      const float tj = knot(period_knots, n, period, i + j);
      const float tjk1 = knot(period_knots, n, period, i + j + k - 1);
      const float tj1 = knot(period_knots, n, period, i + j + 1);
      const float tjk = knot(period_knots, n, period, i + j + k);
      b[j] = (x - tj) / (tjk1 - tj) * b[j] + (tjk - x) / (tjk - tj1) * b[j + 1];
    }
  }
  return b[0];
}

}  // namespace

float BSPL4_TIME(int32_t i, float t) { return bspline4(TIME_KNOTS, 14, 24.0f, i, t); }

float BSPL4_LONG(int32_t i, float x) { return bspline4(LONG_KNOTS, 9, 360.0f, i, x); }

void G(const Array1<float, 2>& param, Array1<float, 6>& f, float lon) {
  const float day = param(1);
  const float flux = std::clamp(param(2), 75.0f, 230.0f);

  // Low-flux correction near 170 deg east in the solstice seasons.
  float centre = 0.0f, width = 1.0f;
  if (day >= 120.0f && day <= 240.0f) {
    centre = 170.0f;
    width = 60.0f;
  } else if (day <= 60.0f || day >= 300.0f) {
    centre = 170.0f;
    width = 40.0f;
  }
  float effective = flux;
  if (flux <= 95.0f && centre != 0.0f) {
    const float g = std::exp(-0.5f * (lon - centre) * (lon - centre) / (width * width));
    effective = 95.0f * g + (1.0f - g) * flux;
  }

  // Seasonal weights: f1 June solstice, f2 December solstice, f3 equinoxes,
  // joined by 30-day ramps.
  float f1 = 0.0f, f2 = 0.0f, f3 = 0.0f;
  if (day <= 45.0f || day >= 320.0f) {
    f2 = 1.0f;
  } else if (day < 75.0f) {
    f2 = 1.0f - (day - 45.0f) / 30.0f;
    f3 = 1.0f - f2;
  } else if (day <= 105.0f) {
    f3 = 1.0f;
  } else if (day < 135.0f) {
    f3 = 1.0f - (day - 105.0f) / 30.0f;
    f1 = 1.0f - f3;
  } else if (day <= 230.0f) {
    f1 = 1.0f;
  } else if (day < 260.0f) {
    f1 = 1.0f - (day - 230.0f) / 30.0f;
    f3 = 1.0f - f1;
  } else if (day <= 290.0f) {
    f3 = 1.0f;
  } else {
    f3 = 1.0f - (day - 290.0f) / 30.0f;
    f2 = 1.0f - f3;
  }
  f(1) = f1;
  f(2) = f2;
  f(3) = f3;
  f(4) = (effective - 140.0f) * f1;
  f(5) = (effective - 140.0f) * f2;
  f(6) = (flux - 140.0f) * f3;
}

}  // namespace qor
