// The converter of the published CCIR maps (tools/ccir_convert) on a small
// published-layout file that the test writes itself: every value survives,
// in the CCIR file and in the URSI file of its foF2 array, a changed value
// is found, and a damaged source is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/peaks/fof2_maps.h"
#include "tests/model/scratch_dir.h"
#include "tools/ccir_convert/ccir_convert.h"

namespace qor::ccir {
namespace {

// A published-layout text of 2858 distinct values: sign, eight digits and
// the exponent vary with the value's number.
std::vector<std::string> published_lines() {
  std::vector<std::string> lines;
  std::string line;
  for (int k = 0; k < kF2Values + kM3000Values; ++k) {
    char field[32];
    std::snprintf(field, sizeof field, "%s0.%08dE%+03d", k % 3 == 1 ? " -" : "  ", 10000000 + 31337 * k,
                  k % 7 - 3);
    line += field;
    const bool end_of_f2 = k + 1 == kF2Values, last = k + 1 == kF2Values + kM3000Values;
    if (line.size() == 4 * kPublishedWidth || end_of_f2 || last) {
      lines.push_back(line);
      line.clear();
    }
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

PublishedMap parse(const std::vector<std::string>& lines) {
  std::istringstream in(joined(lines));
  return parse_published_map(in);
}

std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream f(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(l);
  return lines;
}

TEST(CcirConvert, EveryValueSurvivesInTheProgramsLayout) {
  testing_support::ScratchDir dir;
  const PublishedMap map = parse(published_lines());
  ASSERT_EQ(map.values.size(), std::size_t(kF2Values + kM3000Values));
  EXPECT_DOUBLE_EQ(map.values[0], 0.1e-3);
  EXPECT_DOUBLE_EQ(map.values[1], -0.10031337e-2);

  const std::string name = coefficient_file_name("CCIR", 3, ".ASC");
  ASSERT_EQ(write_asc(CoeffFamily::CCIR, name, map), "");
  EXPECT_EQ(verify_month(CoeffFamily::CCIR, 3, name, map), "");
  const std::vector<std::string> written = lines_of(name);
  ASSERT_EQ(written.size(), 715u);
  EXPECT_EQ(written[0], " 0.10000000E-03-0.10031337E-02 0.10062674E-01 0.10094011E+00");
  EXPECT_EQ(written[494].substr(0, 15), published_lines()[494].substr(1, 15));  // M(3000)F2 on a new line
  EXPECT_EQ(written.back().size(), 2u * kAscWidth);
}

// The URSI file of the month: the CCIR file's first 494 lines, the foF2
// array alone, read back unchanged through the URSI family.
TEST(CcirConvert, TheUrsiFileIsTheFoF2ArrayAlone) {
  testing_support::ScratchDir dir;
  const PublishedMap map = parse(published_lines());
  const std::string ccir = coefficient_file_name("CCIR", 3, ".ASC"), ursi = coefficient_file_name("URSI", 3, ".ASC");
  ASSERT_EQ(write_asc(CoeffFamily::CCIR, ccir, map), "");
  ASSERT_EQ(write_asc(CoeffFamily::URSI, ursi, map), "");
  EXPECT_EQ(verify_month(CoeffFamily::URSI, 3, ursi, map), "");
  const std::vector<std::string> whole = lines_of(ccir), f2 = lines_of(ursi);
  ASSERT_EQ(f2.size(), std::size_t(kF2Lines));
  EXPECT_TRUE(std::equal(f2.begin(), f2.end(), whole.begin()));
  // A URSI file checked as a CCIR one lacks the M(3000)F2 lines, and the
  // other way round the CCIR file has lines too many.
  EXPECT_NE(verify_month(CoeffFamily::CCIR, 3, ursi, map).find("494 lines, not 715"), std::string::npos);
  EXPECT_NE(verify_month(CoeffFamily::URSI, 3, ccir, map).find("715 lines, not 494"), std::string::npos);
  // The month's URSI file missing for the program's reader: message 151.
  EXPECT_NE(verify_month(CoeffFamily::URSI, 4, ursi, map).find("message 151"), std::string::npos);
}

TEST(CcirConvert, AChangedValueIsFound) {
  testing_support::ScratchDir dir;
  const PublishedMap map = parse(published_lines());
  const std::string name = coefficient_file_name("CCIR", 5, ".ASC");
  ASSERT_EQ(write_asc(CoeffFamily::CCIR, name, map), "");
  // The value on line 600 altered in the file, or in the source it is checked against.
  std::vector<std::string> written = lines_of(name);
  written[599][5] = written[599][5] == '9' ? '8' : '9';
  testing_support::ScratchDir::write(name, joined(written));
  EXPECT_NE(verify_month(CoeffFamily::CCIR, 5, name, map).find("line 600"), std::string::npos);

  ASSERT_EQ(write_asc(CoeffFamily::CCIR, name, map), "");
  PublishedMap other = map;
  other.values[2000] *= 1.001;
  EXPECT_NE(verify_month(CoeffFamily::CCIR, 5, name, other).find("value 2001"), std::string::npos);
  // The month's file missing for the program's reader: message 152.
  EXPECT_NE(verify_month(CoeffFamily::CCIR, 6, name, map).find("message 152"), std::string::npos);
}

TEST(CcirConvert, ADamagedSourceIsRefused) {
  const std::vector<std::string> good = published_lines();
  const struct {
    const char* what;
    int line;              // 1-based line to change, 0: drop the last line
    std::string replaced;  // the line's new text
  } cases[] = {
      {"a line too few", 0, ""},
      {"a short line", 10, good[9].substr(0, 63)},
      {"a field that is not a number", 20, good[19].substr(0, 20) + "x" + good[19].substr(21)},
      {"a field wider than 15 characters", 30, "-10.12345678E+01" + good[29].substr(16)},
      {"a number that overflows", 40, "  0.10000000E+99  0.10000000E+99  0.10000000E+99  0.1000000E+999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    if (c.line == 0) lines.pop_back();
    else lines[c.line - 1] = c.replaced;
    try {
      parse(lines);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      const std::string where = c.line > 0 ? "line " + std::to_string(c.line) + ":" : "714 lines";
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace qor::ccir
