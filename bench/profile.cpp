// Electron-density profile, TEC and tilt on a typical daytime point:
// 21 June 2000, 12 UT, 40 N 10 E, sunspot number 100, CCIR maps from data/
// (typed foF2 and hmF2 when the coefficient files are not there).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "app/settings.h"
#include "model/blocks.h"
#include "model/calendar.h"
#include "model/fof2_maps.h"
#include "model/geomag.h"
#include "model/layer_params.h"
#include "model/markers.h"
#include "model/profile.h"
#include "model/set_const.h"
#include "model/storm.h"
#include "model/sun.h"
#include "model/tec_tilt.h"
#include "model/topside.h"

namespace {

using namespace qor;

void daytime_point() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path() / ".." / "data";
  const bool maps = std::filesystem::exists(data / "CCIR16.ASC") || std::filesystem::exists(data / "CCIR16.BIN");
  if (maps) std::filesystem::current_path(data);

  SET_CONST();
  ModelOptions& o = MODEL_OPTIONS;
  o.FOF2_USER = maps ? NOT_GIVEN : 9.0f;
  o.HMF2_USER = maps ? NOT_GIVEN : 300.0f;
  o.B0_USER = o.B1_USER = o.FOF1_USER = o.C1_USER = o.FOE_USER = o.HME_USER = NOT_GIVEN;
  for (int i = 1; i <= 12; ++i) o.LAYER_OPT(i) = 1;
  o.LAYER_OPT(1) = 2;  // CCIR maps
  const auto& opt = o.LAYER_OPT;

  TimeSeason& t = TIME_SEASON;
  t.IYEAR = 2000;
  t.MONTH = 6;
  t.IDAY_MON = 21;
  t.IDAY_YEAR = 173;
  t.UT = 12.0f;
  GeomagCoords& g = GEOMAG_COORDS;
  g.GLATI = 40.0f;
  g.GLONG = 10.0f;
  float mlat = 0.0f, mlon = 0.0f;
  CAL_GEOMAG(0, g.GLATI, g.GLONG, mlat, mlon);
  UT_LT_HOUR(g.GLONG, t.UT, t.LT);
  UT_LT_DATE(g.GLONG, t.IYEAR, t.MONTH, t.IDAY_MON, t.IDAY_YEAR, t.UT, t.LYEAR, t.LMONTH, t.LDAY_MON,
             t.LDAY_YEAR, t.LT);
  SolarIndex& si = SOLAR_INDEX;
  si.SSN_STATUS = Text<10>("OBSERVED  ");
  for (int i = 1; i <= 3; ++i) si.RZAR(i) = si.ARIG(i) = 100.0f;
  CAL_SEASON();
  CAL_FACTORTTT();
  CAL_ZENITH(g.GLATI, g.GLONG);

  PeakParams& p = PEAK_PARAMS;
  EValley& v = E_VALLEY;
  v.VALLEY_NIGHT = SUN_GEOMETRY.NIGHT_TIME;
  si.RSSN = si.RZAR(3);
  si.RSAT = si.ARIG(3);
  si.COV = 63.75f + si.RSSN * (0.728f + 0.00089f * si.RSSN);
  si.COVSAT = std::min(si.COV, 188.0f);
  GET_FOE(p.foE);
  p.NME = 1.24e10f * p.foE * p.foE;
  GET_HME(p.hmE);
  GET_FOF2(opt, p.foF2);
  p.FOF2_QUIET = p.foF2;
  STORM_MODEL(opt(11));
  p.NMF2 = 1.24e10f * p.foF2 * p.foF2;
  GET_HMF2(p.foE, p.FOF2_QUIET, p.hmF2);
  GET_B0(opt(3), p.hmF2, p.B0, p.B0_THICK);
  GET_B1(opt(4), p.B1);
  GET_FOF1(p.foE, p.foF1, p.foF2, p.F1REG);
  p.NMF1 = 1.24e10f * p.foF1 * p.foF1;
  GET_C1D1(p.F1REG, p.C1, p.D1F1);
  GET_VALLEY(v.WIDTH, v.DEPTH, v.E);
  p.HEF = p.hmE + v.WIDTH;
  CAL_HMF1(p.F1REG, p.NMF2, p.hmF2, p.B0, p.B1, p.NMF1, p.hmF1);
  CAL_HST_HZ_T(opt(5), p.F1REG, p.hmF2, p.NMF1, p.hmF1, p.NME, p.HEF, F1_SHAPE.HST, F1_SHAPE.HZ,
               F1_SHAPE.T);
  GET_D_PARA();
  GET_TOP_PARA(opt(10));
  SETTINGS.fixedHEIGHT = NOT_GIVEN;
}

void BM_XE_OneHeight(benchmark::State& state) {
  daytime_point();
  float h = static_cast<float>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(h);
    benchmark::DoNotOptimize(XE(MODEL_OPTIONS.LAYER_OPT, h));
  }
}
// Topside, F2 bottomside, F1 region, valley.
BENCHMARK(BM_XE_OneHeight)->Arg(1200)->Arg(600)->Arg(250)->Arg(180)->Arg(115);

void BM_CAL_TEC_50_to_1500(benchmark::State& state) {
  daytime_point();
  for (auto _ : state) {
    float he = 1500.0f, total, top, bottom, running;
    CAL_TEC(50.0f, he, total, top, bottom, running);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_CAL_TEC_50_to_1500)->Unit(benchmark::kMicrosecond);

void BM_CAL_TILT(benchmark::State& state) {
  daytime_point();
  for (auto _ : state) {
    float h = NOT_GIVEN, tilt, azimuth;
    CAL_TILT(h, tilt, azimuth);
    benchmark::DoNotOptimize(tilt);
  }
}
BENCHMARK(BM_CAL_TILT)->Unit(benchmark::kMicrosecond);

}  // namespace
