#include "platform/io/list_io.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "platform/io/edit_in.h"
#include "platform/io/edit_out.h"

namespace qor::fmt {
namespace {

// Longest text of one number: a double's shortest form, or an integer.
constexpr int kNumberRoom = kShortestRealRoom;

// The text of element j of a number or logical item, written at `p` (which
// has kNumberRoom characters of room); returns the end.
char* put_value(char* p, const Out& o, std::size_t j) {
  switch (o.kind) {
    case ItemKind::integer:
    case ItemKind::int16: {
      const std::int64_t v = o.is_array ? static_cast<const std::int32_t*>(o.array)[j] : o.i;
      return std::to_chars(p, p + kNumberRoom, v).ptr;
    }
    case ItemKind::real4:
      return shortest_real_chars(p, o.is_array ? static_cast<const float*>(o.array)[j] : static_cast<float>(o.d));
    case ItemKind::real8:
      return shortest_real_chars(p, o.is_array ? static_cast<const double*>(o.array)[j] : o.d);
    case ItemKind::logical:
      *p++ = o.b ? 'T' : 'F';
      return p;
    case ItemKind::text:
      break;
  }
  return p;
}

// Copies text t to `to` and returns its end: a short one (a label, say) in
// two overlapping moves of a word or block, without a call.
char* put_text(char* to, std::string_view t) {
  const char* from = t.data();
  const std::size_t n = t.size();
  if (n > 32) return std::copy(t.begin(), t.end(), to);
  if (n >= 16) {
    std::memcpy(to, from, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else {
    for (std::size_t k = 0; k < n; ++k) to[k] = from[k];
  }
  return to + n;
}

bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }

// Stores one value (the token as typed) into element j of the place.
IoStatus assign(const In& in, std::size_t j, std::string_view token, bool quoted) {
  if (quoted && in.kind != ItemKind::text)
    return IoStatus::fail(iostat::bad_value, "text \"" + std::string(token) + "\" for a number");
  switch (in.kind) {
    case ItemKind::integer: {
      std::int64_t v = 0;
      IoStatus st = read_list_int(token, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(), v);
      if (st.ok()) static_cast<std::int32_t*>(in.p)[j] = static_cast<std::int32_t>(v);
      return st;
    }
    case ItemKind::int16: {
      std::int64_t v = 0;
      IoStatus st = read_list_int(token, std::numeric_limits<std::int16_t>::min(),
                                  std::numeric_limits<std::int16_t>::max(), v);
      if (st.ok()) *static_cast<std::int16_t*>(in.p) = static_cast<std::int16_t>(v);
      return st;
    }
    case ItemKind::real4: {
      float v = 0;
      IoStatus st = read_list_real(token, v);
      if (st.ok()) static_cast<float*>(in.p)[j] = v;
      return st;
    }
    case ItemKind::real8: {
      double v = 0;
      IoStatus st = read_list_real(token, v);
      if (st.ok()) static_cast<double*>(in.p)[j] = v;
      return st;
    }
    case ItemKind::logical:
      return read_list_logical(token, *static_cast<bool*>(in.p));
    case ItemKind::text: {
      std::size_t len = in.is_array ? in.each : in.len;
      char* dst = static_cast<char*>(in.p) + (in.is_array ? j * in.each : 0);
      std::size_t n = std::min(token.size(), len);
      std::memcpy(dst, token.data(), n);
      std::memset(dst + n, ' ', len - n);
      return {};
    }
  }
  return {};
}

class ListReader {
 public:
  ListReader(std::span<const In> items, const RecordSource& source) : items_(items), source_(source) {
    skip_empty();
  }

  IoStatus run() {
    if (IoStatus st = source_(rec_); !st.ok()) return st;
    bool after_value = false;  // a comma right after a value only separates
    while (!done()) {
      if (pos_ >= rec_.size()) {
        pos_ = 0;
        rec_.clear();
        if (IoStatus st = source_(rec_); !st.ok()) return st;
        continue;
      }
      char c = rec_[pos_];
      if (c == ' ' || c == '\t') {
        ++pos_;
        continue;
      }
      if (c == ',') {
        ++pos_;
        if (after_value) {
          after_value = false;
        } else {
          advance();  // null value: the item keeps its value
        }
        continue;
      }
      if (c == '/') return {};
      if (IoStatus st = value(); !st.ok()) return st;
      after_value = true;
    }
    return {};
  }

 private:
  bool done() const { return i_ >= items_.size(); }
  static std::size_t count(const In& in) { return in.is_array ? in.len : 1; }
  void skip_empty() {
    while (i_ < items_.size() && count(items_[i_]) == 0) ++i_;
  }
  void advance() {
    if (++j_ >= count(items_[i_])) {
      ++i_;
      j_ = 0;
      skip_empty();
    }
  }

  // A quoted text starting at pos_ (a doubled quote stands for one); an
  // unclosed one ends with the record.
  std::string quoted() {
    char q = rec_[pos_++];
    std::string t;
    while (pos_ < rec_.size()) {
      if (rec_[pos_] == q) {
        if (pos_ + 1 < rec_.size() && rec_[pos_ + 1] == q) {
          t += q;
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      t += rec_[pos_++];
    }
    return t;
  }

  std::string plain() {
    std::size_t b = pos_;
    while (pos_ < rec_.size() && !separator(rec_[pos_])) ++pos_;
    return rec_.substr(b, pos_ - b);
  }

  // One value, perhaps r*value or r* (r null values).
  IoStatus value() {
    bool is_quote = rec_[pos_] == '\'' || rec_[pos_] == '"';
    std::string token = is_quote ? quoted() : plain();
    long repeat = 1;
    if (!is_quote) {
      std::size_t star = token.find('*');
      bool digits = star != std::string::npos && star > 0 && star <= 6;
      for (std::size_t k = 0; digits && k < star; ++k) digits = token[k] >= '0' && token[k] <= '9';
      if (digits) {
        repeat = std::stol(token.substr(0, star));
        if (repeat < 1) return IoStatus::fail(iostat::bad_value, "repeat count 0 in \"" + token + "\"");
        std::size_t rest = pos_ - (token.size() - star - 1);
        pos_ = rest;
        if (pos_ >= rec_.size() || separator(rec_[pos_])) {  // r*: null values
          for (long r = 0; r < repeat && !done(); ++r) advance();
          return {};
        }
        is_quote = rec_[pos_] == '\'' || rec_[pos_] == '"';
        token = is_quote ? quoted() : plain();
      }
    }
    for (long r = 0; r < repeat && !done(); ++r) {
      if (IoStatus st = assign(items_[i_], j_, token, is_quote); !st.ok()) return st;
      advance();
    }
    return {};
  }

  std::span<const In> items_;
  const RecordSource& source_;
  std::string rec_;
  std::size_t pos_ = 0;
  std::size_t i_ = 0, j_ = 0;
};

}  // namespace

void append_list_record(std::string& out, std::span<const Out> items, std::string_view end) {
  // The record is written in place: `out` is first lengthened by the most it
  // can take (kNumberRoom a number, a blank before each item, the blank of
  // an empty list), then cut back to what was written.
  std::size_t room = 1 + end.size();
  for (const Out& o : items)
    room += (o.is_array ? o.count : 1) * (1 + (o.kind == ItemKind::text ? o.t.size() : kNumberRoom));
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const first = out.data() + start;
  char* p = first;
  for (const Out& o : items) {
    const std::size_t n = o.is_array ? o.count : 1;
    for (std::size_t j = 0; j < n; ++j) {
      *p++ = ' ';
      if (o.kind == ItemKind::text) {
        p = put_text(p, o.t);
      } else {
        p = put_value(p, o, j);
      }
    }
  }
  if (p == first) *p++ = ' ';
  p = std::copy(end.begin(), end.end(), p);
  out.resize(static_cast<std::size_t>(p - out.data()));
}

std::string list_write_record(std::span<const Out> items) {
  std::string r;
  r.reserve(128);
  append_list_record(r, items);
  return r;
}

IoStatus list_read(std::span<const In> items, const RecordSource& source) {
  return ListReader(items, source).run();
}

}  // namespace qor::fmt
