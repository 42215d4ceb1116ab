// Numbered units on files: open statuses, close keep/delete, rewind,
// sequential lines, byte streams, direct access, and window backends.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/io/format.h"
#include "platform/io/format_parse.h"
#include "platform/io/units.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

// Each test in a fresh directory of its own, with every unit closed after.
class Units : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qor_units_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    close_all_units();
    fs::current_path(old_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static void put(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }
  static std::string get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, old_;
};

TEST_F(Units, OpenStatuses) {
  put("there.dat", "x\n");
  const struct {
    const char* file;
    FileStatus status;
    int code;
  } cases[] = {
      {"missing.dat", FileStatus::old_file, iostat::not_found},
      {"there.dat", FileStatus::old_file, iostat::ok},
      {"there.dat", FileStatus::new_file, iostat::open_failed},
      {"fresh.dat", FileStatus::new_file, iostat::ok},
      {"there.dat", FileStatus::unknown, iostat::ok},
      {"other.dat", FileStatus::unknown, iostat::ok},
      {"", FileStatus::unknown, iostat::open_failed},
      {".", FileStatus::old_file, iostat::open_failed},  // a directory
      {"no/such/dir/f.dat", FileStatus::replace, iostat::open_failed},
  };
  for (const auto& c : cases) {
    IoStatus st = open_unit(40, c.file, {c.status});
    EXPECT_EQ(st.code, c.code) << c.file << ": " << st.message;
    if (st.error()) {
      EXPECT_FALSE(st.message.empty());
    }
    close_unit(40);
  }
  EXPECT_EQ(get("there.dat"), "x\n");  // unknown keeps an existing file
  EXPECT_TRUE(fs::exists("fresh.dat"));
  EXPECT_TRUE(fs::exists("other.dat"));
  EXPECT_EQ(open_unit(40, "there.dat", {FileStatus::replace}).code, iostat::ok);
  close_unit(40);
  EXPECT_EQ(get("there.dat"), "");
  EXPECT_EQ(open_unit(40, "d.dat", {FileStatus::unknown, Access::direct, 0}).code, iostat::open_failed);
}

// A file to read is opened only when it is a regular file or a link to
// one; anything else fails at once as a file that cannot be opened.
TEST_F(Units, FileToReadOpensOnlyWhenItIsARegularFile) {
  put("plain.dat", "7\n");
  fs::create_symlink("plain.dat", "link.dat");
  fs::create_symlink("nothing.dat", "dangling.dat");
  fs::create_symlink("loop_b", "loop_a");
  fs::create_symlink("loop_a", "loop_b");
  ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
  const struct {
    const char* file;
    int code;
    const char* says;
  } cases[] = {
      {"plain.dat", iostat::ok, ""},
      {"link.dat", iostat::ok, ""},
      {"nothing.dat", iostat::not_found, "file \"nothing.dat\" not found"},
      {"dangling.dat", iostat::not_found, "file \"dangling.dat\" not found"},
      {"loop_a", iostat::open_failed, "cannot open \"loop_a\": "},
      {".", iostat::open_failed, "\".\" is a directory"},
      {"/dev/null", iostat::open_failed, "\"/dev/null\" is not a regular file"},
      {"pipe.dat", iostat::open_failed, "\"pipe.dat\" is not a regular file"},  // no writer: would block
  };
  constexpr std::size_t n = std::size(cases);
  std::vector<IoStatus> got(n);
  std::vector<int32_t> value(n, 0);
  std::atomic<bool> done{false};
  // The opens run on a thread of their own: should one block, a writer is
  // let onto the FIFO, so that the test fails rather than hangs.
  std::thread opener([&] {
    for (std::size_t i = 0; i < n; ++i) {
      got[i] = open_unit(45, cases[i].file, {FileStatus::old_file, Access::sequential, 0, Action::read});
      if (got[i].ok()) read_fmt(45, "(I1)", {value[i]});
      close_unit(45);
    }
    done = true;
  });
  for (int wait = 0; wait < 600 && !done; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!done) {
    ADD_FAILURE() << "an open waits for a writer of the FIFO";
    // The blocked open returns once a writer came; the writer gone, its read ends.
    const int writer = ::open("pipe.dat", O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    opener.join();
  } else {
    opener.join();
  }
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_EQ(got[i].code, cases[i].code) << cases[i].file << ": " << got[i].message;
    EXPECT_EQ(got[i].message.rfind(cases[i].says, 0), 0u) << cases[i].file << ": " << got[i].message;
    EXPECT_EQ(value[i], got[i].ok() ? 7 : 0) << cases[i].file;
  }
}

