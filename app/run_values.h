// The driver's run values: one instance each, kept between runs and
// rewritten by every run. The set-up of a run fills them, the grid
// evaluation updates them per point, and the output stage (graphs, data
// tables) reads them back together with the log.
#pragma once

#include <cstdint>

#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

// Values of the current grid point, and of the log line read back.
struct PointOut {
  float XVAR1;                // value of plot variable 1 at the point, 9999.0 when none
  float XVAR2;                // value of plot variable 2, 9999.0 when none
  Array1<float, 11> RESULTS;  // 1 topic-1 value; 2..4 Tn, Ti, Te (K);
                              // 5..11 % of O+, H+, N+, He+, NO+, O2+, cluster ions
};
// One a thread: a worker thread of the grid evaluation keeps its own.
extern thread_local PointOut POINTOUT;

// Column title of the selected item of each topic group, or "NONE".
extern Text<45> TOPIC1, TOPIC2, TOPIC3;

// Value range of topic groups 1, 2, 3 (reset to 1.0E20 and 0.0 by each run).
extern Array1<float, 3> VMIN, VMAX;

// The three heading lines of the result table (names, units, dashes); the
// output stage reuses them for the caption lines of graphs and page 1.
extern Array1<Text<110>, 3> HEADLINE;

extern Text<80> LOGFILE;   // "QORLOG.DAT"
extern Text<80> DATAFMT;   // run-time format of the result lines
extern int32_t MASK;       // topic mask: (group 1 on) + 2 (group 2 on) + 4 (group 3 on)
extern int32_t NTOTAL;     // grid points of the run
extern int32_t NDONE;      // grid points done so far

// Two-letter codes of plot variables 1 and 2: "LA", "LO", "UT", "LT",
// "SS", "AL", "TI" (time of a single-point run); blank when there is none.
extern Text<2> VAR1CODE, VAR2CODE;
// Place of each plot variable's quantity in the loop nest: 1 latitude,
// 2 longitude, 3 UT, 4 LT, 5 sunspot number, 6 altitude; 1 for time;
// 0 when there is no plot variable 2.
extern int32_t VAR1LOOP, VAR2LOOP;

// Tn, Ti, Te as read back from the log (whole kelvin).
extern Array1<int32_t, 3> TEMPREAD;

// Number of the newest data-table page (unit PAGE), 0 before the first page
// of a run; at most 35. The restart point closes units 1 .. PAGE.
extern int32_t PAGE;

// Debug level: the trace "QORDEBUG.DAT" (unit 120) is written while > 0.
extern int32_t Idebug;

}  // namespace qor
