// Numbered I/O units: open, close, rewind, whole-line and raw-byte reads,
// and the hook by which a unit is backed by a window instead of a file.
//
// Usage (the formatted statements are in platform/io/format.h):
//
//   // OPEN(11, FILE='CCIR13.BIN', STATUS='OLD', ACCESS='STREAM', FORM='UNFORMATTED', ERR=...)
//   if (!qor::open_unit(11, "CCIR13.BIN", {qor::FileStatus::old_file, qor::Access::stream,
//                                         0, qor::Action::read})) { ... try the .ASC ... }
//   float f2[1976];
//   qor::IoStatus st = qor::read_bytes(11, f2, sizeof f2);    // raw little-endian float32
//   qor::close_unit(11);
//
//   // Index file, line by line; only the first 90 characters count:
//   qor::open_unit(12, "IG_SSN.ASC", {qor::FileStatus::old_file});
//   std::string line;
//   while (qor::read_line(12, line).ok()) { auto rec = qor::pad_to(line, 90); ... }
//
//   // Direct access, 39-byte records (record n at byte (n-1)*39):
//   qor::open_unit(13, "ap.dat", {qor::FileStatus::old_file, qor::Access::direct, 39,
//                                qor::Action::read});
//   int32_t y, m, d; qor::Array1<int32_t, 8> ap; float apd;
//   st = qor::read_direct(13, n, "(3I3,8I3,F5.1)", {y, m, d, ap, apd});
//
// Every statement returns an IoStatus (0 done, < 0 end of file, > 0 error,
// with a message): the caller is always the "error exit". Where a failure
// must end the program, the caller passes it on (model/stop.h).
//
// Unit lookup for a statement: a file opened on the unit first; else a
// backend registered for the unit; else, for units 0 and 6 and the default
// output unit (kDefaultOutput, the "*" unit), standard output; else the
// statement fails with iostat::not_connected.
//
// Units are meant to be used from one thread (the program thread); the table
// is guarded by a lock so that other threads (tests) cannot corrupt it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/io_status.h"