TEST_F(Units, TrailingBlanksOfTheNameAreIgnored) {
  Text<20> name("log.dat");
  ASSERT_TRUE(open_unit(41, name.view(), {FileStatus::replace}).ok());
  close_unit(41);
  EXPECT_TRUE(fs::exists("log.dat"));
}

TEST_F(Units, WriteRewindReadAndEndOfFile) {
  ASSERT_TRUE(open_unit(125, "QORLOG.DAT", {FileStatus::replace}).ok());
  ASSERT_TRUE(write_fmt(125, "(A)", {"** header"}).ok());
  ASSERT_TRUE(write_fmt(125, "(I4,F9.6)", {12, 0.5f}).ok());
  ASSERT_TRUE(rewind_unit(125).ok());
  std::string line;
  ASSERT_TRUE(read_line(125, line).ok());
  EXPECT_EQ(line, "** header");
  int32_t n = 0;
  float x = 0;
  ASSERT_TRUE(read_fmt(125, "(I4,F9.6)", {n, x}).ok());
  EXPECT_EQ(n, 12);
  EXPECT_EQ(x, 0.5f);
  EXPECT_EQ(read_line(125, line).code, iostat::end_of_file);
  EXPECT_EQ(read_fmt(125, "(I4)", {n}).code, iostat::end_of_file);
  ASSERT_TRUE(close_unit(125).ok());
  EXPECT_EQ(get("QORLOG.DAT"), "** header\n  12 0.500000\n");
}

TEST_F(Units, WriteAfterReadEndsTheFileThere) {
  put("seq.dat", "one\ntwo\nthree\n");
  ASSERT_TRUE(open_unit(42, "seq.dat", {FileStatus::old_file}).ok());
  std::string line;
  ASSERT_TRUE(read_line(42, line).ok());
  ASSERT_TRUE(write_line(42, "TWO").ok());
  close_unit(42);
  EXPECT_EQ(get("seq.dat"), "one\nTWO\n");

  // A run log opened "unknown" is rewritten from its first line.
  ASSERT_TRUE(open_unit(42, "seq.dat", {FileStatus::unknown}).ok());
  ASSERT_TRUE(write_line(42, "new").ok());
  close_unit(42);
  EXPECT_EQ(get("seq.dat"), "new\n");
}

