// The driver's run values: one RunValues object, which the program routine
// owns for the whole program and every run rewrites. The set-up of a run
// fills it, the grid evaluation updates it per point, and the output stage
// (graphs, data tables) reads it back together with the log.
#pragma once

#include <cstdint>

#include "app/tab_grid.h"
#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// Values of the current grid point, and of the log line read back. The
// program thread's is RunValues::POINTOUT; a worker thread of the grid
// evaluation keeps its own.
struct PointOut {
  float XVAR1;                // value of plot variable 1 at the point, 9999.0 when none
  float XVAR2;                // value of plot variable 2, 9999.0 when none
  Array1<float, 11> RESULTS;  // 1 topic-1 value; 2..4 Tn, Ti, Te (K);
                              // 5..11 % of O+, H+, N+, He+, NO+, O2+, cluster ions
};

// What the progress bar of the message window last showed (kept from run
// to run: the next run's first percentage covers the last one in white).
struct ProgressMarks {
  int32_t last_percentage = 0;  // percentage last shown
  Text<2> percentage_text;      // that percentage as two digits
  // Width of the bar as last drawn; -1 when it must be drawn again (the
  // percentage text, drawn after it, may reach its first rows).
  int16_t drawn_width = -1;
};

struct RunValues {
  PointOut POINTOUT{};

  // Column title of the selected item of each topic group, or "NONE".
  Text<45> TOPIC1, TOPIC2, TOPIC3;

  // Value range of topic groups 1, 2, 3 (reset to 1.0E20 and 0.0 by each run).
  Array1<float, 3> VMIN{}, VMAX{};

  // The three heading lines of the result table (names, units, dashes); the
  // output stage reuses them for the caption lines of graphs and page 1.
  Array1<Text<110>, 3> HEADLINE;

  Text<80> LOGFILE;      // "QORLOG.DAT"
  Text<80> DATAFMT;      // run-time format of the result lines
  int32_t MASK = 0;      // topic mask: (group 1 on) + 2 (group 2 on) + 4 (group 3 on)
  int32_t NTOTAL = 0;    // grid points of the run
  int32_t NDONE = 0;     // grid points done so far

  // Two-letter codes of plot variables 1 and 2: "LA", "LO", "UT", "LT",
  // "SS", "AL", "TI" (time of a single-point run); blank when there is none.
  Text<2> VAR1CODE, VAR2CODE;
  // Place of each plot variable's quantity in the loop nest: 1 latitude,
  // 2 longitude, 3 UT, 4 LT, 5 sunspot number, 6 altitude; 1 for time;
  // 0 when there is no plot variable 2.
  int32_t VAR1LOOP = 0, VAR2LOOP = 0;

  // Tn, Ti, Te as read back from the log (whole kelvin).
  Array1<int32_t, 3> TEMPREAD{};

  // Number of the newest data-table page (unit PAGE), 0 before the first page
  // of a run; at most 35. The restart point closes units 1 .. PAGE.
  int32_t PAGE = 0;
  int32_t PAGELINES = 0;  // result lines listed on the current data page
  TabGrid tab_grid;       // where the next tabulated line lies

  ProgressMarks progress;

  // Debug level: the trace "QORDEBUG.DAT" (unit 120) is written while > 0.
  int32_t Idebug = 0;
};

}  // namespace qor
