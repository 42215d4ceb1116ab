#include "platform/io/shortest_float.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qor::fmt {
namespace {

// floor(log10(2^e)), floor(log10(3/4 2^e)) and floor(log2(10^e)), exact
// for the exponents a float needs.
int floor_log10_pow2(int e) { return (e * 315653) >> 20; }
int floor_log10_three_quarters_pow2(int e) { return (e * 315653 - 131237) >> 20; }
int floor_log2_pow10(int e) { return (e * 1741647) >> 19; }

// g(k) = floor(10^k 2^(63 - floor_log2_pow10(k))) + 1 for k = -31 .. 45,
// each in [2^63, 2^64); made with exact rationals:
//   from fractions import Fraction; import math
//   [math.floor(Fraction(10)**k * Fraction(2)**(63 - ((k*1741647) >> 19))) + 1 for k in range(-31, 46)]
constexpr int kMinPow10 = -31;
constexpr std::array<std::uint64_t, 77> kPow10 = {
    0x81CEB32C4B43FCF5, 0xA2425FF75E14FC32, 0xCAD2F7F5359A3B3F, 0xFD87B5F28300CA0E, 0x9E74D1B791E07E49,
    0xC612062576589DDB, 0xF79687AED3EEC552, 0x9ABE14CD44753B53, 0xC16D9A0095928A28, 0xF1C90080BAF72CB2,
    0x971DA05074DA7BEF, 0xBCE5086492111AEB, 0xEC1E4A7DB69561A6, 0x9392EE8E921D5D08, 0xB877AA3236A4B44A,
    0xE69594BEC44DE15C, 0x901D7CF73AB0ACDA, 0xB424DC35095CD810, 0xE12E13424BB40E14, 0x8CBCCC096F5088CC,
    0xAFEBFF0BCB24AAFF, 0xDBE6FECEBDEDD5BF, 0x89705F4136B4A598, 0xABCC77118461CEFD, 0xD6BF94D5E57A42BD,
    0x8637BD05AF6C69B6, 0xA7C5AC471B478424, 0xD1B71758E219652C, 0x83126E978D4FDF3C, 0xA3D70A3D70A3D70B,
    0xCCCCCCCCCCCCCCCD, 0x8000000000000001, 0xA000000000000001, 0xC800000000000001, 0xFA00000000000001,
    0x9C40000000000001, 0xC350000000000001, 0xF424000000000001, 0x9896800000000001, 0xBEBC200000000001,
    0xEE6B280000000001, 0x9502F90000000001, 0xBA43B74000000001, 0xE8D4A51000000001, 0x9184E72A00000001,
    0xB5E620F480000001, 0xE35FA931A0000001, 0x8E1BC9BF04000001, 0xB1A2BC2EC5000001, 0xDE0B6B3A76400001,
    0x8AC7230489E80001, 0xAD78EBC5AC620001, 0xD8D726B7177A8001, 0x878678326EAC9001, 0xA968163F0A57B401,
    0xD3C21BCECCEDA101, 0x84595161401484A1, 0xA56FA5B99019A5C9, 0xCECB8F27F4200F3B, 0x813F3978F8940985,
    0xA18F07D736B90BE6, 0xC9F2C9CD04674EDF, 0xFC6F7C4045812297, 0x9DC5ADA82B70B59E, 0xC5371912364CE306,
    0xF684DF56C3E01BC7, 0x9A130B963A6C115D, 0xC097CE7BC90715B4, 0xF0BDC21ABB48DB21, 0x96769950B50D88F5,
    0xBC143FA4E250EB32, 0xEB194F8E1AE525FE, 0x92EFD1B8D0CF37BF, 0xB7ABC627050305AE, 0xE596B7B0C643C71A,
    0x8F7E32CE7BEA5C70, 0xB35DBF821AE4F38C,
};

__extension__ typedef unsigned __int128 u128;  // 128-bit words (gcc and clang)

// g cp / 2^64 rounded to odd: its integer part, with the lowest bit set
// when a fraction is left (bits 32..63 of the product above 1).
std::uint32_t round_to_odd(std::uint64_t g, std::uint32_t cp) {
  const u128 p = static_cast<u128>(g) * cp;
  const auto y1 = static_cast<std::uint32_t>(p >> 64);
  const auto y0 = static_cast<std::uint32_t>(p >> 32);
  return y1 | (y0 > 1 ? 1u : 0u);
}

ShortestDecimal without_trailing_zeros(ShortestDecimal d) {
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  return d;
}

// Characters of a float's decimal exponent in "e+dd" form: it lies in
// -45 .. 38, always two digits.
constexpr int kExponentChars = 4;

// v = digits x 10^exponent as shortest_decimal finds it, perhaps with
// trailing zeros; digits < 10^9.
ShortestDecimal shortest_digits(float v) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  const int biased = static_cast<int>((bits >> 23) & 0xFFu);
  std::uint32_t c = fraction;  // v = c 2^q
  int q = 1 - 150;             // subnormal
  if (biased != 0) {
    c |= 0x800000u;
    q = biased - 150;
    if (q <= 0 && q > -24 && (c & ((1u << -q) - 1)) == 0)  // an integer below 2^24: itself
      return {c >> -q, 0};
  }
  const bool even = c % 2 == 0;
  const bool lower_closer = fraction == 0 && biased > 1;  // the gap below is half the one above
  // The interval ends and v, times 4, in units of 2^q.
  const std::uint32_t cbl = 4 * c - 2 + (lower_closer ? 1 : 0), cb = 4 * c, cbr = 4 * c + 2;
  const int k = lower_closer ? floor_log10_three_quarters_pow2(q) : floor_log10_pow2(q);
  const int h = q + floor_log2_pow10(-k) + 1;
  const std::uint64_t g = kPow10[static_cast<std::size_t>(-k - kMinPow10)];
  const std::uint32_t vbl = round_to_odd(g, cbl << h), vb = round_to_odd(g, cb << h), vbr = round_to_odd(g, cbr << h);
  // v 10^-k times 4 lies in [lower, upper] (the ends in only for even c).
  const std::uint32_t lower = vbl + (even ? 0 : 1), upper = vbr - (even ? 0 : 1);
  const std::uint32_t s = vb / 4;
  if (s >= 10) {  // one digit fewer, when just one such decimal is in the interval
    const std::uint32_t sp = s / 10;
    const bool below_in = lower <= 40 * sp, above_in = 40 * sp + 40 <= upper;
    if (below_in != above_in) return {sp + (above_in ? 1u : 0u), k + 1};
  }
  const bool below_in = lower <= 4 * s, above_in = 4 * s + 4 <= upper;
  if (below_in != above_in) return {s + (above_in ? 1u : 0u), k};
  const std::uint32_t mid = 4 * s + 2;  // both in: the nearer, a tie to even
  const bool up = vb > mid || (vb == mid && (s & 1) != 0);
  return {s + (up ? 1u : 0u), k};
}

