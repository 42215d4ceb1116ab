/*
 * Unpacks a bitmap of two pixels a byte into one byte a cell, flips it top to bottom and recodes
 * two palette indices. The pixel data is read in one piece after the header, then the cells are
 * written through a temporary file that is committed last. A bitmap that ends early still produces
 * a full-size output, with a note in the message.
 */
#include "tools/readbmp/readbmp.h"

#include <cstdint>
#include <vector>

#include "platform/io/units.h"
#include "tools/common/atomic_file.h"

namespace qor {

namespace {
constexpr int kInUnit = 10, kOutUnit = 11;
constexpr int kCols = 2400, kRows = 1600;
// 14-byte file header + 40-byte information header + 16 palette entries of 4 bytes.
constexpr std::size_t kHeaderBytes = 14 + 40 + 16 * 4;
}  // namespace

ReadBmpResult READBMP() {
  ReadBmpResult res;
  if (IoStatus st = open_unit(kInUnit, "WORLDMAP24.BMP", {FileStatus::old_file, Access::stream, 0, Action::read});
      !st) {
    res.message = "cannot open WORLDMAP24.BMP: " + st.message;
    return res;
  }
  uint8_t header[kHeaderBytes];
  std::size_t got = 0;
  // Reading the header moves the stream to the first pixel byte; its fields are not examined, so
  // the fixed size and depth must match the bitmap.
  if (IoStatus st = read_bytes(kInUnit, header, sizeof header, &got); !st) {
    close_unit(kInUnit);
    res.message = "WORLDMAP24.BMP: no room for its 118 header bytes (" + st.message + ")";
    return res;
  }
  // Two pixels a byte, the left one in the high nibble; rows of 2400 pixels
  // from the bottom row (1600) up. Cells past the end of the data stay 0.
  std::vector<uint8_t> packed(static_cast<std::size_t>(kCols) * kRows / 2);
  got = 0;
  IoStatus st = read_bytes(kInUnit, packed.data(), packed.size(), &got);
  close_unit(kInUnit);
  // Only a real error stops here; after a short read, got tells how many bytes to unpack.
  if (st.error()) {
    res.message = "WORLDMAP24.BMP: " + st.message;
    return res;
  }
  std::vector<uint8_t> cells(static_cast<std::size_t>(kCols) * kRows, 0);
  for (std::size_t b = 0; b < got; ++b) {
    const std::size_t pixel = 2 * b;  // in file order
    // Byte 0 goes to row 1599, column 0; byte 1200 is pixel 2400 and starts row 1598. A row is
    // exactly 1200 bytes, a multiple of 4, so it has no padding, and col is even, so col + 1 stays
    // in the row.
    const std::size_t row = kRows - 1 - pixel / kCols, col = pixel % kCols;
    cells[row * kCols + col] = packed[b] >> 4;
    cells[row * kCols + col + 1] = packed[b] & 0x0F;
  }
  res.pixels = static_cast<long>(2 * got);
  // Recoding follows unpacking, so cells the data never reached hold 0, the same value as index 8.
  for (uint8_t& c : cells) {
    if (c == 8) c = 0;
    else if (c == 11) c = 1;
  }
  qor::tools::AtomicFile out("WORLDMAP_2.BIN");
  if (IoStatus o = open_unit(kOutUnit, out.temp_path(), {FileStatus::replace, Access::stream, 0, Action::write});
      !o) {
    res.message = "cannot create WORLDMAP_2.BIN: " + o.message;
    return res;
  }
  IoStatus w = write_bytes(kOutUnit, cells.data(), cells.size());
  IoStatus c = close_unit(kOutUnit);
  std::string error;
  if (!w || !c || !out.commit(error)) {
    res.message = "cannot write WORLDMAP_2.BIN: " + (!w ? w.message : !c ? c.message : error);
    return res;
  }
  res.ok = true;
  // A message together with ok = true is a note, not a failure.
  if (got < packed.size())
    res.message = "WORLDMAP24.BMP is short: " + std::to_string(res.pixels) + " of 3840000 pixels read";
  return res;
}

}  // namespace qor
