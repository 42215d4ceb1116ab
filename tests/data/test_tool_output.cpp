// The offline tools write their data files whole or not at all: a disk that
// refuses the output (full, or a file-size limit) leaves an earlier file as
// it was and no temporary file behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/geometry/geomag.h"
#include "platform/io/units.h"
#include "tests/data/data_dir.h"
#include "tools/common/atomic_file.h"
#include "tools/mag_worldmap/mag_worldmap.h"
#include "tools/readbmp/readbmp.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kCells = static_cast<std::size_t>(MAP_COLS) * MAP_ROWS;

std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
void spill(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class ToolOutput : public TempDirTest {
 protected:
  ToolOutput() : TempDirTest("qor_tool_output_") {}
  // Runs `tool` in a child process whose files may not grow past `limit`
  // bytes; true when the child ended normally and the tool said it failed.
  static bool fails_under_size_limit(rlim_t limit, const std::function<bool()>& tool) {
    const pid_t child = ::fork();
    if (child == 0) {
      ignore_file_size_signal();
      const rlimit l{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &l) != 0) ::_exit(3);
      ::_exit(tool() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

// Each raster tool, with its input in place and an earlier output beside
// it, under a limit of a quarter of the raster.
TEST_F(ToolOutput, RasterToolsLeaveTheEarlierFileOnAFailedWrite) {
  const struct {
    const char* output;
    std::function<void()> input;
    std::function<bool()> run;
  } cases[] = {
      {"WORLDMAP_MAG.BIN", [] { spill("WORLDMAP.BIN", std::string(kCells, '\1')); },
       [] { return MAG_WORLDMAP().ok; }},
      {"WORLDMAP_2.BIN",
       [] { spill("WORLDMAP24.BMP", std::string(118, '\0') + std::string(kCells / 2, '\x88')); },
       [] { return READBMP().ok; }},
  };
  for (const auto& c : cases) {
    c.input();
    const std::string earlier(kCells, '\7');
    spill(c.output, earlier);
    EXPECT_TRUE(fails_under_size_limit(kCells / 4, c.run)) << c.output;
    EXPECT_TRUE(slurp(c.output) == earlier) << c.output << " was changed";
    EXPECT_FALSE(fs::exists(std::string(c.output) + ".part")) << c.output;
    // and without the limit the file is replaced whole
    ASSERT_TRUE(c.run()) << c.output;
    EXPECT_EQ(fs::file_size(c.output), kCells) << c.output;
    EXPECT_NE(slurp(c.output), earlier) << c.output;
    EXPECT_FALSE(fs::exists(std::string(c.output) + ".part")) << c.output;
  }
}

// The stdio path of the helper: "/dev/full" takes the buffered writes and
// refuses them at the close, which commit() reports.
TEST_F(ToolOutput, AtomicFileReportsARefusedCloseAndKeepsTheTarget) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  spill("table.cpp", "earlier\n");
  {
    tools::AtomicFile out("table.cpp");
    fs::create_symlink("/dev/full", out.temp_path());
    std::FILE* f = out.open();
    ASSERT_NE(f, nullptr);
    std::fputs("a line the buffer takes\n", f);
    std::string error;
    EXPECT_FALSE(out.commit(error));
    EXPECT_NE(error.find("table.cpp.part"), std::string::npos) << error;
  }
  EXPECT_EQ(slurp("table.cpp"), "earlier\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status("table.cpp.part")));
  {
    tools::AtomicFile out("table.cpp");
    std::FILE* f = out.open();
    ASSERT_NE(f, nullptr);
    std::fputs("new\n", f);
    std::string error;
    EXPECT_TRUE(out.commit(error)) << error;
  }
  EXPECT_EQ(slurp("table.cpp"), "new\n");
  {
    tools::AtomicFile out("table.cpp");  // left without commit: discarded
    std::fputs("half", out.open());
  }
  EXPECT_EQ(slurp("table.cpp"), "new\n");
  EXPECT_FALSE(fs::exists("table.cpp.part"));
}

}  // namespace
}  // namespace qor
