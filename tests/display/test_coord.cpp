// COORD called directly in a prepared graph window: the recorded drawing is
// checked against the frame's geometry, and SETTINGS against what it held.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>

#include "display/coord.h"
#include "tests/display/graph_fixture.h"

namespace qor {
namespace {

using namespace test;

const Text<110> CAPTION1("Geo. Latitude:  42.6(Deg)   Geo. Longitude: 288.5(Deg)");
// Padding the UT half to 50 characters puts the LT half at index 50, where the caption is split
// into two lines; the profile test cuts it at the same place.
const Text<110> CAPTION2(pad_to("UT 17:00  Year:1999  Month:10  Day:15  (288/Year)", 50) +
                         "LT 12:13  Year:1999  Month:10  Day:15  (288/Year)");
const Text<110> BLANK("");

// A copy of the axis names, ranges and steps in SETTINGS. Taken before and after a COORD call, it
// shows that fitting the axes to the frame, such as capping the altitude, does not write back to
// the run's settings.
struct AxesMembers {
  Text<45> v1, v2;
  float s1, e1, s2, e2, st1, st2;
  static AxesMembers now() {
    const Settings& s = SETTINGS;
    // The list must follow the order of declaration: names, both ranges, then steps. Two swapped
    // floats would still compile, and the comparison would not notice, since both snapshots would
    // be swapped alike.
    return {s.VAR1NAME, s.VAR2NAME, s.V1_START, s.V1_END, s.V2_START, s.V2_END, s.V1_STEP, s.V2_STEP};
  }
  // Exact float equality is intended, because the members should be untouched and not merely
  // close.
  bool operator==(const AxesMembers& o) const {
    return v1.view() == o.v1.view() && v2.view() == o.v2.view() && s1 == o.s1 && e1 == o.e1 && s2 == o.s2 &&
           e2 == o.e2 && st1 == o.st1 && st2 == o.st2;
  }
};

// The three outline rectangles of the border around (180, 150)-(right, bottom).
void expect_border(const Calls& calls, int right, int bottom) {
  const auto outlines = of_kind(calls, DrawKind::outline);
  // Guards the indexing below. A failed ASSERT leaves this helper but not the test that called it,
  // so the caller's later checks still run.
  ASSERT_EQ(outlines.size(), 3u);
  // Offsets in drawing order: the border itself, one pixel outside it, one pixel inside it. For a
  // frame ending at (780, 550) the corners are (180,150)-(780,550), (179,149)-(781,551) and
  // (181,151)-(779,549).
  const int d[] = {0, 1, -1};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(outlines[i].x1, 180 - d[i]);
    EXPECT_EQ(outlines[i].y1, 150 - d[i]);
    EXPECT_EQ(outlines[i].x2, right + d[i]);
    EXPECT_EQ(outlines[i].y2, bottom + d[i]);
    EXPECT_EQ(outlines[i].color, RGB_BLACK);
  }
}

// Looks up the text by its exact string and checks the first match, so a string drawn twice is
// tested at its first position. An empty `font` leaves the font unchecked.
void expect_text_at(const Calls& calls, const std::string& text, int x, int y, std::string_view font = "") {
  const auto t = text_call(calls, text);
  ASSERT_TRUE(t.has_value()) << "no text \"" << text << "\"";
  EXPECT_EQ(t->x1, x) << text;
  EXPECT_EQ(t->y1, y) << text;
  if (!font.empty()) {
    EXPECT_EQ(t->font, font) << text;
  }
}

// Window 1 with the range running to 2000 km: the frame must stop at 1000 km while SETTINGS keeps
// 2000. This test also covers the full layout, from title to stamp, that the later tests check in
// part.
TEST(Coord, PlasmaFrequencyProfileCappedAt1000Km) {
  graph_settings(1, "ALTITUDE (km)", 80.0f, 2000.0f);
  SETTINGS.TYPED_FOF2 = 7.5f;
  const AxesMembers before = AxesMembers::now();
  float lo = 0.3f, hi = 7.9f;
  const std::string png = (std::filesystem::temp_directory_path() / "qor_coord_profile.png").string();
  const Calls calls = draw_in_window(121, [&] { COORD("fN (MHz)", lo, hi, CAPTION1, CAPTION2, BLANK); }, png);
  EXPECT_TRUE(AxesMembers::now() == before);
  // The range is passed by reference, so the caller gets the widened axis limits back: 0.3 to 7.9
  // becomes 0 to 9, and the scales below follow from these.
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 9.0f);

