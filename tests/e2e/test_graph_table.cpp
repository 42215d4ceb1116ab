// The output stage's choice of value for each graph window, end to end: the
// one temperature of window 122 as a curve and as a contour, the ion
// contours of window 123 for one ion and for the items that draw O2+, and
// a group without values, which gets its frame and nothing else. Curves
// are checked point by point against the run log; contours by the levels
// their lines are drawn in, read off the colour bar of the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/run_values.h"
#include "display/plotframe.h"
#include "tests/e2e/graphs_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
using namespace id101;
using test::Calls;
using test::DrawCall;
using test::DrawKind;
using test::has_text;
using test::lines_of;
using test::result_rows;
using test::run_graphs;

constexpr int FRAME_LEFT = 180, FRAME_TOP = 150, FRAME_RIGHT = 780, FRAME_BOTTOM = 550;
constexpr int BAR_X = FRAME_RIGHT + 20;  // colour bar: 30 pixels wide, its labels at BAR_X + 40

// A level of the colour bar: its label's value and the bar's colour at its tick.
struct BarLevel {
  double value;
  int32_t colour;
};

// The levels of a contour as its colour bar shows them: each label (at
// BAR_X + 40) follows the fill of its bar row.
std::vector<BarLevel> bar_levels(const Calls& calls) {
  std::vector<BarLevel> levels;
  int32_t fill = -1;
  for (const DrawCall& d : calls) {
    if (d.kind == DrawKind::fill && d.x1 == BAR_X) fill = d.color;
    if (d.kind == DrawKind::text && d.x1 == BAR_X + 40 && fill >= 0) levels.push_back({std::stod(d.text), fill});
  }
  return levels;
}

bool inside_frame(const DrawCall& d) {
  const auto in = [](int x, int y) { return x > FRAME_LEFT && x < FRAME_RIGHT && y > FRAME_TOP && y < FRAME_BOTTOM; };
  return in(d.x1, d.y1) && in(d.x2, d.y2);
}

// The levels whose colour the lines inside the frame are drawn in, but the
// lowest (black, like the edges of missing values).
std::set<double> levels_drawn(const Calls& calls) {
  const std::vector<BarLevel> bar = bar_levels(calls);
  std::set<double> drawn;
  for (const DrawCall& d : calls) {
    if (d.kind != DrawKind::line || !inside_frame(d) || d.color == RGB_BLACK) continue;
    for (const BarLevel& l : bar)
      if (l.colour == d.color) drawn.insert(l.value);
  }
  return drawn;
}

struct Span {
  double lo = std::numeric_limits<double>::max(), hi = -std::numeric_limits<double>::max();
};

// The smallest and largest positive value of field `field` (counted from
// the end of the line) over the log's result lines.
Span logged_span(std::size_t from_end) {
  Span s;
  for (const std::vector<double>& row : result_rows()) {
    const double v = row.at(row.size() - from_end);
    if (v <= 0.0) continue;
    s.lo = std::min(s.lo, v);
    s.hi = std::max(s.hi, v);
  }
  return s;
}

// Each contour line lies on a level within the logged values of the item
// (linear interpolation between grid points reaches no other), several
// levels are drawn, and the bar's labels and title are there.
void expect_contour_of(const Calls& c, std::size_t from_end, const char* name, const char* unit) {
  const Span s = logged_span(from_end);
  ASSERT_LT(s.lo, s.hi);
  const std::set<double> drawn = levels_drawn(c);
  EXPECT_GE(drawn.size(), 3u) << "values " << s.lo << " .. " << s.hi;
  for (double level : drawn) {
    EXPECT_GE(level, s.lo) << "values " << s.lo << " .. " << s.hi;
    EXPECT_LE(level, s.hi) << "values " << s.lo << " .. " << s.hi;
  }
  const auto title = test::text_call(c, name);
  const auto units = test::text_call(c, unit);
  ASSERT_TRUE(title && units) << name;
  EXPECT_EQ(title->x1, BAR_X);
  EXPECT_EQ(units->x1, BAR_X);
  EXPECT_EQ(units->y1, title->y1 + 20);
}

DialogScript contour_ut_latitude(DialogScript d, const char* altitude) {
  return d.click(CONTOUR).choose_text(VAR1, "UT HOUR (hrs)").choose_text(VAR2, "LATITUDE (Deg)").type(ALT, altitude);
}

