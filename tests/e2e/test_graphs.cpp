// Graph output end to end: the real program through the scripted user, its
// graph windows recorded and saved as pictures (kept in the test directory
// to be looked at).
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/run_values.h"
#include "core/settings.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "display/plotframe.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/window.h"
#include "tests/e2e/graphs_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
using namespace id101;
using gui::DrawCall;
using gui::DrawKind;
using test::Calls;
using test::expect_curve_inside;
using test::Graphs;
using test::has_text;
using test::lines_of;
using test::run_graphs;
using test::texts_in;

// The recorded draw calls are sorted by colour: grey gives the grid, CURVECOLORS(1) the curve.
// That way the frame and the sweep can be checked without comparing pictures.
TEST(Graphs, Fof2LatitudeVariation) {
  test::WorkDir work;
  // The name is the stem of the saved picture, to which the window's unit is added, as in
  // "graph_fof2_latitude_121.png". It must differ between tests, or one picture would replace
  // another.
  const Graphs g = run_graphs(DialogScript()
                                  .choose_text(TOPIC_LIST1, "foF2 (Plasma frequency at F2 peak)")
                                  .choose_text(VAR1, "LATITUDE (Deg)"),
                              "graph_fof2_latitude", work);
  // ASSERT, not EXPECT: the lines below read the calls of this window and mean nothing if it never
  // opened.
  ASSERT_TRUE(g.open.at(121));
  // Only topic group 1 is on, so the window of group 2 must stay closed.
  EXPECT_FALSE(g.open.at(122));
  const Calls& c = g.calls.at(121);
  EXPECT_TRUE(has_text(c, "foF2 (MHz)  ~  LATITUDE (Deg)"));
  EXPECT_TRUE(has_text(c, "GEOGRAPHIC LATITUDE (Deg)"));
  EXPECT_TRUE(has_text(c, "Selected Paramters:"));
  EXPECT_TRUE(has_text(c, "QOR_2001_WINDOWS"));
  // 11 grey lines at -75 .. 75 degrees, then the value's horizontal lines
  std::set<int> verticals;
  // Grid lines of both directions share the grey, so equal x ends pick out the vertical ones. The
  // set counts a line once even if it is drawn in pieces. Steps of 15 degrees from -75 to 75 make
  // 11.
  for (const DrawCall& d : lines_of(c, RGB_GRID))
    if (d.x1 == d.x2) verticals.insert(d.x1);
  EXPECT_EQ(verticals.size(), 11u);
  // one curve in blue across the whole sweep, in strokes of five lines
  const auto curve = lines_of(c, CURVECOLORS(1));
  // At least 50 strokes. It also guards the dereferenced min_element and max_element below, which
  // would return end() for an empty curve.
  ASSERT_GE(curve.size(), 5u * 50u);
  EXPECT_EQ(curve.size() % 5, 0u);
  expect_curve_inside(curve);
  // The ends are compared separately: the smallest x1 and the largest x2 show that the curve
  // reaches both sides of the frame, whose inside lies between about x = 180 and 780.
  EXPECT_EQ(std::min_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.x1 < b.x1; })->x1, 179);
  EXPECT_GE(std::max_element(curve.begin(), curve.end(), [](auto& a, auto& b) { return a.x2 < b.x2; })->x2, 779);
  // the rounded range came back to the driver
  EXPECT_EQ(test::program().run.VMIN(1), static_cast<float>(static_cast<int>(test::program().run.VMIN(1))));
}

