#include "archive/qtf_formats.h"

namespace qor {

namespace {

// Slot texts for versions 0, 1 and 2 on; "" leaves the slot as it is.
// Groups 51 to 53 and 58 to 60 read with slot 2 in every version, but the
// old versions have no text of their own for it: they read these groups
// with the text of version 2.
constexpr const char* SLOTS[QTF_SLOTS][3] = {
    {"", "", "(6E20.12)"},
    {"(15E8.3E1)", "(15E8.3E1)", "(15E8.3E1)"},
    {"(60I2)", "(60I2)", "(40I3)"},
    {"(13E9.4E1)", "(10E11.6E1)", "(10E11.6E1)"},
    {"(20F6.3)", "(20F6.3)", "(15F8.3)"},
    {"(120I1)", "(120I1)", "(120I1)"},
    {"(60I2)", "(60I2)", "(60I2)"},
    {"(15F8.3)", "(15F8.3)", "(15F8.3)"},
    {"(120A1)", "(120A1)", "(120A1)"},
    {"(A120)", "(A120)", "(A120)"},
    {"(16F7.3)", "(16F7.3)", "(16F7.3)"},
    {"(40I3)", "(40I3)", "(15F8.3)"},
};

}  // namespace

void set_qtf_formats(int32_t version, QtfFormats& formats) {
  if (version < 0) return;
  const int column = version >= 2 ? 2 : version;
  for (int slot = 1; slot <= QTF_SLOTS; ++slot) {
    const char* text = SLOTS[slot - 1][column];
    if (*text != '\0') formats(slot) = text;
  }
}

}  // namespace qor
