#include "platform/io/units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/io/fixed_text.h"
#include "platform/io/unit_table.h"

namespace qor {
namespace {

struct FileUnit {
  std::unique_ptr<char[]> buffer;  // the stream's buffer, freed after fclose
  std::FILE* fp = nullptr;
  std::string name;
  OpenSpec spec;
  bool writable = true;
  bool writing = false;  // the last transfer was a write
  bool regular = true;   // a regular file (not a device or a pipe)
  // Sequential reads take whole blocks of the file: the bytes read past the
  // records taken so far (read_ahead from ahead_pos on). The file stands
  // that many bytes ahead of the unit's position until they are given back.
  std::vector<char> read_ahead;
  std::size_t ahead_pos = 0;

  ~FileUnit() {
    if (fp) std::fclose(fp);
  }
};

// Units 0, 6 and the default output unit when no window serves them.
class StdoutBackend : public UnitBackend {
 public:
  IoStatus write_line(std::string_view line) override {
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fputc('\n', stdout) == EOF ||
        std::fflush(stdout) != 0)
      return IoStatus::fail(iostat::system_error, std::string("cannot write to standard output: ") + std::strerror(errno));
    return {};
  }
};

struct Table {
  std::mutex lock;
  std::map<int, std::unique_ptr<FileUnit>> files;
  std::map<int, std::shared_ptr<UnitBackend>> backends;
  std::shared_ptr<UnitBackend> standard = std::make_shared<StdoutBackend>();
};

Table& table() {
  static Table t;
  return t;
}

// The current thread's innermost capture (UnitCapture), if any.
thread_local UnitCapture* current_capture = nullptr;

// Buffer of a file unit: large, so that a trace of many short records goes
// out in few system calls. The unit owns it: given no buffer, setvbuf would
// keep the size the C library picks (a disk block, 4 KiB).
constexpr std::size_t kFileBufferBytes = 1 << 16;

IoStatus not_connected(int unit) {
  return IoStatus::fail(iostat::not_connected, "unit " + std::to_string(unit) + " is not connected");
}
IoStatus wrong_access(int unit, const char* what) {
  return IoStatus::fail(iostat::wrong_access, std::string(what) + " on unit " + std::to_string(unit));
}
IoStatus system_error(const FileUnit& f, const char* what) {
  return IoStatus::fail(iostat::system_error, std::string(what) + " \"" + f.name + "\": " + std::strerror(errno));
}

FileUnit* file_of(Table& t, int unit) {
  auto it = t.files.find(unit);
  return it == t.files.end() ? nullptr : it->second.get();
}

// The backend of a unit without a file: registered, or standard output.
std::shared_ptr<UnitBackend> backend_of(Table& t, int unit) {
  auto it = t.backends.find(unit);
  if (it != t.backends.end()) return it->second;
  if (unit == 0 || unit == 6 || unit == kDefaultOutput) return t.standard;
  return nullptr;
}

bool regular_file(std::FILE* fp) {
  struct stat st {};
  return ::fstat(::fileno(fp), &st) == 0 && S_ISREG(st.st_mode);
}

// The bytes read ahead are given back: the file stands at the unit's place.
IoStatus give_back_read_ahead(FileUnit& f) {
  const long ahead = static_cast<long>(f.read_ahead.size() - f.ahead_pos);
  f.read_ahead.clear();
  f.ahead_pos = 0;
  if (ahead > 0 && std::fseek(f.fp, -ahead, SEEK_CUR) != 0) return system_error(f, "cannot position");
  return {};
}

// A write after a read or a rewind ends the file at the current position.
IoStatus begin_write(FileUnit& f) {
  if (!f.writable) return IoStatus::fail(iostat::system_error, "file \"" + f.name + "\" is open for reading only");
  if (IoStatus st = give_back_read_ahead(f); !st.ok()) return st;
  if (!f.writing) {
    if (std::fseek(f.fp, 0, SEEK_CUR) != 0) return system_error(f, "cannot position");
    if (f.spec.access == Access::sequential && f.regular) {  // a device or pipe has no end to move
      long here = std::ftell(f.fp);
      if (here < 0 || std::fflush(f.fp) != 0 || ::ftruncate(::fileno(f.fp), here) != 0)
        return system_error(f, "cannot shorten");
    }
    f.writing = true;
  }
  return {};
}

IoStatus begin_read(FileUnit& f) {
  if (f.spec.action == Action::write) return IoStatus::fail(iostat::system_error, "file \"" + f.name + "\" is open for writing only");
  if (f.writing) {
    if (std::fseek(f.fp, 0, SEEK_CUR) != 0) return system_error(f, "cannot position");
    f.writing = false;
  }
  return {};
}

// Refills the read-ahead from the file: a block of a regular file (4 KiB
// first, twice as much each time up to 64 KiB), a byte of anything else (a
// pipe must not wait for more than a line needs). False at the end of the
// file or on a read error.
bool refill_read_ahead(FileUnit& f) {
  constexpr std::size_t kFirstBlock = 1 << 12, kLastBlock = 1 << 16;
  f.read_ahead.resize(f.regular ? std::clamp(2 * f.read_ahead.size(), kFirstBlock, kLastBlock) : 1);
  // Unlocked, as the table lock keeps the stream to this thread.
  f.read_ahead.resize(fread_unlocked(f.read_ahead.data(), 1, f.read_ahead.size(), f.fp));
  f.ahead_pos = 0;
  return !f.read_ahead.empty();
}

// The next record, found a block at a time. The characters of a line past
// fmt::kMaxRecord are passed over unkept, so that a file of gigabytes
// without line ends neither fills memory nor takes much longer to refuse
// than to read.
IoStatus file_read_line(FileUnit& f, std::string& line) {
  if (IoStatus st = begin_read(f); !st.ok()) return st;
  line.clear();
  bool any = false;
  bool overlong = false;
  for (;;) {
    if (f.ahead_pos == f.read_ahead.size() && !refill_read_ahead(f)) break;
    any = true;
    const char* from = f.read_ahead.data() + f.ahead_pos;
    const std::size_t left = f.read_ahead.size() - f.ahead_pos;
    const char* end = static_cast<const char*>(std::memchr(from, '\n', left));
    const std::size_t length = end ? static_cast<std::size_t>(end - from) : left;
    const std::size_t room = fmt::kMaxRecord - line.size();
    if (length > room) overlong = true;
    line.append(from, std::min(length, room));
    f.ahead_pos += end ? length + 1 : length;
    if (end) break;
  }
  if (std::ferror(f.fp)) return system_error(f, "cannot read");
  if (!any) return IoStatus::eof("end of file \"" + f.name + "\"");
  if (overlong)  // the record is consumed; the next read starts after it
    return IoStatus::fail(iostat::record_overflow, "record of more than " + std::to_string(fmt::kMaxRecord) +
                                                       " characters in \"" + f.name + "\"");
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return {};
}

IoStatus file_write_line(FileUnit& f, std::string_view line) {
  if (IoStatus st = begin_write(f); !st.ok()) return st;
  // Unlocked, as the table lock keeps the stream to this thread.
  if (fwrite_unlocked(line.data(), 1, line.size(), f.fp) != line.size() || putc_unlocked('\n', f.fp) == EOF)
    return system_error(f, "cannot write");
  return {};
}

// Records as write_text() takes them, in one piece.
IoStatus file_write_text(FileUnit& f, std::string_view text) {
  if (IoStatus st = begin_write(f); !st.ok()) return st;
  // Unlocked, as the table lock keeps the stream to this thread.
  if (fwrite_unlocked(text.data(), 1, text.size(), f.fp) != text.size() ||
      (!text.empty() && text.back() != '\n' && putc_unlocked('\n', f.fp) == EOF))
    return system_error(f, "cannot write");
  return {};
}

// The records of a text as write_text() takes them.
std::vector<std::string> split_records(std::string_view text) {
  std::vector<std::string> records;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    records.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return records;
}

// Records to a file or a backend: one by one, or as one text (to a file in
// one piece).
IoStatus write_to(FileUnit& f, std::span<const std::string> records) {
  for (const std::string& r : records)
    if (IoStatus st = file_write_line(f, r); !st.ok()) return st;
  return {};
}
IoStatus write_to(FileUnit& f, std::string_view text) { return file_write_text(f, text); }
IoStatus write_to(UnitBackend& b, std::span<const std::string> records) {
  for (const std::string& r : records)
    if (IoStatus st = b.write_line(r); !st.ok()) return st;
  return {};
}
IoStatus write_to(UnitBackend& b, std::string_view text) { return write_to(b, split_records(text)); }

// Records (a span of them, or a text) to the current thread's capture of
// the unit, else its file, else its backend or standard output.
template <typename Records>
IoStatus deliver(int unit, const Records& records) {
  for (UnitCapture* c = current_capture; c; c = c->enclosing())
    if (c->holds(unit)) {
      c->keep(unit, records);
      return {};
    }
  Table& t = table();
  std::unique_lock<std::mutex> g(t.lock);
  if (FileUnit* f = file_of(t, unit)) {
    if (f->spec.access != Access::sequential) return wrong_access(unit, "sequential write to a file not opened sequential");
    return write_to(*f, records);
  }
  std::shared_ptr<UnitBackend> backend = backend_of(t, unit);
  g.unlock();
  if (!backend) return not_connected(unit);
  return write_to(*backend, records);
}

// Flushes and closes the unit's file: a write that the buffer still held and
// the disk refuses (full, or past the file-size limit) fails here.
IoStatus close_file(FileUnit& f) {
  std::FILE* fp = std::exchange(f.fp, nullptr);
  if (std::fclose(fp) != 0) return system_error(f, "cannot close");
  return {};
}

// A file to read, opened only when it is a regular file (or a link to one):
// a FIFO would block the open until a writer comes, a device may never end.
// The open does not wait (O_NONBLOCK) and the kind is checked on the open
// descriptor, so nothing can be put in the file's place in between; then
// the descriptor blocks again, as reads expect.
IoStatus open_input(const std::string& name, std::FILE*& fp) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return IoStatus::fail(iostat::not_found, "file \"" + name + "\" not found");
    return IoStatus::fail(iostat::open_failed, "cannot open \"" + name + "\": " + std::strerror(errno));
  }
  auto refuse = [fd, &name](const std::string& why) {
    ::close(fd);
    return IoStatus::fail(iostat::open_failed, "\"" + name + "\" " + why);
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refuse(std::string("cannot be examined: ") + std::strerror(errno));
  if (S_ISDIR(st.st_mode)) return refuse("is a directory");
  if (!S_ISREG(st.st_mode)) return refuse("is not a regular file");
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
    return refuse(std::string("cannot be set to blocking reads: ") + std::strerror(errno));
  fp = ::fdopen(fd, "rb");
  if (!fp) return refuse(std::string("cannot be opened: ") + std::strerror(errno));
  return {};
}

