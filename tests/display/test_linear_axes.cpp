// The rules of the linear axes as tables of cases: value steps and the
// rounding of value ranges, altitude caps, sweep steps, label forms, axis
// titles, and the tick-step table.
#include <gtest/gtest.h>

#include <cmath>

#include "display/linear_axes.h"
#include "display/ticksteps.h"

namespace qor {
namespace {

// The table counts from 1 and holds four steps per decade, starting at 0.01. Entry 40, for
// example, is factor 39 % 4 = 3, which is 5, times 10 to the power 39 / 4 - 2 = 7, so 5.0e7.
TEST(Ticksteps, OneTwoTwoAndAHalfAndFiveTimesEachPowerOfTen) {
  EXPECT_FLOAT_EQ(TICKSTEPS(1), 0.01f);
  EXPECT_FLOAT_EQ(TICKSTEPS(3), 0.025f);
  EXPECT_FLOAT_EQ(TICKSTEPS(9), 1.0f);
  EXPECT_FLOAT_EQ(TICKSTEPS(40), 5.0e7f);
  const float factors[] = {1.0f, 2.0f, 2.5f, 5.0f};
  for (int i = 1; i <= TICKSTEP_COUNT; ++i) {
    const double expected = factors[(i - 1) % 4] * std::pow(10.0, (i - 1) / 4 - 2);
    // The tolerance is relative because the entries run from hundredths to tens of millions; a
    // fixed one would be too loose at one end or too tight for a float at the other.
    EXPECT_NEAR(TICKSTEPS(i), expected, expected * 1e-6) << i;
    if (i > 1) {
      EXPECT_GT(TICKSTEPS(i), TICKSTEPS(i - 1));
    }
  }
}

// The step is the first table entry that cuts the spread into at most 7 whole intervals. Both ends
// then move outwards to multiples of it, and one step further where the multiple lies less than
// half a step away. For 20..99, 79 / 10 truncates to 7, so the step is 10; 20 goes to 10 and 99
// passes 100 to reach 110. Equal values are widened by a spread on either side, with a fifth of
// that spread as the step.
TEST(LinearAxes, ValueRangeIsRoundedToItsStep) {
  struct Case {
    int W;
    float vmin, vmax;
    float step, new_min, new_max;
  };
  const Case cases[] = {
      {1, 0.3f, 7.9f, 1.0f, 0.0f, 9.0f},           // 8 is less than half a step above 7.9
      {2, 500.0f, 2600.0f, 500.0f, 0.0f, 3000.0f},  // 200 and 250 give more than 7 intervals
      {1, 7.0f, 7.0f, 0.2f, 6.0f, 8.0f},           // equal values: spread 1
      {1, 0.012f, 0.05f, 0.01f, 0.0f, 0.06f},      // 0.025 is never a value step
      {1, 230.0f, 380.0f, 20.0f, 220.0f, 400.0f},  // 150 / 20 = 7; 230 is half a step above 220
      {3, 20.0f, 99.0f, 10.0f, 10.0f, 110.0f},    // 100 is less than half a step above 99
      {1, 0.05f, 0.05f, 0.002f, 0.04f, 0.06f},     // spread 0.01 up to 0.1
      {1, 600.0f, 600.0f, 20.0f, 500.0f, 700.0f},  // spread 100 above 500
      {1, -3.0f, -3.0f, 0.002f, -3.01f, -2.99f},   // no floor at 0 for equal values
      {1, 0.0f, 2.0e9f, 5.0e7f, 0.0f, 2.05e9f},    // no entry qualifies: the last
  };
  for (const Case& c : cases) {
    // The limits are rewritten in place, so each case works on copies and the failure messages can
    // still print the original range.
    float lo = c.vmin, hi = c.vmax;
    const float step = axes::round_value_range(lo, hi, c.W);
    EXPECT_NEAR(step, c.step, c.step * 1e-5) << c.vmin << ".." << c.vmax;
    // The absolute part of the tolerance is needed for limits of 0, where the relative part
    // vanishes.
    EXPECT_NEAR(lo, c.new_min, 1e-5 + std::fabs(c.new_min) * 1e-6) << c.vmin << ".." << c.vmax;
    EXPECT_NEAR(hi, c.new_max, 1e-5 + std::fabs(c.new_max) * 1e-6) << c.vmin << ".." << c.vmax;
  }
}

// Window 1 is cut at 1000 and window 3 at 2000, while the window 2 cases keep their end. An end
// already below the cap stays, as 900 does in window 1.
TEST(LinearAxes, AltitudeCapsOnlyWhereTheCapLiesAboveTheStart) {
  struct Case {
    int W;
    float start, end, capped;
  };
  const Case cases[] = {
      {1, 80.0f, 2000.0f, 1000.0f}, {2, 80.0f, 3000.0f, 3000.0f}, {3, 100.0f, 3000.0f, 2000.0f},
      {2, 100.0f, 2500.0f, 2500.0f}, {1, 50.0f, 900.0f, 900.0f},
      // a range that starts at or above the cap is kept: no span of 0 or less
      {1, 1000.0f, 2000.0f, 2000.0f}, {1, 1500.0f, 3000.0f, 3000.0f}, {3, 2000.0f, 3000.0f, 3000.0f},
      {3, 2500.0f, 3000.0f, 3000.0f},
  };
  for (const Case& c : cases) {
    float end = c.end;
    axes::cap_axis_end(c.start, end, axes::altitude_cap(c.W));
    EXPECT_EQ(end, c.capped) << "window " << c.W << " " << c.start << ".." << c.end;
    // The span later divides the frame height to give the scale, so it must stay positive.
    EXPECT_GT(end - c.start, 0.0f);
  }
}

// The step grows with the span so that ordinary sweeps get roughly 6 to 12 intervals: 180 / 15 =
// 12, 1950 / 250 = 7.8, 6 / 1 = 6. The limit on the step takes precedence over that count, so a
// span of 1.0e6 at 1080 still has over 900 intervals.
TEST(LinearAxes, SweepSteps) {
  struct Case {
    const char* name;
    float span, step;
  };
  const Case cases[] = {
      {"LATITUDE (Deg)", 180.0f, 15.0f}, {"LONGITUDE (Deg)", 360.0f, 30.0f}, {"UT HOUR (hrs)", 24.0f, 3.0f},
      {"LT HOUR (hrs)", 24.0f, 3.0f},    {"SS NUMBER", 250.0f, 25.0f},       {"ALTITUDE (km)", 900.0f, 100.0f},
      {"ALTITUDE (km)", 1950.0f, 250.0f}, {"ALTITUDE (km)", 200.0f, 25.0f},  {"ALTITUDE (km)", 500.0f, 50.0f},
      {"LATITUDE (Deg)", 40.0f, 5.0f},   {"UT HOUR (hrs)", 6.0f, 1.0f},
      {"LONGITUDE (Deg)", 1.0e6f, 1080.0f},  // stops once the step is above 399
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(axes::sweep_step(c.name, c.span), c.step) << c.name << " " << c.span;
}

TEST(LinearAxes, LabelForms) {
  using axes::Label;
  struct Case {
    float v, step;
    Label which;
    const char* text;
  };
  const Case cases[] = {
      {0.025f, 0.025f, Label::value_ends, "0.025"},  {0.05f, 0.05f, Label::value_ends, "0.05"},
      {0.5f, 0.25f, Label::value_ends, "0.50"},     {0.5f, 0.5f, Label::value_ends, "0.5"},
      {7.5f, 2.5f, Label::value_ends, "7.5"},       {8.0f, 2.0f, Label::value_ends, "8"},
      {3000.0f, 500.0f, Label::value_ends, "3000"}, {0.5f, 0.05f, Label::horizontal_grid, "0.5"},
      {0.3f, 0.1f, Label::horizontal_grid, "0.3"},  {6.0f, 2.0f, Label::horizontal_grid, "6"},
      {0.5f, 3.0f, Label::sweep_ends, "0"},         {-90.0f, 15.0f, Label::sweep_ends, "-90"},
      {6.2f, 0.2f, Label::vertical, "6.2"},         {0.02f, 0.01f, Label::vertical, "0.02"},
      {0.05f, 0.025f, Label::vertical, "0.050"},    {12.5f, 2.5f, Label::vertical, "12.5"},
      {0.02f, 0.01f, Label::vertical_contour, "0.02"}, {0.25f, 0.25f, Label::vertical_contour, "0.3"},
      {-7.9f, 5.0f, Label::vertical_contour, "-7"},  {1.0e7f, 5.0e6f, Label::vertical, "******"},
  };
  for (const Case& c : cases) EXPECT_EQ(axes::label(c.v, c.step, c.which), c.text) << c.v << " step " << c.step;
}

TEST(LinearAxes, AxisTitles) {
  struct Case {
    const char* name;
    int32_t jmag;
    const char* title;
    // A null pointer here means that the call must leave the name as it was.
    const char* name_after;
  };
  const Case cases[] = {
      {"   O+    H+    N+   He+   NO+   O2+   Clust", 0, "ION PERCENTAGE (%)", nullptr},
      {"         H+", 0, "H+ (%)", nullptr},
      {"                                O2+", 1, "O2+ (%)", nullptr},
      {"LATITUDE (Deg)", 0, "GEOGRAPHIC LATITUDE (Deg)", "GEOGRAPHIC LATITUDE (Deg)"},
      {"LONGITUDE (Deg)", 1, "MAGNETIC LONGITUDE (Deg)", "MAGNETIC LONGITUDE (Deg)"},
      {"foF2 (MHz)", 1, "foF2 (MHz)", nullptr},
      {"ALTITUDE (km)", 0, "ALTITUDE (km)", nullptr},
  };
  for (const Case& c : cases) {
    // axis_title may write the GEOGRAPHIC or MAGNETIC prefix back into its argument, so each case
    // needs its own modifiable name.
    Text<45> name(c.name);
    EXPECT_EQ(trim_right(axes::axis_title(name, c.jmag)), c.title) << c.name;
    EXPECT_TRUE(name == (c.name_after ? c.name_after : c.name)) << name.str();
  }
}

}  // namespace
}  // namespace qor
