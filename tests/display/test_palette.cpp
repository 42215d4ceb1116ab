// CONTOURPALETTE: the fixed rows and the ramps between them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "display/palette.h"

namespace {

using namespace qor;

TEST(ContourPalette, FixedRowsAndTheColourForm) {
  struct Row {
    int index, blue, green, red;
  };
  const Row rows[] = {{1, 0, 0, 0},       {2, 3, 0, 4},       {12, 48, 0, 50},    {20, 86, 0, 74},
                      {30, 132, 0, 88},   {40, 177, 0, 79},   {50, 223, 0, 55},   {57, 255, 0, 25},
                      {61, 255, 0, 4},    {62, 255, 0, 0},    {63, 255, 4, 0},    {86, 255, 127, 0},
                      {111, 255, 255, 0}, {112, 246, 255, 0}, {135, 127, 255, 0}, {159, 0, 255, 0},
                      {160, 0, 255, 4},   {184, 0, 255, 131}, {208, 0, 255, 255}, {209, 0, 250, 255},
                      {232, 0, 127, 255}, {256, 0, 0, 255}};
  for (const Row& r : rows) {
    const PaletteEntry& e = CONTOURPALETTE(r.index);
    EXPECT_EQ(e.blue, r.blue) << r.index;
    EXPECT_EQ(e.green, r.green) << r.index;
    EXPECT_EQ(e.red, r.red) << r.index;
    EXPECT_EQ(palette_rgb(r.index), r.blue * 65536 + r.green * 256 + r.red);
  }
  EXPECT_EQ(palette_rgb(0), 0x000000);    // clamped to black
  EXPECT_EQ(palette_rgb(300), 0x0000FF);  // and to red
}

TEST(ContourPalette, RampsMoveOneIntensityInNearEqualSteps) {
  // Blue rises by about 4.6 an index up to 57; each pure-colour ramp moves
  // one intensity by at most 11 an index and keeps the others fixed.
  for (int i = 3; i <= 57; ++i) {
    const int step = CONTOURPALETTE(i).blue - CONTOURPALETTE(i - 1).blue;
    EXPECT_GE(step, 3) << i;
    EXPECT_LE(step, 6) << i;
  }
  struct Ramp {
    int from, to;
    uint8_t PaletteEntry::*moving;
  };
  const Ramp ramps[] = {{63, 111, &PaletteEntry::green},
                        {112, 159, &PaletteEntry::blue},
                        {160, 208, &PaletteEntry::red},
                        {209, 256, &PaletteEntry::green}};
  for (const Ramp& r : ramps)
    for (int i = r.from + 1; i <= r.to; ++i) {
      const PaletteEntry &a = CONTOURPALETTE(i - 1), &b = CONTOURPALETTE(i);
      EXPECT_LE(std::abs(int(b.*r.moving) - int(a.*r.moving)), 11) << i;
      EXPECT_NE(int(b.*r.moving), int(a.*r.moving)) << i;
      for (auto m : {&PaletteEntry::blue, &PaletteEntry::green, &PaletteEntry::red})
        if (m != r.moving) {
          EXPECT_EQ(a.*m, b.*m) << i;
        }
    }
  // The red hump of 2 .. 61 tops out near 30.
  int top = 2;
  for (int i = 2; i <= 61; ++i)
    if (CONTOURPALETTE(i).red > CONTOURPALETTE(top).red) top = i;
  EXPECT_EQ(top, 30);
}

}  // namespace
