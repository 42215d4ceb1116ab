// Writes an "ap.dat" test file: ap_fixture FILE DAYS [AP | tagged]
//   AP      every three-hourly value (default 0)
//   tagged  10 (day mod 10) + interval, to see which record a value came from
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/ap_fixture/ap_fixture.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: %s FILE DAYS [AP | tagged]\n", argv[0]);
    return 2;
  }
  const int days = std::atoi(argv[2]);
  if (days < 1) {
    std::fprintf(stderr, "DAYS must be at least 1\n");
    return 2;
  }
  qor::ap_fixture::ApValue value;
  if (argc == 4 && std::strcmp(argv[3], "tagged") == 0) {
    value = qor::ap_fixture::tagged;
  } else {
    const int ap = argc == 4 ? std::atoi(argv[3]) : 0;
    if (ap < 0 || ap > 999) {
      std::fprintf(stderr, "AP must lie in 0..999\n");
      return 2;
    }
    value = [ap](int, int) { return ap; };
  }
  if (!qor::ap_fixture::write_file(argv[1], days, value)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
