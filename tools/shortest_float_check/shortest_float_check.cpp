// Compares qor::fmt::shortest_chars (platform/io/shortest_float.h) with
// std::to_chars(first, last, float), and qor::fmt::list_real_chars with
// that text in the list-directed layout ('E', and ".0" after an integer),
// over all finite float bit patterns, on all threads (or as many as the
// argument says). Prints how many give another text and the first few of
// them; exits with 1 when any differ.
#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/shortest_float.h"

namespace {

constexpr std::uint64_t kInputs = std::uint64_t{1} << 32;
constexpr std::uint32_t kChunk = 1u << 16;
constexpr std::size_t kShown = 8;

// std::to_chars' text with an upper-case exponent letter, or ".0" after
// it when it has neither exponent nor point.
char* list_layout(char* first, char* end) {
  char* e = std::find(first, end, 'e');
  if (e != end) {
    *e = 'E';
  } else if (std::find(first, end, '.') == end) {
    *end++ = '.';
    *end++ = '0';
  }
  return end;
}

bool same(const char* a, const char* a_end, const char* b, const char* b_end) {
  return a_end - a == b_end - b && std::memcmp(a, b, static_cast<std::size_t>(a_end - a)) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  if (argc > 1) threads = static_cast<unsigned>(std::max(1, std::atoi(argv[1])));
  std::atomic<std::uint64_t> next{0}, differ{0}, compared{0};
  std::mutex merge;
  std::vector<std::uint32_t> first;
  auto work = [&] {
    std::uint64_t mine = 0, seen = 0;
    std::vector<std::uint32_t> shown;
    for (std::uint64_t start; (start = next.fetch_add(kChunk)) < kInputs;) {
      for (std::uint32_t i = 0; i < kChunk; ++i) {
        const auto bits = static_cast<std::uint32_t>(start + i);
        const float v = std::bit_cast<float>(bits);
        if (!std::isfinite(v)) continue;
        char want[64], got[64], list[64];
        char* want_end = std::to_chars(want, want + 60, v).ptr;
        const char* got_end = qor::fmt::shortest_chars(got, v);
        const char* list_end = qor::fmt::list_real_chars(list, v);
        ++seen;
        const bool plain_same = same(want, want_end, got, got_end);
        want_end = list_layout(want, want_end);
        if (plain_same && same(want, want_end, list, list_end)) continue;
        ++mine;
        if (shown.size() < kShown) shown.push_back(bits);
      }
    }
    differ += mine;
    compared += seen;
    std::lock_guard<std::mutex> g(merge);
    first.insert(first.end(), shown.begin(), shown.end());
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& t : pool) t.join();
  std::sort(first.begin(), first.end());
  if (first.size() > kShown) first.resize(kShown);
  std::printf("shortest float text: %llu finite floats, %llu differences\n",
              static_cast<unsigned long long>(compared.load()), static_cast<unsigned long long>(differ.load()));
  for (std::uint32_t bits : first) {
    const float v = std::bit_cast<float>(bits);
    char want[64], got[64], list[64];
    *std::to_chars(want, want + 60, v).ptr = '\0';
    *qor::fmt::shortest_chars(got, v) = '\0';
    *qor::fmt::list_real_chars(list, v) = '\0';
    std::printf("  0x%08x: %s (list %s), std::to_chars %s\n", bits, got, list, want);
  }
  return differ.load() == 0 ? 0 : 1;
}