  // scales: 9 MHz across, 80 to 1000 km up
  const float xs = 600.0f / 9.0f, ys = 400.0f / 920.0f;
  EXPECT_FLOAT_EQ(display().PLOTFRAME.XSCALE(1), xs);
  EXPECT_FLOAT_EQ(display().PLOTFRAME.YSCALE(1), ys);
  // The corner is computed in the same float arithmetic and then truncated, so a product a hair
  // under 600 gives 779 instead of 780. That is why the checks below accept one pixel less, and
  // why later positions use `bottom` and not 550.
  const int right = static_cast<int>(180.0f + xs * 9.0f);
  const int bottom = static_cast<int>(150.0f + ys * 920.0f);
  EXPECT_GE(right, 779);
  EXPECT_GE(bottom, 549);
  expect_border(calls, right, bottom);
  EXPECT_EQ(display().PLOTFRAME.ORIGIN_X, 180);
  EXPECT_EQ(display().PLOTFRAME.ORIGIN_Y, bottom);
  // These two hold the nominal edges, whatever the truncation did to the drawn corner; ORIGIN_Y
  // above follows the drawn one.
  EXPECT_EQ(display().PLOTFRAME.FRAME_RIGHT, 780);
  EXPECT_EQ(display().PLOTFRAME.FRAME_BOTTOM, 550);
  const int oy = bottom;

