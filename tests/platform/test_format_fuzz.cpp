// Randomised tests of the format parser, the formatted writer and the
// formatted and list-directed readers, with a fixed seed and a bounded count
// (run under AddressSanitizer and UBSan in CI). Besides "no crash, a status
// always", they check properties every run must keep: fields have their
// width, and what is written reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/io/format.h"
#include "platform/io/format_parse.h"

namespace qor {
namespace {

// The tests start from this value, plus 1 and plus 2, so each has its own stream of draws, and a
// draw added to one test leaves the inputs of the others alone.
constexpr unsigned kSeed = 20260101;

// One engine feeds every choice, so the texts depend on the order of the calls: a draw added or
// removed changes everything generated after it.
class Gen {
 public:
  explicit Gen(unsigned seed) : rng_(seed) {}
  int num(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool coin(int percent) { return num(1, 100) <= percent; }
  char any_char() {
    static const char pool[] = "IiFfEeAaXxPp/()'\",.+-0123456789 *DGQLT:;";
    // The pool array ends in a NUL, so its last usable index is sizeof pool - 2. One time in ten
    // the result is any byte, NUL and values above 127 included.
    return coin(90) ? pool[num(0, sizeof pool - 2)] : static_cast<char>(num(0, 255));
  }

  // A mostly well-formed format, with occasional damage.
  std::string format(int depth = 0) {
    std::string s = "(";
    int n = num(0, 5);
    for (int k = 0; k < n; ++k) {
      if (k) s += coin(90) ? "," : "";
      s += item(depth);
    }
    s += ")";
    // Nested groups come through here too, so an inner group may be damaged first and the whole
    // text again afterwards.
    if (coin(20)) damage(s);
    return s;
  }

  void damage(std::string& s) {
    int edits = num(1, 3);
    // An erase can empty the string; without the second condition the next num(0, -1) would ask
    // for a range whose low end is above its high end.
    for (int k = 0; k < edits && !s.empty(); ++k) {
      std::size_t at = static_cast<std::size_t>(num(0, static_cast<int>(s.size()) - 1));
      switch (num(0, 2)) {
        case 0: s.erase(at, 1); break;
        case 1: s.insert(at, 1, any_char()); break;
        default: s[at] = any_char(); break;
      }
    }
  }

  std::string record(int len) {
    std::string r;
    for (int k = 0; k < len; ++k) r += coin(70) ? "0123456789 .+-E"[num(0, 14)] : any_char();
    return r;
  }

  std::mt19937& rng() { return rng_; }

 private:
  std::string item(int depth) {
    std::string rep = coin(30) ? std::to_string(num(1, 12)) : "";
    // Groups are drawn only below depth 3, which ends the recursion with format(). Not every
    // undamaged item is valid: case 0 can give I3.5, with more digits than columns.
    switch (num(0, depth < 3 ? 9 : 8)) {
      case 0: return rep + "I" + std::to_string(num(1, 12)) + (coin(30) ? "." + std::to_string(num(0, 6)) : "");
      case 1: return rep + "F" + std::to_string(num(1, 15)) + "." + std::to_string(num(0, 8));
      case 2:
        return rep + "E" + std::to_string(num(1, 15)) + "." + std::to_string(num(0, 8)) +
               (coin(40) ? "E" + std::to_string(num(1, 3)) : "");
      case 3: return rep + "A" + (coin(50) ? std::to_string(num(1, 10)) : "");
      case 4: return std::to_string(num(1, 5)) + "X";
      case 5: return coin(50) ? "/" : "2/";
      case 6: return "'l''t'";
      case 7: return std::to_string(num(-2, 3)) + "P";
      case 8: return "I" + std::to_string(num(1, 6));
      default: return (rep.empty() ? "" : rep) + format(depth + 1);
    }
  }

  std::mt19937 rng_;
};

std::vector<Out> random_out(Gen& g, std::vector<std::string>& texts) {
  std::vector<Out> items;
  int n = g.num(0, 6);
  // The string_views made below point at characters owned by texts. With room for all n strings no
  // push_back moves them; a move would carry the characters of short strings to a new address. The
  // caller has to keep texts as long as the items.
  texts.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    switch (g.num(0, 4)) {
      // The default distribution runs from 0 to INT32_MAX, so these values are not negative; the
      // shift spreads them over all magnitudes, and a shift by 31 gives 0.
      case 0: items.emplace_back(static_cast<int32_t>(std::uniform_int_distribution<int32_t>()(g.rng()) >> g.num(0, 31))); break;
      case 1: items.emplace_back(static_cast<float>(std::ldexp(g.num(-100000, 100000), g.num(-40, 40)))); break;
      case 2: items.emplace_back(std::ldexp(static_cast<double>(g.num(-1000000, 1000000)), g.num(-300, 300))); break;
      case 3: items.emplace_back(g.coin(50)); break;
      default:
        texts.push_back(g.record(g.num(0, 8)));
        items.emplace_back(std::string_view(texts.back()));
        break;
    }
  }
  return items;
}

TEST(FormatFuzz, WriterAndReadersNeverFailWithoutAStatus) {
  Gen g(kSeed);
  int parsed = 0, written = 0, read_ok = 0;
  for (int iter = 0; iter < 20000; ++iter) {
    std::string format = g.format();
    IoStatus st = check_format(format);
    ASSERT_TRUE(st.ok() || st.code == iostat::bad_format) << format;
    if (st.ok()) ++parsed;
    if (!st.ok()) {
      EXPECT_FALSE(st.message.empty());
    }

    std::vector<std::string> texts;
    std::vector<Out> out = random_out(g, texts);
    // The writer gets rejected formats as well, and items drawn without regard to the format, so
    // many runs end in an error status.
    std::string rec = format_records(format, OutList(out), &st);
    ASSERT_LE(st.code, iostat::system_error) << format;
    if (st.ok()) ++written;

    // Places that match the data descriptors of the format in order, so
    // that many reads get past the type check.
    int32_t ints[8] = {};
    float reals[8] = {};
    Text<5> texts5[8];
    std::vector<In> in;
    fmt::Format parsed_format{};
    if (fmt::parse_format(format, parsed_format).ok()) {
      // Each op gives at most one place, whatever its repeat count: (2(I2),A) yields an integer
      // and a text, while the format wants two integers first. Places are shared again after eight
      // items, which does no harm as only the status is checked.
      for (const fmt::Op& op : parsed_format.ops) {
        std::size_t k = in.size() % 8;
        if (op.kind == fmt::OpKind::I) in.emplace_back(ints[k]);
        if (op.kind == fmt::OpKind::F || op.kind == fmt::OpKind::E) in.emplace_back(reals[k]);
        if (op.kind == fmt::OpKind::A) in.emplace_back(texts5[k]);
      }
    }
    if (g.coin(20)) in.emplace_back(ints[0]);
    // Half the inputs are the record just written under this same format, the others are noise.
    std::string input = g.coin(50) ? rec : g.record(g.num(0, 40));
    st = read_text(input, format, InList(in));
    ASSERT_LE(st.code, iostat::system_error) << format << " '" << input << "'";
    if (st.ok()) ++read_ok;
    float f1 = 0;
    int32_t i1 = 0;
    bool b1 = false;
    Text<5> t1;
    std::vector<In> list{f1, i1, b1, t1};
    st = read_text_list(input, InList(list));
    ASSERT_LE(st.code, iostat::system_error) << "'" << input << "'";
  }
  // The generator is meant to exercise the paths, not only the errors.
  EXPECT_GT(parsed, 12000);
  // These bounds are out of 20000 runs. Reads succeed more often than writes because their items
  // follow the format. A change to Gen shifts both counts.
  EXPECT_GT(written, 2000);
  EXPECT_GT(read_ok, 3500);
}

TEST(FormatFuzz, IntegerFieldsHaveTheirWidthAndReadBack) {
  Gen g(kSeed + 1);
  for (int iter = 0; iter < 5000; ++iter) {
    int w = g.num(1, 12);
    // m stays within w because a larger one is rejected as a bad format; -1 leaves the ".m" out.
    int m = g.coin(50) ? g.num(0, w) : -1;
    int32_t v = std::uniform_int_distribution<int32_t>()(g.rng()) >> g.num(0, 31);
    std::string f = "(I" + std::to_string(w) + (m >= 0 ? "." + std::to_string(m) : "") + ")";
    IoStatus st;
    std::string rec = format_records(f, {v}, &st);
    ASSERT_TRUE(st.ok()) << f;
    ASSERT_EQ(rec.size(), static_cast<std::size_t>(w)) << f << " " << v;
    // A value too wide for its field still gives an ok status: 1234 under I3 becomes three
    // asterisks, which cannot be read back.
    if (rec == std::string(static_cast<std::size_t>(w), '*')) continue;
    int32_t back = v + 1;
    ASSERT_TRUE(read_text(rec, f, {back}).ok()) << f << " '" << rec << "'";
    EXPECT_EQ(back, v) << f << " '" << rec << "'";
  }
}

TEST(FormatFuzz, RealFieldsHaveTheirWidthAndReadBackWithinRounding) {
  Gen g(kSeed + 2);
  for (int iter = 0; iter < 5000; ++iter) {
    int d = g.num(0, 7);
    int w = g.num(1, 16);
    bool e_form = g.coin(50);
    int ed = g.num(0, 3);
    double v = std::ldexp(static_cast<double>(g.num(-1000000, 1000000)), g.num(-30, 20));
    std::string f = e_form ? "(E" + std::to_string(w) + "." + std::to_string(d) + (ed ? "E" + std::to_string(ed) : "") + ")"
                           : "(F" + std::to_string(w) + "." + std::to_string(d) + ")";
    IoStatus st;
    std::string rec = format_records(f, {v}, &st);
    ASSERT_TRUE(st.ok()) << f;
    ASSERT_EQ(rec.size(), static_cast<std::size_t>(w)) << f << " " << v;
    if (rec.find('*') != std::string::npos) continue;
    double back = 0;
    ASSERT_TRUE(read_text(rec, f, {back}).ok()) << f << " '" << rec << "'";
    // Half a unit of the last written digit.
    double unit = std::pow(10.0, -d);
    // The E form writes 0.ddd times a power of ten, so its last digit depends on the size of v.
    // For 123.4 with d = 3 the unit is 10^(2+1-3) = 1: 0.123E+03 reads back as 123, off by 0.4.
    // Zero is set apart because its logarithm is not finite.
    if (e_form) unit = v == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(v))) + 1 - d);
    // A tie uses up the whole half unit (2.5 written with d = 0), so the relative term leaves room
    // for binary rounding.
    EXPECT_LE(std::fabs(back - v), 0.5 * unit + 1e-12 * std::fabs(v)) << f << " " << v << " '" << rec << "'";
  }
}

}  // namespace
}  // namespace qor
