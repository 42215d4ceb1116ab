// GET_FOF2 + GET_HMF2 per grid point with warm caches: four map series
// (foF2 and M(3000)F2 of the month and of its neighbour) and HMF2ED.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "model/peaks/fof2_maps.h"
#include "model/markers.h"
#include "model/model_state.h"
#include "model/set_const.h"

namespace {

using namespace qor;

// Writes CCIR and URSI ".BIN" files of two months with random coefficients.
void write_month_files(const std::filesystem::path& dir) {
  // The fixed seed repeats the same coefficients from run to run, which keeps timings comparable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> u(-0.1f, 0.1f);
  for (const char* family : {"CCIR", "URSI"})
    for (int month : {3, 4}) {
      // One array holds both parts of the file: F2_RAW values for foF2, then FM3_RAW values for
      // M(3000)F2, which is why the offsets below start at F2_RAW.
      std::vector<float> v(F2_RAW + FM3_RAW);
      for (float& x : v) x = u(rng);
      // The constant terms are set at both the start and the mixed offset of each part; they
      // dominate the random terms, which stay within 0.1 of zero.
      v[0] = v[F2_MIXED] = 8.0f;                     // foF2 constant term
      v[F2_RAW] = v[F2_RAW + FM3_MIXED] = 3.0f;      // M(3000)F2 constant term
      std::vector<unsigned char> bytes(4 * v.size());
      std::memcpy(bytes.data(), v.data(), bytes.size());  // little-endian host
      std::ofstream(dir / coefficient_file_name(family, month, ".BIN"), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

void BM_Fof2Hmf2PerPoint(benchmark::State& state) {
  char tmpl[] = "/tmp/qor_bench_XXXXXX";
  // mkdtemp writes the chosen name into its argument, so the template must be a writable array and
  // not a string literal.
  const std::filesystem::path dir = mkdtemp(tmpl);
  const std::filesystem::path old = std::filesystem::current_path();
  write_month_files(dir);
  std::filesystem::current_path(dir);

  const auto owner = std::make_unique<ModelState>();
  ModelState& st = *owner;
  const ModelContext ctx = st.context();
  // Comes before the assignments below because it is handed st.point as well, and the values set
  // for this point must be the ones that last.
  SET_CONST(st.fixed, st.point);
  // With no user value given for either peak, both have to come from the models being measured.
  st.run.MODEL_OPTIONS.FOF2_USER = NOT_GIVEN;
  st.run.MODEL_OPTIONS.HMF2_USER = NOT_GIVEN;
  st.point.TIME_SEASON.MONTH = 3;
  st.point.TIME_SEASON.IDAY_MON = 20;
  st.point.TIME_SEASON.ttt = 0.3f;
  st.point.TIME_SEASON.UT = 12.0f;
  st.point.SOLAR_INDEX.ARIG = {{80.0f, 82.0f, 81.0f}};
  st.point.SOLAR_INDEX.RZAR = {{90.0f, 92.0f, 91.0f}};
  st.point.SOLAR_INDEX.RSSN = 91.0f;
  st.point.GEOMAG_COORDS.MODIP = 40.0f;
  st.point.GEOMAG_COORDS.GLATI = 35.0f;
  st.point.GEOMAG_COORDS.DIP_LAT = 25.0f;
  Array1<int32_t, 12> opt{};
  opt(1) = static_cast<int32_t>(state.range(0));

  float fof2 = 0.0f, hmf2 = 0.0f, lon = 0.0f;
  // File reading falls into this untimed call. It also supplies the foF2 that GET_HMF2 takes as
  // input, so the order of the two calls matters here and in the loop.
  GET_FOF2(ctx, opt, fof2);  // warm the caches
  GET_HMF2(ctx, 3.0f, fof2, hmf2);
  for (auto _ : state) {
    // Only longitude changes, so month, solar indices and options stay those the caches were
    // warmed with. The step is exact in binary, and 357.5 + 2.5 wraps to 0, giving 144 longitudes
    // in turn.
    lon += 2.5f;
    if (lon >= 360.0f) lon = 0.0f;
    st.point.GEOMAG_COORDS.GLONG = lon;
    GET_FOF2(ctx, opt, fof2);
    GET_HMF2(ctx, 3.0f, fof2, hmf2);
    // Without these the compiler could drop work whose results are never used.
    benchmark::DoNotOptimize(fof2);
    benchmark::DoNotOptimize(hmf2);
  }
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
// Runs the benchmark twice, with 1 and then 2 as the first model option; each run writes and
// removes its own files.
BENCHMARK(BM_Fof2Hmf2PerPoint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
