// Writes the demonstration coefficient files CCIR11.ASC .. CCIR22.ASC and
// URSI11.ASC .. URSI22.ASC: for every month the foF2 map (both families) and
// the M(3000)F2 map (CCIR files) fitted at the activity levels 0 and 100 onto
// the climatology of climatology.h, and reports the fit error of each map.
//
// Usage: fit_maps [output-directory]   (default: the current directory)
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "model/fof2_maps.h"
#include "model/set_const.h"
#include "platform/io/format.h"
#include "platform/io/units.h"
#include "tools/common/atomic_file.h"
#include "tools/fit_maps/climatology.h"
#include "tools/fit_maps/map_fit.h"

namespace {

using namespace qor;
using namespace qor::demo;

const MapShape kF2{F2_HARMONICS, FOF2_DEGREES};
const MapShape kM3000{FM3_HARMONICS, M3000_DEGREES};
constexpr double kLevels[2] = {0.0, 100.0};

// Both levels of one map, level 1 first.
std::vector<float> fit_levels(const MapShape& shape, const char* what, int month,
                              const std::function<double(double, double, double, double, double)>& clim) {
  std::vector<float> out;
  for (double x : kLevels) {
    const Climatology c = [&](double modip, double lat, double lon, double ut) {
      return clim(modip, lat, lon, ut, x);
    };
    const std::vector<float> coef = fit_map(shape, c);
    const FitError e = fit_error(shape, coef, c);
    std::printf("  %-10s month %2d index %3.0f: rms %.3f, max %.3f\n", what, month, x, e.rms, e.max);
    out.insert(out.end(), coef.begin(), coef.end());
  }
  return out;
}

constexpr int kUnit = 11;

// The ".ASC" layout: each array four values a line in E15.8 fields, the
// M(3000)F2 array (CCIR files only) starting on a new line.
bool write_file(const std::string& path, std::span<const float> f2, std::span<const float> m3) {
  qor::tools::AtomicFile out(path);
  IoStatus st = open_unit(kUnit, out.temp_path(), {FileStatus::replace, Access::sequential, 0, Action::write});
  if (st) st = write_fmt(kUnit, "(4E15.8)", {f2});
  if (st && !m3.empty()) st = write_fmt(kUnit, "(4E15.8)", {m3});
  IoStatus closed = close_unit(kUnit);
  if (st) st = closed;
  std::string error;
  if (st && !out.commit(error)) st = IoStatus::fail(iostat::system_error, error);
  if (!st) std::fprintf(stderr, "fit_maps: cannot write %s: %s\n", path.c_str(), st.message.c_str());
  return st.ok();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? std::string(argv[1]) + "/" : "";
  SET_CONST();
  std::printf("fit error (series minus climatology between the samples; MHz for foF2):\n");
  for (int month = 1; month <= 12; ++month) {
    for (Family fam : {Family::CCIR, Family::URSI}) {
      const bool ccir = fam == Family::CCIR;
      std::vector<float> f2 = fit_levels(kF2, ccir ? "CCIR foF2" : "URSI foF2", month,
                                         [&](double mu, double lat, double lon, double ut, double x) {
                                           return foF2_climatology(fam, month, mu, lat, lon, ut, x);
                                         });
      std::vector<float> m3;
      if (ccir) {
        m3 = fit_levels(kM3000, "M(3000)F2", month,
                                                 [&](double mu, double lat, double lon, double ut, double x) {
                                                   return m3000_climatology(month, mu, lat, lon, ut, x);
                                                 });
      }
      if (!write_file(dir + coefficient_file_name(ccir ? "CCIR" : "URSI", month, ".ASC"), f2, m3)) return 1;
    }
  }
  return 0;
}
