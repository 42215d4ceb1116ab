// LOGCOORD called directly: decade snapping, the decade axis with its grey
// lines, small digits and exponent labels, the vertical axis of the swept
// variable, the empty-range texts and the colour bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "display/logcoord.h"
#include "display/palette.h"
#include "tests/display/graph_fixture.h"

namespace qor {
namespace {

using namespace test;

const Text<110> CAPTION1("Geo. Latitude:  42.6(Deg)   Geo. Longitude: 288.5(Deg)");
const Text<110> BLANK("");
const Text<45> NE("Ne (1/cm^3)");
const Text<45> ALL_IONS("   O+    H+    N+   He+   NO+   O2+   Clust");

// Texts at a place.
bool text_at(const Calls& calls, std::string_view text, int x, int y, std::string_view font = "") {
  // Text and position must match exactly, including the blanks that pad numbers to a fixed width;
  // an empty font accepts any font.
  return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& d) {
    return d.kind == DrawKind::text && d.text == text && d.x1 == x && d.y1 == y && (font.empty() || d.font == font);
  });
}

// Holds the recorded drawing together with the limits as LOGCOORD left them, so that a test can
// check both from one call.
struct Snapped {
  Calls calls;
  float lo, hi;
};
Snapped draw_log(int unit, const Text<45>& title, float lo, float hi, int32_t (*bar_colour)(int) = palette_rgb) {
  Snapped r{{}, lo, hi};
  // LOGCOORD receives the limits by reference and overwrites them with the snapped decades.
  // Passing the result's own fields carries the new values back to the test.
  r.calls = draw_in_window(unit, [&] { LOGCOORD(title, r.lo, r.hi, CAPTION1, BLANK, BLANK, bar_colour); });
  return r;
}

TEST(Logcoord, DecadeSnapping) {
  struct Case {
    int W;
    float lo, hi;
    float new_lo, new_hi;
  };
  const Case cases[] = {
      {1, 2.1e4f, 3.4e6f, 1.0e4f, 1.0e7f}, {1, 50.0f, 950.0f, 1.0f, 1000.0f},   {1, 120.0f, 950.0f, 100.0f, 1000.0f},
      {1, 4.0e6f, 5.0e6f, 1.0e6f, 1.0e7f}, {1, 2.0e5f, 3.0e7f, 1.0e5f, 1.0e8f}, {1, 500.0f, 2000.0f, 100.0f, 1.0e4f},
      {1, 1.0e5f, 5.0e5f, 1.0e4f, 1.0e6f}, {1, 5.0f, 1000.0f, 10.0f, 1.0e4f},
      {3, 0.0f, 57.0f, 0.1f, 100.0f},      {3, 0.02f, 5.0f, 0.01f, 10.0f},     {3, 0.0f, 0.5f, 0.001f, 1.0f},
  };
  for (const Case& c : cases) {
    graph_settings(1, "ALTITUDE (km)", 100.0f, 1000.0f);
    SETTINGS.TOPIC_TYPE(3) = 2;
    const Snapped s = draw_log(120 + c.W, c.W == 1 ? NE : Text<45>("   O+"), c.lo, c.hi);
    EXPECT_EQ(s.lo, c.new_lo) << c.lo << ".." << c.hi;
    EXPECT_EQ(s.hi, c.new_hi) << c.lo << ".." << c.hi;
    // The frame's 600 pixels are shared equally by the decades. Rounding is needed because the
    // ratio of two float limits, such as 100 / 0.1f, need not give a whole logarithm.
    EXPECT_FLOAT_EQ(display().PLOTFRAME.XSCALE(c.W), 600.0f / std::round(std::log10(c.new_hi / c.new_lo)));
  }
}