  // title, underline 11 pixels a character, captions 20 pixels apart
  expect_text_at(calls, "fN (MHz)  ~  ALTITUDE (km)", 180, 20, "t'Arial'h20w10");
  const auto fills = of_kind(calls, DrawKind::fill);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills[0].color, RGB_BLUE);
  EXPECT_EQ(fills[0].x1, 180);
  EXPECT_EQ(fills[0].y1, 40);
  // The title has 8 + 5 + 13 = 26 characters, so the underline ends at 180 + 286 = 466.
  EXPECT_EQ(fills[0].x2, 180 + 11 * 26);
  EXPECT_EQ(fills[0].y2, 42);
  expect_text_at(calls, std::string(CAPTION1.trimmed()), 180, 50);
  expect_text_at(calls, std::string(trim_right(CAPTION2.view().substr(0, 50))), 180, 70);
  expect_text_at(calls, std::string(trim_right(CAPTION2.view().substr(50, 50))), 180, 90);

  // grid lines: vertical ones at 1..8 MHz, horizontal ones 2 pixels above 100..900 km
  const auto grey = lines_of(calls, RGB_GRID);
  // Vertical lines are recorded first, at indices 0 to 7, then the horizontal ones at 8 to 16. The
  // two loops below rely on that order.
  ASSERT_EQ(grey.size(), 8u + 9u);
  for (int v = 1; v <= 8; ++v) {
    // Truncation comes after the addition: 4 MHz lies at 180 + 266.67, so at pixel 446.
    const int x = static_cast<int>(180 + v * xs);
    EXPECT_EQ(grey[v - 1].x1, x);
    EXPECT_EQ(grey[v - 1].x2, x);
    EXPECT_EQ(grey[v - 1].y1, oy);
    EXPECT_EQ(grey[v - 1].y2, 150);
    // Labels under the axis are centred with 10 pixels a character, so one digit starts 5 pixels
    // left of its line and "-90" in the latitude test starts 15 left.
    expect_text_at(calls, std::to_string(v), x - 5, oy + 5);
  }
  for (int k = 1; k <= 9; ++k) {
    const DrawCall& g = grey[7 + k];
    // Heights count from the 80 km start of the axis. With the origin at 550, 100 km gives 550 -
    // 8.70 - 2 = 539.30, so row 539.
    const int y = static_cast<int>(oy - (100.0f * k - 80.0f) * ys - 2.0f);
    EXPECT_EQ(g.y1, y) << k;
    EXPECT_EQ(g.y2, y);
    EXPECT_EQ(g.x1, 180);
    EXPECT_EQ(g.x2, 780);
    // Labels beside the vertical axis end 10 pixels left of the frame: three characters take 30
    // pixels and start at 140, while "80" starts at 150 and "1000" at 130.
    expect_text_at(calls, std::to_string(100 * k), 180 - 30 - 10, y - 10);
  }
  // end labels: start "0" at the origin, end "9" right-aligned at the right edge
  expect_text_at(calls, "0", 180 - 5, oy + 5);
  expect_text_at(calls, "9", static_cast<int>(180 + 9 * xs - 5), oy + 5);
  expect_text_at(calls, "80", 180 - 20 - 10, oy - 10);
  expect_text_at(calls, "1000", 180 - 40 - 10, static_cast<int>(oy - 920.0f * ys) - 10);
  // axis titles: below the frame at a quarter of the end label's x, and upwards
  const int end_x = static_cast<int>(180 + 9 * xs - 5);
  // Integer division: with the end label at 775 the title starts at 180 + 595 / 4 = 328, and 774
  // gives the same.
  expect_text_at(calls, "fN (MHz)", 180 + (end_x - 180) / 4, oy + 30, "t'Arial'h25w12");
  const auto vertical = text_call(calls, "ALTITUDE (km)");
  ASSERT_TRUE(vertical.has_value());
  EXPECT_EQ(vertical->x1, 130 - 35);
  EXPECT_EQ(vertical->y1, oy);
  EXPECT_EQ(vertical->direction, 900);
  // The text direction persists between calls, so it has to be back at 0 after the upright title
  // or the panel and stamp would be turned too.
  EXPECT_EQ(calls.back().direction, 0);

  // panel: heading, rule, the rows of window 1 in the panel font, the typed foF2
  expect_text_at(calls, "Selected Paramters:", 180, oy + 80, "t'Arial'h20w10");
  const auto black = lines_of(calls, RGB_BLACK);
  // The border is recorded as outlines and the grid in another colour, which leaves the rule under
  // the panel heading as the one black line.
  ASSERT_EQ(black.size(), 1u);
  EXPECT_EQ(black[0].x1, 180);
  EXPECT_EQ(black[0].y1, oy + 100);
  EXPECT_EQ(black[0].x2, 780);
  EXPECT_EQ(black[0].y2, oy + 100);
  const int y = oy + 100;
  struct Row {
    const char* text;
    int x, y;
  };
  // Three columns at x 180, 430 and 680, rows 20 pixels apart. The number in each text is the
  // index into MODELTEXT, whose surrounding blanks from graph_settings must be trimmed away.
  for (const Row& r : {Row{"foF2: Model 1", 180, y}, Row{"F1 Model: Model 5", 430, y}, Row{"foE: Model 8", 680, y},
                       Row{"hmF2: Model 2", 180, y + 20}, Row{"foF1: Model 6", 430, y + 20},
                       Row{"hmE: Model 9", 680, y + 20}, Row{"B0: Model 3", 180, y + 40},
                       Row{"C1/D1: Model 7", 430, y + 40}, Row{"B1: Model 4", 180, y + 60},
                       Row{"Occ. Model: Model 12", 430, y + 60}, Row{"Topside: Model 10", 680, y + 60},
                       Row{"Storm Model: Model 11", 180, y + 80}})
    expect_text_at(calls, r.text, r.x, r.y, "t'Tms Rmn'h16w08");
  const auto typed = text_call(calls, "(7.500)");
  ASSERT_TRUE(typed.has_value());
  const auto fof2 = text_call(calls, "foF2: Model 1");
  EXPECT_EQ(typed->x1, fof2->x2);  // right after the model text
  EXPECT_EQ(typed->y1, y);
  // 9999 marks a parameter that was not typed in, and such a value must not show up beside its
  // model.
  EXPECT_FALSE(text_call(calls, "(9999.000)").has_value());
  // the stamp above the frame's right end, last
  expect_text_at(calls, "QOR_2001_WINDOWS", 680, 138, "t'Tms Rmn'h10w05");

  // what only pixels show: border 3 pixels wide, grey grid, blue underline
  const QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  // QRgb keeps red in the high colour byte, while the drawing colours have red in the lowest, so
  // the channels are reassembled before comparing.
  auto rgb = [&](int px, int py) {
    const QRgb c = image.pixel(px, py);
    return static_cast<int32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
  };
  EXPECT_EQ(rgb(179, 300), RGB_BLACK);
  EXPECT_EQ(rgb(181, 300), RGB_BLACK);
  EXPECT_EQ(rgb(182, 300), RGB_WHITE);
  EXPECT_EQ(rgb(static_cast<int>(180 + 4 * xs), 300), RGB_GRID);
  EXPECT_EQ(rgb(200, 41), RGB_BLUE);
  std::filesystem::remove(png);
}

