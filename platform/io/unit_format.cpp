// Formatted and list-directed statements on units and on internal texts.
#include <algorithm>
#include <cstring>

#include "platform/io/format.h"
#include "platform/io/format_exec.h"
#include "platform/io/list_io.h"
#include "platform/io/unit_table.h"

namespace qor {
namespace {

// The records of a formatted write, kept for delivery; the status says
// whether formatting finished.
IoStatus collect(std::string_view format, OutList items, std::vector<std::string>& records) {
  // The callback never fails, so a bad status here comes from formatting itself; records handed
  // over before the error stay in `records`, and each caller decides what becomes of them.
  return fmt::write_records(format, items, [&records](std::string_view r) {
    records.emplace_back(r);
    return IoStatus{};
  });
}

// A source that yields one text, then end of file.
fmt::RecordSource single(std::string_view text) {
  // The closure holds a view, not a copy, so the caller's characters must outlive the read.
  // `given` lives in the closure: the first request yields the text, and later ones report end of
  // file.
  return [text, given = false](std::string& rec) mutable {
    if (given) return IoStatus::eof("end of the internal text");
    given = true;
    rec.assign(text);
    return IoStatus{};
  };
}

// Fills the text with blanks, then with the one record.
IoStatus fill_text(std::span<char> text, const std::vector<std::string>& records, IoStatus st) {
  // Blanking first pads a short record: "ab" into five characters leaves "ab" and three blanks.
  // With no records the text stays blank.
  std::fill(text.begin(), text.end(), ' ');
  if (records.empty()) return st;
  const std::string& r = records.front();
  std::memcpy(text.data(), r.data(), std::min(r.size(), text.size()));
  // The copy precedes this test, so a failed write still leaves its first record in the text, and
  // the formatting error outranks an overflow.
  if (!st.ok()) return st;
  if (r.size() > text.size())
    return IoStatus::fail(iostat::record_overflow,
                          "record of " + std::to_string(r.size()) + " characters into a text of " +
                              std::to_string(text.size()));
  if (records.size() > 1) return IoStatus::fail(iostat::record_overflow, "second record into an internal text");
  return {};
}

}  // namespace

IoStatus check_format(std::string_view format) {
  IoStatus st;
  fmt::cached_format(format, st);
  return st;
}

IoStatus write_fmt(int unit, std::string_view format, OutList items) {
  std::vector<std::string> records;
  IoStatus st = collect(format, items, records);
  if (st.code == iostat::bad_format) return st;  // nothing is written under a bad format
  // After any other formatting error the records finished so far still go out, and that error is
  // returned in preference to one from delivery.
  IoStatus d = detail::deliver_records(unit, records);
  return st.ok() ? d : st;
}

IoStatus read_fmt(int unit, std::string_view format, InList items) {
  IoStatus st;
  // Resolving the format before touching the unit means a bad one consumes no record.
  auto f = fmt::cached_format(format, st);
  if (!f) return st;
  // For a file unit the callback runs with the table's non-recursive lock held, so nothing it
  // calls may use a unit routine that takes that lock.
  return detail::read_from_unit(unit, [&](const fmt::RecordSource& source) {
    return fmt::read_records(*f, items, source);
  });
}

IoStatus write_list(int unit, OutList items) {
  const std::string record = fmt::list_write_record(items);
  return detail::deliver_records(unit, std::span<const std::string>(&record, 1));
}

IoStatus read_list(int unit, InList items) {
  return detail::read_from_unit(unit, [&](const fmt::RecordSource& source) { return fmt::list_read(items, source); });
}

IoStatus write_direct(int unit, int record, std::string_view format, OutList items) {
  std::vector<std::string> records;
  IoStatus st = collect(format, items, records);
  // Unlike write_fmt(), any formatting error here leaves the file untouched.
  if (!st.ok()) return st;
  // With `record` 5, three formatted records go to 5, 6 and 7.
  return detail::deliver_direct(unit, record, records);
}

IoStatus read_direct(int unit, int record, std::string_view format, InList items) {
  IoStatus st;
  auto f = fmt::cached_format(format, st);
  if (!f) return st;
  return detail::read_direct_records(unit, record, [&](const fmt::RecordSource& source) {
    return fmt::read_records(*f, items, source);
  });
}

IoStatus write_text(std::span<char> text, std::string_view format, OutList items) {
  std::vector<std::string> records;
  // Formatting finishes before the text is overwritten, so an item may refer to the text being
  // written.
  IoStatus st = collect(format, items, records);
  return fill_text(text, records, st);
}

IoStatus read_text(std::string_view text, std::string_view format, InList items) {
  return fmt::read_records(format, items, single(text));
}

IoStatus write_text_list(std::span<char> text, OutList items) {
  return fill_text(text, {fmt::list_write_record(items)}, {});
}

IoStatus read_text_list(std::string_view text, InList items) { return fmt::list_read(items, single(text)); }

std::string format_records(std::string_view format, OutList items, IoStatus* status) {
  std::vector<std::string> records;
  IoStatus st = collect(format, items, records);
  std::string r;
  // Line ends only separate: "a" and "b" give "a\nb", while no records and one empty record both
  // give an empty string.
  for (std::size_t k = 0; k < records.size(); ++k) {
    if (k) r += '\n';
    r += records[k];
  }
  if (status) *status = st;
  return r;
}

std::string list_record(OutList items) { return fmt::list_write_record(items); }

IoStatus append_records(std::string& text, std::string_view format, OutList items) {
  // Remembering the old length lets a bad format undo just this call's additions.
  const std::size_t start = text.size();
  IoStatus st = fmt::append_records(format, items, text);
  if (st.code == iostat::bad_format) text.resize(start);  // nothing is written under a bad format
  return st;
}

void append_list_records(std::string& text, OutList items) {
  fmt::append_list_record(text, items, "\n");
}

}  // namespace qor
