#include "app/run.h"

#include "app/debug_trace.h"
#include "app/grid_eval.h"
#include "app/io_checks.h"
#include "app/progress.h"
#include "app/readback.h"
#include "app/run_log.h"
#include "app/run_plan.h"
#include "app/run_setup.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "dialogs/error_dialog.h"
#include "model/markers.h"
#include "platform/io/units.h"

namespace qor {
namespace {

// Set-up of a run, between MOVE_VARIABLE and the grid loops.
void set_up_run(RunValues& rv, const VariableRanges& ranges, bool batch_mode) {
  debug_inputs(rv.Idebug);
  rv.POINTOUT.XVAR1 = NOT_GIVEN;
  rv.POINTOUT.XVAR2 = NOT_GIVEN;
  for (float& v : rv.POINTOUT.RESULTS) v = 0.0f;
  for (int t = 1; t <= 3; ++t) {
    rv.VMIN(t) = 1.0E20f;
    rv.VMAX(t) = 0.0f;
  }
  open_log(rv.LOGFILE);
  set_topic_titles(rv);
  write_log_header(rv, batch_mode);
  write_log_ranges(ranges);
  const VaryingQuantities varying = find_varying(ranges);
  rv.NTOTAL = varying.total;
  write_log_total(rv.NTOTAL);
  assign_plot_variables(varying, ranges, rv);
  write_log_variables(rv, batch_mode);
  show_progress_display();
  rv.DATAFMT = make_datafmt(SETTINGS.PLOT_TYPE, topic_mask());
  rv.MASK = topic_mask();
}

// What an abandoned run leaves the next one: the log closed (the next run
// rewrites it from its first line), blank heading lines, progress from 0.
void abandon_run(RunValues& rv) {
  close_log();
  for (int i = 1; i <= 3; ++i) rv.HEADLINE(i) = "";
  reset_progress(rv.progress);
  rv.NDONE = 0;
}

// The files of a run are whole on disk once it ends (a program killed
// while it waits for the user loses none of them): the trace and the
// results of batch mode stay open for the next run, so they are flushed.
void flush_run_files() {
  for (int unit : {DEBUG_UNIT, LOG_UNIT, BATCH_UNIT}) check_io(flush_unit(unit), "OUTPUT", unit);
}

}  // namespace

RunOutcome run_model(ProgramState& program, bool batch_mode) {
  RunValues& rv = program.run;
  set_up_run(rv, program.model.run.VARIABLE_RANGES, batch_mode);
  // From here on the run reads its plan; what the grid changes for later
  // goes back into SETTINGS as it ends, however it ends.
  RunPlan plan = make_run_plan(SETTINGS, batch_mode);
  int32_t failed = 0;
  {
    struct KeepForLater {
      const RunPlan& plan;
      ~KeepForLater() { keep_for_later(plan, SETTINGS); }
    } keep{plan};
    failed = evaluate_grid(rv, plan, program.model);
  }
  if (failed) {
    flush_run_files();
    if (failed > 0) DODIALOG3(failed, program.dialogs.MESSAGE_BUFFER);
    abandon_run(rv);
    return RunOutcome::abandoned;
  }
  // The output stage shows the run as the grid left it: its captions name
  // the fixed height the TEC to the fixed height limited.
  Settings shown = plan.choices;
  keep_for_later(plan, shown);
  output_stage(rv, program.display, program.graph_output, shown, program.model);
  flush_run_files();
  return RunOutcome::completed;
}

}  // namespace qor