TEST(Coord, TemperatureProfileLegendAndWindow2Cap) {
  graph_settings(1, "ALTITUDE (km)", 100.0f, 3000.0f);
  SETTINGS.TEMPMODEL = "Related to User-input Ne";
  SETTINGS.TYPED_NE300 = 1.5e5f;
  SETTINGS.TYPED_NE400 = 2.0e5f;
  SETTINGS.TYPED_NE600 = 9.0e4f;
  const AxesMembers before = AxesMembers::now();
  float lo = 500.0f, hi = 2600.0f;
  const Calls calls = draw_in_window(122, [&] { COORD("Tn(K) Ti(K) Te(K)", lo, hi, CAPTION1, BLANK, BLANK); });
  EXPECT_TRUE(AxesMembers::now() == before);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 3000.0f);
  EXPECT_FLOAT_EQ(display().PLOTFRAME.YSCALE(2), 400.0f / 2900.0f);  // window 2 keeps 3000 km
  const int oy = display().PLOTFRAME.ORIGIN_Y;
  // the legend: a bar in each curve's colour and the name 35 pixels right of it
  const auto fills = of_kind(calls, DrawKind::fill);
  ASSERT_EQ(fills.size(), 4u);  // the underline and three bars
  const char* names[] = {"Tn", "Ti", "Te"};
  // Counting from 1 fits both lists: fills[0] is the title's underline, and CURVECOLORS starts at
  // 1. For k = 2 the bar runs from x 420 to 450 and the name starts at 455.
  for (int k = 1; k <= 3; ++k) {
    const DrawCall& bar = fills[k];
    EXPECT_EQ(bar.color, CURVECOLORS(k));
    EXPECT_EQ(bar.x1, 180 + 120 * k);
    EXPECT_EQ(bar.y1, oy + 70);
    EXPECT_EQ(bar.x2, 180 + 120 * k + 30);
    EXPECT_EQ(bar.y2, oy + 71);
    expect_text_at(calls, names[k - 1], 180 + 120 * k + 35, oy + 60);
    // The bar's colour must not carry over to the name beside it.
    EXPECT_EQ(text_call(calls, names[k - 1])->color, RGB_BLACK);
  }
  // the temperature model with its typed densities
  const int y = oy + 100;
  expect_text_at(calls, "Model: Related to User-input Ne", 180, y);
  // The mantissa is kept between 0.1 and 1, so 1.5e5 prints as 0.150E+6 and 9.0e4 as 0.900E+5.
  expect_text_at(calls, "Ne(300km): 0.150E+6", 250, y + 20);
  expect_text_at(calls, "Ne(400km): 0.200E+6", 250, y + 40);
  expect_text_at(calls, "Ne(600km): 0.900E+5", 250, y + 60);
  // horizontal labels: start and end integers, grid at 500 .. 2500
  for (int v = 500; v <= 2500; v += 500) EXPECT_TRUE(text_call(calls, std::to_string(v)).has_value()) << v;
  EXPECT_TRUE(text_call(calls, "3000").has_value());
}

TEST(Coord, LatitudeSweepKeepsTheValueVertical) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  const AxesMembers before = AxesMembers::now();
  float lo = 2.2f, hi = 11.6f;
  const Calls calls = draw_in_window(121, [&] { COORD("foF2 (MHz)", lo, hi, CAPTION1, BLANK, BLANK); });
  EXPECT_TRUE(AxesMembers::now() == before);
  EXPECT_EQ(lo, 1.0f);
  EXPECT_EQ(hi, 13.0f);
  const auto grey = lines_of(calls, RGB_GRID);
  // horizontal axis: lines at -75 .. 75 every 15 degrees
  std::vector<int> xs;
  // Equal x at both ends picks the vertical lines; the horizontal ones belong to the foF2 axis.
  for (const DrawCall& g : grey)
    if (g.x1 == g.x2) xs.push_back(g.x1);
  // 180 degrees in steps of 15 make 12 intervals, and the two frame edges get no grid line,
  // leaving 11.
  ASSERT_EQ(xs.size(), 11u);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(xs[i], static_cast<int>(180 + (15.0f * (i + 1)) * (600.0f / 180.0f)));
  expect_text_at(calls, "-90", 180 - 15, display().PLOTFRAME.ORIGIN_Y + 5);
  expect_text_at(calls, "-75", xs[0] - 15, display().PLOTFRAME.ORIGIN_Y + 5);
  EXPECT_TRUE(text_call(calls, "GEOGRAPHIC LATITUDE (Deg)").has_value());
  const auto vertical = text_call(calls, "foF2 (MHz)");
  ASSERT_TRUE(vertical.has_value());
  EXPECT_EQ(vertical->direction, 900);
  EXPECT_FALSE(text_call(calls, "Tn").has_value());
}

