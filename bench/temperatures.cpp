// Per-point set-up of the temperature and ion-composition profiles and their
// per-altitude evaluation.
#include <benchmark/benchmark.h>

#include "model/ion_dys.h"
#include "model/ion_standard.h"
#include "model/neutral_temp.h"
#include "model/set_const.h"
#include "model/temperatures.h"
#include "tests/common/model_blocks.h"  // last: block-name macros

namespace {

void set_point(float lat, float lt) {
  TIME_SEASON.SEASON = 2;
  TIME_SEASON.SEASON_NORTH = 2;
  TIME_SEASON.IDAY_YEAR = 172;
  TIME_SEASON.LT = lt;
  TIME_SEASON.UT = lt;
  GEOMAG_COORDS.GLATI = lat;
  GEOMAG_COORDS.ABS_GLAT = lat < 0 ? -lat : lat;
  GEOMAG_COORDS.MLATI = lat;
  GEOMAG_COORDS.ABS_MLAT = lat < 0 ? -lat : lat;
  GEOMAG_COORDS.DIP_LAT = lat;
  SUN_GEOMETRY.SAX = 5.0f;
  SUN_GEOMETRY.SUX = 19.0f;
  SUN_GEOMETRY.XHI = 40.0f;
  SOLAR_INDEX.COV = 140.0f;
}

void BM_TemperatureSetUp(benchmark::State& state) {
  SET_CONST();
  float lat = -80.0f;
  for (auto _ : state) {
    set_point(lat, 13.0f);
    qor::CAL_TEMPERATURE_PARA(qor::m);
    benchmark::DoNotOptimize(TI_PROFILE.TI_BASE_H);
    lat = lat > 80.0f ? -80.0f : lat + 1.0f;  // a new latitude each time: no cache hit
  }
}
BENCHMARK(BM_TemperatureSetUp);

void BM_TemperaturesPerAltitude(benchmark::State& state) {
  SET_CONST();
  set_point(30.0f, 13.0f);
  qor::CAL_TEMPERATURE_PARA(qor::m);
  float h = 120.0f;
  for (auto _ : state) {
    const qor::TnParams& t = TN_PARAMS;
    benchmark::DoNotOptimize(qor::TN(h, t.TEXOS, t.TLBDH, t.SIGMA) + qor::TI(EXP_LIMIT, TI_PROFILE, h) + qor::ELTE(EXP_LIMIT, TE_PROFILE, h));
    h = h >= 3000.0f ? 120.0f : h + 10.0f;
  }
}
BENCHMARK(BM_TemperaturesPerAltitude);

void BM_CompositionSetUp(benchmark::State& state) {
  SET_CONST();
  set_point(50.0f, 13.0f);
  for (auto _ : state) {
    qor::CAL_COMPOSITION_PARA(qor::m);
    benchmark::DoNotOptimize(ION_PARAMS.ION_SPLIT_H);
  }
}
BENCHMARK(BM_CompositionSetUp);

void BM_IoncomNewPerAltitude(benchmark::State& state) {
  SET_CONST();
  qor::Array1<float, 7> pct{};
  float h = 100.0f;
  for (auto _ : state) {
    qor::IONCOM_NEW(EXP_LIMIT, MODEL_CONSTANTS, h, 40.0f, 50.0f, 140.0f, 6.5f, pct);
    benchmark::DoNotOptimize(pct);
    h = h >= 2000.0f ? 100.0f : h + 10.0f;
  }
}
BENCHMARK(BM_IoncomNewPerAltitude);

}  // namespace