// Tn, Ti or Te alone: window 122 draws that temperature, one curve against
// latitude and a contour over UT and latitude, titled with its name.
TEST(GraphTable, OneTemperatureIsTheCurveAndTheContourOfWindow122) {
  struct Case {
    const char* item;
    int field;  // 1 Tn, 2 Ti, 3 Te: the temperature's field among the log line's three
    const char* name;
  };
  const Case cases[] = {{"Neutral Temperature(Tn)", 1, "Tn"},
                        {"Ion Temperature(Ti)", 2, "Ti"},
                        {"Electron Temperature(Te)", 3, "Te"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const std::size_t from_end = static_cast<std::size_t>(4 - c.field);
    {
      test::WorkDir work;
      const test::Graphs g = run_graphs(DialogScript()
                                            .click(TOPIC_BOX2)
                                            .choose_text(TOPIC_LIST2, c.item)
                                            .choose_text(VAR1, "LATITUDE (Deg)"),
                                        std::string("graph_temperature_") + c.name, work);
      ASSERT_TRUE(g.open.at(122));
      const Calls& calls = g.calls.at(122);
      for (int k = 2; k <= 6; ++k) EXPECT_TRUE(lines_of(calls, CURVECOLORS(k)).empty()) << k;
      // Each stroke's middle line (the first of its five) ends at the value
      // of the next log line, on the value axis from VMIN(2) to VMAX(2).
      const auto curve = lines_of(calls, CURVECOLORS(1));
      const auto rows = result_rows();
      ASSERT_EQ(curve.size(), 5 * (rows.size() - 1));
      const RunValues& run = test::program().run;
      const double per_pixel = (run.VMAX(2) - run.VMIN(2)) / (FRAME_BOTTOM - FRAME_TOP);
      for (std::size_t i = 1; i < rows.size(); ++i) {
        const DrawCall& mid = curve[5 * (i - 1)];
        for (int f = 1; f <= 3; ++f) {
          if (f == c.field) continue;
          EXPECT_EQ(rows[i].at(rows[i].size() - static_cast<std::size_t>(4 - f)), -1.0);  // not computed
        }
        const double logged = rows[i].at(rows[i].size() - from_end);
        EXPECT_NEAR(run.VMIN(2) + (FRAME_BOTTOM - mid.y2) * per_pixel, logged, 1.5 * per_pixel) << "line " << i;
        EXPECT_GT(mid.x2, mid.x1);
      }
    }
    {
      test::WorkDir work;
      const test::Graphs g = run_graphs(
          contour_ut_latitude(DialogScript().click(TOPIC_BOX2).choose_text(TOPIC_LIST2, c.item), "300"),
          std::string("contour_temperature_") + c.name, work);
      ASSERT_TRUE(g.open.at(122));
      expect_contour_of(g.calls.at(122), from_end, c.name, "(K)");
    }
  }
}

// An ion of items 2 to 6 (H+) draws RESULTS(item + 3); O2+ (item 7) comes
// by the table's row for every other item, RESULTS(10). (All ions, item 1,
// is refused for a contour by the dialog.)
TEST(GraphTable, IonContoursOfAnIonOfItemsTwoToSixAndOfO2Plus) {
  struct Case {
    const char* item;
    const char* altitude;
    std::size_t from_end;  // the drawn ion's field, counted from the line's end (O+ 7 .. cluster ions 1)
    const char* name;
  };
  const Case cases[] = {{"Percentage of Ion H+", "1000", 6, "H+"},
                        {"Percentage of Ion O2+", "180", 2, "O2+"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    test::WorkDir work;
    const test::Graphs g = run_graphs(
        contour_ut_latitude(DialogScript().click(TOPIC_BOX3).choose_text(TOPIC_LIST3, c.item), c.altitude),
        "contour_ion", work);
    ASSERT_TRUE(g.open.at(123));
    expect_contour_of(g.calls.at(123), c.from_end, c.name, "(%)");
  }
}

// At 110 km the temperatures are not computed (from 120 km): window 122
// gets its frame with the no-values text but no curve, contour or bar, while
// windows 121 and 123 draw theirs.
TEST(GraphTable, AGroupWithoutValuesGetsItsFrameAndNothingElse) {
  const auto all_groups = [](DialogScript d) {
    return d.type(ALT, "110")
        .click(TOPIC_BOX2)
        .choose_text(TOPIC_LIST2, "Neutral Temperature(Tn)")
        .click(TOPIC_BOX3)
        .choose_text(TOPIC_LIST3, "Percentage of Ion O+");
  };
  struct Case {
    const char* what;
    DialogScript script;
  };
  const Case cases[] = {{"curves", all_groups(DialogScript()).choose_text(VAR1, "LATITUDE (Deg)")},
                        {"contours", contour_ut_latitude(all_groups(DialogScript()), "110")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WorkDir work;
    const test::Graphs g = run_graphs(c.script, std::string("graph_empty_group_") + c.what, work);
    const RunValues& run = test::program().run;
    EXPECT_LT(run.VMAX(2), run.VMIN(2));
    const auto drawing = [](const Calls& calls) {
      return std::count_if(calls.begin(), calls.end(), [](const DrawCall& d) {
        return (d.kind == DrawKind::line && d.color != RGB_BLACK && d.color != RGB_GRID && inside_frame(d)) ||
               (d.kind == DrawKind::fill && d.x1 == BAR_X);
      });
    };
    for (int unit : {121, 122, 123}) ASSERT_TRUE(g.open.at(unit)) << unit;
    EXPECT_TRUE(has_text(g.calls.at(122), " NO VALUES IN THE SPECIFIED RANGE."));
    EXPECT_EQ(drawing(g.calls.at(122)), 0);
    EXPECT_GT(drawing(g.calls.at(121)), 20);
    EXPECT_GT(drawing(g.calls.at(123)), 20);
  }
}

}  // namespace
}  // namespace qor
