// PLOT1 and LOGPLOT1 on frames set up in PLOTFRAME: pen states, strokes,
// clamps, breaks, the single-point value lists, and the logarithmic curve's
// dropped points.
#include <gtest/gtest.h>

#include <cmath>

#include "display/curves.h"
#include "model/markers.h"
#include "tests/display/graph_fixture.h"

namespace qor {
namespace {

using namespace test;

// A linear frame of window W: the swept variable (or, in a profile, the
// value) 0..600 pixels for `x_span` units, the other 0..400 for `y_span`.
void linear_frame(int W, float x_span, float y_span, int16_t origin_y = 550) {
  PlotFrame& f = display().PLOTFRAME;
  f.FRAME_LEFT = 180;
  f.FRAME_TOP = 150;
  f.FRAME_RIGHT = 780;
  f.FRAME_BOTTOM = 550;
  f.ORIGIN_X = 180;
  f.ORIGIN_Y = origin_y;
  f.XSCALE(W) = 600.0f / x_span;
  f.YSCALE(W) = 400.0f / y_span;
}

void reset_pens() {
  display().curves.PLOT1_PENSTATE = PenState{};
  display().curves.LOGPLOT1_PENSTATE = PenState{};
  display().curves.PLOT1_PRINTED = {};
}

// The strokes drawn: for each, the centre line (the first of its five).
struct Segment {
  int x1, y1, x2, y2;
  int32_t color;
};
std::vector<Segment> strokes(const Calls& calls) {
  const auto lines = of_kind(calls, DrawKind::line);
  std::vector<Segment> r;
  EXPECT_EQ(lines.size() % 5, 0u);
  for (std::size_t i = 0; i + 4 < lines.size(); i += 5) {
    const DrawCall& c = lines[i];
    r.push_back({c.x1, c.y1, c.x2, c.y2, c.color});
    // the four copies one pixel left, right, up and down
    const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(lines[i + 1 + k].x1, c.x1 + dx[k]);
      EXPECT_EQ(lines[i + 1 + k].y1, c.y1 + dy[k]);
      EXPECT_EQ(lines[i + 1 + k].x2, c.x2 + dx[k]);
      EXPECT_EQ(lines[i + 1 + k].y2, c.y2 + dy[k]);
      EXPECT_EQ(lines[i + 1 + k].color, c.color);
    }
  }
  return r;
}

TEST(Plot1, SweepOfThreePointsIsOneMoveAndTwoStrokes) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  linear_frame(1, 180.0f, 10.0f);
  reset_pens();
  const Calls calls = draw_in_window(121, [] {
    PLOT1(-90.0f, 2, 5.0f, 0.0f, 10.0f);
    PLOT1(0.0f, 2, 7.5f, 0.0f, 10.0f);
    PLOT1(90.0f, 2, 2.5f, 0.0f, 10.0f);
  });
  const auto s = strokes(calls);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(calls.front().kind, DrawKind::move);
  EXPECT_EQ(calls.front().x1, 180);
  EXPECT_EQ(calls.front().y1, 350);
  EXPECT_EQ(s[0].x1, 180);
  EXPECT_EQ(s[0].y1, 350);
  EXPECT_EQ(s[0].x2, 480);
  EXPECT_EQ(s[0].y2, 250);
  EXPECT_EQ(s[1].x2, 780);
  EXPECT_EQ(s[1].y2, 450);
  EXPECT_EQ(s[0].color, CURVECOLORS(2));
  EXPECT_EQ(display().curves.PLOT1_PENSTATE.PREVX(2), 780);
}

TEST(Plot1, OutOfRangeBreaksTheCurveAndNoResultLeavesNoGap) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  linear_frame(1, 180.0f, 10.0f);
  reset_pens();
  const Calls calls = draw_in_window(121, [] {
    const float X[] = {-90.0f, -60.0f, -30.0f, 0.0f, 30.0f, 60.0f, 90.0f};
    const float V[] = {1.0f, 2.0f, 11.0f, 3.0f, 4.0f, NO_RESULT, 5.0f};
    for (int i = 0; i < 7; ++i) PLOT1(X[i], 1, V[i], 0.0f, 10.0f);
  });
  const auto s = strokes(calls);
  // -90 to -60; 11 is above the range (a move), 0 starts a new piece; 60 is skipped
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].x1, 180);
  EXPECT_EQ(s[0].x2, 280);
  EXPECT_EQ(s[1].x1, 480);
  EXPECT_EQ(s[1].x2, 580);
  EXPECT_EQ(s[2].x1, 580);
  EXPECT_EQ(s[2].x2, 780);
  EXPECT_EQ(s[2].y2, 350);
}

