// The foF2 and hmF2 pipeline steps with their coefficient files and caches.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/peaks/fof2_maps.h"
#include "model/markers.h"
#include "model/model_state.h"
#include "model/set_const.h"
#include "model/stop.h"
#include "scratch_dir.h"
#include "tests/common/model_test.h"

namespace qor {
namespace {

using testing_support::ScratchDir;

// Raw arrays of one month whose series are constants: the F2 map's
// constant term is f2[level] and the M(3000)F2 map's is m3[level], so
// FOUT = f2 mixed by IG and XMOUT = m3 mixed by R at every point.
struct MonthFile {
  float f2[2], m3[2];
  std::vector<float> f2_raw() const {
    std::vector<float> a(F2_RAW, 0.0f);
    a[0] = f2[0];
    a[F2_MIXED] = f2[1];
    return a;
  }
  std::vector<float> m3_raw() const {
    std::vector<float> a(FM3_RAW, 0.0f);
    a[0] = m3[0];
    a[FM3_MIXED] = m3[1];
    return a;
  }
};

std::string le_bytes(const std::vector<float>& v) {
  std::string s;
  for (float f : v) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int b = 0; b < 4; ++b) s.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
  }
  return s;
}

// One E15.8 field: " 0.12345678E+01".
std::string e15_8(float v) {
  if (v == 0.0f) return " 0.00000000E+00";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7E", static_cast<double>(v));  // -1.2345678E+00
  std::string s(buf);
  const bool neg = s[0] == '-';
  if (neg) s.erase(0, 1);
  const std::string digits = s.substr(0, 1) + s.substr(2, 7);
  const int e = std::stoi(s.substr(10)) + 1;
  char out[32];
  std::snprintf(out, sizeof out, "%s0.%sE%c%02d", neg ? "-" : "", digits.c_str(), e < 0 ? '-' : '+', std::abs(e));
  std::string r(out);
  return std::string(15 - r.size(), ' ') + r;
}

std::string asc_lines(const std::vector<float>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) {
    s += e15_8(v[i]);
    if (i % 4 == 3 || i + 1 == v.size()) s += "\n";
  }
  return s;
}

void write_asc(const std::string& family, int month, const MonthFile& m) {
  std::string text = asc_lines(m.f2_raw());
  if (family == "CCIR") text += asc_lines(m.m3_raw());
  ScratchDir::write(coefficient_file_name(family, month, ".ASC"), text);
}

void write_bin(const std::string& family, int month, const MonthFile& m) {
  std::vector<float> all = m.f2_raw();
  if (family == "CCIR") {
    const std::vector<float> m3 = m.m3_raw();
    all.insert(all.end(), m3.begin(), m3.end());
  }
  ScratchDir::write(coefficient_file_name(family, month, ".BIN"), le_bytes(all));
}

class Fof2Maps : public test::ModelTest {
 protected:
  void SetUp() override {
    SET_CONST(st.fixed, st.point);
    stops.clear();
    st.run.MODEL_OPTIONS.FOF2_USER = NOT_GIVEN;
    st.run.MODEL_OPTIONS.HMF2_USER = NOT_GIVEN;
    st.point.GEOMAG_COORDS.MODIP = 50.0f;
    st.point.GEOMAG_COORDS.GLATI = 40.0f;
    st.point.GEOMAG_COORDS.GLONG = 280.0f;
    st.point.GEOMAG_COORDS.DIP_LAT = 30.0f;
    st.point.TIME_SEASON.UT = 12.0f;
    set_indices(0.0f, 0.0f);
  }
  void set_date(int month, int day, float ttt) {
    st.point.TIME_SEASON.MONTH = month;
    st.point.TIME_SEASON.IDAY_MON = day;
    st.point.TIME_SEASON.ttt = ttt;
  }
  void set_indices(float ig, float rz) {
    st.point.SOLAR_INDEX.ARIG = {{ig, ig, ig}};
    st.point.SOLAR_INDEX.RZAR = {{rz, rz, rz}};
    st.point.SOLAR_INDEX.RSSN = rz;
  }
  float fof2(int choice) {
    Array1<int32_t, 12> opt{};
    opt(1) = choice;
    float f = -1.0f;
    GET_FOF2(ctx, opt, f);
    return f;
  }

  // Runs f; true when the model stopped, its message kept in `stops`.
  template <typename F>
  bool stopped(F f) {
    try {
      f();
    } catch (const ProgramStop& s) {
      stops.push_back(s.request.message);
      return true;
    }
    return false;
  }

