// The run log "QORLOG.DAT" (unit 125) and its batch copy "TEMP.OUT"
// (unit 126): header, heading lines, one result line a grid point through
// DATAFMT, trailer. The log is the hand-over to the output stage, which
// reads it back.
#pragma once

#include <cstdint>

#include "app/run_values.h"
#include "core/settings.h"
#include "model/model_state.h"
#include "platform/io/fixed_text.h"

namespace qor {

inline constexpr int LOG_UNIT = 125;
inline constexpr int BATCH_UNIT = 126;

// Opens the log LOGFILE ("QORLOG.DAT") so that the run's lines start at its
// first line and writes line 1.
void open_log(Text<80>& LOGFILE);
// Header lines 2 to 11 (3 to 10 also to "TEMP.OUT" in batch mode), with the
// plot-variable names as the dialogs left them.
void write_log_header(const RunValues& rv, bool batch_mode);
// Lines 12 to 14: the run's integer ranges and steps.
void write_log_ranges(const VariableRanges& ranges);
// Line 15: the number of grid points.
void write_log_total(int32_t NTOTAL);
// Lines 16 to 22: the variable blocks in run form and the three heading
// lines (also to "TEMP.OUT" in batch mode).
void write_log_variables(const RunValues& rv, bool batch_mode);
// One result line of `point` through DATAFMT by MASK (and to "TEMP.OUT").
void write_result_line(const RunValues& rv, const Settings& s, const PointOut& point, bool batch_mode);
// Trailer: value ranges, the month's smoothed sunspot number, TEC total,
// with the model state `m` of the last grid point (the TEC integration
// evaluates the profile with it).
void write_trailer(const RunValues& rv, const Settings& s, const ModelContext& m);
// Rewinds the log for reading.
void rewind_log();
// Closes the log (kept on disk).
void close_log();

}  // namespace qor