TEST(Logcoord, ThreeDecadesOfElectronDensityWithExponentLabels) {
  graph_settings(1, "ALTITUDE (km)", 80.0f, 1500.0f);
  // The copy is compared after drawing: cutting the axis at 1000 km must not reach the stored end
  // of the sweep, which stays 1500.
  const Settings before = SETTINGS;
  const Snapped s = draw_log(121, NE, 2.1e4f, 3.4e6f);
  EXPECT_TRUE(SETTINGS.VAR1NAME == before.VAR1NAME);
  EXPECT_TRUE(SETTINGS.VAR2NAME == before.VAR2NAME);
  EXPECT_EQ(SETTINGS.V1_START, 80.0f);
  EXPECT_EQ(SETTINGS.V1_END, 1500.0f);
  EXPECT_EQ(SETTINGS.V2_START, before.V2_START);
  EXPECT_EQ(SETTINGS.V2_END, before.V2_END);
  const Calls& c = s.calls;
  EXPECT_FLOAT_EQ(display().PLOTFRAME.XSCALE(1), 200.0f);
  EXPECT_FLOAT_EQ(display().PLOTFRAME.YSCALE(1), 400.0f / 920.0f);  // cut at 1000 km
  const int oy = display().PLOTFRAME.ORIGIN_Y;
  // The origin is computed in float and then truncated, so the test repeats the same expression
  // instead of assuming 550; a product just under 400 would land one pixel higher.
  EXPECT_EQ(oy, static_cast<int>(150.0f + (400.0f / 920.0f) * 920.0f));
  // The frame border consists of three outlines, the later ones displaced by one pixel to thicken
  // the line: 179 is one left of the frame edge, and oy - 1 is one above the origin.
  const auto outlines = of_kind(c, DrawKind::outline);
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0].x2, 780);
  EXPECT_EQ(outlines[1].x1, 179);
  EXPECT_EQ(outlines[2].y2, oy - 1);

  // 9 grey lines a decade at 2..10 times it; "2" and "5" under the 2nd and 5th
  const auto grey = lines_of(c, RGB_GRID);
  std::vector<DrawCall> verticals;
  // Horizontal grid lines share the grey colour, so only equal x ends pick out the decade lines.
  std::copy_if(grey.begin(), grey.end(), std::back_inserter(verticals), [](auto& d) { return d.x1 == d.x2; });
  ASSERT_EQ(verticals.size(), 27u);
  for (int d = 0; d < 3; ++d)
    for (int K = 2; K <= 10; ++K) {
      // For d = 0 and K = 2, log10(2e4) - 4 is about 0.301, which gives 180 + 60.2, truncated to
      // 240. K = 10 falls on the start of the next decade, at 380.
      const int x = static_cast<int>(180.0f + (std::log10(K * std::pow(10.0f, 4.0f + d)) - 4.0f) * 200.0f);
      // The index relies on drawing order: decade by decade, and from 2 to 10 within each.
      const DrawCall& g = verticals[static_cast<std::size_t>(d * 9 + K - 2)];
      EXPECT_NEAR(g.x1, x, 1) << d << " " << K;
      EXPECT_EQ(g.y1, oy);
      EXPECT_EQ(g.y2, 150);
      if (K == 2 || K == 5) {
        // The digit is placed from the line actually drawn, not from the recomputed x, so the one
        // pixel of tolerance above does not make this exact check fail.
        EXPECT_TRUE(text_at(c, K == 2 ? "2" : "5", g.x1 - 3, oy, "t'Arial'h16w08")) << g.x1;
      }
    }
  // decade labels: "10" with the exponents 4, 5, 6 and 7 in the small font
  EXPECT_TRUE(text_at(c, "10", 165, oy + 10, "t'Arial'h20w10"));
  // The exponent stands 8 pixels right of the decade line and 6 pixels higher than its "10", which
  // starts 15 pixels left of the line.
  EXPECT_TRUE(text_at(c, "4", 188, oy + 4, "t'Arial'h16w08"));
  for (int e = 5; e <= 7; ++e) {
    const int x = 180 + 200 * (e - 4);
    EXPECT_TRUE(text_at(c, "10", x - 15, oy + 10, "t'Arial'h20w10")) << e;
    EXPECT_TRUE(text_at(c, std::to_string(e), x + 8, oy + 4, "t'Arial'h16w08")) << e;
  }
  // the vertical axis: 80 at the bottom, 100 .. 900, 1000 at the top
  EXPECT_TRUE(text_at(c, "  80", 130, oy - 10));
  for (int v = 100; v <= 900; v += 100) {
    // Altitudes count from 80 at the bottom: 100 lies 20 * 400 / 920, about 8.7 pixels, above the
    // origin. Labels start 10 pixels above their line.
    const int y = static_cast<int>(oy - (v - 80.0f) * (400.0f / 920.0f));
    EXPECT_TRUE(text_at(c, " " + std::to_string(v), 130, y - 10)) << v;
  }
  EXPECT_TRUE(text_at(c, "1000", 130, 140));
  // Besides the 27 decade lines there is one horizontal line for each label from 100 to 900; the
  // ends of the axis get none.
  EXPECT_EQ(grey.size(), 27u + 9u);
  // axis titles
  const auto vertical = std::find_if(c.begin(), c.end(), [](auto& d) { return d.text == "ALTITUDE (km)"; });
  ASSERT_NE(vertical, c.end());
  EXPECT_EQ(vertical->x1, 100);
  EXPECT_EQ(vertical->y1, oy);
  EXPECT_EQ(vertical->direction, 900);
  // The title begins a quarter of the frame width in from the left edge, at 330.
  EXPECT_TRUE(text_at(c, "Ne (1/cm^3)", 180 + (780 - 180) / 4, oy + 30, "t'Arial'h25w12"));
  // panel and stamp as on the linear frame; no colour bar in a profile
  EXPECT_TRUE(text_at(c, "Selected Paramters:", 180, oy + 80));
  EXPECT_TRUE(text_at(c, "QOR_2001_WINDOWS", 680, 138));
  EXPECT_EQ(of_kind(c, DrawKind::fill).size(), 1u);  // the underline
}