TEST(Coord, LongitudeLatitudeContourInMagneticCoordinates) {
  graph_settings(2, "LONGITUDE (Deg)", 0.0f, 360.0f, "LATITUDE (Deg)", -90.0f, 90.0f);
  SETTINGS.JMAG = 1;
  const AxesMembers before = AxesMembers::now();
  float lo = 3.3f, hi = 9.1f;
  const Calls calls = draw_in_window(121, [&] { COORD("foF2 (MHz)", lo, hi, BLANK, BLANK, BLANK); });
  EXPECT_TRUE(AxesMembers::now() == before);
  EXPECT_EQ(lo, 3.3f);  // a contour leaves its range to the contour routine
  EXPECT_EQ(hi, 9.1f);
  // The title line keeps the plain variable names; JMAG changes the axis titles alone.
  expect_text_at(calls, "foF2 (MHz)  ~  LONGITUDE (Deg) and LATITUDE (Deg)", 180, 20);
  EXPECT_TRUE(text_call(calls, "MAGNETIC LONGITUDE (Deg)").has_value());
  EXPECT_TRUE(text_call(calls, "MAGNETIC LATITUDE (Deg)").has_value());
  expect_border(calls, 780, 550);
  const auto grey = lines_of(calls, RGB_GRID);
  EXPECT_EQ(grey.size(), 11u + 11u);  // every 30 degrees of longitude, 15 of latitude
  // the vertical labels of a contour: integers for a step of 15
  expect_text_at(calls, "-90", 180 - 30 - 10, 540);
  const auto labels = texts(calls);
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const DrawCall& d) {
                            // the end label at the top edge, 10 above it (149 after truncation of 149.99999)
                            return d.text == "90" && d.x1 == 150 && (d.y1 == 139 || d.y1 == 140);
                          }));
}

// With plot type 0 there are no axes: ORIGIN_Y is set to 150, so the panel's usual offsets of 80
// and 100 put its heading at 230 and its first row at 250.
TEST(Coord, SinglePointRunShowsTheNameAndThePanelOnly) {
  graph_settings(0, "TIME (hrs)", 17.0f, 17.0f);
  const AxesMembers before = AxesMembers::now();
  float lo = 5.1f, hi = 5.1f;
  const Calls calls = draw_in_window(123, [&] {
    COORD("   O+    H+    N+   He+   NO+   O2+   Clust", lo, hi, CAPTION1, Text<110>("UT 17:00"), BLANK);
  });
  EXPECT_TRUE(AxesMembers::now() == before);
  EXPECT_EQ(lo, 5.1f);
  expect_text_at(calls, "All ions  ~  TIME (hrs)", 180, 20);
  // The ion title is too long for the heading, which says "All ions"; the names appear here
  // without their leading blanks and with "=" added.
  expect_text_at(calls, "O+    H+    N+   He+   NO+   O2+   Clust=", 180, 110);
  EXPECT_EQ(display().PLOTFRAME.ORIGIN_Y, 150);
  expect_text_at(calls, "Selected Paramters:", 180, 230);
  expect_text_at(calls, "Model: Standard", 180, 250);
  EXPECT_TRUE(of_kind(calls, DrawKind::outline).empty());
  EXPECT_FALSE(text_call(calls, "QOR_2001_WINDOWS").has_value());
}

TEST(Coord, EmptyAndAllZeroRanges) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  const AxesMembers before = AxesMembers::now();
  // A minimum above the maximum is what a running search for the range leaves when no value was
  // found.
  float lo = 1.0e20f, hi = 0.0f;
  Calls calls = draw_in_window(121, [&] { COORD("foF2 (MHz)", lo, hi, CAPTION1, BLANK, BLANK); });
  ASSERT_EQ(texts(calls).size(), 1u);
  EXPECT_EQ(calls.size(), 2u);  // the move and the text
  expect_text_at(calls, " NO VALUES IN THE SPECIFIED RANGE.", 100, 100);
  EXPECT_EQ(lo, 1.0e20f);

  // Zero at both ends is a separate case: the captions are still drawn, and the red message comes
  // last, 50 pixels below the row of the third caption line.
  lo = hi = 0.0f;
  calls = draw_in_window(121, [&] { COORD("foF2 (MHz)", lo, hi, CAPTION1, CAPTION2, BLANK); });
  EXPECT_TRUE(AxesMembers::now() == before);
  const DrawCall last = calls.back();
  EXPECT_EQ(last.text, "NO MODEL VALUES or ALL ZERO VALUES.");
  EXPECT_EQ(last.color, RGB_RED);
  EXPECT_EQ(last.x1, 180);
  EXPECT_EQ(last.y1, 90 + 50);
  EXPECT_TRUE(of_kind(calls, DrawKind::outline).empty());
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 0.0f);
}