TEST_F(Units, LinesWithoutFinalLineEndAndCrLf) {
  put("idx.asc", "first\r\n\nlast without end");
  ASSERT_TRUE(open_unit(12, "idx.asc", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok());
  std::vector<std::string> got;
  std::string line;
  while (read_line(12, line).ok()) got.push_back(pad_to(line, 90).substr(0, 20));
  EXPECT_EQ(got, (std::vector<std::string>{pad_to("first", 20), pad_to("", 20), pad_to("last without end", 20)}));
  EXPECT_EQ(write_line(12, "x").code, iostat::system_error);  // opened for reading only
  ASSERT_TRUE(rewind_unit(12).ok());
  ASSERT_TRUE(read_line(12, line).ok());
  EXPECT_EQ(line, "first");
}

TEST_F(Units, OverlongRecordIsAnErrorAndIsSkipped) {
  put("long.asc", std::string(3u << 20, '7') + "\nnext\n");
  ASSERT_TRUE(open_unit(12, "long.asc", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok());
  std::string line;
  EXPECT_EQ(read_line(12, line).code, iostat::record_overflow);
  ASSERT_TRUE(read_line(12, line).ok());
  EXPECT_EQ(line, "next");
  int32_t v = 0;
  ASSERT_TRUE(rewind_unit(12).ok());
  EXPECT_EQ(read_fmt(12, "(I1)", {v}).code, iostat::record_overflow);
  EXPECT_EQ(v, 0);
}

// A line longer than a record may be is an error, and the read after it
// starts after its line end wherever that lies (the rest is passed over a
// block at a time).
TEST_F(Units, OverlongLinesArePassedOverToTheirLineEnd) {
  const std::size_t max = fmt::kMaxRecord, block = 1 << 16;
  const struct {
    std::size_t length;  // characters before the line end
    bool line_end;
    int code;
  } cases[] = {
      {max, true, iostat::ok},                           // the longest record
      {max + 1, true, iostat::record_overflow},          // one too many
      {max + block, true, iostat::record_overflow},      // line end at the end of a block
      {max + block + 1, true, iostat::record_overflow},  // and at the start of the next
      {max + 3 * block + 17, true, iostat::record_overflow},
      {max + 2 * block, false, iostat::record_overflow},  // the file ends inside the line
  };
  for (const auto& c : cases) {
    const std::string after = c.line_end ? "\nnext\r\n" : "";
    put("long.asc", std::string(c.length, '7') + after);
    ASSERT_TRUE(open_unit(12, "long.asc", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok());
    std::string line;
    const IoStatus st = read_line(12, line);
    EXPECT_EQ(st.code, c.code) << c.length << ": " << st.message;
    if (st.ok()) {
      EXPECT_EQ(line, std::string(c.length, '7'));
    }
    if (c.line_end) {
      ASSERT_TRUE(read_line(12, line).ok()) << c.length;
      EXPECT_EQ(line, "next") << c.length;
    }
    EXPECT_EQ(read_line(12, line).code, iostat::end_of_file) << c.length;
    close_unit(12);
  }
}

TEST_F(Units, ReadOnlyFileOpensForReading) {
  put("ro.dat", "7\n");
  ASSERT_EQ(::chmod("ro.dat", 0444), 0);
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  ASSERT_TRUE(open_unit(43, "ro.dat", {FileStatus::old_file}).ok());
  int32_t v = 0;
  ASSERT_TRUE(read_fmt(43, "(I1)", {v}).ok());
  EXPECT_EQ(v, 7);
  EXPECT_EQ(write_line(43, "8").code, iostat::system_error);
}

TEST_F(Units, CloseKeepsOrDeletes) {
  ASSERT_TRUE(open_unit(44, "keep.dat", {FileStatus::replace}).ok());
  write_line(44, "k");
  ASSERT_TRUE(close_unit(44, CloseStatus::keep).ok());
  EXPECT_TRUE(fs::exists("keep.dat"));
  ASSERT_TRUE(open_unit(44, "keep.dat", {FileStatus::old_file}).ok());
  ASSERT_TRUE(close_unit(44, CloseStatus::remove).ok());
  EXPECT_FALSE(fs::exists("keep.dat"));
  EXPECT_TRUE(close_unit(44).ok());  // not connected: nothing to do
  EXPECT_FALSE(unit_connected(44));
}

TEST_F(Units, ReopeningAUnitClosesItsFile) {
  ASSERT_TRUE(open_unit(45, "a.dat", {FileStatus::replace}).ok());
  write_line(45, "a");
  ASSERT_TRUE(open_unit(45, "b.dat", {FileStatus::replace}).ok());
  write_line(45, "b");
  close_unit(45);
  EXPECT_EQ(get("a.dat"), "a\n");
  EXPECT_EQ(get("b.dat"), "b\n");
}

// A full disk: "/dev/full" takes the open and the buffered write, and
// refuses the bytes when the buffer is flushed. Every way a unit's file is
// closed reports it.
TEST_F(Units, OutputTheDiskRefusesFailsAtClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", "full.dat");
  const struct {
    const char* how;
    std::function<IoStatus()> close;
  } cases[] = {
      {"close_unit", [] { return close_unit(47); }},
      {"close_unit remove", [] { return close_unit(47, CloseStatus::remove); }},
      {"reopening the unit", [] { return open_unit(47, "other.dat", {FileStatus::replace}); }},
      {"close_all_units", [] {
         int failed = 0;
         IoStatus st = close_all_units(&failed);
         EXPECT_EQ(failed, 47);
         return st;
       }},
  };
  for (const auto& c : cases) {
    if (!fs::exists("full.dat")) fs::create_symlink("/dev/full", "full.dat");
    ASSERT_TRUE(open_unit(48, "kept.dat", {FileStatus::replace}).ok());  // a sound unit beside it
    ASSERT_TRUE(open_unit(47, "full.dat", {FileStatus::replace}).ok()) << c.how;
    ASSERT_TRUE(write_line(47, "a line the buffer takes").ok()) << c.how;
    IoStatus st = c.close();
    EXPECT_EQ(st.code, iostat::system_error) << c.how;
    EXPECT_NE(st.message.find("full.dat"), std::string::npos) << c.how << ": " << st.message;
    EXPECT_FALSE(unit_connected(47)) << c.how;
    EXPECT_TRUE(close_all_units().ok()) << c.how;  // nothing left that fails
  }
  EXPECT_FALSE(fs::exists("other.dat"));  // the reopening did not go on
  // A rewind flushes too.
  ASSERT_TRUE(open_unit(47, "full.dat", {FileStatus::replace}).ok());
  ASSERT_TRUE(write_line(47, "x").ok());
  EXPECT_EQ(rewind_unit(47).code, iostat::system_error);
}

// A file-size limit: a write past it fails as a full disk does, once the
// signal is ignored; without that, SIGXFSZ kills the process. In a child
// process, which alone has the limit.
TEST_F(Units, WriteBeyondTheFileSizeLimitIsAFailedWrite) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ignore_file_size_signal();
    const rlimit limit{100, 100};  // bytes
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    if (!open_unit(49, "big.dat", {FileStatus::replace}).ok()) ::_exit(4);
    IoStatus st;
    for (int i = 0; i < 20 && st.ok(); ++i) st = write_line(49, std::string(40, 'x'));
    IoStatus closed = close_unit(49);
    ::_exit(st.code == iostat::system_error || closed.code == iostat::system_error ? 0 : 5);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LE(fs::file_size("big.dat"), 100u);
}

TEST_F(Units, ByteStreamOfLittleEndianFloats) {
  const float values[3] = {1.5f, -2.25f, 1.0e-3f};
  std::string bytes(reinterpret_cast<const char*>(values), sizeof values);
  put("CCIR13.BIN", bytes);
  ASSERT_TRUE(open_unit(11, "CCIR13.BIN", {FileStatus::old_file, Access::stream, 0, Action::read}).ok());
  float got[2] = {};
  ASSERT_TRUE(read_bytes(11, got, sizeof got).ok());
  EXPECT_EQ(got[0], 1.5f);
  EXPECT_EQ(got[1], -2.25f);
  float rest[2] = {};
  std::size_t n = 99;
  EXPECT_EQ(read_bytes(11, rest, sizeof rest, &n).code, iostat::end_of_file);  // only 4 bytes left
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(rest[0], 1.0e-3f);
  std::string line;
  EXPECT_EQ(read_line(11, line).code, iostat::wrong_access);
  close_unit(11);

  ASSERT_TRUE(open_unit(1, "WORLDMAP.BIN", {FileStatus::replace, Access::stream}).ok());
  const unsigned char raster[3] = {0x12, 0x00, 0xff};
  ASSERT_TRUE(write_bytes(1, raster, 3).ok());
  close_unit(1);
  EXPECT_EQ(get("WORLDMAP.BIN"), std::string("\x12\x00\xff", 3));
}

TEST_F(Units, DirectAccessRecordsOfFixedLength) {
  // Three 39-byte records; record n starts at byte (n - 1) * 39.
  std::string file;
  for (int day = 1; day <= 3; ++day) {
    char rec[40];
    std::snprintf(rec, sizeof rec, " 60  1%3d%3d  7 15 27 12  9  4  2 10.0\n", day, day);
    file += rec;
  }
  ASSERT_EQ(file.size(), 117u);
  put("ap.dat", file);
  ASSERT_TRUE(open_unit(13, "ap.dat", {FileStatus::old_file, Access::direct, 39, Action::read}).ok());
  int32_t y = 0, m = 0, d = 0;
  Array1<int32_t, 8> ap{};
  float daily = 0;
  ASSERT_TRUE(read_direct(13, 3, "(3I3,8I3,F5.1)", {y, m, d, ap, daily}).ok());
  EXPECT_EQ(d, 3);
  EXPECT_EQ(ap(1), 3);
  ASSERT_TRUE(read_direct(13, 1, "(3I3,8I3)", {y, m, d, ap}).ok());
  EXPECT_EQ(d, 1);
  EXPECT_EQ(read_direct(13, 4, "(3I3)", {y, m, d}).code, iostat::bad_record);  // past the end
  EXPECT_EQ(read_direct(13, 0, "(3I3)", {y, m, d}).code, iostat::bad_record);
  EXPECT_EQ(read_direct(13, -5, "(3I3)", {y, m, d}).code, iostat::bad_record);
  EXPECT_EQ(rewind_unit(13).code, iostat::wrong_access);
  close_unit(13);

  ASSERT_TRUE(open_unit(13, "w.dat", {FileStatus::replace, Access::direct, 6}).ok());
  ASSERT_TRUE(write_direct(13, 2, "(I3)", {42}).ok());
  ASSERT_TRUE(write_direct(13, 1, "(A)", {"abcdef"}).ok());  // fills the record: no line end
  EXPECT_EQ(write_direct(13, 3, "(A)", {"abcdefg"}).code, iostat::record_overflow);
  int32_t v = 0;
  ASSERT_TRUE(read_direct(13, 2, "(I3)", {v}).ok());
  EXPECT_EQ(v, 42);
  close_unit(13);
  EXPECT_EQ(get("w.dat"), "abcdef 42  \n");
}

TEST_F(Units, StatementsOnUnconnectedOrMismatchedUnits) {
  std::string line;
  int32_t v = 0;
  EXPECT_EQ(write_fmt(77, "(I2)", {1}).code, iostat::not_connected);
  EXPECT_EQ(read_fmt(77, "(I2)", {v}).code, iostat::not_connected);
  EXPECT_EQ(read_line(77, line).code, iostat::not_connected);
  EXPECT_EQ(read_bytes(77, &v, 4).code, iostat::not_connected);
  EXPECT_EQ(read_direct(77, 1, "(I2)", {v}).code, iostat::not_connected);
  EXPECT_EQ(read_line(0, line).code, iostat::not_connected);  // standard output has no input
  ASSERT_TRUE(open_unit(46, "s.dat", {FileStatus::replace}).ok());
  EXPECT_EQ(read_bytes(46, &v, 4).code, iostat::wrong_access);
  EXPECT_EQ(read_direct(46, 1, "(I2)", {v}).code, iostat::wrong_access);
  EXPECT_EQ(write_fmt(46, "(I2", {1}).code, iostat::bad_format);
  close_unit(46);
  EXPECT_EQ(get("s.dat"), "");  // nothing written under a bad format
}

// A window stand-in: collects the lines written to its units.
class Window : public UnitBackend {
 public:
  IoStatus write_line(std::string_view line) override {
    lines.emplace_back(line);
    return {};
  }
  IoStatus read_line(std::string& line) override {
    if (next >= lines.size()) return IoStatus::eof();
    line = lines[next++];
    return {};
  }
  void rewind() override { next = 0; }
  void close(CloseStatus s) override {
    closed = true;
    deleted = s == CloseStatus::remove;
    unregister_unit_backend(unit);  // allowed from inside a backend call
  }
  std::vector<std::string> lines;
  std::size_t next = 0;
  bool closed = false, deleted = false;
  int unit = 0;
};

TEST_F(Units, WindowBackendReceivesRecords) {
  auto page = std::make_shared<Window>();
  page->unit = 2;
  register_unit_backend(2, page);
  EXPECT_TRUE(unit_connected(2));
  ASSERT_TRUE(write_fmt(2, "(A,I3/A)", {"page", 2, "next line"}).ok());
  ASSERT_TRUE(write_list(2, {"x=", 1.5f}).ok());
  EXPECT_EQ(page->lines, (std::vector<std::string>{"page  2", "next line", " x= 1.5"}));
  int32_t n = 0;
  Text<4> word;
  ASSERT_TRUE(read_fmt(2, "(A4,I3)", {word, n}).ok());
  EXPECT_EQ(n, 2);
  rewind_unit(2);
  EXPECT_EQ(page->next, 0u);

  // A file opened on the unit takes its place until it is closed.
  ASSERT_TRUE(open_unit(2, "raster.bin", {FileStatus::replace}).ok());
  ASSERT_TRUE(write_line(2, "to the file").ok());
  close_unit(2);
  EXPECT_EQ(get("raster.bin"), "to the file\n");
  EXPECT_EQ(page->lines.size(), 3u);
  EXPECT_FALSE(page->closed);

  close_unit(2, CloseStatus::remove);
  EXPECT_TRUE(page->closed);
  EXPECT_TRUE(page->deleted);
  EXPECT_FALSE(unit_connected(2));
  EXPECT_EQ(write_line(2, "gone").code, iostat::not_connected);
}

TEST_F(Units, MessageWindowServesUnits0And6AndTheDefaultUnit) {
  auto messages = std::make_shared<Window>();
  for (int u : {0, 6, kDefaultOutput}) register_unit_backend(u, messages);
  write_list(kDefaultOutput, {"LSTID are for AE>500. and ABS(FI)<65."});
  write_fmt(6, "(A,2I5)", {" icycle,ncycles=", 23, 22});
  write_line(0, "");
  EXPECT_EQ(messages->lines,
            (std::vector<std::string>{" LSTID are for AE>500. and ABS(FI)<65.", " icycle,ncycles=   23   22", ""}));
  for (int u : {0, 6, kDefaultOutput}) unregister_unit_backend(u);

  // Without a window the lines go to standard output.
  ::testing::internal::CaptureStdout();
  write_list(6, {"diagnostic", 1});
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), " diagnostic 1\n");
}

