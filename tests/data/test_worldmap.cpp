// The world-map tools READBMP and MAG_WORLDMAP on small fixtures, and the
// delivered rasters WORLDMAP.BIN and WORLDMAP_MAG.BIN.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/geometry/geomag.h"
#include "model/model_state.h"
#include "model/set_const.h"
#include "tests/data/data_dir.h"
#include "tools/mag_worldmap/mag_worldmap.h"
#include "tools/readbmp/readbmp.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kCells = static_cast<std::size_t>(MAP_COLS) * MAP_ROWS;

std::vector<uint8_t> slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
void spill(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs each test in a fresh temporary directory, with the model's
// constants for the coordinate conversions.
class InTempDir : public TempDirTest {
 protected:
  InTempDir() : TempDirTest("qor_data_") {}
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    TempDirTest::SetUp();
  }
  ModelState st;
};

// Cell (column c, row r), both from 1, of a raster.
uint8_t cell(const std::vector<uint8_t>& m, int c, int r) {
  return m[static_cast<std::size_t>(r - 1) * MAP_COLS + (c - 1)];
}
// The raster cell holding a geographic (or geomagnetic) position.
uint8_t at(const std::vector<uint8_t>& m, double lat, double lon) {
  if (lon >= 180.0) lon -= 360.0;
  const int c = std::min(MAP_COLS, static_cast<int>((lon + 180.0) / 0.15) + 1);
  const int r = std::min(MAP_ROWS, static_cast<int>((90.0 - lat) / 0.1125) + 1);
  return cell(m, c, r);
}

using ReadBmp = InTempDir;

// A bitmap whose first pixel pair (the bottom row's left end) is 11 and 8,
// whose second pair is 3 and 15, and whose last pair (the top row's right
// end) is 8 and 11; everything else palette index 8.
TEST_F(ReadBmp, RecodesAndTurnsTheRowsOver) {
  std::vector<uint8_t> bmp(118, 0);
  bmp[0] = 'B', bmp[1] = 'M';
  std::vector<uint8_t> pixels(kCells / 2, 0x88);
  pixels[0] = 0xB8;
  pixels[1] = 0x3F;
  pixels.back() = 0x8B;
  bmp.insert(bmp.end(), pixels.begin(), pixels.end());
  spill("WORLDMAP24.BMP", bmp);

  const ReadBmpResult r = READBMP();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pixels, static_cast<long>(kCells));
  const std::vector<uint8_t> out = slurp("WORLDMAP_2.BIN");
  ASSERT_EQ(out.size(), kCells);
  EXPECT_EQ(cell(out, 1, 1600), 1);  // 11 -> 1
  EXPECT_EQ(cell(out, 2, 1600), 0);  // 8 -> 0
  EXPECT_EQ(cell(out, 3, 1600), 3);  // other indices kept
  EXPECT_EQ(cell(out, 4, 1600), 15);
  EXPECT_EQ(cell(out, 2399, 1), 0);
  EXPECT_EQ(cell(out, 2400, 1), 1);
  long ones = 0;
  for (uint8_t v : out) ones += v == 1;
  EXPECT_EQ(ones, 2);
}

// A bitmap that ends after one row: that row (the bottom one) is read, the
// rest of the raster stays 0. No bitmap: nothing is written.
TEST_F(ReadBmp, ShortAndMissingBitmaps) {
  std::vector<uint8_t> bmp(118, 0);
  bmp.insert(bmp.end(), MAP_COLS / 2, 0xBB);
  spill("WORLDMAP24.BMP", bmp);
  const ReadBmpResult r = READBMP();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.pixels, MAP_COLS);
  const std::vector<uint8_t> out = slurp("WORLDMAP_2.BIN");
  ASSERT_EQ(out.size(), kCells);
  EXPECT_EQ(cell(out, 1, 1600), 1);
  EXPECT_EQ(cell(out, 2400, 1600), 1);
  EXPECT_EQ(cell(out, 2400, 1599), 0);

  fs::remove("WORLDMAP24.BMP");
  fs::remove("WORLDMAP_2.BIN");
  EXPECT_FALSE(READBMP().ok);
  EXPECT_FALSE(fs::exists("WORLDMAP_2.BIN"));
}

using MagWorldmap = InTempDir;

