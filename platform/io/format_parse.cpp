/*
 * Turns a format text into a flat list of operations that the code in format_exec.cpp walks. The
 * text first loses its blanks outside literals, then a recursive descent over the parentheses
 * appends operations in reading order, a group being a begin and an end mark around its contents.
 * The outermost parentheses leave no mark; the parser records instead where a format resumes when
 * items remain. Callers with a text go through the cache, which parses on a miss and keeps
 * successful results.
 */
#include "platform/io/format_parse.h"

#include <functional>
#include <unordered_map>

namespace qor::fmt {
namespace {

struct Parser {
  std::string s;  // format without the blanks outside literals
  std::size_t i = 0;
  Format* f = nullptr;
  std::string error;

  // The first message wins, so an outer level cannot replace the more exact one from below. The
  // position counts from 1 in the text without blanks, not in the caller's. The result is false so
  // that callers can return it directly.
  bool fail(const std::string& what) {
    if (error.empty()) error = what + " at position " + std::to_string(i + 1) + " of \"" + s + "\"";
    return false;
  }
  bool at_end() const { return i >= s.size(); }
  // ASCII upper case: std::toupper follows the C locale (a Turkish one
  // does not map 'i' to 'I').
  char peek() const {
    if (at_end()) return '\0';
    char c = s[i];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  // Unsigned number; false when there is none. Too large a number is an error.
  bool number(int& v, bool& bad) {
    if (!is_digit(peek())) return false;
    long r = 0;
    while (is_digit(peek())) {
      r = r * 10 + (s[i] - '0');
      ++i;
      // Tested after each digit, so r stays small enough for the next multiplication. Without
      // digits v is left alone, which lets callers preset a default.
      if (r > kMaxNumber) {
        bad = true;
        fail("number too large");
        return false;
      }
    }
    v = static_cast<int>(r);
    return true;
  }

  bool need_number(int& v, const char* what, int least) {
    bool bad = false;
    if (!number(v, bad)) return bad ? false : fail(std::string("missing ") + what);
    if (v < least) return fail(std::string(what) + " below " + std::to_string(least));
    return true;
  }

  void add(Op op) {
    if (is_data(op.kind)) f->has_data = true;
    f->ops.push_back(std::move(op));
  }

  // A repeated data descriptor becomes a group without parentheses.
  void add_repeated(Op op, int repeat) {
    if (repeat == 1) {
      add(std::move(op));
      return;
    }
    std::size_t b = f->ops.size();
    Op g{OpKind::GroupBegin};
    g.n = repeat;
    f->ops.push_back(g);
    add(std::move(op));
    Op ge{OpKind::GroupEnd};
    ge.match = static_cast<int>(b);
    f->ops.push_back(ge);
    f->ops[b].match = static_cast<int>(f->ops.size() - 1);
  }

  bool literal(char q) {
    ++i;  // opening quote
    std::string t;
    for (;;) {
      if (at_end()) return fail("unterminated literal");
      // Characters are taken from s, not through peek(), which would change their case. 'it''s'
      // yields it's.
      if (s[i] == q) {
        if (i + 1 < s.size() && s[i + 1] == q) {
          t += q;
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      t += s[i++];
    }
    Op op{OpKind::Literal};
    op.text = std::move(t);
    add(std::move(op));
    return true;
  }

  bool data(char c, int repeat) {
    ++i;
    Op op{OpKind::I};
    bool bad = false;
    switch (c) {
      case 'I':
        if (!need_number(op.w, "field width", 1)) return false;
        if (peek() == '.') {
          ++i;
          if (!need_number(op.m, "minimum digits", 0)) return false;
          if (op.m > op.w) return fail("minimum digits above the field width");
        }
        break;
      case 'F':
      case 'E':
        op.kind = c == 'F' ? OpKind::F : OpKind::E;
        if (!need_number(op.w, "field width", 1)) return false;
        if (peek() != '.') return fail("missing decimals");
        ++i;
        if (!need_number(op.d, "decimals", 0)) return false;
        // An E straight after the decimals belongs to this descriptor: E12.4E3 has three exponent
        // digits, and E12.4E10.3 without a comma takes 10 as exponent digits, then fails at the
        // second point.
        if (c == 'E' && peek() == 'E') {
          ++i;
          if (!need_number(op.e, "exponent digits", 1)) return false;
        }
        break;
      case 'A':
        op.kind = OpKind::A;
        if (number(op.w, bad)) {
          // An explicit A0 is refused, as width 0 is how the executor recognises a plain A.
          if (op.w < 1) return fail("field width below 1");
        } else if (bad) {
          return false;
        }
        break;
      default:
        return fail("unknown edit descriptor");
    }
    add_repeated(std::move(op), repeat);
    return true;
  }

  // Items up to the closing parenthesis (consumed).
  bool list(int depth) {
    // Bounds the recursion here and the fixed stack of open groups in Walker, which has room for
    // kMaxDepth + 2 frames.
    if (depth > kMaxDepth) return fail("parentheses nested too deep");
    for (;;) {
      if (at_end()) return fail("missing closing parenthesis");
      char c = peek();
      if (c == ')') {
        ++i;
        return true;
      }
      // Commas are merely skipped, so I4F9.6 and I4,,F9.6 parse alike.
      if (c == ',') {
        ++i;
        continue;
      }
      // Optional count, signed only before P.
      bool negative = false, has_sign = false;
      if (c == '-' || c == '+') {
        negative = c == '-';
        has_sign = true;
        ++i;
      }
      int count = 1;
      bool bad = false;
      bool has_count = number(count, bad);
      if (bad) return false;
      if (has_sign && !has_count) return fail("sign without a number");
      c = peek();
      if (has_sign && c != 'P') return fail("signed count not before P");
      if (c == 'P') {
        if (!has_count) return fail("P without a scale factor");
        ++i;
        Op op{OpKind::Scale};
        op.n = negative ? -count : count;
        add(op);
        continue;
      }
      // Comes after P, since 0P is a valid scale. A group with count 0 would still run once,
      // because Walker counts down only at the group's end.
      if (has_count && count == 0) return fail("repeat count of 0");
      if (c == '(') {
        ++i;
        std::size_t b = f->ops.size();
        Op g{OpKind::GroupBegin};
        g.n = count;
        g.paren = true;
        f->ops.push_back(g);
        // Each top-level group overwrites the last: (I4,2(F9.6),3(I2)) ends with reversion 4, the
        // begin mark of 3(I2), so its repeat count applies again.
        if (depth == 0) f->reversion = b;
        if (!list(depth + 1)) return false;
        Op ge{OpKind::GroupEnd};
        ge.match = static_cast<int>(b);
        f->ops.push_back(ge);
        f->ops[b].match = static_cast<int>(f->ops.size() - 1);
        continue;
      }
      if (c == 'X') {
        ++i;
        Op op{OpKind::X};
        op.n = count;
        add(op);
        continue;
      }
      if (c == '/') {
        ++i;
        Op op{OpKind::Slash};
        op.n = count;
        add(op);
        continue;
      }
      if (c == '\'' || c == '"') {
        if (has_count) return fail("repeat count on a literal");
        if (!literal(s[i])) return false;
        continue;
      }
      if (c == 'I' || c == 'F' || c == 'E' || c == 'A') {
        if (!data(c, count)) return false;
        continue;
      }
      // Reached when the text ends after a count, as in (I4,3, which the test at the top of the
      // loop came too early to see.
      if (c == '\0') return fail("missing closing parenthesis");
      return fail(std::string("unexpected character '") + s[i] + "'");
    }
  }
};

// Blanks outside literals removed.
std::string without_blanks(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  char quote = 0;
  for (char c : text) {
    if (quote) {
      r += c;
      if (c == quote) quote = 0;  // a doubled quote closes and reopens: same result
      continue;
    }
    if (c == ' ' || c == '\t') continue;
    if (c == '\'' || c == '"') quote = c;
    r += c;
  }
  return r;
}

}  // namespace

// On failure `out` is left as an empty Format, never a partial one.
IoStatus parse_format(std::string_view text, Format& out) {
  out = Format{};
  Parser p;
  p.s = without_blanks(text);
  p.f = &out;
  if (p.peek() != '(') {
    p.fail("format does not begin with '('");
  } else {
    ++p.i;
    p.list(0);  // characters after the closing parenthesis are ignored
  }
  if (!p.error.empty()) {
    out = Format{};
    return IoStatus::fail(iostat::bad_format, "bad format: " + p.error);
  }
  // Separate from has_data: (I4,(1X)) has data, but not from its reversion point on, so items left
  // over end the write or read with an error instead of looping over 1X.
  for (std::size_t k = out.reversion; k < out.ops.size(); ++k)
    if (is_data(out.ops[k].kind)) out.reversion_has_data = true;
  return {};
}

namespace {

// Hash of a format text, the same for a string and a view of it.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

std::shared_ptr<const Format> cached_format(std::string_view text, IoStatus& status) {
  // One cache a thread: threads that write at the same time (the workers of
  // a grid evaluation) neither wait for one another nor share the counts of
  // one parsed format.
  // Looked up by the text itself: a hit makes no key string.
  thread_local std::unordered_map<std::string, std::shared_ptr<const Format>, TextHash, std::equal_to<>> cache;
  constexpr std::size_t kMaxCached = 512;
  auto it = cache.find(text);
  if (it != cache.end()) {
    status = {};
    return it->second;
  }
  auto f = std::make_shared<Format>();
  status = parse_format(text, *f);
  // A failed parse is not cached; the same bad text is parsed again on the next call.
  if (!status.ok()) return nullptr;
  // A full cache is emptied at once. Formats still in use survive, as callers hold their own
  // shared_ptr.
  if (cache.size() >= kMaxCached) cache.clear();
  cache.emplace(std::string(text), f);
  return f;
}

}  // namespace qor::fmt