// Capping at 1000 km would leave these ranges empty or reversed, so the axis must run on to 3000
// km. A start of 1000 gives 400 / 2000 = 0.2 pixels a km.
TEST(Coord, ProfileStartingAtOrAboveTheCapKeepsItsRange) {
  for (const float start : {1000.0f, 1500.0f, 2500.0f}) {
    graph_settings(1, "ALTITUDE (km)", start, 3000.0f);
    float lo = 1.0f, hi = 3.0f;
    const Calls calls = draw_in_window(121, [&] { COORD("fN (MHz)", lo, hi, BLANK, BLANK, BLANK); });
    const float ys = 400.0f / (3000.0f - start);
    EXPECT_FLOAT_EQ(display().PLOTFRAME.YSCALE(1), ys) << start;
    expect_border(calls, static_cast<int>(180.0f + (600.0f / 4.0f) * 4.0f), static_cast<int>(150.0f + ys * (3000.0f - start)));
    EXPECT_TRUE(text_call(calls, "3000").has_value()) << start;
  }
}

TEST(Coord, LongTitleLinesAreCutAt100Characters) {
  graph_settings(2, "UT HOUR (hrs)", 0.0f, 24.0f, "SS NUMBER", 0.0f, 250.0f);
  float lo = 1.0f, hi = 2.0f;
  const Text<45> title(std::string(45, 'x'));
  // The long names go in after graph_settings, which resets SETTINGS.
  SETTINGS.VAR1NAME = std::string(45, 'u');
  SETTINGS.VAR2NAME = std::string(45, 's');
  const Calls calls = draw_in_window(121, [&] { COORD(title, lo, hi, BLANK, BLANK, BLANK); });
  const DrawCall line = texts(calls).front();
  // cut at 100 characters, then trimmed: the underline is 11 pixels a character of it
  EXPECT_EQ(line.text, std::string(45, 'x') + "  ~  " + std::string(45, 'u') + " and");
  EXPECT_EQ(of_kind(calls, DrawKind::fill).front().x2, 180 + 11 * 99);
}

// Values far beyond any model value: the frame is drawn and the call ends,
// with every pixel coordinate kept within 16 bits.
TEST(Coord, ExtremeValueRangesStillEnd) {
  struct Case {
    float lo, hi;
  };
  // Near 1.0e9 neighbouring floats are 64 apart, so adding 1 changes nothing and a loop stepping
  // by 1 would not advance. 1.0e19 and 3.0e20 also lie beyond 64-bit integers, and the last case
  // covers negative values.
  for (const Case c : {Case{1.0e9f, 1.0e9f}, Case{3.0e20f, 3.0e20f}, Case{1.0e19f, 3.0e20f}, Case{-5.0e8f, -5.0e8f}}) {
    graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
    float lo = c.lo, hi = c.hi;
    const Calls calls = draw_in_window(121, [&] { COORD("Vd", lo, hi, BLANK, BLANK, BLANK); });
    EXPECT_EQ(of_kind(calls, DrawKind::outline).size(), 3u) << c.lo;
    EXPECT_TRUE(text_call(calls, "QOR_2001_WINDOWS").has_value()) << c.lo;
    // A generous ceiling that catches a grid loop whose step is far too small for the range.
    EXPECT_LE(lines_of(calls, RGB_GRID).size(), 2000u);
  }
}

TEST(Coord, OutsideTheGraphWindowsNothingIsDrawn) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  // A planted value: finding 7 again afterwards shows that the call for unit 124 returned before
  // setting a scale.
  display().PLOTFRAME.XSCALE(1) = 7.0f;
  float lo = 1.0f, hi = 2.0f;
  const Calls calls = draw_in_window(124, [&] { COORD("foF2 (MHz)", lo, hi, BLANK, BLANK, BLANK); });
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(display().PLOTFRAME.XSCALE(1), 7.0f);
  EXPECT_EQ(lo, 1.0f);
}

}  // namespace
}  // namespace qor
