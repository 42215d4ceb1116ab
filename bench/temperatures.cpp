// Per-point set-up of the temperature and ion-composition profiles and their
// per-altitude evaluation.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/plasma/ion_dys.h"
#include "model/plasma/ion_standard.h"
#include "model/model_state.h"
#include "model/plasma/neutral_temp.h"
#include "model/set_const.h"
#include "model/plasma/temperatures.h"

namespace {

// One latitude stands in for all the geomagnetic ones, and UT is set equal to LT. The remaining
// values are constants that follow neither argument.
void set_point(qor::PointBlocks& point, float lat, float lt) {
  point.TIME_SEASON.SEASON = 2;
  point.TIME_SEASON.SEASON_NORTH = 2;
  point.TIME_SEASON.IDAY_YEAR = 172;
  point.TIME_SEASON.LT = lt;
  point.TIME_SEASON.UT = lt;
  point.GEOMAG_COORDS.GLATI = lat;
  point.GEOMAG_COORDS.ABS_GLAT = lat < 0 ? -lat : lat;
  point.GEOMAG_COORDS.MLATI = lat;
  point.GEOMAG_COORDS.ABS_MLAT = lat < 0 ? -lat : lat;
  point.GEOMAG_COORDS.DIP_LAT = lat;
  point.SUN_GEOMETRY.SAX = 5.0f;
  point.SUN_GEOMETRY.SUX = 19.0f;
  point.SUN_GEOMETRY.XHI = 40.0f;
  point.SOLAR_INDEX.COV = 140.0f;
}

void BM_TemperatureSetUp(benchmark::State& state) {
  const auto owner = std::make_unique<qor::ModelState>();
  qor::ModelState& st = *owner;
  SET_CONST(st.fixed, st.point);
  float lat = -80.0f;
  for (auto _ : state) {
    // Setting the point is part of the timed pass here, since the latitude changes each time.
    set_point(st.point, lat, 13.0f);
    qor::CAL_TEMPERATURE_PARA(st.context());
    benchmark::DoNotOptimize(st.point.TI_PROFILE.TI_BASE_H);
    // Latitude 80 still steps on to 81 before the wrap, so 162 different values pass before one
    // repeats.
    lat = lat > 80.0f ? -80.0f : lat + 1.0f;  // a new latitude each time: no cache hit
  }
}
BENCHMARK(BM_TemperatureSetUp);

void BM_TemperaturesPerAltitude(benchmark::State& state) {
  const auto owner = std::make_unique<qor::ModelState>();
  qor::ModelState& st = *owner;
  SET_CONST(st.fixed, st.point);
  set_point(st.point, 30.0f, 13.0f);
  // Done once, outside the loop, so that only the evaluation at each height is timed.
  qor::CAL_TEMPERATURE_PARA(st.context());
  float h = 120.0f;
  for (auto _ : state) {
    const qor::TnParams& t = st.point.TN_PARAMS;
    // Summing the three temperatures makes all of them count as used, so the compiler cannot drop
    // a call.
    benchmark::DoNotOptimize(qor::TN(h, t.TEXOS, t.TLBDH, t.SIGMA) +
                             qor::TI(st.fixed.EXP_LIMIT, st.point.TI_PROFILE, h) +
                             qor::ELTE(st.fixed.EXP_LIMIT, st.point.TE_PROFILE, h));
    // Sweeps 289 heights, 120 to 3000 in steps of 10, so the time is an average over the whole
    // range.
    h = h >= 3000.0f ? 120.0f : h + 10.0f;
  }
}
BENCHMARK(BM_TemperaturesPerAltitude);

void BM_CompositionSetUp(benchmark::State& state) {
  const auto owner = std::make_unique<qor::ModelState>();
  qor::ModelState& st = *owner;
  SET_CONST(st.fixed, st.point);
  // The point is fixed before the loop, so unlike in BM_TemperatureSetUp its setting is not timed.
  set_point(st.point, 50.0f, 13.0f);
  for (auto _ : state) {
    qor::CAL_COMPOSITION_PARA(st.context());
    benchmark::DoNotOptimize(st.point.ION_PARAMS.ION_SPLIT_H);
  }
}
BENCHMARK(BM_CompositionSetUp);

void BM_IoncomNewPerAltitude(benchmark::State& state) {
  const auto owner = std::make_unique<qor::ModelState>();
  qor::ModelState& st = *owner;
  SET_CONST(st.fixed, st.point);
  qor::Array1<float, 7> pct{};
  float h = 100.0f;
  for (auto _ : state) {
    // Takes its inputs as plain arguments, so only the constants from SET_CONST are needed and
    // set_point is not called.
    qor::IONCOM_NEW(st.fixed.EXP_LIMIT, st.fixed.MODEL_CONSTANTS, h, 40.0f, 50.0f, 140.0f, 6.5f, pct);
    benchmark::DoNotOptimize(pct);
    // Wraps after 2000 has been evaluated, which makes 191 heights a sweep.
    h = h >= 2000.0f ? 100.0f : h + 10.0f;
  }
}
BENCHMARK(BM_IoncomNewPerAltitude);

}  // namespace