// Mode of fopen for the status and action, given whether the file exists.
IoStatus open_mode(const OpenSpec& spec, bool exists, const std::string& name, const char*& mode) {
  switch (spec.status) {
    case FileStatus::old_file:
      if (!exists) return IoStatus::fail(iostat::not_found, "file \"" + name + "\" not found");
      mode = spec.action == Action::read ? "rb" : "r+b";
      return {};
    case FileStatus::new_file:
      if (exists) return IoStatus::fail(iostat::open_failed, "file \"" + name + "\" already exists");
      mode = "w+xb";
      return {};
    case FileStatus::replace:
      mode = "w+b";
      return {};
    case FileStatus::unknown:
      mode = exists ? (spec.action == Action::read ? "rb" : "r+b") : "w+b";
      return {};
  }
  return IoStatus::fail(iostat::open_failed, "bad open status");
}

}  // namespace

IoStatus open_unit(int unit, std::string_view file, const OpenSpec& spec) {
  std::string name(trim(file));
  if (name.empty()) return IoStatus::fail(iostat::open_failed, "no file name for unit " + std::to_string(unit));
  if (spec.access == Access::direct && spec.record_length < 1)
    return IoStatus::fail(iostat::open_failed, "direct access needs a record length");
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  if (auto open = t.files.find(unit); open != t.files.end()) {  // closed first, its file kept
    IoStatus closed = close_file(*open->second);
    t.files.erase(open);
    if (!closed.ok()) return closed;
  }
  auto f = std::make_unique<FileUnit>();
  f->name = name;
  f->spec = spec;
  f->writable = spec.action != Action::read;
  if (spec.status == FileStatus::old_file && spec.action == Action::read) {
    if (IoStatus s = open_input(name, f->fp); !s.ok()) return s;
  } else {
    std::error_code ec;
    auto st = std::filesystem::status(name, ec);
    bool exists = std::filesystem::exists(st);
    if (exists && std::filesystem::is_directory(st))
      return IoStatus::fail(iostat::open_failed, "\"" + name + "\" is a directory");
    const char* mode = nullptr;
    if (IoStatus s = open_mode(spec, exists, name, mode); !s.ok()) return s;
    f->fp = std::fopen(name.c_str(), mode);
    if (!f->fp && std::strcmp(mode, "r+b") == 0 && spec.action == Action::readwrite) {
      if (IoStatus s = open_input(name, f->fp); !s.ok()) return s;  // a read-only file still opens for reading
      f->writable = false;
    }
    if (!f->fp)
      return IoStatus::fail(iostat::open_failed, "cannot open \"" + name + "\": " + std::strerror(errno));
  }
  f->buffer = std::make_unique<char[]>(kFileBufferBytes);
  std::setvbuf(f->fp, f->buffer.get(), _IOFBF, kFileBufferBytes);
  f->regular = regular_file(f->fp);
  t.files[unit] = std::move(f);
  return {};
}

