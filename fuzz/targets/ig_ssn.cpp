// The index file "IG_SSN.ASC": both sections read for a date in the table
// and for one after it (which takes the cycle prediction).
#include <memory>

#include "fuzz/fuzz_support.h"
#include "model/model_caches.h"
#include "model/files/solar_indices.h"
#include "platform/io/units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  const fuzz::WorkDir here;
  fuzz::put_file(INDEX_FILE, data, size);
  const struct {
    int32_t year, month, day;
  } dates[] = {{1999, 10, 15}, {2060, 6, 1}};
  for (const auto& d : dates) {
    try {
      Array1<float, 3> values{};
      float half_width = 0.0f;
      int32_t ierr = 0;
      const auto data = std::make_unique<IndexData>();  // large: its section memos hold 64 KiB each
      CAL_IG_SSN(*data, 1, d.year, d.month, d.day, 0.5f, values, half_width, ierr);
      CAL_IG_SSN(*data, 2, d.year, d.month, d.day, 0.5f, values, half_width, ierr);
    } catch (const ProgramStop&) {
    }
    close_unit(INDEX_UNIT);
  }
  return 0;
}
