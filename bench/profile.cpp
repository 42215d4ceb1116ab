// Electron-density profile, TEC and tilt on a typical daytime point:
// 21 June 2000, 12 UT, 40 N 10 E, sunspot number 100, CCIR maps from data/
// (typed foF2 and hmF2 when the coefficient files are not there).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/settings.h"
#include "model/markers.h"
#include "model/profile.h"
#include "model/set_const.h"
#include "model/tec_tilt.h"
#include "tests/common/model_point.h"
#include "tests/common/model_blocks.h"  // last: block-name macros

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
  test::default_model_options(test::kCcirFoF2);
  if (!maps) {
    MODEL_OPTIONS.FOF2_USER = 9.0f;
    MODEL_OPTIONS.HMF2_USER = 300.0f;
  }
  test::set_grid_point({2000, 6, 21, 12.0f, 40.0f, 10.0f, test::Indices::kObserved, 100.0f, 100.0f});
  test::run_layer_chain();
  SETTINGS.fixedHEIGHT = NOT_GIVEN;
}

void BM_XE_OneHeight(benchmark::State& state) {
  daytime_point();
  float h = static_cast<float>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(h);
    benchmark::DoNotOptimize(XE(profile_blocks(m), MODEL_OPTIONS.LAYER_OPT, h));
  }
}
// Topside, F2 bottomside, F1 region, valley.
BENCHMARK(BM_XE_OneHeight)->Arg(1200)->Arg(600)->Arg(250)->Arg(180)->Arg(115);

void BM_CAL_TEC_50_to_1500(benchmark::State& state) {
  daytime_point();
  for (auto _ : state) {
    float he = 1500.0f, total, top, bottom, running;
    CAL_TEC(m, 50.0f, he, total, top, bottom, running);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_CAL_TEC_50_to_1500)->Unit(benchmark::kMicrosecond);

void BM_CAL_TILT(benchmark::State& state) {
  daytime_point();
  for (auto _ : state) {
    float h = NOT_GIVEN, tilt, azimuth;
    CAL_TILT(m, SETTINGS.fixedHEIGHT, h, tilt, azimuth);
    benchmark::DoNotOptimize(tilt);
  }
}
BENCHMARK(BM_CAL_TILT)->Unit(benchmark::kMicrosecond);

}  // namespace
