// Start values of the settings record.
#include <gtest/gtest.h>

#include "app/default_settings.h"
#include "core/settings.h"
#include "model/markers.h"

namespace qor {
namespace {

TEST(DefaultSettings, StartValues) {
  // SETTINGS is shared global state, so it starts from a fresh record here; otherwise values left
  // by an earlier test could satisfy or break the checks below.
  SETTINGS = Settings{};
  SETTINGS.TYPED_FOF2 = 5.0f;  // members DEFAULT_SETTINGS does not set keep their value
  DEFAULT_SETTINGS();
  const Settings& S = SETTINGS;
  EXPECT_EQ(S.TOPIC_TYPE(1), 1);
  EXPECT_EQ(S.TOPIC_TYPE(2), 0);
  EXPECT_EQ(S.TOPIC_TYPE(3), 0);
  EXPECT_EQ(S.PLOT_TYPE, 1);
  EXPECT_TRUE(S.VAR1NAME.equals_exactly(std::string(45, ' ')));
  EXPECT_TRUE(S.VAR2NAME.blank());
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(S.MODELOPT(k), 1);
  EXPECT_TRUE(S.TEMPMODEL.equals_exactly("Standard"));
  EXPECT_TRUE(S.IONMODEL.equals_exactly("Standard"));
  EXPECT_EQ(S.SSNin, NOT_GIVEN);
  EXPECT_EQ(S.IGin, NOT_GIVEN);
  EXPECT_TRUE(S.SOLARMODE.equals_exactly("OBSEVED   "));
  EXPECT_FALSE(S.SOLARMODE == "OBSERVED");
  EXPECT_EQ(S.JMAG, 0);
  EXPECT_EQ(S.XLAT, 42.6f);
  EXPECT_EQ(S.XLONG, 288.5f);
  EXPECT_EQ(S.fixedHEIGHT, 280.0f);
  // Year, month, day of month and day of year: 273 days to the end of September plus 15 give 288
  // in a non-leap year.
  const int32_t ut[] = {1999, 10, 15, 288};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(S.UTDATE(i), ut[i - 1]);
    EXPECT_EQ(S.LTDATE(i), ut[i - 1]);  // local noon of the same day
  }
  EXPECT_EQ(S.UTHOUR, 17.0f);
  // Local time follows the longitude at 15 degrees an hour: 288.5 E is 71.5 W, so 17 - 71.5 / 15 =
  // 12.23333, still the same date. The quotient is not exact in binary, hence the tolerance.
  EXPECT_NEAR(S.LTHOUR, 12.23333f, 1e-5f);
  EXPECT_FALSE(S.TABULATED);
  EXPECT_TRUE(S.PLOTTED);
  EXPECT_EQ(S.TYPED_FOF2, 5.0f);
  EXPECT_EQ(S.TYPED_NE300, 0.0f);
  EXPECT_TRUE(S.MODELTEXT(1).blank());
}

}  // namespace
}  // namespace qor