namespace qor {

// The "*" unit of list-directed and formatted writes to the default output.
constexpr int kDefaultOutput = -1;

enum class FileStatus {
  old_file,  // must exist
  new_file,  // must not exist; created
  replace,   // created, or emptied when it exists
  unknown,   // opened when it exists, created otherwise
};

enum class Access {
  sequential,  // formatted text, one record a line
  stream,      // unformatted byte stream (raw bytes, no record marks)
  direct,      // formatted direct access, fixed record length in bytes
};

enum class Action {
  readwrite,  // read and write; falls back to read-only when the file is
              // not writable
  read,
  write,
};

struct OpenSpec {
  FileStatus status = FileStatus::unknown;
  Access access = Access::sequential;
  int record_length = 0;  // bytes a record, direct access only (includes any line end)
  Action action = Action::readwrite;
};

enum class CloseStatus { keep, remove };

// Connects a file (name with trailing blanks ignored) to the unit, closing
// whatever file the unit had (a failure of that close is the statement's). Sequential and stream units start at the
// beginning of the file. A sequential write after a read or a rewind ends
// the file after the written record.
//
// A file to read (old_file, Action::read) opens only when it is a regular
// file or a link to one: a FIFO, a device or a directory is refused at once
// (iostat::open_failed), as a file that cannot be opened. A missing old file
// (nothing, or a link to nothing, at the name) is iostat::not_found.
IoStatus open_unit(int unit, std::string_view file, const OpenSpec& spec = {});

// Disconnects the unit's file (keeping or deleting it), or tells a backend
// that its unit closes. Closing a unit that is not connected does nothing.
// The file is flushed first: output the disk refuses (full, or past the
// file-size limit) makes the close fail, as a write would.
IoStatus close_unit(int unit, CloseStatus status = CloseStatus::keep);

// Back to the first record / byte.
IoStatus rewind_unit(int unit);

// Hands what was written to the unit's file over to the system, so that the
// file on disk holds every record written so far even if the process is
// killed next. A unit without a file: nothing to do.
IoStatus flush_unit(int unit);

// True when a file is open on the unit or a backend is registered for it.
bool unit_connected(int unit);

// Next whole record of a sequential unit, without its line end ("\n" or
// "\r\n"); end of file when no record is left.
IoStatus read_line(int unit, std::string& line);

// One record written as it stands (a line end is added).
IoStatus write_line(int unit, std::string_view line);
// Records written one after the other, as by write_line() each, up to the
// first that fails.
IoStatus write_lines(int unit, std::span<const std::string> lines);
// Records given as one text, each followed by its line end ("\n"; a last
// one without it is given one), written as by write_line() each: to a file
// in one piece.
IoStatus write_text(int unit, std::string_view text);

// Next n bytes of a stream unit into dst. Fewer bytes left: those are
// stored, *got tells how many, and the status is end of file.
IoStatus read_bytes(int unit, void* dst, std::size_t n, std::size_t* got = nullptr);
IoStatus write_bytes(int unit, const void* src, std::size_t n);

// Closes every file unit (keeping the files); backends stay registered.
// Returns the first failure and, in *failed_unit, its unit.
IoStatus close_all_units(int* failed_unit = nullptr);

// A write past the process's file-size limit (RLIMIT_FSIZE) fails with
// EFBIG, and the statement reports it, instead of the signal SIGXFSZ ending
// the process without a word. Called once at program start.
void ignore_file_size_signal();

// A record kept by a capture of several units, with the unit it was for.
struct UnitRecord {
  int unit = 0;
  std::string text;
};

// While a capture lasts, the sequential records the current thread writes to
// its unit (or units) are kept instead of reaching the unit (writes on other
// threads and to other units go on as usual). A worker thread keeps its
// share of a file so; the unit's owner later writes those records with
// write_line() (write_records() for a capture of several units) in the order
// the file needs them. A capture of several units keeps one sequence for
// them all, in the order written: the units of one window (0, 6 and
// kDefaultOutput) come back interleaved as they were. A capture of one unit
// into a text keeps the records as a file holds them, each followed by
// "\n", for write_text().
class UnitCapture {
 public:
  UnitCapture(int unit, std::vector<std::string>& records);
  UnitCapture(int unit, std::string& text);
  UnitCapture(std::initializer_list<int> units, std::vector<UnitRecord>& records);
  ~UnitCapture();
  UnitCapture(const UnitCapture&) = delete;
  UnitCapture& operator=(const UnitCapture&) = delete;

  bool holds(int unit) const;
  void keep(int unit, std::span<const std::string> records);
  void keep(int unit, std::string_view text);  // records as write_text() takes them
  UnitCapture* enclosing() const { return previous_; }  // the capture made before, if any

 private:
  static constexpr std::size_t kMaxUnits = 4;
  int units_[kMaxUnits] = {};
  std::size_t nunits_ = 0;
  std::vector<std::string>* lines_ = nullptr;  // one unit
  std::string* text_ = nullptr;                // one unit, as a text
  std::vector<UnitRecord>* tagged_ = nullptr;  // several
  UnitCapture* previous_;
};

// Kept records written each to its unit, as write_line() would, up to the
// first that fails.
IoStatus write_records(std::span<const UnitRecord> records);

// A unit shown in a window: records written to the unit arrive as lines.
// Calls come from the thread that runs the statement, without the table lock
// held, so a backend may itself call unregister_unit_backend().
class UnitBackend {
 public:
  virtual ~UnitBackend() = default;
  // One record, without a line end.
  virtual IoStatus write_line(std::string_view line) = 0;
  // Next record for a read; a window has none by default.
  virtual IoStatus read_line(std::string& line) {
    (void)line;
    return IoStatus::eof();
  }
  virtual void rewind() {}
  // close_unit() on the unit.
  virtual void close(CloseStatus status) { (void)status; }
};

// Registers (replacing any earlier one) or removes the backend of a unit.
// One backend may serve several units (0, 6 and kDefaultOutput share one).
void register_unit_backend(int unit, std::shared_ptr<UnitBackend> backend);
void unregister_unit_backend(int unit);

}  // namespace qor
