// Writes the demonstration coefficient files URSI11.ASC .. URSI22.ASC: for
// every month the foF2 map fitted at the activity levels 0 and 100 onto the
// climatology of climatology.h, and reports the fit error of each map. (The
// CCIR files are the published maps, converted by tools/ccir_convert.)
//
// Usage: fit_maps [output-directory]   (default: the current directory)
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "model/fof2_maps.h"
#include "platform/io/format.h"
#include "platform/io/units.h"
#include "tools/common/atomic_file.h"
#include "tools/fit_maps/climatology.h"
#include "tools/fit_maps/map_fit.h"

namespace {

using namespace qor;
using namespace qor::demo;

const MapShape kF2{F2_HARMONICS, FOF2_DEGREES};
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

// The ".ASC" layout of a URSI file: four values a line in E15.8 fields.
bool write_file(const std::string& path, std::span<const float> f2) {
  qor::tools::AtomicFile out(path);
  IoStatus st = open_unit(kUnit, out.temp_path(), {FileStatus::replace, Access::sequential, 0, Action::write});
  if (st) st = write_fmt(kUnit, "(4E15.8)", {f2});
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
  std::printf("fit error (series minus climatology between the samples; MHz for foF2):\n");
  for (int month = 1; month <= 12; ++month) {
    const std::vector<float> f2 = fit_levels(kF2, "URSI foF2", month, [&](double mu, double lat, double lon, double ut,
                                                                          double x) {
      return foF2_climatology(month, mu, lat, lon, ut, x);
    });
    if (!write_file(dir + coefficient_file_name("URSI", month, ".ASC"), f2)) return 1;
  }
  return 0;
}