IoStatus close_unit(int unit, CloseStatus status) {
  Table& t = table();
  std::unique_lock<std::mutex> g(t.lock);
  auto it = t.files.find(unit);
  if (it != t.files.end()) {
    std::string name = it->second->name;
    IoStatus closed = close_file(*it->second);
    t.files.erase(it);
    if (status == CloseStatus::remove && std::remove(name.c_str()) != 0)
      return IoStatus::fail(iostat::system_error, "cannot delete \"" + name + "\"");
    return closed;
  }
  auto b = t.backends.find(unit);
  if (b == t.backends.end()) return {};
  std::shared_ptr<UnitBackend> backend = b->second;
  g.unlock();
  backend->close(status);
  return {};
}

IoStatus rewind_unit(int unit) {
  Table& t = table();
  std::unique_lock<std::mutex> g(t.lock);
  if (FileUnit* f = file_of(t, unit)) {
    if (f->spec.access == Access::direct) return wrong_access(unit, "rewind of a direct-access file");
    if (std::fflush(f->fp) != 0 || std::fseek(f->fp, 0, SEEK_SET) != 0) return system_error(*f, "cannot rewind");
    std::clearerr(f->fp);
    f->read_ahead.clear();
    f->ahead_pos = 0;
    f->writing = false;
    return {};
  }
  std::shared_ptr<UnitBackend> backend = backend_of(t, unit);
  g.unlock();
  if (backend) backend->rewind();
  return {};
}

