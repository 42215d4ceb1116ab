// The format engine reading a record: the input's first line is the format
// text, the rest the record, read formatted and list-directed into items of
// every kind.
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/io/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find('\n');
  const std::string_view format = cut == std::string_view::npos ? std::string_view("(I5,F8.2,E12.4,L2,A8)") : input.substr(0, cut);
  const std::string_view record = cut == std::string_view::npos ? input : input.substr(cut + 1);
  int32_t i = 0, ia[4] = {};
  int16_t s = 0;
  float f = 0.0f, fa[3] = {};
  double d = 0.0;
  bool b = false;
  Text<12> t;
  const In items[] = {In(i), In(f), In(d), In(b), In(t), In(s), In(std::span<int32_t>(ia)), In(std::span<float>(fa))};
  read_text(record, format, items);
  read_text_list(record, items);
  return 0;
}
