// The log of one realistic run compared line by line with a reference made
// once from a run whose values were checked against the model routines: a
// latitude profile at 300 km of electron density, the three temperatures
// and all ions, on the tabulation grid (graphs off). The line at 40 degrees
// was checked against the model routines called one by one in pipeline
// order: Ne 1195254 cm^-3 (foF2 9.948 MHz, hmF2 271.4 km), Tn 1113.1,
// Ti 1121.1, Te 1503.5 K, O+ 99.91 %, NO+ 0.073 %, O2+ 0.017 %.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/settings.h"
#include "model/markers.h"
#include "tests/app/run_fixture.h"

namespace qor::testing_run {
namespace {

using ReferenceLogTest = RunTest;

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
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], reference[i]) << "line " << i + 1;
}

}  // namespace
}  // namespace qor::testing_run