IoStatus flush_unit(int unit) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  FileUnit* f = file_of(t, unit);
  if (!f) return {};
  if (std::fflush(f->fp) != 0) return system_error(*f, "cannot write");
  return {};
}

bool unit_connected(int unit) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  return t.files.count(unit) > 0 || t.backends.count(unit) > 0;
}

IoStatus read_line(int unit, std::string& line) {
  {
    Table& t = table();
    std::lock_guard<std::mutex> g(t.lock);
    if (FileUnit* f = file_of(t, unit)) {  // the file's record straight, as read_from_unit() would give it
      if (f->spec.access != Access::sequential) return wrong_access(unit, "sequential read of a file not opened sequential");
      return file_read_line(*f, line);
    }
  }
  return detail::read_from_unit(unit, [&](const fmt::RecordSource& source) { return source(line); });
}

IoStatus write_lines(int unit, std::span<const std::string> lines) { return detail::deliver_records(unit, lines); }

IoStatus write_text(int unit, std::string_view text) { return deliver(unit, text); }

UnitCapture::UnitCapture(int unit, std::vector<std::string>& records)
    : nunits_(1), lines_(&records), previous_(current_capture) {
  units_[0] = unit;
  current_capture = this;
}

UnitCapture::UnitCapture(int unit, std::string& text) : nunits_(1), text_(&text), previous_(current_capture) {
  units_[0] = unit;
  current_capture = this;
}