TEST(Plot1, ACurveOfTwoPointsIsJoined) {
  graph_settings(1, "UT HOUR (hrs)", 0.0f, 24.0f);
  linear_frame(1, 24.0f, 10.0f);
  reset_pens();
  const Calls calls = draw_in_window(121, [] {
    PLOT1(0.0f, 1, 2.0f, 0.0f, 10.0f);
    PLOT1(24.0f, 1, 8.0f, 0.0f, 10.0f);
    // a new sweep starts with a move again
    PLOT1(0.0f, 1, 3.0f, 0.0f, 10.0f);
  });
  const auto s = strokes(calls);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].x1, 180);
  EXPECT_EQ(s[0].y1, 470);
  EXPECT_EQ(s[0].x2, 780);
  EXPECT_EQ(s[0].y2, 230);
  EXPECT_EQ(calls.back().kind, DrawKind::move);
  EXPECT_EQ(calls.back().y1, 430);
}

TEST(Plot1, ProfileAboveTheCapRunsAlongTheTopEdgeAndFarValuesAreClamped) {
  // altitude 80..2000 km in window 1, the frame capped at 1000 km
  graph_settings(1, "ALTITUDE (km)", 80.0f, 2000.0f);
  linear_frame(1, 10.0f, 920.0f);
  reset_pens();
  const Calls calls = draw_in_window(121, [] {
    PLOT1(80.0f, 1, 1.0f, 0.0f, 10.0f);
    PLOT1(1500.0f, 1, 2.0f, 0.0f, 10.0f);
    PLOT1(1800.0f, 1, 3.0f, 0.0f, 10.0f);
    PLOT1(1.0e30f, 1, 4.0f, 0.0f, 10.0f);  // far off: clamped in a wide type, no overflow
  });
  const auto s = strokes(calls);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].x1, 240);
  EXPECT_EQ(s[0].y1, 550);
  EXPECT_EQ(s[0].y2, 150);  // clamped onto the top edge, counted as inside
  EXPECT_EQ(s[1].y1, 150);
  EXPECT_EQ(s[1].y2, 150);
  EXPECT_EQ(s[2].x2, 420);
  EXPECT_EQ(s[2].y2, 150);
}

TEST(Plot1, ValuesBelowTheFrameAreClampedToTheScreen) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  linear_frame(1, 180.0f, 10.0f);
  display().PLOTFRAME.YMAX = 767;
  reset_pens();
  const Calls calls = draw_in_window(121, [] {
    PLOT1(-90.0f, 1, -1.0e30f, 0.0f, 10.0f);  // far below the range: y beyond the screen
    PLOT1(-60.0f, 1, -1.0e30f, 0.0f, 10.0f);
  });
  const auto moves = of_kind(calls, DrawKind::move);
  ASSERT_EQ(moves.size(), 2u);  // out of range: moves only
  EXPECT_EQ(moves[0].y1, 767);
  EXPECT_EQ(moves[1].x1, 280);
  EXPECT_TRUE(of_kind(calls, DrawKind::line).empty());
}

TEST(Plot1, EmptyAndAllZeroWindowsAndOtherWindowsDrawNothing) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  linear_frame(1, 180.0f, 10.0f);
  reset_pens();
  EXPECT_TRUE(draw_in_window(121, [] { PLOT1(-90.0f, 1, 1.0f, 1.0e20f, 0.0f); }).empty());
  EXPECT_TRUE(draw_in_window(121, [] { PLOT1(-90.0f, 1, 0.0f, 0.0f, 0.0f); }).empty());
  EXPECT_TRUE(draw_in_window(124, [] { PLOT1(-90.0f, 1, 1.0f, 0.0f, 10.0f); }).empty());
  EXPECT_EQ(display().curves.PLOT1_PENSTATE.PREVX(1), 0);
}

