#include "archive/readqtf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "platform/io/format.h"

namespace qor {

namespace {

constexpr const char* INDEX_FORMAT = "(40I3)";  // two lines of 40 entries
constexpr const char* LINE_FORMAT = "(A120)";
constexpr float OLD_MISSING = 999.0f;  // an old-layout integer 999 stands for 9999.0
constexpr float MISSING = 9999.0f;

std::string group_name(int g) { return "group " + std::to_string(g); }

// A real truncated toward zero; values beyond the integer range (an
// exponent in a fixed-point field can give them) are held at its ends.
int32_t truncated(float v) {
  if (std::isnan(v)) return 0;
  constexpr float top = 2147483520.0f;  // largest float below 2^31
  if (v >= top) return std::numeric_limits<int32_t>::max();
  if (v <= -top) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

template <typename T>
std::span<T> first(std::vector<T>& v, int32_t n) {
  return std::span<T>(v.data(), static_cast<std::size_t>(n));
}

// One formatted read of n items (one line at least, even for none).
IoStatus read_items(int unit, std::string_view format, const In& items, int32_t n) {
  if (n == 0) return read_fmt(unit, format, InList{});
  return read_fmt(unit, format, {items});
}

// Reads n items of group g. On a failure, `failure` says what failed.
IoStatus read_group(int unit, QtfRecord& rec, const QtfFormats& formats, int g, int32_t n, std::string& failure) {
  const QtfGroupRow& row = qtf_group_row(g);
  const int32_t version = rec.version();
  const bool old = qtf_old_layout(version);
  const int capacity = qtf_capacity(g, version);
  if (capacity >= 0 && n > capacity) {
    failure = group_name(g) + " has " + std::to_string(n) + " items, more than the " + std::to_string(capacity) +
              " it may hold";
    return IoStatus::fail(iostat::bad_value, failure);
  }
  const int slot = row.store == QtfStore::group40 && !old ? 1 : row.slot;
  const std::string_view format = formats(slot).trimmed();
  if (format.empty()) {
    failure = group_name(g) + " has no format: no record so far set format slot " + std::to_string(slot) +
              " (version " + std::to_string(version) + ")";
    return IoStatus::fail(iostat::bad_format, failure);
  }

  IoStatus st;
  switch (row.store) {
    case QtfStore::real:
      st = read_items(unit, format, first(rec.reals[g], n), n);
      break;
    case QtfStore::integer:
      st = read_items(unit, format, first(rec.ints[g], n), n);
      break;
    case QtfStore::chars:
      st = read_items(unit, format, In::text_array(rec.chars[g].data(), static_cast<std::size_t>(n), 1), n);
      break;
    case QtfStore::lines:  // one line; a second only for a count of exactly 2
      st = read_fmt(unit, format, {rec.lines(1)});
      if (st.ok() && n == 2) st = read_fmt(unit, format, {rec.lines(2)});
      break;
    case QtfStore::converted:
      if (old) {
        st = read_items(unit, format, first(rec.ints[g], n), n);
        if (st.ok())
          for (int32_t k = 0; k < n; ++k) {
            const auto v = static_cast<float>(rec.ints[g][k]);
            rec.reals[g][k] = v == OLD_MISSING ? MISSING : v;
          }
      } else {
        st = read_items(unit, format, first(rec.reals[g], n), n);
        if (st.ok())
          for (int32_t k = 0; k < n; ++k) rec.ints[g][k] = truncated(rec.reals[g][k]);
      }
      break;
    case QtfStore::int_or_real:
      st = old ? read_items(unit, format, first(rec.ints[g], n), n)
               : read_items(unit, format, first(rec.reals[g], n), n);
      break;
    case QtfStore::group40:  // old layout: into group 42's storage, which group 42 overwrites later
      st = old ? read_items(unit, format, first(rec.reals[42], n), n)
               : read_items(unit, format, first(rec.doubles[40], n), n);
      break;
    case QtfStore::dropped: {
      std::vector<float> scratch(static_cast<std::size_t>(n));
      st = read_items(unit, format, first(scratch, n), n);
      break;
    }
  }
  if (st.end())
    failure = "the archive ends inside " + group_name(g);
  else if (st.error())
    failure = group_name(g) + " does not read with " + std::string(format) + ": " + st.message;
  return st;
}

// Whether group g is read, and with how many items: counts below 0 of the
// groups read after another one read no items.
bool group_is_read(const QtfRecord& rec, int g, int32_t& n) {
  const int32_t count = rec.count(g);
  n = std::max(count, 0);
  switch (qtf_group_row(g).when) {
    case QtfWhen::always:
    case QtfWhen::after_58:
      return true;
    case QtfWhen::present:
    case QtfWhen::ends_record:
      return count > 0;
    case QtfWhen::after_51:
      return rec.count(51) > 0;
  }
  return false;
}

}  // namespace

void READQTF(bool& eof, int unit, QtfRecord& rec, QtfFormats& formats, int16_t& err, std::string& failure) {
  err = 1;
  eof = false;
  failure.clear();

  // The index; lines that do not read as integers are passed over with the
  // line after them, and the index is read again from the next line.
  for (;;) {
    IoStatus st = read_fmt(unit, INDEX_FORMAT, {rec.QTFINDEX});
    if (st.ok()) break;
    if (st.end()) {
      eof = true;
      return;
    }
    Text<120> dropped;
    const IoStatus skip = read_fmt(unit, LINE_FORMAT, {dropped});
    if (skip.end()) {
      eof = true;
      return;
    }
    if (!skip.ok()) {
      failure = "the index does not read (" + st.message + "), nor the line after it (" + skip.message + ")";
      return;
    }
  }
  const int32_t first = rec.count(1);
  if (first < 1 || first > 16) {
    failure = "index entry 1 (the count of group 1) is " + std::to_string(first) + ", not 1 to 16";
    return;
  }

  err = 0;
  set_qtf_formats(rec.version(), formats);
  for (int g = 1; g <= QTF_GROUPS; ++g) {
    int32_t n = 0;
    if (!group_is_read(rec, g, n)) {
      if (qtf_group_row(g).when == QtfWhen::ends_record) return;  // complete without groups 58 to 60
      continue;
    }
    const IoStatus st = read_group(unit, rec, formats, g, n, failure);
    if (st.end()) {
      eof = true;
      return;
    }
    if (st.error()) {
      err = 1;
      return;
    }
  }
}

}  // namespace qor