// Decades 0.1 and 1 are written out, and 10 appears without an exponent; the others are "10" plus
// a power. The range 50..950 therefore has four big labels but only the exponents 2 and 3.
TEST(Logcoord, PlainDecadeLabels) {
  struct Case {
    int W;
    float lo, hi;
    std::vector<std::string> big;     // labels in the big font, in order
    std::vector<std::string> powers;  // exponents
  };
  const Case cases[] = {
      {1, 50.0f, 950.0f, {" 1", "10", "10", "10"}, {"2", "3"}},
      {1, 120.0f, 950.0f, {"10", "10"}, {"2", "3"}},
      {3, 1.0f, 57.0f, {"0.1", " 1", "10", "10"}, {"2"}},
      {3, 0.0f, 0.5f, {"10", "10", "0.1", " 1"}, {"-3", "-2"}},
  };
  for (const Case& k : cases) {
    graph_settings(1, "ALTITUDE (km)", 100.0f, 1000.0f);
    SETTINGS.TOPIC_TYPE(3) = 1;
    const Snapped s = draw_log(120 + k.W, k.W == 1 ? NE : ALL_IONS, k.lo, k.hi);
    std::vector<std::string> big, powers;
    for (const DrawCall& d : texts(s.calls)) {
      // Height separates the labels: the small "2" and "5" under the grid lines use the exponents'
      // font but sit at the origin itself, so they are not collected.
      if (d.y1 == display().PLOTFRAME.ORIGIN_Y + 10 && d.font == "t'Arial'h20w10") big.push_back(d.text);
      if (d.y1 == display().PLOTFRAME.ORIGIN_Y + 4 && d.font == "t'Arial'h16w08") powers.push_back(d.text);
    }
    EXPECT_EQ(big, k.big) << k.lo << ".." << k.hi;
    EXPECT_EQ(powers, k.powers) << k.lo << ".." << k.hi;
  }
  // the one-decade frame has its nine grid lines
  graph_settings(1, "ALTITUDE (km)", 100.0f, 1000.0f);
  const Snapped s = draw_log(121, NE, 120.0f, 950.0f);
  EXPECT_EQ(std::count_if(s.calls.begin(), s.calls.end(),
                          [](auto& d) { return d.kind == DrawKind::line && d.color == RGB_GRID && d.x1 == d.x2; }),
            9);
}

