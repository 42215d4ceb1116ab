// The ionogram archive "TEMP.QTF": READQTF record after record until the
// archive ends or a record fails, as the batch import reads it.
#include "archive/input_from_qtf.h"
#include "archive/qtf_formats.h"
#include "archive/readqtf.h"
#include "fuzz/fuzz_support.h"
#include "platform/io/units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  constexpr int MAX_RECORDS = 64;  // a fuzzed file holds far fewer
  const fuzz::WorkDir here;
  fuzz::put_file("TEMP.QTF", data, size);
  if (!open_unit(QTF_UNIT, "TEMP.QTF", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok())
    std::abort();
  static QtfRecord record;  // storage kept between records, as in a run
  record = QtfRecord{};
  QtfFormats formats{};
  for (int n = 0; n < MAX_RECORDS; ++n) {
    bool eof = false;
    int16_t err = 0;
    std::string failure;
    READQTF(eof, QTF_UNIT, record, formats, err, failure);
    if (eof || err != 0) break;
  }
  close_unit(QTF_UNIT);
  return 0;
}
