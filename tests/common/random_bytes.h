// Bytes that are no text at all, for files that must be refused: a fixed
// pseudo-random sequence, the same on every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qor::testing_support {

inline std::string random_bytes(std::size_t n, uint32_t seed = 12345) {
  std::string b(n, '\0');
  uint32_t x = seed;
  for (char& c : b) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return b;
}

}  // namespace qor::testing_support
