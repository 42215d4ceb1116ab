// round_half_away gives std::round's bits (the C library's roundf): on
// every boundary of the rounding and a fixed sample of all floats. (All
// 2^32 floats agree too; a loop over them takes some 20 s.)
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/math/round.h"

namespace qor {
namespace {

std::vector<uint32_t> rounding_inputs() {
  std::vector<uint32_t> v;
  auto around = [&v](float x) {
    const uint32_t b = std::bit_cast<uint32_t>(x);
    for (uint32_t d = 0; d <= 4; ++d) {
      v.push_back(b + d);
      v.push_back(b - d);
    }
  };
  for (const float sign : {1.0f, -1.0f}) {
    // Halves and whole numbers up to where every float is whole, and
    // beyond; the powers of two on either side.
    for (int k = 0; k < 300; ++k) {
      around(sign * (static_cast<float>(k) + 0.5f));
      around(sign * static_cast<float>(k));
    }
    for (int e = -149; e <= 127; ++e) around(sign * std::ldexp(1.0f, e));
    for (const float x : {0x1p23f - 0.5f, 0x1p23f, 0x1p24f, 1499.5f, 8388607.5f}) around(sign * x);
  }
  for (const uint32_t special : {0x7f800000u, 0xff800000u, 0x7fc00000u, 0xffc00000u, 0x7f800001u, 0xffa00001u})
    v.push_back(special);
  // One in every 1024 bit patterns at a fixed pseudo-random place.
  uint64_t state = 0x2545f4914f6cdd1d;
  for (uint64_t i = 0; i < (1u << 22); ++i) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    v.push_back(static_cast<uint32_t>(i << 10) | static_cast<uint32_t>(state >> 54));
  }
  return v;
}

TEST(Round, HalfAwayGivesTheLibraryBits) {
  int differ = 0;
  for (const uint32_t b : rounding_inputs()) {
    const float x = std::bit_cast<float>(b);
    const uint32_t got = std::bit_cast<uint32_t>(round_half_away(x)), want = std::bit_cast<uint32_t>(std::round(x));
    if (got != want && ++differ <= 5) ADD_FAILURE() << std::hex << "x = 0x" << b << ": 0x" << got << ", roundf 0x" << want;
  }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace qor
