// Shared set-up of the run benchmarks: a scratch working directory with the
// delivered coefficient and index files, and the settings and layer markers
// as the dialogs leave them for a run.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/default_settings.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/block_types.h"
#include "model/markers.h"

namespace qor::bench {

namespace fs = std::filesystem;

// The process works in a directory of its own (named after `name`) while
// the object lives; the directory holds the delivered ".ASC" files.
struct WorkDir {
  fs::path old = fs::current_path();
  fs::path dir;
  explicit WorkDir(const std::string& name)
      : dir(fs::temp_directory_path() / ("qor_bench_" + name + "_" + std::to_string(getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(__FILE__).parent_path() / ".." / "data"))
      if (e.path().extension() == ".ASC") fs::copy_file(e.path(), dir / e.path().filename());
    fs::current_path(dir);
  }
  ~WorkDir() {
    fs::current_path(old);
    fs::remove_all(dir);
  }
};

// The settings as the dialogs leave them: defaults, every layer parameter
// needed and none typed, time given as UT, graphs on, no tables.
inline void base_settings() {
  DEFAULT_SETTINGS();
  Settings& s = SETTINGS;
  for (float* t : {&s.TYPED_FOF2, &s.TYPED_HMF2, &s.TYPED_B0, &s.TYPED_B1, &s.TYPED_FOF1, &s.TYPED_C1,
                   &s.TYPED_FOE, &s.TYPED_HME, &s.TYPED_NE300, &s.TYPED_NE400, &s.TYPED_NE600})
    *t = NOT_GIVEN;
  s.LTDATE(1) = 0;  // time given as UT, as the main dialog leaves it
  s.LTHOUR = NOT_GIVEN;
  s.PLOTTED = true;
  s.TABULATED = false;
}

// The base settings with TEC over latitude -90..90 and longitude 0..360 in
// the given steps (degrees), graphs on or off, tables off, the Gulyaeva B0
// (which passes every check on these grids).
inline void tec_latitude_longitude(float lat_step, float lon_step, bool plotted) {
  base_settings();
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 2;
  s.PLOTTED = plotted;
  s.TOPIC_TYPE(1) = topic1::TEC;
  s.VAR1NAME = "LATITUDE (Deg)";
  s.V1_START = -90.0f;
  s.V1_END = 90.0f;
  s.V1_STEP = lat_step;
  s.VAR2NAME = "LONGITUDE (Deg:0~360)";
  s.V2_START = 0.0f;
  s.V2_END = 360.0f;
  s.V2_STEP = lon_step;
  s.XLAT = s.XLONG = NOT_GIVEN;
  s.MODELOPT(3) = 2;
}

// Every layer parameter needed (no NOT_NEEDED marker in its slot of `p`).
inline void needed_markers(PeakParams& p) {
  for (float* m : {&p.foE, &p.hmE, &p.foF2, &p.hmF2, &p.B0, &p.B1, &p.foF1, &p.C1, &p.D1F1}) *m = 0.0f;
}

}  // namespace qor::bench