// Topic group 1 is on from the start with the electron density, so the click on TOPIC_BOX2 adds a
// group, and one run fills both 121 and 122.
TEST(Graphs, TemperatureProfileWithItsLegendAndAnElectronDensityProfile) {
  test::WorkDir work;
  const Graphs g = run_graphs(DialogScript()
                                  .click(TOPIC_BOX2)
                                  .choose_text(TOPIC_LIST2, "Plasma Temperature(Tn,Ti,Te)")
                                  .choose_text(VAR1, "ALTITUDE (km)"),
                              "graph_temperature_profile", work);
  ASSERT_TRUE(g.open.at(122));
  const Calls& c = g.calls.at(122);
  EXPECT_TRUE(has_text(c, "Tn(K) Ti(K) Te(K)  ~  ALTITUDE (km)"));
  for (const char* name : {"Tn", "Ti", "Te"}) EXPECT_TRUE(has_text(c, name)) << name;
  EXPECT_TRUE(has_text(c, "Model: Standard"));
  for (int k = 1; k <= 3; ++k) {
    const auto curve = lines_of(c, CURVECOLORS(k));
    EXPECT_GE(curve.size(), 5u * 50u) << "curve " << k;
    expect_curve_inside(curve);
  }
  // the electron density on its logarithmic frame
  ASSERT_TRUE(g.open.at(121));
  const Calls& ne = g.calls.at(121);
  EXPECT_TRUE(has_text(ne, "Ne (1/cm^3)  ~  ALTITUDE (km)"));
  EXPECT_TRUE(has_text(ne, "10"));
  EXPECT_TRUE(has_text(ne, "2"));
  EXPECT_TRUE(has_text(ne, "5"));
  const auto curve = lines_of(ne, CURVECOLORS(1));
  EXPECT_GE(curve.size(), 5u * 50u);
  expect_curve_inside(curve);
  // A logarithmic axis needs a lower end above zero.
  EXPECT_GT(test::program().run.VMIN(1), 0.0f);
  // Rounding the exponent leaves only powers of ten unchanged: 1e6 gives 6 and 1e6 again, while
  // 5e5 gives about 5.7, rounds to 6 and fails.
  EXPECT_EQ(test::program().run.VMAX(1), std::pow(10.0f, std::round(std::log10(test::program().run.VMAX(1)))));  // a whole decade
}

TEST(Graphs, SinglePointRunOfEveryGroup) {
  test::WorkDir work;
  const Graphs g = run_graphs(DialogScript()
                                  .click(ONE_POINT)
                                  .click(TOPIC_BOX2)
                                  .choose_text(TOPIC_LIST2, "Plasma Temperature(Tn,Ti,Te)")
                                  .click(TOPIC_BOX3)
                                  .choose_text(TOPIC_LIST3, "Ion composition(Percentage of all ions)"),
                              "graph_single_point", work);
  struct Window {
    int unit;
    const char* name;
    std::size_t values;
  };
  // One run opens all three windows, group 1 being on already. The last field is the number of
  // results in each window, seven for the seven names in 123.
  for (const Window& w : {Window{121, "Ne (1/cm^3)=", 1}, Window{122, "Tn(K) Ti(K) Te(K)=", 3},
                          Window{123, "O+    H+    N+   He+   NO+   O2+   Clust=", 7}}) {
    ASSERT_TRUE(g.open.at(w.unit)) << w.unit;
    const Calls& c = g.calls.at(w.unit);
    EXPECT_TRUE(has_text(c, w.name)) << w.unit;
    const auto values = texts_in(c, RGB_BLUE);
    // Must hold before values[0] is read.
    ASSERT_EQ(values.size(), w.values) << w.unit;
    EXPECT_EQ(values[0].x1, 180);
    EXPECT_EQ(values[0].y1, 180);
    // Each value starts where the one before it ends, so the fixed width of 12 characters keeps
    // the row in columns without gaps or overlaps.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i].x1, values[i - 1].x2);
    for (const DrawCall& v : values) EXPECT_EQ(v.text.size(), 12u);
    // A single point has nothing to plot, so no frame may be drawn.
    EXPECT_TRUE(std::none_of(c.begin(), c.end(), [](const DrawCall& d) { return d.kind == DrawKind::outline; }));
    EXPECT_TRUE(has_text(c, "Selected Paramters:"));
  }
  EXPECT_TRUE(has_text(g.calls.at(123), "All ions  ~  TIME (hrs)"));
}

TEST(Graphs, AllIonsProfileDrawsSixCurvesOnTheLogarithmicFrame) {
  test::WorkDir work;
  const Graphs g = run_graphs(DialogScript()
                                  .click(TOPIC_BOX3)
                                  .choose_text(TOPIC_LIST3, "Ion composition(Percentage of all ions)")
                                  .choose_text(VAR1, "ALTITUDE (km)"),
                              "graph_all_ions_profile", work);
  ASSERT_TRUE(g.open.at(123));
  const Calls& c = g.calls.at(123);
  EXPECT_TRUE(has_text(c, "All ions  ~  ALTITUDE (km)"));
  EXPECT_TRUE(has_text(c, "ION PERCENTAGE (%)"));
  for (const char* ion : {"O+", "H+", "N+", "He+", "NO+", "O2+"}) EXPECT_TRUE(has_text(c, ion)) << ion;
  // The limits are compared exactly, hence the float literals. From 0.1 to 100 the axis spans
  // three decades.
  EXPECT_EQ(test::program().run.VMIN(3), 0.1f);
  EXPECT_EQ(test::program().run.VMAX(3), 100.0f);
  int drawn = 0;
  for (int k = 1; k <= 6; ++k) {
    const auto curve = lines_of(c, CURVECOLORS(k));
    expect_curve_inside(curve);
    if (!curve.empty()) ++drawn;
  }
  EXPECT_GE(drawn, 4);  // the minor ions may lie below 0.1 % everywhere
  // The count above accepts a curve of a single line; the first curve must be drawn at full
  // length.
  EXPECT_GE(lines_of(c, CURVECOLORS(1)).size(), 5u * 50u);
}