TEST(Plot1, SinglePointValuesFollowOneAnotherByGroup) {
  graph_settings(0, "TIME (hrs)", 17.0f, 17.0f);
  reset_pens();
  // three temperatures, twice: each group starts again at (180, 180)
  Calls calls = draw_in_window(122, [] {
    for (int run = 0; run < 2; ++run)
      for (int K = 1; K <= 3; ++K) PLOT1(17.0f, K, 1000.0f * K + 0.25f, 1.0f, 2.0f);
  });
  auto t = texts(calls);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].text, "    1000.3  ");
  EXPECT_EQ(t[0].color, RGB_BLUE);
  EXPECT_EQ(t[0].font, "t'Arial'h20w10");
  for (int i : {0, 3}) {
    EXPECT_EQ(t[i].x1, 180);
    EXPECT_EQ(t[i].y1, 180);
  }
  for (int i : {1, 2, 4, 5}) {
    EXPECT_EQ(t[i].x1, t[i - 1].x2) << i;
    EXPECT_GT(t[i].x1, 180);
  }
  // seven ions with all ions selected; a NO_RESULT value is printed as -1.0
  calls = draw_in_window(123, [] {
    for (int K = 1; K <= 7; ++K) PLOT1(17.0f, K, K == 4 ? NO_RESULT : 10.0f * K, 1.0f, 2.0f);
  });
  t = texts(calls);
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[3].text, "      -1.0  ");
  EXPECT_EQ(t[6].x1, t[5].x2);
  EXPECT_EQ(display().curves.PLOT1_PRINTED(2), 0);
  // one ion: every value at (180, 180)
  SETTINGS.TOPIC_TYPE(3) = 3;
  calls = draw_in_window(123, [] {
    PLOT1(17.0f, 1, 12.5f, 1.0f, 2.0f);
    PLOT1(17.0f, 1, 13.5f, 1.0f, 2.0f);
  });
  t = texts(calls);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].x1, 180);
  EXPECT_EQ(t[1].text, "      13.5  ");
}

// A logarithmic frame of window W: decades lo..hi across, the swept
// variable `span` up.
void log_frame(int W, float decades, float span) {
  linear_frame(W, 1.0f, span);
  display().PLOTFRAME.XSCALE(W) = 600.0f / decades;
}

TEST(Logplot1, PointsOutsideAreDroppedAndTheCurveBridgesTheGap) {
  graph_settings(1, "ALTITUDE (km)", 100.0f, 500.0f);
  log_frame(1, 3.0f, 400.0f);  // 1E4 .. 1E7
  reset_pens();
  float values[] = {1.0e5f, 2.0e7f, 1.0e6f, 0.0f};
  const Calls calls = draw_in_window(121, [&] {
    LOGPLOT1(100.0f, 3, values[0], 1.0e4f, 1.0e7f);
    LOGPLOT1(200.0f, 3, values[1], 1.0e4f, 1.0e7f);  // right of the frame: dropped
    LOGPLOT1(300.0f, 3, values[2], 1.0e4f, 1.0e7f);
    LOGPLOT1(400.0f, 3, values[3], 1.0e4f, 1.0e7f);  // 0: 1.0E-6, left of the frame
  });
  EXPECT_EQ(values[3], 1.0e-6f);
  EXPECT_EQ(values[1], 2.0e7f);
  const auto s = strokes(calls);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].x1, 380);
  EXPECT_EQ(s[0].y1, 550);
  EXPECT_EQ(s[0].x2, 580);
  EXPECT_EQ(s[0].y2, 350);
  EXPECT_EQ(s[0].color, CURVECOLORS(3));
  EXPECT_EQ(of_kind(calls, DrawKind::move).size(), 1u + 5u);
}

TEST(Logplot1, ANewSweepStartsWithAMoveAndNoResultIsSkipped) {
  graph_settings(1, "ALTITUDE (km)", 100.0f, 500.0f);
  log_frame(1, 3.0f, 400.0f);
  reset_pens();
  float v[] = {1.0e5f, NO_RESULT, 1.0e6f, 1.0e5f};
  const Calls calls = draw_in_window(121, [&] {
    LOGPLOT1(100.0f, 1, v[0], 1.0e4f, 1.0e7f);
    LOGPLOT1(200.0f, 1, v[1], 1.0e4f, 1.0e7f);
    LOGPLOT1(300.0f, 1, v[2], 1.0e4f, 1.0e7f);
    LOGPLOT1(100.0f, 1, v[3], 1.0e4f, 1.0e7f);  // the next sweep
  });
  EXPECT_EQ(v[1], NO_RESULT);
  const auto s = strokes(calls);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].y2, 350);
  EXPECT_EQ(calls.back().kind, DrawKind::move);
  EXPECT_EQ(calls.back().y1, 550);
  EXPECT_TRUE(draw_in_window(121, [&] { LOGPLOT1(100.0f, 1, v[0], 0.0f, 0.0f); }).empty());
}

}  // namespace
}  // namespace qor
