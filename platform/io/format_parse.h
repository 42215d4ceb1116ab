// A format text parsed into a flat list of operations, and a cache of the
// parsed formats (the same few formats are used over and over, some of them
// built at run time).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/io_status.h"

namespace qor::fmt {

enum class OpKind : unsigned char {
  I,           // Iw, Iw.m
  F,           // Fw.d
  E,           // Ew.d, Ew.dEe
  A,           // A, Aw
  X,           // nX
  Slash,       // n slashes: end of record
  Literal,     // 'text'
  Scale,       // kP
  GroupBegin,  // n( ... or a repeated edit descriptor
  GroupEnd,
};

struct Op {
  explicit Op(OpKind k) : kind(k) {}
  OpKind kind;
  int w = 0;   // field width; 0 for A without a width (the item's length)
  int d = 0;   // decimals (F, E)
  int m = -1;  // minimum digits of Iw.m, -1 when not given
  int e = 0;   // exponent digits of Ew.dEe, 0 when not given
  int n = 1;   // X count, Slash count, Scale factor k, group repeat count
  int match = -1;      // GroupBegin: index of its GroupEnd, and the reverse
  bool paren = false;  // GroupBegin written with parentheses
  std::string text;    // Literal
};

inline bool is_data(OpKind k) { return k == OpKind::I || k == OpKind::F || k == OpKind::E || k == OpKind::A; }

struct Format {
  std::vector<Op> ops;          // between the outer parentheses
  std::size_t reversion = 0;    // where the format is used again when items remain
  bool has_data = false;        // any data edit descriptor at all
  bool reversion_has_data = false;  // one from `reversion` to the end
};

// Limits that keep a hostile format from exhausting memory or time.
constexpr int kMaxNumber = 100000;        // repeat counts, widths, X counts
constexpr int kMaxDepth = 64;             // nested parentheses
constexpr std::size_t kMaxRecord = 1u << 20;   // characters of one record
constexpr long kMaxSteps = 1L << 22;           // format operations one statement runs
                                               // (a slash counts once per record it ends)
constexpr std::size_t kMaxOutput = 1u << 24;   // characters one write statement makes,
constexpr std::size_t kRecordCost = 64;        // counting each record as this many more

IoStatus parse_format(std::string_view text, Format& out);

// Parsed format from the cache, or null with the parse error in `status`.
std::shared_ptr<const Format> cached_format(std::string_view text, IoStatus& status);

}  // namespace qor::fmt
