// The three-hourly ap file "ap.dat" (direct access, 39-byte records) for
// dates at its start, within a few records and far past its end.
#include "fuzz/fuzz_support.h"
#include "model/files/ap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  const fuzz::WorkDir here;
  fuzz::put_file(AP_FILE, data, size);
  const struct {
    int32_t year, month, day;
    float ut;
  } dates[] = {{1960, 1, 1, 0.0f}, {1960, 1, 3, 1.5f}, {1960, 1, 5, 23.9f}, {1961, 2, 28, 12.0f}, {2100, 12, 31, 24.0f}};
  ApFileMemo memo;
  for (const auto& d : dates) {
    Array1<int32_t, 13> ap{};
    try {
      APF(d.year, d.month, d.day, d.ut, memo, ap);
    } catch (const ProgramStop&) {
    }
  }
  return 0;
}
