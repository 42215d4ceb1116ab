// Topside parameters: the shape parameters of XE1 and the scale height at
// the F2 peak of XE0.
#include "model/profile/topside.h"

#include <cmath>
#include <vector>

#include "model/profile/profile.h"

namespace qor {

void GET_TOP_PARA(const ModelContext& m, int32_t option) {
  const ModelConstants& MODEL_CONSTANTS = m.fixed.MODEL_CONSTANTS;
  TopsideParams& TOPSIDE_PARAMS = m.point.TOPSIDE_PARAMS;
  const PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  const SolarIndex& SOLAR_INDEX = m.point.SOLAR_INDEX;
  const GeomagCoords& GEOMAG_COORDS = m.point.GEOMAG_COORDS;
  if (option == 3) {
    GET_SHFPEAK(m);
    return;
  }
  TopsideParams& t = TOPSIDE_PARAMS;
  const float mlat = GEOMAG_COORDS.MLATI;
  const float cm = std::cos(mlat * MODEL_CONSTANTS.DEG_TO_RAD);
  const float c2 = cm * cm;
  const float fl = (SOLAR_INDEX.COVSAT - 40.0f) / 30.0f;
  const float f = PEAK_PARAMS.foF2;

  float first;
  if (option == 2) {
    first = -0.0070305f * c2;
  } else {
    const float e = std::exp(-mlat / 15.0f);
    first = -0.02f * 4.0f * e / ((1.0f + e) * (1.0f + e));
  }
  t.ETA = (0.058798f + first) - fl * (0.014065f - 0.0069724f * c2) +
          (0.0024287f + 0.004281f * c2 - 0.0001528f * f) * f;
  t.ZETA = (0.078922f - 0.0046702f * c2) - fl * (0.019132f - 0.0076545f * c2) +
           (0.0032513f + 0.006029f * c2 - 0.00020872f * f) * f;
  t.BETA = (-128.03f + 20.253f * c2) - fl * (8.0755f + 0.65896f * c2) +
           (0.44041f + 0.71458f * c2 - 0.042966f * f) * f;
  const float z = std::exp(94.5f / t.BETA);
  const float z1 = z + 1.0f;
  const float z2 = z / (t.BETA * z1 * z1);
  t.DELTA = (t.ETA / z1 - t.ZETA / 2.0f) / (t.ETA * z2 + t.ZETA / 400.0f);
}

void GET_SHFPEAK(const ModelContext& m) {
  const ModelOptions& MODEL_OPTIONS = m.run.MODEL_OPTIONS;
  PeakParams& PEAK_PARAMS = m.point.PEAK_PARAMS;
  PeakParams& p = PEAK_PARAMS;
  const auto& opt = MODEL_OPTIONS.LAYER_OPT;
  const ProfileBlocks P = profile_blocks(m);
  const float node[4] = {p.hmE, p.HEF, p.F1REG ? p.hmF1 : p.HEF, p.hmF2};

  // Every whole km from 51 km to hmF2 plus the node heights. The grid grows
  // with hmF2, so any peak height is served.
  std::vector<float> hs, ne;
  const size_t expected = p.hmF2 > 50.0f && p.hmF2 < 1.0e5f ? static_cast<size_t>(p.hmF2) : 0;
  hs.reserve(expected);
  ne.reserve(expected);
  auto store = [&](float h) {
    hs.push_back(h);
    ne.push_back(XE(P, opt, h));
  };

  float h = 50.0f;
  int k = 0;
  while (k < 4) {
    const float from = h;
    h = std::round(h + 1.0f);
    if (!(h > from)) break;  // a non-finite height, or 1 km no longer counts: the walk ends
    if (h > node[k]) h = node[k];
    store(h);
    if (h < node[k]) continue;
    h = std::trunc(node[k]) + 1.0f;
    if (h <= p.hmF2) store(h);
    ++k;
    if (k == 1 && node[2] == node[1]) k = 2;
  }

  // Trapezoid integral of (Ne / NmF2)^2 from the first point at or above
  // HEF to hmF2, summed from the top down.
  size_t first = 0;
  while (first < hs.size() && hs[first] < p.HEF) ++first;
  float integral = 0.0f;
  for (size_t i = hs.size(); i-- > first + 1;) {
    const float s1 = ne[i] / p.NMF2, s0 = ne[i - 1] / p.NMF2;
    integral += (s1 * s1 + s0 * s0) / 2.0f * (hs[i] - hs[i - 1]);
  }
  p.HSCALE_F2 = std::round(integral + 0.50001f);
}

}  // namespace qor