TEST_F(Units, ACaptureOfTheMessageWindowsUnitsKeepsTheirLinesInOrderForLater) {
  auto messages = std::make_shared<Window>();
  for (int u : {0, 6, kDefaultOutput}) register_unit_backend(u, messages);
  ASSERT_TRUE(open_unit(3, "trace.txt", {FileStatus::replace}).ok());
  std::vector<UnitRecord> kept;
  std::vector<std::string> trace;
  {
    UnitCapture window({0, 6, kDefaultOutput}, kept);
    UnitCapture file(3, trace);
    write_list(kDefaultOutput, {"storm", 1});
    write_line(3, "trace");
    write_fmt(0, "(A,2I5)", {" iyearpre,iyear=", 1949, 1951});
    write_line(6, "");
    // Another thread's lines are its own: they reach the window at once.
    std::thread([] { write_line(0, "other thread"); }).join();
  }
  EXPECT_EQ(messages->lines, std::vector<std::string>{"other thread"});
  EXPECT_EQ(trace, std::vector<std::string>{"trace"});
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].unit, kDefaultOutput);
  EXPECT_EQ(kept[1].unit, 0);
  EXPECT_EQ(kept[2].unit, 6);

  // Written later, each to its unit, they arrive as if written then.
  ASSERT_TRUE(write_records(kept).ok());
  EXPECT_EQ(messages->lines,
            (std::vector<std::string>{"other thread", " storm 1", " iyearpre,iyear= 1949 1951", ""}));
  close_unit(3);
  EXPECT_EQ(get("trace.txt"), "");
  for (int u : {0, 6, kDefaultOutput}) unregister_unit_backend(u);
  EXPECT_EQ(write_records(std::vector<UnitRecord>{{9, "no unit"}}).code, iostat::not_connected);
}

