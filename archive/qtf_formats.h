// QtfFormats: the twelve format texts with which the groups of a QTF
// record are read, chosen from the record's version (QTFVERSION) when a
// valid index has been read, and kept from one record to the next (the
// import keeps them as ArchiveImport::QTFFORMATS, archive/input_from_qtf.h).
// Blank until the first record that sets them.
#pragma once

#include <cstdint>

#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

inline constexpr int QTF_SLOTS = 12;

using QtfFormats = Array1<Text<12>, QTF_SLOTS>;

// Sets the slots for the version: 0, 1, or 2 and above; a version below 0
// leaves them as they are. Slot 1 is left as it is by versions 0 and 1.
void set_qtf_formats(int32_t version, QtfFormats& formats);

}  // namespace qor
