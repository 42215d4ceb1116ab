// CONTOURPALETTE: the 256 colours of the contour levels, index 1 (black)
// through violet, blue (62), cyan (111), green (159), yellow (208) to red
// (256). Colours are 0x00BBGGRR = blue x 65536 + green x 256 + red.
#pragma once

#include <cstdint>

#include "platform/io/array1.h"

namespace qor {

struct PaletteEntry {
  uint8_t blue, green, red;
};
extern const Array1<PaletteEntry, 256> CONTOURPALETTE;

// Colour of palette entry `index`, clamped to 1..256, in the 0x00BBGGRR form.
int32_t palette_rgb(int index);

}  // namespace qor