  ScratchDir dir;
  std::vector<int> stops;
};

constexpr int kCCIR = 2, kURSI = 1;

TEST_F(Fof2Maps, AscFilesMixedByIndexAndDay) {
  write_asc("CCIR", 3, {{5.0f, 10.0f}, {3.0f, 3.2f}});
  write_asc("CCIR", 4, {{7.0f, 12.0f}, {2.8f, 3.0f}});
  write_asc("CCIR", 2, {{4.0f, 6.0f}, {3.1f, 3.3f}});
  // 15 March, ttt 0: the month's own value; IG 0, 100 and 150 (weights -0.5, 1.5).
  const struct { float ig, expected; } mixes[] = {{0.0f, 5.0f}, {100.0f, 10.0f}, {150.0f, 12.5f}};
  for (const auto& m : mixes) {
    set_date(3, 15, 0.0f);
    set_indices(m.ig, 0.0f);
    EXPECT_FLOAT_EQ(fof2(kCCIR), m.expected) << m.ig;
  }
  // From the middle on: toward April.
  set_indices(100.0f, 0.0f);
  set_date(3, 20, 0.25f);
  EXPECT_FLOAT_EQ(fof2(kCCIR), 10.0f + (12.0f - 10.0f) * 0.25f);
  // Before the middle: ttt is the weight of March against February.
  set_date(3, 14, 0.9f);
  EXPECT_FLOAT_EQ(fof2(kCCIR), (10.0f - 6.0f) * 0.9f + 6.0f);
  // February's middle is the 14th: from then on the neighbour is March.
  write_asc("CCIR", 1, {{1.0f, 2.0f}, {3.0f, 3.0f}});
  set_date(2, 14, 0.5f);
  EXPECT_FLOAT_EQ(fof2(kCCIR), 6.0f + (10.0f - 6.0f) * 0.5f);
  set_date(2, 13, 0.5f);  // before it: January
  EXPECT_FLOAT_EQ(fof2(kCCIR), (6.0f - 2.0f) * 0.5f + 2.0f);
  // Separate indices of the month and of its neighbour.
  st.point.SOLAR_INDEX.ARIG = {{0.0f, 100.0f, 50.0f}};
  set_date(3, 20, 0.5f);
  EXPECT_FLOAT_EQ(fof2(kCCIR), 5.0f + (12.0f - 5.0f) * 0.5f);
  EXPECT_TRUE(stops.empty());
}

TEST_F(Fof2Maps, UserValuesAndTheMarker) {
  st.run.MODEL_OPTIONS.FOF2_USER = 0.0f;
  EXPECT_EQ(fof2(kCCIR), 0.0f);  // only 9999.0 selects the maps
  st.run.MODEL_OPTIONS.HMF2_USER = 350.0f;
  float h = -1.0f;
  GET_HMF2(ctx, 3.0f, 9.0f, h);
  EXPECT_EQ(h, 350.0f);
  EXPECT_TRUE(stops.empty());  // no file was needed
  // 9999.0 or more selects the maps: here no file exists.
  st.run.MODEL_OPTIONS.HMF2_USER = 10000.0f;
  set_date(3, 15, 0.0f);
  EXPECT_TRUE(stopped([&] { GET_HMF2(ctx, 3.0f, 9.0f, h); }));
  EXPECT_EQ(stops, std::vector<int>{152});
}

TEST_F(Fof2Maps, BinPreferredOverAsc) {
  write_bin("URSI", 5, {{6.0f, 6.0f}, {0, 0}});
  write_asc("URSI", 5, {{9.0f, 9.0f}, {0, 0}});
  write_asc("URSI", 6, {{9.0f, 9.0f}, {0, 0}});
  set_date(5, 15, 0.0f);
  EXPECT_FLOAT_EQ(fof2(kURSI), 6.0f);
}

