/*
 * Holds run-wide storage with its numbers zeroed; POINTOUT is thread_local, so a thread fills its
 * own point unshared.
 */
#include "app/run_values.h"

namespace qor {

thread_local PointOut POINTOUT{};
Text<45> TOPIC1, TOPIC2, TOPIC3;
Array1<float, 3> VMIN{}, VMAX{};
Array1<Text<110>, 3> HEADLINE;
Text<80> LOGFILE;
Text<80> DATAFMT;
int32_t MASK = 0;
int32_t NTOTAL = 0;
int32_t NDONE = 0;
Text<2> VAR1CODE, VAR2CODE;
int32_t VAR1LOOP = 0, VAR2LOOP = 0;
Array1<int32_t, 3> TEMPREAD{};
int32_t PAGE = 0;
int32_t Idebug = 0;

}  // namespace qor
