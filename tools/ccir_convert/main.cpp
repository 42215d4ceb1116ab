// Converts the published CCIR maps ccir11.txt .. ccir22.txt of SOURCE_DIR
// into CCIR11.ASC .. CCIR22.ASC of OUTPUT_DIR, and their foF2 arrays into
// URSI11.ASC .. URSI22.ASC, and checks every value of every written file
// against its source (see ccir_convert.h). Fails, and says where, on the
// first deviation.
//
// Usage: ccir_convert SOURCE_DIR OUTPUT_DIR
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/peaks/fof2_maps.h"
#include "tools/ccir_convert/ccir_convert.h"

int main(int argc, char** argv) {
  using namespace qor;
  if (argc != 3) {
    std::fprintf(stderr, "usage: ccir_convert SOURCE_DIR OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path source = std::filesystem::absolute(argv[1]);
  const std::filesystem::path output = std::filesystem::absolute(argv[2]);
  // The program's reader takes the files of the current directory, a ".BIN"
  // file before the ".ASC" one.
  if (chdir(output.c_str()) != 0) {
    std::perror(output.c_str());
    return 1;
  }
  const struct {
    CoeffFamily family;
    const char* prefix;
  } families[] = {{CoeffFamily::CCIR, "CCIR"}, {CoeffFamily::URSI, "URSI"}};
  for (int month = 1; month <= 12; ++month) {
    const std::string in_name = "ccir" + std::to_string(month + 10) + ".txt";
    std::ifstream in(source / in_name);
    if (!in) {
      std::fprintf(stderr, "ccir_convert: cannot open %s\n", (source / in_name).c_str());
      return 1;
    }
    ccir::PublishedMap map;
    try {
      map = ccir::parse_published_map(in);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ccir_convert: %s: %s\n", in_name.c_str(), e.what());
      return 1;
    }
    for (const auto& fam : families) {
      const std::string out_name = coefficient_file_name(fam.prefix, month, ".ASC");
      const std::string bin_name = coefficient_file_name(fam.prefix, month, ".BIN");
      if (std::filesystem::exists(bin_name)) {
        std::fprintf(stderr, "ccir_convert: %s holds %s, which the program would read in place of %s\n",
                     output.c_str(), bin_name.c_str(), out_name.c_str());
        return 1;
      }
      std::string error = ccir::write_asc(fam.family, out_name, map);
      if (error.empty()) error = ccir::verify_month(fam.family, month, out_name, map);
      if (!error.empty()) {
        std::fprintf(stderr, "ccir_convert: %s\n", error.c_str());
        return 1;
      }
      std::printf("%s -> %s: %d values, every one read back unchanged\n", in_name.c_str(), out_name.c_str(),
                  fam.family == CoeffFamily::CCIR ? ccir::kF2Values + ccir::kM3000Values : ccir::kF2Values);
    }
  }
  return 0;
}
