// The preparation of the working directory (scripts/prepare_data.sh): a
// missing file is copied, a file of the user's is kept, and only a file that
// is exactly an earlier delivered version of its name is replaced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/data/data_dir.h"

namespace qor {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(QOR_DATA_DIR).parent_path();

std::string text_of(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

int run(const std::string& command) { return std::system(("bash -c '" + command + "' >/dev/null").c_str()); }

class PrepareData : public TempDirTest {
 protected:
  PrepareData() : TempDirTest("qor_prepare_") {}
};

// A tree of its own: the script, a list naming one earlier version of
// URSI11.ASC, and the files delivered now.
TEST_F(PrepareData, ReplacesOnlyAnEarlierDeliveredFile) {
  fs::create_directories("tree/scripts");
  fs::create_directories("tree/data");
  fs::create_directories("run");
  fs::copy_file(kSourceDir / "scripts/prepare_data.sh", "tree/scripts/prepare_data.sh");
  for (const char* name : {"URSI11.ASC", "URSI12.ASC", "URSI13.ASC", "CCIR11.ASC"})
    write(fs::path("tree/data") / name, std::string("delivered now: ") + name + "\n");
  write("earlier", "delivered earlier\n");
  ASSERT_EQ(run("cd tree && sha256sum ../earlier | sed \"s|../earlier|URSI11.ASC|\" > scripts/superseded_data.sha256"),
            0);

  fs::copy_file("earlier", "run/URSI11.ASC");                  // an earlier delivered version: replaced
  write("run/URSI12.ASC", "the user's own map\n");              // kept
  fs::copy_file("earlier", "run/CCIR11.ASC");                  // the earlier URSI11 under another name: kept
  ASSERT_EQ(run("bash tree/scripts/prepare_data.sh \"$PWD/run\""), 0);

  EXPECT_EQ(text_of("run/URSI11.ASC"), "delivered now: URSI11.ASC\n");
  EXPECT_EQ(text_of("run/URSI12.ASC"), "the user's own map\n");
  EXPECT_EQ(text_of("run/URSI13.ASC"), "delivered now: URSI13.ASC\n");  // missing: copied
  EXPECT_EQ(text_of("run/CCIR11.ASC"), "delivered earlier\n");
  EXPECT_FALSE(fs::exists("run/URSI11.ASC.part"));
}

// Every entry of the real list names a delivered file and is not the hash
// of the file delivered now (which would be replaced by itself).
TEST(SupersededData, NamesDeliveredFilesOnlyInEarlierVersions) {
  std::ifstream list(kSourceDir / "scripts/superseded_data.sha256");
  ASSERT_TRUE(list) << "no list";
  std::set<std::string> names;
  int entries = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++entries;
    ASSERT_TRUE(line.size() > 66 && line.substr(64, 2) == "  ") << line;
    const std::string name = line.substr(66);
    const fs::path delivered = fs::path(QOR_DATA_DIR) / name;
    ASSERT_TRUE(fs::is_regular_file(delivered)) << name;
    names.insert(name);
  }
  EXPECT_GT(entries, 0);
  // The hashes of the files delivered now, against the listed ones.
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string command =
        "cd \"" + kSourceDir.string() + "\" && ! grep -qx \"$(sha256sum data/" + name +
        " | cut -d\" \" -f1)  " + name + "\" scripts/superseded_data.sha256";
    EXPECT_EQ(std::system(("bash -c '" + command + "'").c_str()), 0);
  }
}

}  // namespace
}  // namespace qor
