// The format engine on a format text: parsed, then used to write items of
// every kind and to read them back from what was written.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/io/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  const std::string_view format(reinterpret_cast<const char*>(data), size);
  if (!check_format(format).ok()) return 0;
  const int32_t ints[3] = {7, -123456, 0};
  const float reals[2] = {3.25f, -1.0e-30f};
  const std::string text = format_records(
      format, {ints[0], 2.5f, -1.0e300, true, "TEXT", std::span<const int32_t>(ints), std::span<const float>(reals)});
  char record[256];
  write_text(std::span<char>(record), format, {ints[1], reals[1], "A"});
  int32_t i = 0, ia[3] = {};
  float f = 0.0f, fa[2] = {};
  double d = 0.0;
  bool b = false;
  Text<8> t;
  read_text(text.substr(0, text.find('\n')), format,
            {In(i), In(f), In(d), In(b), In(t), In(std::span<int32_t>(ia)), In(std::span<float>(fa))});
  return 0;
}