// A file unit keeps what it is given in a buffer of 64 KiB (not the C
// library's 4 KiB): a trace of many short records goes out in few writes.
// flush_unit() hands it all to the system.
TEST_F(Units, RecordsWaitInTheUnitsBufferUntilItFillsOrIsFlushed) {
  ASSERT_TRUE(open_unit(3, "buffered.dat", {FileStatus::replace}).ok());
  const std::string record(99, 'x');  // 100 bytes with its line end
  for (int i = 0; i < 600; ++i) ASSERT_TRUE(write_line(3, record).ok());
  EXPECT_EQ(fs::file_size("buffered.dat"), 0u);
  ASSERT_TRUE(flush_unit(3).ok());
  EXPECT_EQ(fs::file_size("buffered.dat"), 60000u);
  for (int i = 0; i < 700; ++i) ASSERT_TRUE(write_line(3, record).ok());
  EXPECT_EQ(fs::file_size("buffered.dat"), 60000u + 65536u);  // one whole buffer went out
  close_unit(3);
  EXPECT_EQ(fs::file_size("buffered.dat"), 130000u);
}

// Records given as one text reach every kind of destination as the same
// records written one by one would; a last record without its line end
// gets one.
TEST_F(Units, RecordsAsOneTextArriveAsWrittenOneByOne) {
  const std::string text = " a\n\n b  \nlast";
  const std::vector<std::string> records{" a", "", " b  ", "last"};
  const std::string as_file = " a\n\n b  \nlast\n";

  ASSERT_TRUE(open_unit(3, "text.dat", {FileStatus::replace}).ok());
  ASSERT_TRUE(write_line(3, "first").ok());
  ASSERT_TRUE(write_text(3, text).ok());
  ASSERT_TRUE(write_text(3, "").ok());
  close_unit(3);
  EXPECT_EQ(get("text.dat"), "first\n" + as_file);

  auto page = std::make_shared<Window>();
  register_unit_backend(2, page);
  ASSERT_TRUE(write_text(2, text).ok());
  EXPECT_EQ(page->lines, records);
  unregister_unit_backend(2);

  std::string kept_text;
  std::vector<std::string> kept_records;
  {
    UnitCapture as_text(4, kept_text);
    UnitCapture one_by_one(5, kept_records);
    write_text(4, text);
    write_line(4, "line");
    write_fmt(4, "(A/A)", {"x", "y"});
    write_text(5, text);
  }
  EXPECT_EQ(kept_text, as_file + "line\nx\ny\n");
  EXPECT_EQ(kept_records, records);
  EXPECT_EQ(write_text(9, text).code, iostat::not_connected);
}

}  // namespace
}  // namespace qor
