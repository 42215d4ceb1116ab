// A longitude-latitude contour end to end: the real frame over the world
// map cut from the delivered raster (geographic or geomagnetic), the level
// lines on top, the colour bar and the captions, checked on the saved
// picture against the raster cell by cell and at the bar's fixed colours.
#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display/palette.h"
#include "display/plotframe.h"
#include "tests/e2e/graphs_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
using namespace id101;
using test::has_text;
using test::run_graphs;

constexpr int RASTER_COLUMNS = 2400, RASTER_ROWS = 1600;
constexpr int LAND = 1;  // raster cells drawn light grey

// 0x00BBGGRR of a picture pixel.
int32_t rgb_at(const QImage& picture, int x, int y) {
  const QRgb c = picture.pixel(x, y);
  return qBlue(c) << 16 | qGreen(c) << 8 | qRed(c);
}

// Raster cell shown by frame pixel k (1..600 across, 1..400 down) for
// longitudes -180 to 180 and latitudes -90 to 90: both directions shrink
// by 4, cell 4k + 3 of the raster, the last pixel its last cell.
int raster_cell(int k, int last_pixel, int cells) { return k == last_pixel ? cells : 4 * k + 3; }

TEST(MapContour, TecOverTheWorldMapInGeographicAndGeomagneticCoordinates) {
  struct Case {
    const char* what;
    bool geomagnetic;
    const char* raster;
    const char* latitude_axis;
    const char* longitude_axis;
  };
  const Case cases[] = {
      {"geographic", false, "WORLDMAP.BIN", "GEOGRAPHIC LATITUDE (Deg)", "GEOGRAPHIC LONGITUDE (Deg)"},
      {"geomagnetic", true, "WORLDMAP_MAG.BIN", "MAGNETIC LATITUDE (Deg)", "MAGNETIC LONGITUDE (Deg)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WorkDir work;
    DialogScript dialog = DialogScript().choose_text(TOPIC_LIST1, "TEC (Total electron content)").click(CONTOUR);
    if (c.geomagnetic) dialog.click(GEOGRAPHIC);
    dialog.choose_text(VAR1, "LONGITUDE (Deg:-180~180)").choose_text(VAR2, "LATITUDE (Deg)");
    const std::string name = std::string("contour_tec_map_") + c.what;
    const test::Graphs g = run_graphs(dialog, name, work);
    ASSERT_TRUE(g.open.at(121));
    const test::Calls& calls = g.calls.at(121);

    std::ifstream in(c.raster, std::ios::binary);
    const std::vector<unsigned char> raster{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(raster.size(), static_cast<std::size_t>(RASTER_COLUMNS * RASTER_ROWS));
    const QImage picture((name + "_121.png").c_str());
    ASSERT_FALSE(picture.isNull());

    // Inside the border every pixel is the raster's map colour, or a line
    // drawn over it (never white on land, never the map grey on sea).
    int land = 0, land_grey = 0, land_lines = 0, wrong = 0;
    for (int r = 1; r < 400; ++r)
      for (int k = 1; k < 600; ++k) {
        const int cell = (raster_cell(r, 400, RASTER_ROWS) - 1) * RASTER_COLUMNS + raster_cell(k, 600, RASTER_COLUMNS) - 1;
        const bool is_land = raster[static_cast<std::size_t>(cell)] == LAND;
        const int32_t px = rgb_at(picture, 180 + k, 150 + r);
        land += is_land;
        land_grey += is_land && px == RGB_MAP;
        land_lines += is_land && px != RGB_MAP && px != RGB_GRID;
        wrong += is_land ? px == RGB_WHITE : px == RGB_MAP;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(land, 30000);  // about a quarter of the frame
    EXPECT_GT(land_grey, land * 9 / 10);
    EXPECT_GT(land_lines, 200);  // level lines cross the land

    // The bar: black at the bottom, the pure colours at indices 62, 111,
    // 159, 208 and red at the top, 256 pixel rows up from the origin.
    struct BarRow {
      int index;
      int32_t rgb;
    };
    for (const BarRow b : {BarRow{1, 0x000000}, BarRow{62, 0xFF0000}, BarRow{111, 0xFFFF00}, BarRow{159, 0x00FF00},
                           BarRow{208, 0x00FFFF}, BarRow{256, 0x0000FF}}) {
      EXPECT_EQ(rgb_at(picture, 815, 551 - b.index), b.rgb) << b.index;
      EXPECT_EQ(palette_rgb(b.index), b.rgb) << b.index;
    }
    EXPECT_EQ(rgb_at(picture, 180, 350), RGB_BLACK);  // the frame's border over the map's edge
    EXPECT_EQ(rgb_at(picture, 780, 350), RGB_BLACK);

    // Captions: the title line, the axes, the bar's name and unit.
    EXPECT_TRUE(has_text(calls, "TEC (10^16/m^2)  ~  LONGITUDE (Deg) and LATITUDE (Deg)"));
    EXPECT_TRUE(has_text(calls, c.latitude_axis));
    EXPECT_TRUE(has_text(calls, c.longitude_axis));
    EXPECT_TRUE(has_text(calls, "TEC"));
    EXPECT_TRUE(has_text(calls, "(10^16/m^2)"));
  }
}

}  // namespace
}  // namespace qor
