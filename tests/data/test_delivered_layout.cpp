// The layout of the delivered text files, line by line: the coefficient
// files (four E15.8 fields a line; 494 lines of foF2, then 221 lines of
// M(3000)F2 in the CCIR files) and the index file (fixed columns).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "model/peaks/fof2_maps.h"
#include "tests/data/data_dir.h"

namespace qor {
namespace {

std::vector<std::string> lines_of(const std::string& name) {
  std::ifstream f(std::string(QOR_DATA_DIR) + "/" + name);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

// A 15-character field " 0.12345678E+01" or "-0.12345678E-01".
bool e15_8_field(const std::string& f) {
  if (f.size() != 15 || (f[0] != ' ' && f[0] != '-') || f.compare(1, 2, "0.") != 0 || f[11] != 'E' ||
      (f[12] != '+' && f[12] != '-'))
    return false;
  for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 13, 14})
    if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
  return true;
}

TEST(DeliveredLayout, CoefficientFiles) {
  for (const char* family : {"CCIR", "URSI"})
    for (int month = 1; month <= 12; ++month) {
      const std::string name = coefficient_file_name(family, month, ".ASC");
      SCOPED_TRACE(name);
      const std::vector<std::string> lines = lines_of(name);
      const bool ccir = family[0] == 'C';
      ASSERT_EQ(lines.size(), ccir ? 494u + 221u : 494u);
      for (size_t i = 0; i < lines.size(); ++i) {
        const size_t fields = i + 1 == lines.size() && ccir ? 2 : 4;  // 882 = 220 * 4 + 2
        ASSERT_EQ(lines[i].size(), 15 * fields) << "line " << i + 1;
        for (size_t k = 0; k < fields; ++k) ASSERT_TRUE(e15_8_field(lines[i].substr(15 * k, 15))) << "line " << i + 1;
      }
    }
}

// Two sections (IG, then the sunspot number), each of header lines that do
// not start with a digit followed by consecutive years from 1750 to 2013;
// cycle starts in columns 6-7 with the cycle number in columns 80-83.
TEST(DeliveredLayout, IndexFile) {
  const std::vector<std::string> lines = lines_of("IG_SSN.ASC");
  int sections = 0, year = 0, cycle = 0, cycles_started = 0;
  bool in_data = false;
  for (const std::string& l : lines) {
    ASSERT_LE(l.size(), 90u);
    const bool data = !l.empty() && std::isdigit(static_cast<unsigned char>(l[0]));
    if (!data) {
      in_data = false;
      continue;
    }
    if (!in_data) {
      ++sections;
      year = 1749;
      cycle = cycles_started = 0;
      in_data = true;
    }
    SCOPED_TRACE(l);
    ASSERT_EQ(l.size(), 83u);
    EXPECT_EQ(std::stoi(l.substr(0, 4)), ++year);
    const std::string start = l.substr(5, 2);
    const int number = std::stoi(l.substr(79, 4));
    if (start != "  ") {
      ++cycles_started;
      EXPECT_EQ(number, ++cycle);
    } else {
      EXPECT_EQ(number, cycle);
    }
  }
  EXPECT_EQ(sections, 2);
  EXPECT_EQ(year, 2013);
  EXPECT_EQ(cycles_started, 24);  // cycles 1 (1755) to 24 (2008)
}

}  // namespace
}  // namespace qor
