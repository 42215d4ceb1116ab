// The coefficient reader on a ".ASC" file: the first byte picks the family
// (URSI or CCIR), the rest is the file.
#include "fuzz/fuzz_support.h"
#include "model/coefficient_files.h"
#include "model/fof2_maps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qor;
  fuzz::enter_work_dir();
  if (size < 1) return 0;
  const bool ccir = data[0] & 1;
  const std::string prefix = ccir ? "CCIR" : "URSI";
  std::remove(coefficient_file_name(prefix, 1, ".BIN").c_str());
  fuzz::put_file(coefficient_file_name(prefix, 1, ".ASC").c_str(), data + 1, size - 1);
  static float f2[F2_RAW], fm3[FM3_RAW];
  try {
    read_coefficient_file(ccir ? CoeffFamily::CCIR : CoeffFamily::URSI, 1, f2, fm3);
  } catch (const ProgramStop&) {
  }
  return 0;
}
