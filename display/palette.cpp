#include "display/palette.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qor {

namespace {

struct Anchor {
  int index;
  int blue, green, red;
};

// The fixed rows of the palette; the entries between two rows ramp in
// near-equal steps (linear, rounded to whole intensities). From 2 to 57 the
// blue rises by about 4.6 an index; the red of 2 to 61 is a hump with its
// top near 30; between the pure colours one intensity ramps at a time.
constexpr Anchor ANCHORS[] = {
    {1, 0, 0, 0},       // black
    {2, 3, 0, 4},       //
    {12, 48, 0, 50},    // dark violet
    {20, 86, 0, 74},    //
    {30, 132, 0, 88},   // violet
    {40, 177, 0, 79},   //
    {50, 223, 0, 55},   //
    {57, 255, 0, 25},   //
    {61, 255, 0, 4},    //
    {62, 255, 0, 0},    // blue
    {63, 255, 4, 0},    //
    {86, 255, 127, 0},  //
    {111, 255, 255, 0}, // cyan
    {112, 246, 255, 0}, //
    {135, 127, 255, 0}, //
    {159, 0, 255, 0},   // green
    {160, 0, 255, 4},   //
    {184, 0, 255, 131}, //
    {208, 0, 255, 255}, // yellow
    {209, 0, 250, 255}, //
    {232, 0, 127, 255}, //
    {256, 0, 0, 255},   // red
};

uint8_t ramp(int a, int b, int i, int i0, int i1) {
  const double t = static_cast<double>(i - i0) / static_cast<double>(i1 - i0);
  return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

Array1<PaletteEntry, 256> build_palette() {
  Array1<PaletteEntry, 256> p{};
  for (std::size_t k = 0; k + 1 < std::size(ANCHORS); ++k) {
    const Anchor& a = ANCHORS[k];
    const Anchor& b = ANCHORS[k + 1];
    for (int i = a.index; i <= b.index; ++i)
      p(i) = {ramp(a.blue, b.blue, i, a.index, b.index), ramp(a.green, b.green, i, a.index, b.index),
              ramp(a.red, b.red, i, a.index, b.index)};
  }
  return p;
}

}  // namespace

const Array1<PaletteEntry, 256> CONTOURPALETTE = build_palette();

int32_t palette_rgb(int index) {
  const PaletteEntry& e = CONTOURPALETTE(std::clamp(index, 1, 256));
  return e.blue * 65536 + e.green * 256 + e.red;
}

}  // namespace qor