UnitCapture::UnitCapture(std::initializer_list<int> units, std::vector<UnitRecord>& records)
    : tagged_(&records), previous_(current_capture) {
  for (int u : units)
    if (nunits_ < kMaxUnits) units_[nunits_++] = u;
  current_capture = this;
}

bool UnitCapture::holds(int unit) const {
  return std::find(units_, units_ + nunits_, unit) != units_ + nunits_;
}

void UnitCapture::keep(int unit, std::span<const std::string> records) {
  if (text_) {
    for (const std::string& r : records) {
      text_->append(r);
      text_->push_back('\n');
    }
    return;
  }
  if (lines_) {
    lines_->insert(lines_->end(), records.begin(), records.end());
    return;
  }
  for (const std::string& r : records) tagged_->push_back({unit, r});
}

void UnitCapture::keep(int unit, std::string_view text) {
  if (!text_) {
    const std::vector<std::string> records = split_records(text);
    keep(unit, records);
    return;
  }
  text_->append(text);
  if (!text.empty() && text.back() != '\n') text_->push_back('\n');
}

IoStatus write_records(std::span<const UnitRecord> records) {
  for (const UnitRecord& r : records)
    if (IoStatus st = write_line(r.unit, r.text); !st.ok()) return st;
  return {};
}

UnitCapture::~UnitCapture() { current_capture = previous_; }

IoStatus write_line(int unit, std::string_view line) {
  const std::string record(line);
  return detail::deliver_records(unit, std::span<const std::string>(&record, 1));
}

IoStatus read_bytes(int unit, void* dst, std::size_t n, std::size_t* got) {
  if (got) *got = 0;
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  FileUnit* f = file_of(t, unit);
  if (!f) return not_connected(unit);
  if (f->spec.access != Access::stream) return wrong_access(unit, "byte read of a file not opened as a stream");
  if (IoStatus st = begin_read(*f); !st.ok()) return st;
  std::size_t r = n == 0 ? 0 : std::fread(dst, 1, n, f->fp);
  if (got) *got = r;
  if (r < n) {
    if (std::ferror(f->fp)) return system_error(*f, "cannot read");
    return IoStatus::eof("end of file \"" + f->name + "\" after " + std::to_string(r) + " of " + std::to_string(n) + " bytes");
  }
  return {};
}

IoStatus write_bytes(int unit, const void* src, std::size_t n) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  FileUnit* f = file_of(t, unit);
  if (!f) return not_connected(unit);
  if (f->spec.access != Access::stream) return wrong_access(unit, "byte write to a file not opened as a stream");
  if (IoStatus st = begin_write(*f); !st.ok()) return st;
  if (n > 0 && std::fwrite(src, 1, n, f->fp) != n) return system_error(*f, "cannot write");
  return {};
}

IoStatus close_all_units(int* failed_unit) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  IoStatus first;
  for (auto& [unit, f] : t.files) {
    IoStatus st = close_file(*f);
    if (first.ok() && !st.ok()) {
      first = std::move(st);
      if (failed_unit) *failed_unit = unit;
    }
  }
  t.files.clear();
  return first;
}

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