TEST(Graphs, OneIonProfile) {
  test::WorkDir work;
  const Graphs g = run_graphs(DialogScript()
                                  .click(TOPIC_BOX3)
                                  .choose_text(TOPIC_LIST3, "Percentage of Ion O+")
                                  .choose_text(VAR1, "ALTITUDE (km)"),
                              "graph_one_ion_profile", work);
  ASSERT_TRUE(g.open.at(123));
  const Calls& c = g.calls.at(123);
  EXPECT_TRUE(has_text(c, "O+  ~  ALTITUDE (km)"));
  EXPECT_TRUE(has_text(c, "O+ (%)"));
  const auto curve = lines_of(c, CURVECOLORS(1));
  EXPECT_GE(curve.size(), 5u * 50u);
  expect_curve_inside(curve);
  // A single ion takes the first colour; the colours of the other five curves must stay unused.
  for (int k = 2; k <= 6; ++k) EXPECT_TRUE(lines_of(c, CURVECOLORS(k)).empty());
}

// Every contour of window 123 stands on the linear frame, whose scales the
// contour points use: both swept variables on linear axes, no decades, and
// the contour drawn across the frame.
TEST(Graphs, OneIonContourGetsTheLinearFrame) {
  test::WorkDir work;
  const Graphs g = run_graphs(DialogScript()
                                  .click(ONE_VARIABLE)  // on to a contour
                                  .click(TOPIC_BOX3)
                                  .choose_text(TOPIC_LIST3, "Percentage of Ion O+")
                                  .choose_text(VAR1, "ALTITUDE (km)")
                                  .choose_text(VAR2, "LATITUDE (Deg)"),
                              "graph_one_ion_contour", work);
  ASSERT_TRUE(g.open.at(123));
  const Calls& c = g.calls.at(123);
  // Altitude was chosen as variable 1, yet latitude comes first: a contour over altitude exchanges
  // the two variables for the run.
  EXPECT_TRUE(has_text(c, "O+  ~  LATITUDE (Deg) and ALTITUDE (km)"));
  EXPECT_TRUE(has_text(c, "GEOGRAPHIC LATITUDE (Deg)"));
  EXPECT_TRUE(has_text(c, "ALTITUDE (km)"));
  EXPECT_FALSE(has_text(c, "O+ (%)"));  // no logarithmic value axis
  EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const DrawCall& d) { return d.kind == DrawKind::outline; }), 3);
  // Confirms that the click on ONE_VARIABLE, already on at the start, really moved the choice on
  // to a contour.
  EXPECT_EQ(SETTINGS.PLOT_TYPE, 2);
  // the contour lies on the frame's scales: level crossings in colour all
  // over it, not piled up on its edges
  std::set<int> columns, rows;
  // Grid and black lines are left out, as are starts on or next to the border, so only coloured
  // lines within the frame count.
  for (const DrawCall& d : c)
    if (d.kind == DrawKind::line && d.color != RGB_GRID && d.color != RGB_BLACK && d.x1 > 181 && d.x1 < 779 &&
        d.y1 > 151 && d.y1 < 549) {
      // Integer division sorts the starts into bins. x from 182 to 778 gives columns 3 to 12, ten
      // in all; y from 152 to 548 gives rows 3 to 13, eleven in all.
      columns.insert(d.x1 / 60);
      rows.insert(d.y1 / 40);
    }
  // Eight of ten columns and six of eleven rows leave room for flat areas without crossings, but
  // lines heaped in one corner fail.
  EXPECT_GE(columns.size(), 8u);
  EXPECT_GE(rows.size(), 6u);
}

}  // namespace
}  // namespace qor
