// The log of one realistic run compared line by line with a reference made
// once from a run whose values were checked against the model routines: a
// latitude profile at 300 km of electron density, the three temperatures
// and all ions, on the tabulation grid (graphs off). The line at 40 degrees
// was checked against the model routines called one by one in pipeline
// order: Ne 1530784 cm^-3 (foF2 11.115 MHz from the URSI files, which hold
// the published CCIR foF2 maps, hmF2 295.5 km from M(3000)F2 2.915 of the
// published CCIR maps, the latter also evaluated from the published text
// apart from the program), Tn 1113.1, Ti 1121.1, Te 1503.5 K, O+ 99.91 %,
// NO+ 0.073 %, O2+ 0.017 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/settings.h"
#include "model/markers.h"
#include "tests/app/run_fixture.h"

namespace qor::testing_run {
namespace {

using ReferenceLogTest = RunTest;

// Same layout, same texts, and numbers equal to the last digit written
// (model refinements may move a single-precision result by that much).
void expect_same_line(const std::string& line, const std::string& ref, std::size_t number) {
  ASSERT_EQ(line.size(), ref.size()) << "line " << number << "\n" << line << "\n" << ref;
  std::size_t i = 0;
  while (i < ref.size()) {
    if (ref[i] == ' ') {
      EXPECT_EQ(line[i], ' ') << "line " << number << " column " << i + 1;
      ++i;
      continue;
    }
    const std::size_t end = std::min(ref.find(' ', i), ref.size());
    const std::string a = line.substr(i, end - i), b = ref.substr(i, end - i);
    char* stop_a = nullptr;
    char* stop_b = nullptr;
    const double x = std::strtod(a.c_str(), &stop_a), y = std::strtod(b.c_str(), &stop_b);
    if (*stop_b == '\0' && *stop_a == '\0' && !b.empty() && b.find_first_of("0123456789") != std::string::npos) {
      const std::size_t point = b.find('.');
      const double unit = point == std::string::npos    ? 1.0                    // Iw
                          : b.find('E') != std::string::npos ? std::fabs(y) * 1e-2  // Ew.3: 3 mantissa digits
                                                              : std::pow(10.0, -double(b.size() - point - 1));
      EXPECT_LE(std::fabs(x - y), std::max(1.01 * unit, 2e-6 * std::fabs(y)))
          << "line " << number << ": " << a << " vs " << b;
    } else {
      EXPECT_EQ(a, b) << "line " << number;
    }
    i = end;
  }
}

TEST_F(ReferenceLogTest, LatitudeProfileOfAllThreeGroups) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE = {{1, 1, 1}};
  s.VAR1NAME = "LATITUDE (Deg)";
  s.V1_START = 30.0f;
  s.V1_END = 70.0f;
  s.V1_STEP = 10.0f;
  s.XLAT = NOT_GIVEN;
  s.fixedHEIGHT = 300.0f;
  s.PLOTTED = false;
  s.TABULATED = true;
  ASSERT_EQ(run(), RunOutcome::completed) << shown_message_;
  const auto reference = read_lines(std::filesystem::path(__FILE__).parent_path() / "data" / "latitude_profile.log");
  const auto lines = log();
  ASSERT_FALSE(reference.empty());
  ASSERT_EQ(lines.size(), reference.size());
  for (std::size_t i = 0; i < lines.size(); ++i) expect_same_line(lines[i], reference[i], i + 1);
}

}  // namespace
}  // namespace qor::testing_run