void register_unit_backend(int unit, std::shared_ptr<UnitBackend> backend) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  if (backend)
    t.backends[unit] = std::move(backend);
  else
    t.backends.erase(unit);
}

void unregister_unit_backend(int unit) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  t.backends.erase(unit);
}

namespace detail {

IoStatus deliver_records(int unit, std::span<const std::string> records) { return deliver(unit, records); }

IoStatus read_from_unit(int unit, const std::function<IoStatus(const fmt::RecordSource&)>& read) {
  Table& t = table();
  std::unique_lock<std::mutex> g(t.lock);
  if (FileUnit* f = file_of(t, unit)) {
    if (f->spec.access != Access::sequential) return wrong_access(unit, "sequential read of a file not opened sequential");
    return read([f](std::string& rec) { return file_read_line(*f, rec); });
  }
  auto it = t.backends.find(unit);
  if (it == t.backends.end()) return not_connected(unit);
  std::shared_ptr<UnitBackend> backend = it->second;
  g.unlock();
  return read([&backend](std::string& rec) { return backend->read_line(rec); });
}

namespace {

FileUnit* direct_file(Table& t, int unit, int record, IoStatus& st) {
  FileUnit* f = file_of(t, unit);
  if (!f) {
    st = not_connected(unit);
    return nullptr;
  }
  if (f->spec.access != Access::direct) {
    st = wrong_access(unit, "direct-access statement on a file not opened for direct access");
    return nullptr;
  }
  if (record < 1) {
    st = IoStatus::fail(iostat::bad_record, "record number " + std::to_string(record) + " below 1");
    return nullptr;
  }
  return f;
}

bool seek_record(FileUnit& f, long record) {
  return std::fseek(f.fp, (record - 1) * static_cast<long>(f.spec.record_length), SEEK_SET) == 0;
}

}  // namespace

IoStatus deliver_direct(int unit, int record, const std::vector<std::string>& records) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  IoStatus st;
  FileUnit* f = direct_file(t, unit, record, st);
  if (!f) return st;
  if (st = begin_write(*f); !st.ok()) return st;
  std::size_t len = static_cast<std::size_t>(f->spec.record_length);
  long n = record;
  for (const std::string& r : records) {
    if (r.size() > len)
      return IoStatus::fail(iostat::record_overflow, "record longer than the record length " + std::to_string(len));
    std::string rec = r;
    if (rec.size() < len) {  // blanks, and a line end in the last byte
      rec.resize(len - 1, ' ');
      rec += '\n';
    }
    if (!seek_record(*f, n++) || std::fwrite(rec.data(), 1, len, f->fp) != len) return system_error(*f, "cannot write");
  }
  return {};
}

IoStatus read_direct_records(int unit, int record, const std::function<IoStatus(const fmt::RecordSource&)>& read) {
  Table& t = table();
  std::lock_guard<std::mutex> g(t.lock);
  IoStatus st;
  FileUnit* f = direct_file(t, unit, record, st);
  if (!f) return st;
  if (st = begin_read(*f); !st.ok()) return st;
  long n = record;
  return read([f, &n](std::string& rec) {
    std::size_t len = static_cast<std::size_t>(f->spec.record_length);
    rec.assign(len, ' ');
    std::size_t r = seek_record(*f, n) ? std::fread(rec.data(), 1, len, f->fp) : 0;
    if (std::ferror(f->fp)) return system_error(*f, "cannot read");
    if (r == 0) return IoStatus::fail(iostat::bad_record, "record " + std::to_string(n) + " past the end of \"" + f->name + "\"");
    rec.resize(r);  // a last record without its line end is read as it stands
    while (!rec.empty() && (rec.back() == '\n' || rec.back() == '\r')) rec.pop_back();
    ++n;
    return IoStatus{};
  });
}

}  // namespace detail
}  // namespace qor
