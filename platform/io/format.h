// Formatted, list-directed and internal I/O of item lists.
//
//   // WRITE(125, '(I4,F9.6)') n, x
//   qor::write_fmt(125, "(I4,F9.6)", {n, x});
//   // WRITE(125, DATAFMT) ...   (a format built at run time; blanks ignored)
//   qor::write_fmt(125, DATAFMT.view(), items);        // items: std::vector<qor::Out>
//   // READ(125, DATAFMT, IOSTAT=ios) XVAR1, RESULTS(1)
//   qor::IoStatus st = qor::read_fmt(125, DATAFMT.view(), {xvar1, results(1)});
//   if (st.end()) ...; else if (st.error()) ...
//   // WRITE(120, *) 'JMAG=', JMAG        -> " JMAG= 0"
//   qor::write_list(120, {"JMAG=", jmag});
//   // WRITE(TEXT, '(F9.6)') UTHOUR      (internal write into a CHARACTER*n)
//   qor::Text<40> text;  qor::write_text(text, "(F9.6)", {uthour});
//   // READ(TEXT, *, IOSTAT=ios) VALUE   (free-format read of a typed number)
//   st = qor::read_text_list(text.view(), {value});
//
// Edit descriptors: Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Aw, A, nX, /, 'literal' and
// "literal" (a doubled quote stands for one), repeat counts on descriptors and
// on parenthesised groups, kP; upper or lower case; blanks outside literals
// are ignored. When items remain at the end of the format, a new record starts
// and the format is used again from its last top-level group (or from the
// start when it has none).
//
// Output: numbers right-aligned; a value too wide for its field fills it with
// asterisks. Input: a field takes its next w characters of the record (a short
// record is padded with blanks); blanks are ignored; an all-blank field reads
// as 0; a real field without a decimal point has its last d digits after the
// point; an exponent may follow; any other character is an error.
//
// A format that does not parse writes nothing. An item that does not fit its
// edit descriptor (a real written under I, a number under A or F) ends the
// statement with iostat::wrong_item; the records made up to that point are
// still written. On input a real place under I is the one conversion: the
// field reads as an integer (a point in it is an error) and is stored as a
// real.
//
// List-directed write: one leading blank, the items separated by one blank;
// texts as they stand, integers in full, reals in the shortest form that reads
// back to the same value, logicals T or F. List-directed read: values
// separated by blanks or commas, over as many records as the items need;
// r*v repeats a value; a slash ends the list, leaving the rest unchanged.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/io/fixed_text.h"
#include "platform/io/io_items.h"
#include "platform/io/io_status.h"
#include "platform/io/units.h"

namespace qor {

using OutList = std::span<const Out>;
using InList = std::span<const In>;

// Whether a format text parses; the message says where it does not.
IoStatus check_format(std::string_view format);

// Formatted write / read of a sequential unit (a read takes one record, more
// with "/" or reversion).
IoStatus write_fmt(int unit, std::string_view format, OutList items);
IoStatus read_fmt(int unit, std::string_view format, InList items);
inline IoStatus write_fmt(int unit, std::string_view format, std::initializer_list<Out> items = {}) {
  return write_fmt(unit, format, OutList(items.begin(), items.size()));
}
inline IoStatus read_fmt(int unit, std::string_view format, std::initializer_list<In> items) {
  return read_fmt(unit, format, InList(items.begin(), items.size()));
}

// List-directed write / read of a sequential unit.
IoStatus write_list(int unit, OutList items);
IoStatus read_list(int unit, InList items);
inline IoStatus write_list(int unit, std::initializer_list<Out> items) {
  return write_list(unit, OutList(items.begin(), items.size()));
}
inline IoStatus read_list(int unit, std::initializer_list<In> items) {
  return read_list(unit, InList(items.begin(), items.size()));
}

// Formatted write / read of record `record` (from 1) of a direct-access unit.
// A written record is padded with blanks to the record length (the last byte
// becomes a line end when the record length leaves room for one).
IoStatus write_direct(int unit, int record, std::string_view format, OutList items);
IoStatus read_direct(int unit, int record, std::string_view format, InList items);
inline IoStatus write_direct(int unit, int record, std::string_view format, std::initializer_list<Out> items) {
  return write_direct(unit, record, format, OutList(items.begin(), items.size()));
}
inline IoStatus read_direct(int unit, int record, std::string_view format, std::initializer_list<In> items) {
  return read_direct(unit, record, format, InList(items.begin(), items.size()));
}

// Internal write into a fixed-length text of one record: the text is first
// set to blanks; a record longer than the text, or a second record, is an
// error (the text then holds what fitted).
IoStatus write_text(std::span<char> text, std::string_view format, OutList items);
inline IoStatus write_text(std::span<char> text, std::string_view format, std::initializer_list<Out> items) {
  return write_text(text, format, OutList(items.begin(), items.size()));
}
template <std::size_t N>
IoStatus write_text(Text<N>& text, std::string_view format, std::initializer_list<Out> items) {
  return write_text(std::span<char>(text.c), format, OutList(items.begin(), items.size()));
}
template <std::size_t N>
IoStatus write_text(Text<N>& text, std::string_view format, OutList items) {
  return write_text(std::span<char>(text.c), format, items);
}

// Internal read of a text as one record (end of file when the format asks
// for a second record).
IoStatus read_text(std::string_view text, std::string_view format, InList items);
inline IoStatus read_text(std::string_view text, std::string_view format, std::initializer_list<In> items) {
  return read_text(text, format, InList(items.begin(), items.size()));
}

// List-directed internal write / read of one text.
IoStatus write_text_list(std::span<char> text, OutList items);
inline IoStatus write_text_list(std::span<char> text, std::initializer_list<Out> items) {
  return write_text_list(text, OutList(items.begin(), items.size()));
}
template <std::size_t N>
IoStatus write_text_list(Text<N>& text, std::initializer_list<Out> items) {
  return write_text_list(std::span<char>(text.c), OutList(items.begin(), items.size()));
}
IoStatus read_text_list(std::string_view text, InList items);
inline IoStatus read_text_list(std::string_view text, std::initializer_list<In> items) {
  return read_text_list(text, InList(items.begin(), items.size()));
}

// The records of a formatted write as one string, records joined by '\n'
// (no final line end). On a failure the status says why and the string holds
// what was written.
std::string format_records(std::string_view format, OutList items, IoStatus* status = nullptr);
inline std::string format_records(std::string_view format, std::initializer_list<Out> items,
                                  IoStatus* status = nullptr) {
  return format_records(format, OutList(items.begin(), items.size()), status);
}

// The record of a list-directed write (with its leading blank).
std::string list_record(OutList items);
inline std::string list_record(std::initializer_list<Out> items) {
  return list_record(OutList(items.begin(), items.size()));
}

// The records of a formatted write appended to `text`, each followed by
// "\n", as write_text() takes them; nothing under a format that does not
// parse. The status is the write's (the records made before a failure are
// appended). The records are built in `text` itself: no item may view it.
IoStatus append_records(std::string& text, std::string_view format, OutList items);
inline IoStatus append_records(std::string& text, std::string_view format, std::initializer_list<Out> items) {
  return append_records(text, format, OutList(items.begin(), items.size()));
}

// The record of a list-directed write appended to `text`, followed by "\n".
void append_list_records(std::string& text, OutList items);
inline void append_list_records(std::string& text, std::initializer_list<Out> items) {
  append_list_records(text, OutList(items.begin(), items.size()));
}

}  // namespace qor