// "00" "01" .. "99": the two digits of each number below 100.
constexpr std::array<char, 200> kTwoDigits = [] {
  std::array<char, 200> t{};
  for (int k = 0; k < 100; ++k) {
    t[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
    t[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
  }
  return t;
}();

std::uint64_t two_digits(std::uint32_t x) {  // x < 100, as text in the low two bytes
  std::uint16_t t = 0;
  std::memcpy(&t, &kTwoDigits[2 * x], 2);
  return t;
}

// The eight digits of x < 10^8 (with leading zeros) as text in the bytes of
// a word, the most significant in the lowest: four pairs from the table.
std::uint64_t eight_digits(std::uint32_t x) {
  const std::uint32_t hi = x / 10000, lo = x % 10000;
  return two_digits(hi / 100) | two_digits(hi % 100) << 16 | two_digits(lo / 100) << 32 | two_digits(lo % 100) << 48;
}

// The digits of a decimal without its trailing zeros, as text in the
// bytes of a word from the lowest, '0' in the bytes above them: kept in
// registers and stored 16 characters at a time.
struct DigitText {
  u128 text = 0;
  int n = 0;         // how many digits
  int exponent = 0;  // v = the digits x 10^exponent
};

// The count of decimal digits of 0 < x < 10^9, from comparisons alone (the
// layout is chosen from it while the digits are still being formed).
int digit_count(std::uint32_t x) {
  int n = 1;
  for (std::uint32_t p : {10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u}) n += x >= p ? 1 : 0;
  return n;
}

// The text of d (d.digits < 10^9, no trailing zeros): the ninth digit, then
// eight in one word, shifted down past their leading zeros, '0's above.
DigitText digit_text(ShortestDecimal d) {
  constexpr std::uint64_t kZeros = 0x3030303030303030u;  // '0' in each byte
  DigitText t;
  t.n = digit_count(d.digits);
  t.exponent = d.exponent;
  const std::uint32_t ninth = t.n == 9 ? d.digits / 100000000 : 0;
  const std::uint64_t eight = eight_digits(d.digits - ninth * 100000000);
  if (t.n == 9)
    t.text = ('0' + ninth) | (u128{eight} << 8) | (u128{kZeros} << 72);
  else
    t.text = (eight >> (8 * (8 - t.n)) | (kZeros << (8 * t.n - 8) << 8)) | (u128{kZeros} << 64);
  return t;
}

// Stores the 16 characters of `text` at `out`.
void put16(char* out, u128 text) { std::memcpy(out, &text, sizeof text); }

}  // namespace

ShortestDecimal shortest_decimal(float v) { return without_trailing_zeros(shortest_digits(v)); }

namespace {

// The text of a finite v with `exponent_letter` before a scientific
// exponent, and ".0" after an integer in fixed notation when `integer_point`.
// Digits are moved in blocks of 16 characters: the caller leaves
// kShortestRoom at `out`.
char* write_shortest(char* out, float v, char exponent_letter, bool integer_point) {
  if (std::signbit(v)) *out++ = '-';
  if (v == 0.0f) {
    *out++ = '0';
    if (integer_point) *out++ = '.', *out++ = '0';
    return out;
  }
  const DigitText t = digit_text(shortest_decimal(std::fabs(v)));
  const int n = t.n, e = t.exponent;  // v = digits 10^e
  const int sci_exponent = e + n - 1;
  const int sci_length = n + (n > 1 ? 1 : 0) + kExponentChars;
  const int fixed_length = e >= 0 ? n + e : (n + e > 0 ? n + 1 : 2 - e);
  if (fixed_length <= sci_length) {
    if (e >= 0) {  // an integer: written exactly, all its digits
      std::uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      const int q = static_cast<int>((bits >> 23) & 0xFFu) - 150;
      const std::uint64_t c = (bits & 0x7FFFFFu) | 0x800000u;
      if (q <= 0) {  // below 2^24, at most 8 digits: the digits and the '0's after them
        put16(out, t.text);
        out += n + e;
      } else {
        out = std::to_chars(out, out + 20, c << q).ptr;  // below 10^15 here
      }
      if (integer_point) *out++ = '.', *out++ = '0';
      return out;
    }
    if (n + e > 0) {  // the point among the digits
      const int before = n + e;
      put16(out, t.text);
      out[before] = '.';
      put16(out + before + 1, t.text >> (8 * before));
      return out + n + 1;
    }
    *out++ = '0';  // "0.", zeros, digits
    *out++ = '.';
    std::memset(out, '0', 16);  // at most 15 characters in all: -e - n < 14
    out += -e - n;
    put16(out, t.text);
    return out + n;
  }
  *out++ = static_cast<char>(t.text);
  if (n > 1) {
    *out++ = '.';
    put16(out, t.text >> 8);
    out += n - 1;
  }
  *out++ = exponent_letter;
  *out++ = sci_exponent < 0 ? '-' : '+';
  const int ax = sci_exponent < 0 ? -sci_exponent : sci_exponent;
  *out++ = static_cast<char>('0' + ax / 10);
  *out++ = static_cast<char>('0' + ax % 10);
  return out;
}

}  // namespace

char* shortest_chars(char* out, float v) { return write_shortest(out, v, 'e', false); }

char* list_real_chars(char* out, float v) { return write_shortest(out, v, 'E', true); }

}  // namespace qor::fmt