// A URSI ".BIN" that opens but cannot be read (too short, or a value that
// is not a number) gives way to the ".ASC" file of the month.
TEST_F(Fof2Maps, DamagedUrsiBinFallsBackToAsc) {
  const std::vector<float> raw = MonthFile{{1.0f, 1.0f}, {0, 0}}.f2_raw();
  std::vector<float> not_a_number = raw, infinite = raw;
  not_a_number[500] = std::nanf("");
  infinite[F2_RAW - 1] = -INFINITY;
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"one byte short of 1976 values", le_bytes(raw).substr(0, 7903)},
      {"a NaN", le_bytes(not_a_number)},
      {"an infinity", le_bytes(infinite)},
  };
  for (const auto& c : cases) {
    SetUp();
    ScratchDir::write("URSI15.BIN", c.bytes);
    write_asc("URSI", 5, {{8.0f, 8.0f}, {0, 0}});
    write_asc("URSI", 6, {{8.0f, 8.0f}, {0, 0}});
    set_date(5, 15, 0.0f);
    EXPECT_FLOAT_EQ(fof2(kURSI), 8.0f) << c.what;
    EXPECT_TRUE(stops.empty()) << c.what;
  }
}

// Finite values, however large, are the file's values.
TEST_F(Fof2Maps, LargeFiniteValuesAreTakenAsTheyStand) {
  write_bin("URSI", 5, {{3.0e38f, 3.0e38f}, {0, 0}});
  write_bin("URSI", 6, {{3.0e38f, 3.0e38f}, {0, 0}});
  set_date(5, 15, 0.0f);
  EXPECT_FLOAT_EQ(fof2(kURSI), 3.0e38f);
  EXPECT_TRUE(stops.empty());
}

