// Outcome of one I/O statement, like IOSTAT: 0 done, below 0 end of file,
// above 0 an error, with a message that says what went wrong.
#pragma once

#include <string>

namespace qor {

namespace iostat {
constexpr int end_of_file = -1;
constexpr int ok = 0;
constexpr int open_failed = 1;      // file already there, or not openable (also a file to read that is
                                    // there but is no regular file)
constexpr int not_connected = 2;    // no file and no window on the unit
constexpr int bad_format = 3;       // the format text does not parse
constexpr int bad_value = 4;        // a field does not read as a number or logical
constexpr int wrong_item = 5;       // item and edit descriptor do not match
constexpr int record_overflow = 6;  // record longer than the internal text or direct record
constexpr int bad_record = 7;       // direct-access record number below 1 or past the end
constexpr int system_error = 8;     // the operating system refused a read, write or seek
constexpr int wrong_access = 9;     // statement does not fit the unit's access mode
constexpr int not_found = 10;       // a file that must exist is missing (nothing, or a link to
                                    // nothing, at its name)
}  // namespace iostat

struct IoStatus {
  int code = iostat::ok;
  std::string message;

  bool ok() const { return code == iostat::ok; }
  bool end() const { return code < 0; }
  bool error() const { return code > 0; }
  explicit operator bool() const { return ok(); }

  static IoStatus done() { return {}; }
  static IoStatus eof(std::string m = "end of file") { return {iostat::end_of_file, std::move(m)}; }
  static IoStatus fail(int c, std::string m) { return {c, std::move(m)}; }
};

}  // namespace qor