TEST(Logcoord, AllIonsLegendAndWindow3AltitudeCut) {
  graph_settings(1, "ALTITUDE (km)", 100.0f, 3000.0f);
  const Snapped s = draw_log(123, ALL_IONS, 0.0f, 99.0f);
  EXPECT_FLOAT_EQ(display().PLOTFRAME.YSCALE(3), 400.0f / 1900.0f);
  const int oy = display().PLOTFRAME.ORIGIN_Y;
  for (int v = 200; v <= 1800; v += 200) {
    const int y = static_cast<int>(oy - (v - 100.0f) * (400.0f / 1900.0f));
    // The inserted blanks bring the number to the four characters of the drawn label, so 200 is
    // looked up with one leading blank.
    EXPECT_TRUE(text_at(s.calls, std::to_string(v).insert(0, 4 - std::to_string(v).size(), ' '), 130, y - 10)) << v;
  }
  EXPECT_TRUE(text_at(s.calls, "2000", 130, 140));
  EXPECT_TRUE(text_at(s.calls, "ION PERCENTAGE (%)", 180 + 150, oy + 30));
  const auto fills = of_kind(s.calls, DrawKind::fill);
  // One fill is the underline, at index 0, and six are legend swatches, which is why the loop
  // counts from 1. The seventh name in the title, Clust, gets no swatch.
  ASSERT_EQ(fills.size(), 7u);
  const char* ions[] = {"O+", "H+", "N+", "He+", "NO+", "O2+"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(fills[k].color, CURVECOLORS(k));
    EXPECT_EQ(fills[k].x1, 180 + 100 * (k - 1));
    EXPECT_EQ(fills[k].y1, oy + 70);
    EXPECT_TRUE(text_at(s.calls, ions[k - 1], 180 + 100 * (k - 1) + 35, oy + 60));
  }
  EXPECT_TRUE(text_at(s.calls, "All ions  ~  ALTITUDE (km)", 180, 20));
}

TEST(Logcoord, LatitudeSweepOnTheVerticalAxis) {
  graph_settings(1, "LATITUDE (Deg)", -90.0f, 90.0f);
  const Snapped s = draw_log(121, NE, 3.0e4f, 2.0e6f);
  const int oy = display().PLOTFRAME.ORIGIN_Y;
  EXPECT_TRUE(text_at(s.calls, " -90", 130, oy - 10));
  for (int v = -75; v <= 75; v += 15) {
    const std::string t = std::to_string(v);
    // The position is truncated before the label offset of 10 is taken off. Latitude 0 lies 90 *
    // 400 / 180 = 200 pixels above the origin.
    EXPECT_TRUE(text_at(s.calls, std::string(4 - t.size(), ' ') + t, 130,
                        static_cast<int>(oy - (v + 90.0f) * (400.0f / 180.0f)) - 10))
        << v;
  }
  const auto title = std::find_if(s.calls.begin(), s.calls.end(), [](auto& d) { return d.text == "GEOGRAPHIC LATITUDE (Deg)"; });
  ASSERT_NE(title, s.calls.end());
  EXPECT_EQ(title->direction, 900);
  // The prefix GEOGRAPHIC belongs to the drawn title only; the setting must keep its bare name
  // after the call.
  EXPECT_TRUE(SETTINGS.VAR1NAME == "LATITUDE (Deg)");
}

TEST(Logcoord, EmptyAndAllZeroRanges) {
  graph_settings(1, "ALTITUDE (km)", 100.0f, 1000.0f);
  // A lower limit above the upper one marks a range in which no value was found. Only the message
  // is drawn, and the limits come back unsnapped.
  Snapped s = draw_log(121, NE, 1.0e20f, 0.0f);
  ASSERT_EQ(texts(s.calls).size(), 1u);
  EXPECT_TRUE(text_at(s.calls, " NO VALUES IN THE SPECIFIED RANGE.", 100, 100));
  EXPECT_EQ(s.lo, 1.0e20f);
  // Zero limits cannot be put on a logarithmic axis, so this case also ends in a message, with no
  // frame and with both limits still 0.
  s = draw_log(121, NE, 0.0f, 0.0f);
  const DrawCall last = s.calls.back();
  EXPECT_EQ(last.text, "NO MODEL VALUES or ALL ZERO VALUES.");
  EXPECT_EQ(last.color, RGB_BLACK);
  EXPECT_EQ(last.y1, 50 + 50);
  EXPECT_TRUE(of_kind(s.calls, DrawKind::outline).empty());
  EXPECT_EQ(s.lo, 0.0f);
  EXPECT_EQ(s.hi, 0.0f);
  EXPECT_TRUE(SETTINGS.VAR1NAME == "ALTITUDE (km)");
}