TEST_F(Fof2Maps, CoefficientFileFailuresStopWithTheFamilyMessage) {
  const MonthFile good{{5.0f, 5.0f}, {3.0f, 3.0f}};
  struct Case {
    const char* what;
    int choice, message;
    void (*make)(const MonthFile&);
  };
  const Case cases[] = {
      {"short CCIR .BIN", kCCIR, 152,
       [](const MonthFile& m) {
         std::vector<float> all = m.f2_raw();
         all.resize(F2_RAW + FM3_RAW - 1);
         ScratchDir::write("CCIR13.BIN", le_bytes(all));
         write_asc("CCIR", 3, m);  // not used: a CCIR .BIN that opens must be complete
       }},
      {"damaged CCIR .ASC line", kCCIR, 152,
       [](const MonthFile& m) {
         std::string text = asc_lines(m.f2_raw()) + asc_lines(m.m3_raw());
         text.replace(text.find('\n', 15 * 4 * 100) + 3, 4, "x.#7");
         ScratchDir::write("CCIR13.ASC", text);
       }},
      {"CCIR .ASC without the M(3000)F2 lines", kCCIR, 152,
       [](const MonthFile& m) { ScratchDir::write("CCIR13.ASC", asc_lines(m.f2_raw())); }},
      {"missing URSI files", kURSI, 151, [](const MonthFile&) {}},
      {"truncated URSI .ASC", kURSI, 151,
       [](const MonthFile& m) {
         std::string text = asc_lines(m.f2_raw());
         ScratchDir::write("URSI13.ASC", text.substr(0, text.size() / 2));
       }},
      // Cut inside the last line: the cut field must not read as a number.
      {"URSI .ASC cut inside its last line", kURSI, 151,
       [](const MonthFile& m) {
         const std::string text = asc_lines(m.f2_raw());
         ScratchDir::write("URSI13.ASC", text.substr(0, text.size() - 1 - 6));
       }},
      {"CCIR .ASC cut inside its last line of two fields", kCCIR, 152,
       [](const MonthFile& m) {
         const std::string text = asc_lines(m.f2_raw()) + asc_lines(m.m3_raw());
         ScratchDir::write("CCIR13.ASC", text.substr(0, text.size() - 1 - 5));
       }},
      {"URSI .ASC line of three fields", kURSI, 151,
       [](const MonthFile& m) {
         std::string text = asc_lines(m.f2_raw());
         text.erase(text.find('\n', 61 * 10) - 15, 15);
         ScratchDir::write("URSI13.ASC", text);
       }},
      // Values that are not numbers: a damaged file, not a map.
      {"NaN in the M(3000)F2 part of a CCIR .BIN", kCCIR, 152,
       [](const MonthFile& m) {
         std::vector<float> all = m.f2_raw(), m3 = m.m3_raw();
         m3[100] = std::nanf("");
         all.insert(all.end(), m3.begin(), m3.end());
         ScratchDir::write("CCIR13.BIN", le_bytes(all));
         write_asc("CCIR", 3, m);  // not used: a CCIR .BIN that opens must be good
       }},
      {"an infinity in a URSI .BIN without its .ASC", kURSI, 151,
       [](const MonthFile& m) {
         std::vector<float> f2 = m.f2_raw();
         f2[0] = INFINITY;
         ScratchDir::write("URSI13.BIN", le_bytes(f2));
       }},
      {"NaN in a CCIR .ASC", kCCIR, 152,
       [](const MonthFile& m) {
         std::string text = asc_lines(m.f2_raw()) + asc_lines(m.m3_raw());
         text.replace(text.find('\n', 16 * 200) + 1, 15, "            NaN");
         ScratchDir::write("CCIR13.ASC", text);
       }},
      {"an infinity in a URSI .ASC", kURSI, 151,
       [](const MonthFile& m) {
         std::string text = asc_lines(m.f2_raw());
         text.replace(0, 15, "       Infinity");
         ScratchDir::write("URSI13.ASC", text);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const char* f : {"CCIR13.BIN", "CCIR13.ASC", "URSI13.BIN", "URSI13.ASC"}) ScratchDir::remove(f);
    c.make(good);
    write_asc("CCIR", 4, good);
    write_asc("URSI", 4, good);
    set_date(3, 20, 0.0f);
    EXPECT_TRUE(stopped([&] { fof2(c.choice); })) << c.what;
    EXPECT_EQ(stops, std::vector<int>{c.message}) << c.what;
  }
}

TEST_F(Fof2Maps, BlankFieldsOfAFullLineReadAsZero) {
  // The second field of the first line blank (a 0), in a line of full
  // width: the file is not damaged.
  const MonthFile m{{5.0f, 10.0f}, {3.0f, 3.0f}};
  for (int month : {3, 4}) {
    std::string text = asc_lines(m.f2_raw()) + asc_lines(m.m3_raw());
    text.replace(15, 15, std::string(15, ' '));
    ScratchDir::write(coefficient_file_name("CCIR", month, ".ASC"), text);
  }
  set_date(3, 20, 0.0f);
  EXPECT_NO_THROW(fof2(kCCIR));
  EXPECT_TRUE(stops.empty());
}

TEST_F(Fof2Maps, CachesAvoidFilesAndRemixOnIndexChange) {
  write_asc("URSI", 7, {{5.0f, 10.0f}, {0, 0}});
  write_asc("URSI", 8, {{7.0f, 12.0f}, {0, 0}});
  write_asc("CCIR", 7, {{1.0f, 2.0f}, {3.0f, 3.0f}});
  write_asc("CCIR", 8, {{1.0f, 2.0f}, {3.0f, 3.0f}});
  set_date(7, 20, 0.0f);
  set_indices(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(fof2(kURSI), 5.0f);
  // Once loaded, the same months need no file; a new index remixes.
  ScratchDir::remove("URSI17.ASC");
  ScratchDir::remove("URSI18.ASC");
  set_indices(100.0f, 0.0f);
  EXPECT_FLOAT_EQ(fof2(kURSI), 10.0f);
  // Any foF2 choice other than 2 is the URSI family: no new read either.
  EXPECT_FLOAT_EQ(fof2(3), 10.0f);
  // A change of choice reads the other family.
  EXPECT_FLOAT_EQ(fof2(kCCIR), 2.0f);
  // Back to URSI: the files are gone now, so the program stops.
  EXPECT_TRUE(stopped([&] { fof2(kURSI); }));
  EXPECT_EQ(stops, std::vector<int>{151});
}

TEST_F(Fof2Maps, Hmf2FromTheMixedM3000Maps) {
  write_asc("CCIR", 9, {{5.0f, 10.0f}, {3.0f, 3.4f}});
  write_asc("CCIR", 10, {{5.0f, 10.0f}, {2.6f, 3.0f}});
  set_date(9, 25, 0.5f);
  set_indices(50.0f, 50.0f);
  float h = -1.0f;
  GET_HMF2(ctx, 3.0f, 9.0f, h);
  const float m_sep = 3.0f + 0.4f * 0.5f, m_oct = 2.6f + 0.4f * 0.5f;
  const float m = m_sep + (m_oct - m_sep) * 0.5f;
  EXPECT_FLOAT_EQ(h, HMF2ED(30.0f, 50.0f, 9.0f / 3.0f, m));
  // GET_FOF2 keeps its own cache: it reads the same files for itself.
  ScratchDir::remove("CCIR19.ASC");
  GET_HMF2(ctx, 3.0f, 9.0f, h);  // still cached
  EXPECT_TRUE(stops.empty());
  EXPECT_TRUE(stopped([&] { fof2(kCCIR); }));
  EXPECT_EQ(stops, std::vector<int>{152});
}

// Coefficient files whose every value differs, so that each input of the
// series (point, hour, indices, month, family) moves foF2 and hmF2.
void write_varied_asc(const std::string& family, int month) {
  std::vector<float> f2(F2_RAW), m3(FM3_RAW);
  for (int i = 0; i < F2_RAW; ++i) f2[i] = 0.02f * std::sin(0.7f * static_cast<float>(i + 13 * month)) + (i == 0 ? 6.0f : 0.0f);
  f2[F2_MIXED] = 9.0f + 0.1f * static_cast<float>(month) + (family == "CCIR" ? 0.5f : 0.0f);
  for (int i = 0; i < FM3_RAW; ++i) m3[i] = 0.01f * std::cos(0.9f * static_cast<float>(i + 7 * month)) + (i == 0 ? 3.0f : 0.0f);
  m3[FM3_MIXED] = 3.2f + 0.01f * static_cast<float>(month);
  std::string text = asc_lines(f2);
  if (family == "CCIR") text += asc_lines(m3);
  ScratchDir::write(coefficient_file_name(family, month, ".ASC"), text);
}

// The kept map sets, diurnal sums and geographic functions never hand one
// point's values to the next: after a point, a change of any one input
// gives, bit for bit, what a state with empty caches gives, and an hmF2
// other than the first point's.
TEST_F(Fof2Maps, AChangeOfEachInputGivesTheValuesOfEmptyCaches) {
  for (int month : {5, 6, 7})
    for (const char* family : {"URSI", "CCIR"}) write_varied_asc(family, month);
  struct Case {
    const char* what;
    void (*change)(PointBlocks&, int& choice);
  };
  const Case cases[] = {
      {"modified dip", [](PointBlocks& p, int&) { p.GEOMAG_COORDS.MODIP += 1.0f; }},
      {"latitude", [](PointBlocks& p, int&) { p.GEOMAG_COORDS.GLATI += 7.0f; }},
      {"longitude", [](PointBlocks& p, int&) { p.GEOMAG_COORDS.GLONG += 5.0f; }},
      {"UT", [](PointBlocks& p, int&) { p.TIME_SEASON.UT = 3.5f; }},
      {"IG of the month", [](PointBlocks& p, int&) { p.SOLAR_INDEX.ARIG(1) = 80.0f; }},
      {"IG of the neighbour", [](PointBlocks& p, int&) { p.SOLAR_INDEX.ARIG(2) = 80.0f; }},
      {"R of the month", [](PointBlocks& p, int&) { p.SOLAR_INDEX.RZAR(1) = 90.0f; }},
      {"R of the neighbour", [](PointBlocks& p, int&) { p.SOLAR_INDEX.RZAR(2) = 90.0f; }},
      {"day, the other neighbour", [](PointBlocks& p, int&) { p.TIME_SEASON.IDAY_MON = 3; }},
      {"month", [](PointBlocks& p, int&) { p.TIME_SEASON.MONTH = 5; }},
      {"map family", [](PointBlocks&, int& choice) { choice = kURSI; }},
      {"latitude not a number", [](PointBlocks& p, int&) { p.GEOMAG_COORDS.GLATI = std::nanf(""); }},
  };
  auto values = [](ModelContext c, int choice) {
    Array1<int32_t, 12> opt{};
    opt(1) = choice;
    float f = 0.0f, h = 0.0f;
    GET_FOF2(c, opt, f);
    GET_HMF2(c, 3.0f, f, h);
    return std::array<uint32_t, 2>{std::bit_cast<uint32_t>(f), std::bit_cast<uint32_t>(h)};
  };
  set_date(6, 20, 0.3f);
  set_indices(40.0f, 50.0f);
  const PointBlocks first = st.point;
  for (const Case& c : cases) {
    st.point = first;
    const std::array<uint32_t, 2> before = values(ctx, kCCIR);
    int choice = kCCIR;
    c.change(st.point, choice);
    const std::array<uint32_t, 2> kept = values(ctx, choice);
    auto empty = std::make_unique<ModelState>();
    SET_CONST(empty->fixed, empty->point);
    empty->run = st.run;
    empty->point = st.point;
    EXPECT_EQ(kept, values(empty->context(), choice)) << c.what;
    EXPECT_NE(kept[1], before[1]) << c.what;  // hmF2, which foF2 moves too
  }
  EXPECT_TRUE(stops.empty());
}

}  // namespace
}  // namespace qor
