// Electron-density profile, TEC and tilt on a typical daytime point:
// 21 June 2000, 12 UT, 40 N 10 E, sunspot number 100, CCIR maps from data/
// (typed foF2 and hmF2 when the coefficient files are not there).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/settings.h"
#include "model/markers.h"
#include "model/model_state.h"
#include "model/profile/profile.h"
#include "model/set_const.h"
#include "model/profile/tec_tilt.h"
#include "tests/common/model_point.h"

namespace {

using namespace qor;

// A model state of its own holding the point.
std::unique_ptr<ModelState> daytime_point() {
  auto owner = std::make_unique<ModelState>();
  ModelState& st = *owner;
  const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path() / ".." / "data";
  const bool maps = std::filesystem::exists(data / "CCIR16.ASC") || std::filesystem::exists(data / "CCIR16.BIN");
  if (maps) std::filesystem::current_path(data);

  SET_CONST(st.fixed, st.point);
  test::default_model_options(st.run.MODEL_OPTIONS, test::kCcirFoF2);
  if (!maps) {
    st.run.MODEL_OPTIONS.FOF2_USER = 9.0f;
    st.run.MODEL_OPTIONS.HMF2_USER = 300.0f;
  }
  test::set_grid_point(st.context(), {2000, 6, 21, 12.0f, 40.0f, 10.0f, test::Indices::kObserved, 100.0f, 100.0f});
  test::run_layer_chain(st.context());
  SETTINGS.fixedHEIGHT = NOT_GIVEN;
  return owner;
}

void BM_XE_OneHeight(benchmark::State& state) {
  const auto st = daytime_point();
  const ModelContext ctx = st->context();
  float h = static_cast<float>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(h);
    benchmark::DoNotOptimize(XE(profile_blocks(ctx), st->run.MODEL_OPTIONS.LAYER_OPT, h));
  }
}
// Topside, F2 bottomside, F1 region, valley.
BENCHMARK(BM_XE_OneHeight)->Arg(1200)->Arg(600)->Arg(250)->Arg(180)->Arg(115);

void BM_CAL_TEC_50_to_1500(benchmark::State& state) {
  const auto st = daytime_point();
  const ModelContext ctx = st->context();
  for (auto _ : state) {
    float he = 1500.0f, total, top, bottom, running;
    CAL_TEC(ctx, 50.0f, he, total, top, bottom, running);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_CAL_TEC_50_to_1500)->Unit(benchmark::kMicrosecond);

void BM_CAL_TILT(benchmark::State& state) {
  const auto st = daytime_point();
  const ModelContext ctx = st->context();
  for (auto _ : state) {
    float h = NOT_GIVEN, tilt, azimuth;
    CAL_TILT(ctx, SETTINGS.fixedHEIGHT, h, tilt, azimuth);
    benchmark::DoNotOptimize(tilt);
  }
}
BENCHMARK(BM_CAL_TILT)->Unit(benchmark::kMicrosecond);

}  // namespace
