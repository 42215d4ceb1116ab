// The TEC integral with its topside and F2 bottomside densities worked
// through a vector expf/logf/powf/coshf path gives the bits of the C
// library's scalar calls, at points of every kind and for several end
// heights.
#include <gtest/gtest.h>

#include <math.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "model/profile/profile.h"
#include "model/profile/tec_tilt.h"
#include "model/math/vector_math.h"
#include "tests/common/model_test.h"
#include "tests/model/layer_point.h"

namespace qor {
namespace {

struct TecBits {
  uint32_t he, total, top, bottom, running;
  bool operator==(const TecBits&) const = default;
};

TecBits tec_with(ModelState& st, const VectorMathKernels& math, float hs, float he) {
  float total = 0.0f, top = 0.0f, bottom = 0.0f, running = 0.0f;
  tec_integral(profile_blocks(st.context(), math), st.run.MODEL_OPTIONS.LAYER_OPT, hs, he, total, top, bottom,
               running);
  return {std::bit_cast<uint32_t>(he), std::bit_cast<uint32_t>(total), std::bit_cast<uint32_t>(top),
          std::bit_cast<uint32_t>(bottom), std::bit_cast<uint32_t>(running)};
}

std::string describe(const TecBits& t) {
  return "he " + std::to_string(std::bit_cast<float>(t.he)) + " total " + std::to_string(std::bit_cast<float>(t.total)) +
         " top " + std::to_string(std::bit_cast<float>(t.top)) + " bottom " +
         std::to_string(std::bit_cast<float>(t.bottom));
}

// The points: the layer points of the profile tests, and the day point
// with a steep topside (BETA -1), whose EPTR arguments pass EXP_ARG_MAX and
// whose exponent is limited.
struct Point {
  const test::PointSpec* spec;
  bool steep;
};
const Point kPoints[] = {{&test::kDayPoint, false},
                         {&test::kDayPointFormula2, false},
                         {&test::kMorningPoint, false},
                         {&test::kNightPoint, false},
                         {&test::kDayPoint, true}};

// Start 50 km or the peak; ends at the cap, past it, off the whole km,
// below the peak.
const float kEnds[] = {1500.0f, 2500.0f, 1234.5f, 400.3f, 250.5f};

void build(ModelState& st, const Point& p) {
  test::build_point(st, *p.spec);
  if (p.steep) st.point.TOPSIDE_PARAMS.BETA = -1.0f;
}

// Compares the integral through `math` with the one through the scalar
// calls at every point, start and end; the number of cases that differ.
int differing_cases(ModelState& st, const VectorMathKernels& math, bool report) {
  const VectorMathKernels& scalar = *vector_math_kernels(VectorPath::scalar);
  int differ = 0;
  for (const Point& p : kPoints) {
    build(st, p);
    for (const float hs : {50.0f, st.point.PEAK_PARAMS.hmF2})
      for (const float he : kEnds) {
        const TecBits want = tec_with(st, scalar, hs, he), got = tec_with(st, math, hs, he);
        if (got == want) continue;
        ++differ;
        if (report)
          ADD_FAILURE() << vector_path_name(math.path) << ", " << p.spec->name << (p.steep ? " (steep)" : "") << " from "
                        << hs << " to " << he << ": " << describe(got) << ", scalar calls " << describe(want);
      }
  }
  return differ;
}

using TecVectorPath = test::ModelTest;

TEST_F(TecVectorPath, EachPathGivesTheBitsOfTheScalarCalls) {
  std::vector<const VectorMathKernels*> paths;
  for (const VectorPath p : {VectorPath::avx2, VectorPath::avx512})
    if (const VectorMathKernels* k = vector_math_kernels(p); k != nullptr && kernels_match_library(*k))
      paths.push_back(k);
  if (paths.empty()) GTEST_SKIP() << "this CPU runs no vector expf/logf path";
  for (const VectorMathKernels* k : paths) EXPECT_EQ(differing_cases(st, *k, true), 0) << vector_path_name(k->path);
}

// The integral takes its exponentials, logarithms, powers and hyperbolic
// cosines from the kernels it is given: ones that are off change its sums.
void expf_one_ulp_off(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] = std::bit_cast<float>(std::bit_cast<uint32_t>(::expf(x[i])) ^ 1u);
}
void logf_one_ulp_off(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] = std::bit_cast<float>(std::bit_cast<uint32_t>(::logf(x[i])) ^ 1u);
}
// The bottomside's powf and coshf: a density a unit off is lost in sums
// of some 10^17, so these are 2^12 units off (about 2.4E-4).
void powf_off(const float* x, float y, float* z, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) z[i] = std::bit_cast<float>(std::bit_cast<uint32_t>(::powf(x[i], y)) ^ 0x1000u);
}
void coshf_off(const float* x, float* y, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) y[i] = std::bit_cast<float>(std::bit_cast<uint32_t>(::coshf(x[i])) ^ 0x1000u);
}

TEST_F(TecVectorPath, KernelsOffByOneUlpChangeTheIntegral) {
  const VectorMathKernels& scalar = *vector_math_kernels(VectorPath::scalar);
  const VectorMathKernels wrong_exp{VectorPath::scalar, expf_one_ulp_off, scalar.logf_n, scalar.powf_n, scalar.coshf_n};
  const VectorMathKernels wrong_log{VectorPath::scalar, scalar.expf_n, logf_one_ulp_off, scalar.powf_n, scalar.coshf_n};
  const VectorMathKernels wrong_pow{VectorPath::scalar, scalar.expf_n, scalar.logf_n, powf_off, scalar.coshf_n};
  const VectorMathKernels wrong_cosh{VectorPath::scalar, scalar.expf_n, scalar.logf_n, scalar.powf_n, coshf_off};
  const int cases = static_cast<int>(std::size(kPoints) * 2 * std::size(kEnds));
  // Every case that reaches the topside can differ: 4 of the 5 ends, from
  // either start.
  EXPECT_GE(differing_cases(st, wrong_exp, false), cases / 2);
  EXPECT_GE(differing_cases(st, wrong_log, false), cases / 2);
  // The bottomside's powf and coshf: every case from 50 km at a point with
  // an F2 bottomside segment (hmF1 below hmF2).
  int bottomside_cases = 0;
  for (const Point& p : kPoints) {
    build(st, p);
    if (st.point.PEAK_PARAMS.hmF1 < st.point.PEAK_PARAMS.hmF2) bottomside_cases += static_cast<int>(std::size(kEnds));
  }
  ASSERT_GT(bottomside_cases, 0);
  EXPECT_GE(differing_cases(st, wrong_pow, false), bottomside_cases);
  EXPECT_GE(differing_cases(st, wrong_cosh, false), bottomside_cases);
}

}  // namespace
}  // namespace qor