// Cutting 1000..1500 at window 1's cap of 1000 would leave a span of 0 to divide by. The end stays
// 1500, so the scale is 400 / 500 and the origin 150 + 400 = 550.
TEST(Logcoord, ProfileStartingAtTheCapKeepsItsRange) {
  graph_settings(1, "ALTITUDE (km)", 1000.0f, 1500.0f);
  const Snapped s = draw_log(121, NE, 1.0e4f, 2.0e5f);
  EXPECT_FLOAT_EQ(display().PLOTFRAME.YSCALE(1), 400.0f / 500.0f);
  EXPECT_EQ(display().PLOTFRAME.ORIGIN_Y, 550);
  EXPECT_TRUE(text_at(s.calls, "1500", 130, 140));
}

// Gives each entry a different colour, so a skipped, repeated or reversed row in the bar shows up
// in the comparison.
int32_t test_palette(int I) { return 0x000101 * I; }

// The bar's filled rows, from the bottom (entry 1) up.
std::vector<DrawCall> bar_rows(const Calls& calls) {
  std::vector<DrawCall> bar;
  for (const DrawCall& d : of_kind(calls, DrawKind::fill))
    if (d.x1 == 800) bar.push_back(d);
  return bar;
}

// Checks that the default colour function reaches the bar unchanged, at both ends and at two
// entries between; the rows' geometry is tested separately below.
TEST(Logcoord, ColourBarIsTheContourPalette) {
  graph_settings(2, "LATITUDE (Deg)", -90.0f, 90.0f, "ALTITUDE (km)", 100.0f, 1000.0f);
  SETTINGS.TOPIC_TYPE(3) = 2;
  const std::vector<DrawCall> bar = bar_rows(draw_log(123, Text<45>("   O+"), 0.0f, 40.0f).calls);
  ASSERT_EQ(bar.size(), 256u);
  for (int I : {1, 62, 111, 256}) EXPECT_EQ(bar[static_cast<std::size_t>(I - 1)].color, palette_rgb(I)) << I;
}

TEST(Logcoord, ColourBarOutsideProfiles) {
  graph_settings(2, "LATITUDE (Deg)", -90.0f, 90.0f, "ALTITUDE (km)", 100.0f, 1000.0f);
  SETTINGS.TOPIC_TYPE(3) = 2;
  const Snapped s = draw_log(123, Text<45>("   O+"), 0.0f, 40.0f, test_palette);
  const int oy = display().PLOTFRAME.ORIGIN_Y;
  const auto outlines = of_kind(s.calls, DrawKind::outline);
  // Three outlines belong to the frame and the fourth surrounds the bar.
  ASSERT_EQ(outlines.size(), 4u);
  EXPECT_EQ(outlines[3].x1, 800);
  EXPECT_EQ(outlines[3].y1, oy);
  EXPECT_EQ(outlines[3].x2, 820);
  EXPECT_EQ(outlines[3].y2, 150);
  const std::vector<DrawCall> bar = bar_rows(s.calls);
  ASSERT_EQ(bar.size(), 256u);
  for (int I = 1; I <= 256; ++I) {
    const DrawCall& f = bar[static_cast<std::size_t>(I - 1)];
    EXPECT_EQ(f.color, test_palette(I));
    // Each entry fills a row one pixel high, going up the screen: entry 1 runs from oy to oy - 1
    // and entry 256 ends at oy - 256.
    EXPECT_EQ(f.y1, oy - (I - 1));
    EXPECT_EQ(f.y2, oy - I);
    EXPECT_EQ(f.x2, 820);
  }
  // the panel after the bar is black again
  const auto heading = std::find_if(s.calls.begin(), s.calls.end(), [](auto& d) { return d.text == "Selected Paramters:"; });
  ASSERT_NE(heading, s.calls.end());
  EXPECT_EQ(heading->color, RGB_BLACK);
  EXPECT_TRUE(SETTINGS.VAR2NAME == "ALTITUDE (km)");
  EXPECT_EQ(SETTINGS.V2_END, 1000.0f);
}

}  // namespace
}  // namespace qor