// The geomagnetic raster of a geographic raster of 10-by-10-degree squares
// (value = 1 + square number mod 7) agrees, away from the squares' edges,
// with a direct look-up: for the north-west corner of each checked cell in
// the file layout, GGM gives the geographic position whose square is read.
TEST_F(MagWorldmap, AgreesWithTheDipoleConversion) {
  std::vector<uint8_t> geo(kCells);
  auto square = [](double lat, double lon) {
    return static_cast<uint8_t>(1 + (static_cast<int>(std::floor((lat + 90.0) / 10.0)) * 36 +
                                     static_cast<int>(std::floor((lon + 180.0) / 10.0))) % 7);
  };
  for (int r = 1; r <= MAP_ROWS; ++r)
    for (int c = 1; c <= MAP_COLS; ++c)
      geo[static_cast<std::size_t>(r - 1) * MAP_COLS + c - 1] =
          square(90.0 - (r - 0.5) * 0.1125, -180.0 + (c - 0.5) * 0.15);
  std::vector<uint8_t> mag(kCells);
  geomagnetic_raster(geo, mag);

  int checked = 0, agree = 0;
  for (int r = 3; r <= MAP_ROWS; r += 97)
    for (int c = 5; c <= MAP_COLS; c += 101) {
      float mlat = static_cast<float>(90.0 - (r - 1) * 0.1125), mlon = static_cast<float>((c - 1) * 0.15 - 180.0);
      if (mlon < 0.0f) mlon += 360.0f;
      float glat = 0.0f, glon = 0.0f;
      GGM(st.fixed.MODEL_CONSTANTS, 1, glat, glon, mlat, mlon);
      const double lon = glon >= 180.0f ? glon - 360.0 : glon;
      // skip points within 0.3 deg of a square's edge (cell rounding)
      const double dl = std::fabs(std::remainder(glat, 10.0)), dn = std::fabs(std::remainder(lon, 10.0));
      if (dl < 0.3 || dn < 0.3 || std::fabs(glat) > 89.0) continue;
      ++checked;
      agree += cell(mag, c, r) == square(glat, lon);
    }
  EXPECT_GT(checked, 200);
  EXPECT_EQ(agree, checked);
}

TEST_F(MagWorldmap, WritesTheFileAndRefusesAMissingOrShortMap) {
  EXPECT_FALSE(MAG_WORLDMAP().ok);
  EXPECT_FALSE(fs::exists("WORLDMAP_MAG.BIN"));
  spill("WORLDMAP.BIN", std::vector<uint8_t>(kCells - 1, 1));
  EXPECT_FALSE(MAG_WORLDMAP().ok);
  EXPECT_FALSE(fs::exists("WORLDMAP_MAG.BIN"));
  spill("WORLDMAP.BIN", std::vector<uint8_t>(kCells, 1));
  const MagWorldmapResult r = MAG_WORLDMAP();
  ASSERT_TRUE(r.ok) << r.message;
  const std::vector<uint8_t> out = slurp("WORLDMAP_MAG.BIN");
  ASSERT_EQ(out.size(), kCells);
  EXPECT_EQ(std::count(out.begin(), out.end(), uint8_t{1}), static_cast<long>(kCells));
}

// The delivered rasters, unpacked from data/*.gz into a temporary directory.
using DeliveredRasters = InTempDir;

TEST_F(DeliveredRasters, ContinentsInTheirPlaces) {
  for (const char* name : {"WORLDMAP.BIN", "WORLDMAP_MAG.BIN"}) {
    const std::string cmd = std::string("gzip -dc '") + QOR_DATA_DIR + "/" + name + ".gz' > " + name;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  const std::vector<uint8_t> geo = slurp("WORLDMAP.BIN"), mag = slurp("WORLDMAP_MAG.BIN");
  ASSERT_EQ(geo.size(), kCells);
  ASSERT_EQ(mag.size(), kCells);
  for (const auto* m : {&geo, &mag}) {
    long land = 0;
    for (uint8_t v : *m) {
      ASSERT_LE(v, 1);
      land += v;
    }
    EXPECT_GT(land, 0.25 * kCells);
    EXPECT_LT(land, 0.40 * kCells);
  }
  const struct {
    const char* place;
    double lat, lon;
    int land;
  } places[] = {
      {"Congo basin", 0.0, 20.0, 1},    {"Sahara", 23.0, 10.0, 1},        {"Mongolia", 46.0, 103.0, 1},
      {"Kansas", 38.5, -98.0, 1},       {"Amazonas", -5.0, -62.0, 1},     {"central Australia", -25.0, 134.0, 1},
      {"Antarctica", -80.0, 30.0, 1},   {"Greenland", 72.0, -40.0, 1},    {"Chukotka", 66.0, 178.0, 1},
      {"mid Pacific", 0.0, -150.0, 0},  {"North Atlantic", 35.0, -40.0, 0}, {"Indian Ocean", -20.0, 80.0, 0},
      {"Caspian Sea", 42.0, 51.0, 0},   {"Arctic Ocean", 85.0, 0.0, 0},     {"Drake Passage", -58.0, -65.0, 0},
  };
  for (const auto& p : places) {
    EXPECT_EQ(at(geo, p.lat, p.lon), p.land) << p.place;
    float glat = static_cast<float>(p.lat), glon = static_cast<float>(p.lon < 0 ? p.lon + 360.0 : p.lon);
    float mlat = 0.0f, mlon = 0.0f;
    GGM(st.fixed.MODEL_CONSTANTS, 0, glat, glon, mlat, mlon);
    EXPECT_EQ(at(mag, mlat, mlon), p.land) << p.place << " in geomagnetic coordinates";
  }
}

}  // namespace
}  // namespace qor
